#pragma once

#include "Seam.h"

#include <QImage>
#include <QList>
#include <QString>

// One thing handed to a sharing service: a picture, a link, or plain text.
struct SharingItem {
    enum class Kind { Image, Link, Text };
    Kind kind = Kind::Text;
    QString text;
    QImage image;

    static SharingItem picture(const QImage &image) { return {Kind::Image, {}, image}; }
    static SharingItem link(const QString &text) { return {Kind::Link, text, {}}; }
    static SharingItem plainText(const QString &text) { return {Kind::Text, text, {}}; }
};

// The system's services that pass a page on to other people. The null
// service (no desktop) has none: every service is unavailable and nothing is
// handed over.
class SharingService : public Seam<SharingService> {
public:
    enum class Name { PostOnTwitter, ComposeMessage, SendViaAirDrop, PostOnFacebook, ComposeEmail };

    virtual bool isAvailable(Name) const { return false; }
    // Hands the items over in their order; the service shows its own
    // interface. False when it could not be started.
    virtual bool perform(Name, const QList<SharingItem> & /*items*/, const QString & /*subject*/) { return false; }
};
