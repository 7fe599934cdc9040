/*
 * Keeps a list of slide pictures and an index into it, and paints the one slide the index leads
 * to, with arrows to step through the rest. setImageArray, addIntoImageArray and a click in an
 * arrow box end in redraw(); the smaller slide operations leave that to their caller. Drawing lays
 * out and numbers all the slides first, because drawCurrentSlide takes its size from the frame the
 * layout stored. The same arrow boxes serve painting and clicking, so a click counts where the
 * arrow is painted.
 */
#include "SKTSlideshow.h"

#include "model/datacentre/DataCentre.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/drawing/SlideshowArtwork.h"

#include "platform/PainterStateGuard.h"
#include "platform/TextForms.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr QLatin1String kSolid{"solid"};
constexpr QLatin1String kDashed{"dashed"};
constexpr QLatin1String kDotted{"dotted"};
// The frame drawn inside the bounds when the shadow flag is on.
constexpr qreal kShadowFrameInset = 10;
constexpr qreal kShadowFrameBlur = 3;
// The shadow frame's shadow falls 2 points below it.
constexpr qreal kShadowFrameDrop = -2;

QColor lightGrey() { return QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3); }

// Left and top edges in, right and bottom edges out.
bool holds(const QRectF &rect, const QPointF &point)
{
    return rect.left() <= point.x() && point.x() < rect.right() && rect.top() <= point.y() &&
           point.y() < rect.bottom();
}

// Qt measures dashes in pen widths, so at width 1 the pattern is in points. The flat cap keeps the
// gaps open: a square cap adds half a point to both ends of a dash and would close the 1-point gap
// of {3, 1}. An offset equal to the first dash starts the line in the gap.
QPen dashedPen(const QColor &color, QList<qreal> pattern, qreal offset)
{
    QPen pen(color, 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(pattern);
    pen.setDashOffset(offset);
    return pen;
}

// The pen of a border style; none for styles that draw no border.
std::optional<QPen> borderPen(const QString &style, const QColor &color)
{
    if (style == kSolid)
        return QPen(color, 1);
    if (style == kDashed)
        return dashedPen(color, {5, 5}, 5);
    if (style == kDotted)
        return dashedPen(color, {3, 1}, 3);
    return std::nullopt;
}

// Half of what is left when the length is taken from the room, truncated;
// 0 when the length does not fit.
int centringOffset(double room, double length) { return std::max(0, TextForms::truncateToInt((room - length) / 2)); }

} // namespace

std::unique_ptr<SKTSlideshow> SKTSlideshow::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTSlideshow>(properties);
}

void SKTSlideshow::readProperties(const PropertyValues &properties)
{
    SKTGraphic::readProperties(properties);
    imageArray_ = RecordPictures::fromVariant(properties.value(ImageArrayKey)).value_or(TransformViewList());
    // Reset to 0 even when the list is empty; readers of the index therefore check it against the
    // list's size.
    currentImageIndex_ = 0;
}

// --- Slides ------------------------------------------------------------------

void SKTSlideshow::setImageArray(const TransformViewList &slides, int currentIndex)
{
    imageArray_ = slides;
    // Worked out after the list is replaced, since totalNumofSlides() counts the new one: with
    // three slides an index of 5 becomes 2, and with none it becomes -1.
    currentImageIndex_ = currentIndex >= 0 && currentIndex < totalNumofSlides() ? currentIndex : totalNumofSlides() - 1;
    redraw();
}

void SKTSlideshow::addIntoImageArray(const TransformViewPointer &slide)
{
    // Layout, numbering and drawing dereference the list's entries without a check, so a null
    // slide must not get in.
    if (!slide)
        return;
    imageArray_.append(slide);
    currentImageIndex_ = totalNumofSlides() - 1;
    redraw();
}

TransformViewPointer SKTSlideshow::currentSlide() const
{
    // The check is needed because setCurrentImageIndex stores any number and removeSlide leaves
    // the index alone: with slide 2 of three current, removing one leaves 2 leading to none.
    return currentImageIndex_ >= 0 && currentImageIndex_ < totalNumofSlides() ? imageArray_[currentImageIndex_]
                                                                               : nullptr;
}

void SKTSlideshow::replaceSlide(int index, const TransformViewPointer &slide)
{
    if (slide && index >= 0 && index < totalNumofSlides())
        imageArray_[index] = slide;
}

void SKTSlideshow::removeSlide(int index)
{
    if (index >= 0 && index < totalNumofSlides())
        imageArray_.removeAt(index);
}

void SKTSlideshow::moveSlideForward()
{
    // The count is a signed int, so an empty list compares with -1 and the index stays put.
    if (currentImageIndex_ < totalNumofSlides() - 1)
        ++currentImageIndex_;
}

void SKTSlideshow::moveSlideBackward()
{
    if (currentImageIndex_ > 0)
        --currentImageIndex_;
}

// --- Arrows --------------------------------------------------------------------

QRectF SKTSlideshow::previousArrowBox() const
{
    const QRectF b = bounds();
    // The box hangs from the middle instead of being centred on it: in bounds 300 high starting at
    // y 0 it spans 150 to 200.
    return {b.x(), b.y() + b.height() / 2, ArrowWidth, ArrowHeight};
}

QRectF SKTSlideshow::nextArrowBox() const
{
    const QRectF b = bounds();
    return {b.x() + b.width() - ArrowWidth, b.y() + b.height() / 2, ArrowWidth, ArrowHeight};
}

bool SKTSlideshow::nextButtonClicked(const QPointF &point) const { return holds(nextArrowBox(), point); }

bool SKTSlideshow::previousButtonClicked(const QPointF &point) const { return holds(previousArrowBox(), point); }

void SKTSlideshow::activateSlideshowArrows(const QPointF &point)
{
    // A box counts even while its arrow is hidden at the first or last slide: the index then
    // stays, but the click is still taken and a redraw follows.
    if (nextButtonClicked(point))
        moveSlideForward();
    else if (previousButtonClicked(point))
        moveSlideBackward();
    else
        return;
    redraw();
}

// --- Layout and drawing ------------------------------------------------------------

void SKTSlideshow::grabTransformViewBounds()
{
    const QRectF b = bounds();
    const int length = TextForms::truncateToInt(b.width());
    for (qsizetype i = 0; i < imageArray_.size(); ++i) {
        TransformView &slide = *imageArray_[i];
        // No side under a point: the page writes the frame as the slide's
        // size, and reading takes a side of 0 for 1, which would lay the
        // slide out again another size and elsewhere.
        const QSizeF size =
            DataCentre::returnNewSizeWithWidth(QSizeF(slide.originalWidth(), slide.originalHeight()), length)
                .expandedTo(QSizeF(1, 1));
        const int dx = centringOffset(b.width(), size.width());
        const int dy = centringOffset(b.height(), size.height());
        // Frames are relative to the slideshow's own corner, not the canvas. In bounds of 400 by
        // 300, a slide fitted to 400 by 200 gets dx 0 and dy 50, and as the third slide starts at
        // x 800; one fitted to 200 by 400 gets dx 100 and dy 0, as its height does not fit.
        slide.setFrame(QRectF(dx + double(i) * b.width(), dy, size.width(), size.height()));
    }
}

void SKTSlideshow::numberSlides()
{
    for (qsizetype i = 0; i < imageArray_.size(); ++i) {
        TransformView &slide = *imageArray_[i];
        slide.setSlideNumber(int(i));
        slide.setTemplateName(templateName());
        slide.setSelectable(selectable());
    }
}

QRectF SKTSlideshow::drawingBounds() const
{
    return SKTGraphic::drawingBounds().united(bounds().adjusted(-1, -1, 1, 1));
}

double SKTSlideshow::drawingOutset() const
{
    // Dividing by 2.0 keeps the half point: a border of 5 reaches out 2.5.
    return std::max(SKTGraphic::drawingOutset(), borderWidth() / 2.0);
}

void SKTSlideshow::drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited)
{
    // Must come before drawCurrentSlide, which reads the frame sizes set here.
    grabTransformViewBounds();
    // Painted before the opacity is applied, so the editing outline keeps its strength on a faded
    // slideshow.
    if (!view || view->showsEditingAids) {
        QPainterPath outline;
        outline.addRect(bounds());
        painter.strokePath(outline, dashedPen(lightGrey(), {5, 5}, 5));
    }
    numberSlides();
    // The page fades the whole slideshow, border and arrows included.
    const PainterStateGuard saved(painter);
    // Multiplied into the painter's opacity, so a fade already set by the caller still counts; the
    // guard above restores it on return.
    painter.setOpacity(painter.opacity() * GraphicDecoration::fraction(opacity()));
    if (isBeingCreateOrEdited)
        bezierPathForDrawing(painter);
    else if (shadowFlag() == 1)
        drawShadowFrame(painter);
    if (!imageArray_.isEmpty()) {
        const std::optional<Shadow> shadow =
            shadowFlag() == 1 ? std::optional(RecordPictures::pictureShadow()) : std::nullopt;
        drawCurrentSlide(painter, shadow);
        drawArrows(painter, shadow);
    }
    // Comes last so that neither the slide nor the arrows cover the border; an unset style is
    // passed as an empty string.
    GraphicDecoration::strokeRuleBorder(painter, bounds(), borderStyle().value_or(QString()), borderWidth(),
                                        borderColor());
}

// The frame's shadow is cast edge by edge, so that only the strips along
// the edges are blurred.
void SKTSlideshow::drawShadowFrame(QPainter &painter)
{
    const QRectF frame =
        bounds().adjusted(kShadowFrameInset, kShadowFrameInset, -kShadowFrameInset, -kShadowFrameInset);
    const Shadow shadow = Shadow::withStoredOffset(Qt::black, kShadowFrameBlur, 0, kShadowFrameDrop);
    // The edges are stroked as separate lines, so the square caps, half a point at each end, fill
    // the corners.
    const QPen pen(lightGrey(), 1, Qt::SolidLine, Qt::SquareCap);
    const QLineF edges[] = {{frame.topLeft(), frame.topRight()},
                            {frame.topRight(), frame.bottomRight()},
                            {frame.bottomRight(), frame.bottomLeft()},
                            {frame.bottomLeft(), frame.topLeft()}};
    for (const QLineF &edge : edges) {
        // Two of the edges run right to left or bottom to top and give a rectangle of negative
        // size; without normalizing, the adjustment would not grow it outwards. A level edge 180
        // long gets an area of 182 by 2.
        const QRectF area = QRectF(edge.p1(), edge.p2()).normalized().adjusted(-1, -1, 1, 1);
        RecordPictures::paintWithShadow(painter, shadow, area, [&](QPainter &p) {
            p.setPen(pen);
            p.drawLine(edge);
        });
    }
}

void SKTSlideshow::drawCurrentSlide(QPainter &painter, const std::optional<Shadow> &shadow)
{
    if (currentImageIndex_ < 0 || currentImageIndex_ >= totalNumofSlides())
        return;
    const TransformView &slide = *imageArray_[currentImageIndex_];
    const QRectF b = bounds();
    // Only the frame's size is used: its x holds the side-by-side place, which would put later
    // slides outside the bounds.
    const int width = TextForms::truncateToInt(slide.frame().width());
    const int height = TextForms::truncateToInt(slide.frame().height());
    const int left = TextForms::truncateToInt(b.x());
    // With bounds at y 20.6 and 300 high, a slide 200 high lands at 20 + 50 = 70. One taller than
    // the bounds starts at their top and reaches out below.
    const int top = TextForms::truncateToInt(b.y()) + centringOffset(b.height(), height);
    const QRectF placed(left, top, width, height);
    RecordPictures::paintWithShadow(painter, shadow, placed.adjusted(-1, -1, 1, 1), [&](QPainter &p) {
        RecordPictures::draw(p, slide.image(), placed);
    });
}

void SKTSlideshow::drawArrows(QPainter &painter, const std::optional<Shadow> &shadow)
{
    const auto drawArrow = [&](const QRectF &box, const QImage &arrow) {
        RecordPictures::paintWithShadow(painter, shadow, box.adjusted(-1, -1, 1, 1),
                                        [&](QPainter &p) { p.drawImage(box, arrow); });
    };
    // Of three slides, the first shows only the next arrow, the second both and the last only the
    // previous one; a single slide shows neither.
    if (currentImageIndex_ > 0)
        drawArrow(previousArrowBox(), SlideshowArtwork::previousArrow());
    if (currentImageIndex_ < totalNumofSlides() - 1)
        drawArrow(nextArrowBox(), SlideshowArtwork::nextArrow());
}

QPainterPath SKTSlideshow::bezierPathForDrawing(QPainter &painter)
{
    QPainterPath path;
    path.addRect(bounds());
    if (isDrawingStroke()) {
        if (const std::optional<QPen> pen = borderPen(borderStyle().value_or(QString()), fontColor()))
            painter.strokePath(path, *pen);
    }
    // Runs whether or not a border was stroked, so asking for the path alone also changes the
    // element's fill.
    setFillColor(QColor(Qt::transparent));
    return path;
}

bool SKTSlideshow::isContentsUnderPoint(const QPointF &point) const { return holds(bounds(), point); }

QSet<QString> SKTSlideshow::keyPathsForValuesAffectingDrawingBounds() const
{
    // Built at the first call and shared by all slideshows, so nothing that differs between
    // instances may go into it.
    static const QSet<QString> keys =
        SKTGraphic::keyPathsForValuesAffectingDrawingBounds().unite({attributeInfo(Attribute::BorderWidth).key});
    return keys;
}

QSet<QString> SKTSlideshow::keyPathsForValuesAffectingDrawingContents() const
{
    static const QSet<QString> keys = [this] {
        QSet<QString> set = SKTGraphic::keyPathsForValuesAffectingDrawingContents();
        // These are settings drawContentsInView reads. The slide list and the current index are
        // not added here: their changes reach the canvas through redraw().
        for (Attribute attribute : {Attribute::Opacity, Attribute::ShadowFlag, Attribute::BorderWidth,
                                    Attribute::BorderStyle, Attribute::BorderColor, Attribute::BorderHexColorString})
            set.insert(attributeInfo(attribute).key);
        return set;
    }();
    return keys;
}
