/*
 * Reads, stores and draws a picture element with its border, shadow, flips, reflection and bubble
 * shape or mask. picture_ holds the source pixels, and contents_ is what gets painted: the shown
 * pixels with the reflection added, to be remade after a change of either. originalImageRect_ is
 * the place of the picture without its reflection, from which applyReflection works out the height
 * of the bounds. Drawing goes through a shadow layer, first the decorations and then the picture,
 * which relies on the bubble path the decorations have just set.
 */
#include "SKTImage.h"

#include "model/core/ImageArchive.h"
#include "model/core/PropertyRule.h"
#include "model/datacentre/DataCentre.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/drawing/MKAddReflection.h"
#include "model/drawing/MaskedPicture.h"
#include "model/drawing/ShadowLayer.h"

#include "platform/PainterStateGuard.h"
#include "platform/TextForms.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using A = SKTGraphic::Attribute;
using W = PropertyRule::Writing;
using R = PropertyRule::Reading;
using D = GraphicDecoration;

constexpr int kNotASlide = -99;
constexpr qreal kDefaultShadowBlur = 3;
// The default shadow falls 2 points below the picture.
constexpr qreal kDefaultShadowDrop = -2;
constexpr char kUndoStringsContext[] = "UndoStrings";
constexpr QLatin1String kNoBorder{"none"};
constexpr QLatin1String kSolid{"solid"};
// Image elements always store black as their font colour.
constexpr QLatin1String kImageFontColor{"000000"};

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

// A picture has at least a point each way, as reading a page gives it: one
// set smaller (a width of half a point typed in) would save as no width
// and read back another size.
QRectF atLeastAPoint(const QRectF &rect)
{
    if (rect.width() >= 1 && rect.height() >= 1)
        return rect;
    // The top left corner stays put: 0.5 by 40 becomes 1 by 40. A side that is not a number
    // becomes 1 as well, since std::max keeps its first argument when the comparison fails.
    return QRectF(rect.topLeft(), QSizeF(std::max(1.0, rect.width()), std::max(1.0, rect.height())));
}

// A border with a width and no style is drawn solid, and keeps that style.
void drawBorderOfItsWidth(SKTImage &image)
{
    // Tests for the stored word, so an image that has no style at all is left as it is.
    if (image.borderWidth() > 0 && image.borderStyle() == kNoBorder)
        image.setBorderStyle(QString(kSolid));
}

const std::vector<PropertyRule> &imageRules()
{
    // One table serves both readProperties and properties(), so the two cannot drift apart on
    // these keys.
    static const std::vector<PropertyRule> rules = {
        {A::ImageName, W::Plain, R::Plain, QVariant()},
        {A::ImageType, W::Plain, R::Plain, QVariant()},
        {A::SlideShowNumber, W::Plain, R::No},
        {A::Reflection, W::Plain, R::Plain, 0},
        {A::BubbleShape, W::Plain, R::Plain, QLatin1String("")},
    };
    return rules;
}

// The page reader and the factories hand their pictures over as they are;
// everyone else as archives.
QImage archivedImage(const QVariant &value)
{
    if (value.typeId() == QMetaType::QImage)
        return value.value<QImage>();
    // A missing value, another type and an archive that cannot be read all end as a null image,
    // which drawPicture leaves out.
    if (value.typeId() != QMetaType::QByteArray)
        return {};
    return ImageArchive::unarchive(value.toByteArray()).value_or(QImage());
}

StoredPicture storedPicture(const QVariant &value)
{
    // Passed on whole, so a picture kept smaller than its source stays that way instead of being
    // rebuilt from plain pixels.
    if (value.metaType() == QMetaType::fromType<StoredPicture>())
        return value.value<StoredPicture>();
    return StoredPicture(archivedImage(value));
}

// Keeps text from counting as a flip: QVariant would turn a string such as "true" into true.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<SKTImage> SKTImage::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTImage>(properties);
}

std::unique_ptr<SKTImage> SKTImage::initWithPosition(const QPointF &position, const QImage &contents)
{
    auto image = std::make_unique<SKTImage>();
    image->picture_ = StoredPicture(contents);
    image->contents_ = contents;
    const QSizeF size = contents.deviceIndependentSize();
    // The position is the picture's centre: 200 by 100 at (300, 200) starts at (200, 150). The
    // size is in points, so 400 by 200 pixels at a device ratio of 2 also measure 200 by 100. A
    // null image gets the one-point minimum.
    image->setBounds(QRectF(position - QPointF(size.width(), size.height()) / 2, size));
    return image;
}

void SKTImage::readProperties(const PropertyValues &properties)
{
    SKTGraphic::readProperties(properties);
    PropertyRule::readAll(*this, imageRules(), properties);
    // Must come before the reflection is used below, both for the pixels and as a divisor.
    clampReflection();
    picture_ = storedPicture(properties.value(ContentsKey));
    maskImage_ = archivedImage(properties.value(MaskImageKey));
    // The flag follows from whether a mask could be read, whatever the dictionary says about it.
    setMaskFlag(maskImage_.isNull() ? 0 : 1);
    const QVariant flippedH = properties.value(FlippedHorizontallyKey);
    const QVariant flippedV = properties.value(FlippedVerticallyKey);
    setFlippedHorizontally(isNumber(flippedH) && flippedH.toBool());
    setFlippedVertically(isNumber(flippedV) && flippedV.toBool());
    setImageLastModDate(properties.value(keyOf(A::ImageLastModDate)).toDateTime());
    setRetinaFlag(TextForms::intValue(properties.value(keyOf(A::RetinaFlag))) == 1);
    bubbleFlag_ = TextForms::intValue(properties.value(BubbleFlagKey));
    originalImagePath_ = properties.value(OriginalImagePathKey).toString();

    // Needs the picture and the clamped reflection, so it cannot move up.
    contents_ = reflected(picture_.shownPixels());
    // Earlier builds laid pictures a point high or less out with no height
    // or a negative one, and saved them so: read back, such a picture keeps
    // a point each way where it was, so it shows and can be clicked.
    SKTGraphic::setBounds(atLeastAPoint(bounds()));
    const QRectF b = bounds();
    // The stored height includes the reflection. A height of 150 with reflection 0.5 gives a
    // picture of 150 / 1.5 = 100.
    originalImageRect_ =
        reflection() > 0 ? QRectF(b.x(), b.y(), b.width(), TextForms::truncateToInt(b.height() / (1 + reflection())))
                         : b;
}

QVariantMap SKTImage::properties() const
{
    QVariantMap properties = SKTGraphic::properties();
    PropertyRule::writeAll(*this, imageRules(), properties);
    // Archived without the reflection. readProperties adds it again, so storing contents_ would
    // put one more reflection into the picture at each save and reading.
    properties.insert(ContentsKey, ImageArchive::archive(picture_.pixels()));
    properties.insert(MaskImageKey, ImageArchive::archive(maskImage_));
    properties.insert(FlippedHorizontallyKey, flippedHorizontally_);
    properties.insert(FlippedVerticallyKey, flippedVertically_);
    properties.insert(keyOf(A::ImageLastModDate),
                      imageLastModDate().isValid() ? QVariant(imageLastModDate()) : QVariant(QString()));
    properties.insert(BubbleFlagKey, TextForms::formatInt(bubbleFlag_));
    // Replaces whatever font colour the base wrote under this key, so it has to follow the base's
    // call.
    properties.insert(keyOf(A::FontColor), QString(kImageFontColor));
    return properties;
}

std::unique_ptr<SKTGraphic> SKTImage::copy() const
{
    std::unique_ptr<SKTGraphic> graphic = SKTGraphic::copy();
    // QImage shares its data, so this hands over the finished pixels without copying them or
    // drawing the reflection again.
    if (auto *image = qobject_cast<SKTImage *>(graphic.get()))
        image->contents_ = contents_;
    return graphic;
}

// Leaves the bounds alone: a picture of other proportions is stretched into the old place until
// makeNaturalSize is called.
void SKTImage::setPicture(const StoredPicture &picture)
{
    picture_ = picture;
    contents_ = reflected(picture_.shownPixels());
}

// --- Reflection and geometry ----------------------------------------------------

void SKTImage::clampReflection()
{
    // Infinity and NaN become 0, and 1.5 becomes 1. Negative values stay, as the code here treats
    // anything up to 0 as no reflection.
    if (!std::isfinite(reflection()))
        setReflection(0);
    else if (reflection() > 1)
        setReflection(1);
}

QImage SKTImage::_contents() const
{
    // contents_ may come from reduced pixels, so a picture kept smaller is worked out anew from
    // its full pixels. That is costly, and meant for uses that need the true size.
    return picture_.isKeptSmaller() ? reflected(picture_.pixels()) : contents_;
}

QImage SKTImage::reflected(const QImage &input) const
{
    if (reflection() <= 0)
        return input;
    // When no reflection can be made, the plain picture is used, so the element still shows.
    return MKAddReflection::addReflection(input, reflection()).value_or(input);
}

void SKTImage::applyReflection()
{
    clampReflection();
    contents_ = reflected(picture_.shownPixels());
    if (reflection() <= 0)
        return;
    // Starts from the height without reflection, so repeated calls do not build on each other: a
    // picture 100 high gets 150 at 0.5 and then 125 at 0.25.
    const double pictureHeight = originalImageRect_.height();
    QRectF b = bounds();
    b.setHeight(TextForms::truncateToInt(pictureHeight * reflection() + pictureHeight));
    // With a reflection present, setBounds leaves originalImageRect_ alone, which keeps the base
    // for the next call.
    setBounds(b);
}

// The reverse of applyReflection, for use after the bounds change under a reflection: 180 high at
// 0.8 means a picture 100 high.
void SKTImage::updateOriginalRect()
{
    if (reflection() <= 0)
        return;
    const QRectF b = bounds();
    originalImageRect_ = QRectF(b.x(), b.y(), b.width(), float(b.height() / (1 + reflection())));
}

void SKTImage::setBounds(const QRectF &bounds)
{
    SKTGraphic::setBounds(atLeastAPoint(bounds));
    // Without a reflection the two rectangles are the same. With one, the bounds include it and
    // cannot be taken over as they are.
    if (reflection() <= 0)
        originalImageRect_ = this->bounds();
}

void SKTImage::makeNaturalSize()
{
    // The size includes the reflection, and setBounds keeps it at a point each way or more.
    setBounds(QRectF(bounds().topLeft(), _contents().deviceIndependentSize()));
    setFlippedHorizontally(false);
    setFlippedVertically(false);
}

void SKTImage::setFlippedHorizontally(bool flipped)
{
    assignValue(flippedHorizontally_, flipped, QString(FlippedHorizontallyKey));
}

void SKTImage::setFlippedVertically(bool flipped)
{
    assignValue(flippedVertically_, flipped, QString(FlippedVerticallyKey));
}

// --- Drawing -----------------------------------------------------------------------

QPainterPath SKTImage::bezierPathForDrawing(QPainter &painter)
{
    // Asking for the path also paints: the border is stroked and the shadow set on the way.
    ShadowLayer layer(painter, drawingBounds());
    return drawDecorations(layer);
}

QPainterPath SKTImage::drawDecorations(ShadowLayer &layer)
{
    drawBorderOfItsWidth(*this);

    const QTransform rotation = D::rotationAbout(bounds(), rotationAngle());
    QPainterPath path = rotation.map(D::rectangle(drawRect()));
    if (bubbleFlag_ == 1) {
        const QString shape = bubbleShape().value_or(QString());
        if (shape.isEmpty() || shape == D::CircleShape) {
            // The name is stored, not just assumed, because drawPicture compares bubbleShape()
            // with it to choose the clip.
            setBubbleShape(QString(D::CircleShape));
            path = D::pill(drawRect());
        } else {
            // Kept in the member because drawPicture clips to the same shape afterwards.
            bubbleShapeBezierPath_ = DataCentre::grabShapeBezierPath(shape);
            path = D::placedShape(bubbleShapeBezierPath_, drawRect().size(), drawRect().topLeft(), rotation);
        }
    }

    const QColor shadowColor = D::whiteLevel(1.0 / 3);
    // The flag wins over the stored values and gives the default shadow. Without it, a radius of 0
    // means no shadow, even if offsets are set.
    if (shadowFlag() == 1)
        layer.setShadow(Shadow::withStoredOffset(shadowColor, kDefaultShadowBlur, 0, kDefaultShadowDrop));
    else if (shadowRadius() != 0)
        layer.setShadow(
            Shadow::withStoredOffset(shadowColor, shadowRadius(), shadowHorizontalOffset(), shadowVerticalOffset()));

    const int width = borderWidth();
    if (const std::optional<QPen> pen =
            D::borderPen(borderStyle().value_or(QString()), width, D::withAlpha(borderColor(), opacity())))
        layer.painter().strokePath(path, *pen);
    // With a border, the default shadow falls on the border only.
    if (shadowFlag() == 1 && width > 0)
        layer.setShadow(std::nullopt);
    // In the other cases a shadow that was set stays on the layer, so the picture drawn next casts
    // it too.
    return path;
}

void SKTImage::drawContentsInView(QPainter &painter, const DrawingView *, bool)
{
    ShadowLayer layer(painter, drawingBounds());
    drawDecorations(layer);
    // With any other slide show number the border and shadow are drawn but the picture is not.
    if (slideShowNumber() != kNotASlide)
        return;
    drawPicture(layer.painter());
}

// The picture is scaled into the content box less the shadow offsets on each
// side, and flipped within the place it takes.
void SKTImage::drawPicture(QPainter &painter)
{
    // An empty size would be a divisor in the scaling below.
    if (contents_.isNull() || contents_.deviceIndependentSize().isEmpty())
        return;
    const QRectF box = contentRect();
    // The offsets lose their fraction and their sign: -4.6 takes 4 points from each side, so a box
    // 200 wide leaves 192.
    const double dx = std::abs(TextForms::truncateToInt(shadowHorizontalOffset()));
    const double dy = std::abs(TextForms::truncateToInt(shadowVerticalOffset()));
    const QSizeF drawn(box.width() - 2 * dx, box.height() - 2 * dy);
    keepPixelsFor(painter, drawn);
    // Measured after keepPixelsFor, which may have replaced contents_ with an image of another
    // size.
    const QSizeF size = contents_.deviceIndependentSize();
    QTransform placement = QTransform::fromScale(drawn.width() / size.width(), drawn.height() / size.height());
    // Factors on the right apply later, so the flip works on the scaled picture before it is
    // moved. With 192 points, x becomes 192 - x and the picture stays within its place.
    if (flippedHorizontally_)
        placement *= QTransform(-1, 0, 0, 1, drawn.width(), 0);
    if (flippedVertically_)
        placement *= QTransform(1, 0, 0, -1, 0, drawn.height());
    placement *= QTransform::fromTranslate(box.x() + dx, box.y() + dy);

    const PainterStateGuard saved(painter);
    painter.setTransform(D::rotationAbout(bounds(), rotationAngle()), true);
    // The transform set last applies first: the picture is placed in the box and then turned with
    // the element.
    painter.setTransform(placement, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(D::fraction(opacity()));
    const QRectF picture(QPointF(), size);
    if (bubbleFlag_ == 1) {
        // The clip is given in the picture's own coordinates, so it is scaled, flipped and turned
        // together with the picture. A bubble takes precedence over a mask.
        painter.setClipPath(bubbleShape() == D::CircleShape
                                ? D::pill(picture)
                                : D::placedShape(bubbleShapeBezierPath_, size, QPointF(), QTransform()),
                            Qt::IntersectClip);
        painter.drawImage(picture, contents_);
    } else if (!maskImage_.isNull()) {
        painter.drawImage(picture, maskedContents_.of(contents_, maskImage_));
        setMaskFlag(1);
    } else {
        painter.drawImage(picture, contents_);
        setMaskFlag(0);
    }
}

// Fetches more pixels when the device shows the picture larger than the reduced copy allows. At
// scale 2, a picture drawn 300 by 150 with reflection 0.5 needs 600 by 200.
void SKTImage::keepPixelsFor(const QPainter &painter, const QSizeF &drawn)
{
    if (!picture_.isKeptSmaller())
        return;
    const QTransform toDevice = painter.deviceTransform();
    // The lengths of the two transformed axes give the scale even when the painter is rotated,
    // where m11 and m22 alone would come out too small.
    const qreal scale =
        std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    // The picture's part of what is drawn, without its reflection.
    const QSize needed(int(std::ceil(drawn.width() * scale)),
                       int(std::ceil(drawn.height() * scale / (1 + std::max(0.0, double(reflection()))))));
    const QImage kept = picture_.shownPixels();
    if (needed.width() <= kept.width() && needed.height() <= kept.height())
        return;
    // Neither side drops below what is already kept, so drawing at a smaller scale in between does
    // not lose pixels.
    picture_ = picture_.keptAt(needed.expandedTo(kept.size()));
    contents_ = reflected(picture_.shownPixels());
}

// --- Undo and observation ----------------------------------------------------------------

QSet<QString> SKTImage::keysForValuesToObserveForUndo() const
{
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    // The flips are fields of this class, so they have to be added to the base's keys for Undo to
    // follow them.
    keys.insert(FlippedHorizontallyKey);
    keys.insert(FlippedVerticallyKey);
    return keys;
}

std::optional<QString> SKTImage::presentablePropertyNameForKey(const QString &key) const
{
    // The macro marks the text for Qt's translation tools under the same context that translate
    // searches; the two must stay equal.
    if (key == FlippedHorizontallyKey)
        return QCoreApplication::translate(kUndoStringsContext, QT_TRANSLATE_NOOP("UndoStrings", "Horizontal Flipping"));
    if (key == FlippedVerticallyKey)
        return QCoreApplication::translate(kUndoStringsContext, QT_TRANSLATE_NOOP("UndoStrings", "Vertical Flipping"));
    return SKTGraphic::presentablePropertyNameForKey(key);
}

QSet<QString> SKTImage::keyPathsForValuesAffectingDrawingContents() const
{
    // Both sets are shared by all images, so they must not depend on the state of one.
    static const QSet<QString> own = [] {
        QSet<QString> set{FlippedHorizontallyKey, FlippedVerticallyKey};
        for (A attribute : {A::Opacity, A::ShadowFlag, A::Reflection, A::BorderWidth, A::BorderHexColorString,
                            A::BorderStyle})
            set.insert(keyOf(attribute));
        return set;
    }();
    // Asked at every change of the element: built once.
    static const QSet<QString> keys = SKTGraphic::keyPathsForValuesAffectingDrawingContents().unite(own);
    return keys;
}

QVariant SKTImage::valueForKey(const QString &key) const
{
    if (key == FlippedHorizontallyKey)
        return flippedHorizontally_;
    if (key == FlippedVerticallyKey)
        return flippedVertically_;
    return SKTGraphic::valueForKey(key);
}

void SKTImage::setValueForKey(const QString &key, const QVariant &value)
{
    if (key == FlippedHorizontallyKey)
        setFlippedHorizontally(AttributeValue<bool>::fromVariant(value));
    else if (key == FlippedVerticallyKey)
        setFlippedVertically(AttributeValue<bool>::fromVariant(value));
    else
        SKTGraphic::setValueForKey(key, value);
    // The reflection is drawn into contents_, so a new value shows once that is remade. The bounds
    // are not touched here.
    if (key == keyOf(A::Reflection))
        contents_ = reflected(picture_.shownPixels());
    // In the step that gives the width, so that Undo takes the style back
    // with it: drawing would set it outside any step.
    if (key == keyOf(A::BorderWidth))
        drawBorderOfItsWidth(*this);
}

void SKTImage::setValuesForKeys(const QVariantMap &values)
{
    // The reflection goes first because setBounds consults it. The map is walked in key order, so
    // new bounds could otherwise meet the old reflection, and originalImageRect_ would wrongly
    // follow them or fail to.
    const QString &reflectionKey = keyOf(A::Reflection);
    if (const auto reflection = values.constFind(reflectionKey); reflection != values.constEnd())
        setValueForKey(reflectionKey, *reflection);
    // The reflection is skipped here, as setting it again would redraw it for nothing.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key() != reflectionKey)
            setValueForKey(it.key(), it.value());
}
