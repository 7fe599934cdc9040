#pragma once

#include "SharingService.h"

#include <QString>
#include <QUrl>

// Sharing through the desktop: e-mail by the desktop's mail composer
// (`xdg-email`, run with an argument list, never through a shell; without
// it a "mailto:" address without the picture), Facebook and Twitter by their
// web share pages with the link. Messages and Air Drop have no counterpart
// here and are unavailable.
class DesktopSharingService : public SharingService {
public:
    static constexpr int KeptAttachments = 3;

    // attachmentFolder receives the pictures handed to the mail composer
    // (made private to the user); mailProgram is the composer to run, empty
    // for the "mailto:" address.
    DesktopSharingService(QString attachmentFolder, QString mailProgram);
    // The composer found on the PATH.
    static QString defaultMailProgram();

    bool isAvailable(Name name) const override;
    bool perform(Name name, const QList<SharingItem> &items, const QString &subject) override;

    // The web share page of a service for the items (link and text
    // URL-encoded); invalid for a service without one.
    static QUrl sharePage(Name name, const QList<SharingItem> &items);

private:
    bool composeEmail(const QList<SharingItem> &items, const QString &subject);
    // The picture as a PNG file in the attachment folder; empty on failure.
    QString writeAttachment(const QImage &image);

    QString attachmentFolder_;
    QString mailProgram_;
};
