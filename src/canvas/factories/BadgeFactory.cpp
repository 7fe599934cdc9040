/*
 * Assembles the profile card and the product badges from text boxes and a picture. Both cut the
 * insertion point to whole numbers, fetch one group number and give it to each part, which is what
 * binds the parts together. The helpers fill the argument structures with common values, and the
 * callers then change what differs. The picture is added last so that it ends on top of the texts.
 */
#include "BadgeFactory.h"

#include "BadgeArtwork.h"
#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "ImageFactory.h"
#include "InsertionPoints.h"
#include "OriginalImageStore.h"
#include "TextBoxFactory.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"

namespace {

using P = FactoryProperties;

constexpr QLatin1String kCardColor{"FDF5E6"};
constexpr QLatin1String kBadgeFont{"Actor"};
constexpr double kTextSize = 15;
constexpr QSizeF kCardSize(300, 200);
constexpr QSizeF kCardTextSize(200, 200);
// Equals the profile picture's side, so the text starts where the picture ends; 100 plus the
// text's 200 fills the card's width of 300.
constexpr double kCardTextIndent = 100;
constexpr int kCardCornerRadius = 10;
constexpr int kCardTextCornerRadius = 5;
// The badge picture is 50 wide, so the text starts 5 to its right. Starting 10 down with a height
// of 40, it ends level with the picture's bottom.
const QPointF kBadgeTextOffset(55, 10);
constexpr double kBadgeTextHeight = 40;

// Fields not set here, such as the corner radius, keep the defaults of TextBoxArguments unless the
// caller sets them.
TextBoxArguments plainText(const QString &text, const QString &link, const QRectF &frame, int group)
{
    TextBoxArguments box;
    box.text = text;
    box.link = link;
    box.frame = frame;
    box.groupNumber = group;
    box.backgroundColor = SKTGraphic::ClearColorToken;
    box.textColor = P::GreyText;
    box.fontFamily = P::HelveticaNeue;
    box.fontSize = kTextSize;
    box.borderStyle = P::NoBorder;
    box.borderColor = P::BlackHex;
    box.alignment = P::LeftAlignment;
    box.textType = TextTypes::Text;
    return box;
}

ImageArguments picture(const QImage &artwork, const QPointF &origin, const QString &link, int group, int side)
{
    ImageArguments image;
    image.picture = artwork;
    image.type = OriginalImageStore::PngType;
    image.origin = origin;
    image.link = link;
    // This is the artwork's own size, while the aspect size and the frame follow the requested
    // side: the 128 x 128 contact picture is shown in a box of 100.
    image.imageSize = artwork.size();
    image.groupNumber = group;
    image.aspectSize = QSizeF(side, side);
    image.borderStyle = P::NoBorder;
    image.borderColor = P::WhiteHex;
    image.frame = QRectF(origin, BadgeFactory::insertedPictureSize(side));
    return image;
}

void addPicture(FactoryCanvas &canvas, const ImageArguments &arguments)
{
    const ImageFactory::Result result = ImageFactory(canvas).addImageIntoArray(arguments);
    if (result.failure)
        ImageFactory::alertStoreFailure(canvas.dialogs(), *result.failure);
}

} // namespace

BadgeFactory::BadgeText BadgeFactory::badgeText(Badge badge)
{
    // There is no default case, so compilers that check enum switches can point out a new badge
    // without a line here. A value outside the enum gets the empty text and zero width below.
    switch (badge) {
    case Badge::MadeWithPro:
        return {QLatin1String("Made with HTML Quib Pro"), 200};
    case Badge::MadeOnMyComputer:
        return {QLatin1String("Made on my computer with Quib"), 220};
    case Badge::PoweredBy:
        return {QLatin1String("Powered by Quib"), 200};
    case Badge::ProudlyDesigned:
        return {QLatin1String("Proudly web designed with Quib"), 220};
    }
    return {QLatin1String(""), 0};
}

QSizeF BadgeFactory::insertedPictureSize(int side) { return ImageFactory::insertedImageSize(QSizeF(side, side)); }

void BadgeFactory::addIndividual_drag(const QPointF &point)
{
    const QPointF origin = InsertionPoints::wholePoint(point);
    // Fetched once, before any part exists, and shared by all three. Asking again between parts
    // could give another number and split the card.
    const int group = canvas_.document().findNextGroupNumber();
    TextBoxFactory texts(canvas_);

    // The card's background goes in first because the text and the picture lie over it.
    TextBoxArguments card = plainText(QString(), QString(), QRectF(origin, kCardSize), group);
    card.backgroundColor = kCardColor;
    card.cornerRadius = kCardCornerRadius;
    texts.addTextBox(card);

    TextBoxArguments lines = plainText(QString(ProfileCardText), QString(),
                                       QRectF(origin + QPointF(kCardTextIndent, 0), kCardTextSize), group);
    lines.cornerRadius = kCardTextCornerRadius;
    texts.addTextBox(lines);

    addPicture(canvas_, picture(BadgeArtwork::personContacts(), origin, QString(), group, ProfilePictureSide));
}

void BadgeFactory::addBadge(Badge badge, const QPointF &point)
{
    const QPointF origin = InsertionPoints::wholePoint(point);
    const int group = canvas_.document().findNextGroupNumber();
    const BadgeText line = badgeText(badge);

    // The width comes with the wording, since the lines differ in length. "Made on my computer
    // with Quib" placed at (10, 20) gets a text box at (65, 30) of 220 x 40, beside a picture at
    // (10, 20).
    TextBoxArguments text = plainText(line.text, gProductWebsiteUrl,
                                      QRectF(origin + kBadgeTextOffset, QSizeF(line.width, kBadgeTextHeight)), group);
    text.fontFamily = kBadgeFont;
    TextBoxFactory(canvas_).addTextBox(text);

    // The picture carries the same link as the text, so either part leads to the product's site.
    addPicture(canvas_, picture(BadgeArtwork::proBadge(), origin, gProductWebsiteUrl, group, BadgePictureSide));
}

void BadgeFactory::addBadgeFromMenu(Badge badge) { addBadge(badge, InsertionPoints::calculateOriginPoint(canvas_)); }
