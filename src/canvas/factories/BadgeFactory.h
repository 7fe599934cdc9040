#pragma once

#include <QLatin1String>
#include <QPointF>
#include <QSizeF>

class FactoryCanvas;

// Makes the profile card of the profile editions (a background box, a text
// of placeholder lines and a contact picture) and the product badges (a
// line of text and the product's mark, both linking to the product's web
// site). Each is a group of its own, so it moves as one, with the picture
// on top. A picture whose original cannot be stored is placed all the same,
// and the user is told once.
class BadgeFactory {
public:
    enum class Badge { MadeWithPro, MadeOnMyComputer, PoweredBy, ProudlyDesigned };

    struct BadgeText {
        QLatin1String text;
        int width;
    };
    static BadgeText badgeText(Badge badge);

    static constexpr QLatin1String ProfileCardText{"First Name Last Name\nBirth Date\nLocation\nProfile Details"};
    static constexpr int ProfilePictureSide = 100;
    static constexpr int BadgePictureSide = 50;

    // A square picture box of the side, reduced to the edition's largest
    // inserted picture width (600 where the edition sets none).
    static QSizeF insertedPictureSize(int side);

    explicit BadgeFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // At the point, cut to whole numbers.
    void addIndividual_drag(const QPointF &point);
    void addBadge(Badge badge, const QPointF &point);
    // At the point where menu commands insert.
    void addBadgeFromMenu(Badge badge);

private:
    FactoryCanvas &canvas_;
};
