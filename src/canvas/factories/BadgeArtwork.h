#pragma once

#include <QImage>
#include <QLatin1String>

// The application images of the profile card and the product badge, our
// own and drawn here once: "person_contacts", a contact's head and
// shoulders, and "quib_pro_badge", the product's mark.
class BadgeArtwork {
public:
    BadgeArtwork() = delete;

    static constexpr QLatin1String PersonContactsName{"person_contacts"};
    static constexpr QLatin1String ProBadgeName{"quib_pro_badge"};

    // 128 x 128 pixels.
    static const QImage &personContacts();
    // 100 x 100 pixels.
    static const QImage &proBadge();
};
