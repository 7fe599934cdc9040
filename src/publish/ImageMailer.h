#pragma once

#include "UploadItem.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class CloudImageHost;
class FtpImageHost;
class ImageHost;
class PageMailer;
class PagePublisher;
class SKTDocument;
class SourceCodePresenter;

// The classic e-mail editions send one picture of the page inside an
// image-map page. This renders the picture into the working folder, puts it
// online by the stored choice (publishing server, cloud storage) or keeps it
// to travel attached, then goes on with the review of the send, or with the
// code window when only the code was asked for. The code-only request ends
// with the code window or with any failure, never later.
class ImageMailer : public QObject {
    Q_OBJECT

public:
    static inline const QString notLinkedMessage = QStringLiteral("Dropbox Account Not Linked");
    static inline const QString notLinkedText = QStringLiteral(
        "Dropbox is selected as the current image upload option, but your Dropbox account does not appear to be "
        "properly linked.\n\nTo re-link or choose a different image upload option, please visit Settings to "
        "configure your image hosting options.");
    // Month, day, calendar year, weekday name, 24-hour clock: a stamp never
    // comes back.
    static inline const QString stampFormat = QStringLiteral("MMMddyyyyddddHHmmss");

    // All must outlive the mailer.
    ImageMailer(SKTDocument &document, PageMailer &mailer, PagePublisher &publisher, SourceCodePresenter &presenter,
                QObject *parent = nullptr);
    ~ImageMailer() override;

    // The source-code command of these editions.
    void showMailSourceCode();
    // False when it stopped before the picture went on its way.
    bool uploadPNG();
    bool savePNG(const QString &path);
    // The stamp of a picture rendered at the moment, with a suffix of its own.
    static QString timeStamp(const QDateTime &moment);
    QString generateEmailCode();
    void presentGeneratedSourceCode();
    // The review's Send: writes the image-map page and sends it.
    bool sendEmailNow();

    const QList<UploadItem> &uploadItemArray() const { return uploadItemArray_; }
    CloudImageHost &cloudHost() const { return *cloudHost_; }

private:
    void pictureInPlace();
    // Ends a request that failed; the user has been told.
    void stop();

    SKTDocument &document_;
    PageMailer &mailer_;
    SourceCodePresenter &presenter_;
    FtpImageHost *ftpHost_;
    CloudImageHost *cloudHost_;
    QList<UploadItem> uploadItemArray_;
};
