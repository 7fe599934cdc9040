/*
 * Keeps one styled text in a box that can have a fill, border, shadow or bubble outline, and
 * reads, draws, edits and writes it. The attributes are the input of the style:
 * styleFromAttributes() turns them into a TextStyle and refreshStyle() lays it over the whole text
 * in contents_, while properties() writes text, family, size and alignment back from contents_.
 * Each edit the storage reports drops the cached layout drawnText_ and schedules a new height fit.
 * Drawing paints the decorations first and the text after them, and stores some results in the
 * element on the way (text height, border width, palette fill, bubble shape), so the methods that
 * settle or measure without painting have to follow the same rules. Recorded text changes run
 * between willChangeScriptingContents() and didChangeScriptingContents().
 */
#include "SKTText.h"

#include "model/core/PropertyRule.h"
#include "model/datacentre/DataCentre.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/drawing/PaintReach.h"
#include "model/drawing/ShadowLayer.h"
#include "model/text/TextEditingSession.h"
#include "model/text/TextLayoutManager.h"
#include "model/text/TextStorage.h"

#include "editions/EditionSettings.h"
#include "platform/PainterStateGuard.h"
#include "platform/Scheduler.h"
#include "platform/TextForms.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using A = SKTGraphic::Attribute;
using W = PropertyRule::Writing;
using R = PropertyRule::Reading;
using D = GraphicDecoration;

// Written by properties() as the slide show number of a text, whatever the element itself holds.
constexpr int kNotASlide = -99;
// A label with this form option tag is refused by canEditInPlace(); other labels are not.
constexpr int kBotCheckQuestionTag = -22;
// Blur of the shadow drawn for the shadow flag or a zoom bubble; an offset shadow brings its own
// radius.
constexpr qreal kDefaultShadowBlur = 3;
constexpr char kUndoStringsContext[] = "UndoStrings";
constexpr int largestAbsolutePadding = 10;
constexpr double absolutePaddingPerHeight = 0.11;

constexpr QLatin1String kTextLabel{"textLabel"};
constexpr QLatin1String kTextField{"text"};
constexpr QLatin1String kTextArea{"textarea"};

// The colour targets a palette colour follows.
constexpr int kPickingShapeColor = 0;
constexpr int kPickingTextColor = 1;

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

const std::vector<PropertyRule> &textRules()
{
    // One table serves both readAll() and writeAll(), so an attribute added here is read and
    // written alike.
    static const std::vector<PropertyRule> rules = {
        {A::BubbleShape, W::Plain, R::Plain, QLatin1String("")},
    };
    return rules;
}

// fontAlignment: 0 left, 1 centre, 2 right, any other value justified.
Qt::Alignment alignmentForCode(int code)
{
    // Negative and unknown codes also end in the default and give justified text.
    switch (code) {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignJustify;
    }
}

// The stored code of an alignment: justified (and anything else) writes 0.
int codeForAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}

// The colour at the fill colour index of the edition's palette; none when
// the element's colours are not the palette's (-99) or the index lies
// outside the palette.
std::optional<QColor> paletteColor(int index)
{
    if (index < 0 || index >= gColorPalette.size())
        return std::nullopt;
    const QString &entry = gColorPalette.at(index);
    // The clear token is answered before the hex conversion. The result is a valid, fully
    // transparent colour, so callers see it as a found entry and not as none.
    return entry == SKTGraphic::ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(entry);
}

// Set by name (an inspector edit, its undo), these restyle the whole text,
// which is what is drawn and saved.
bool isStyleKey(const QString &key)
{
    // These are the attributes styleFromAttributes() reads. One added there belongs here too, or
    // setting it by name would leave the text in its old style.
    static const QSet<QString> keys{keyOf(A::FontFamily), keyOf(A::FontSize),    keyOf(A::FontAlignment),
                                    keyOf(A::LineSpacing), keyOf(A::FontColor), keyOf(A::Opacity)};
    return keys.contains(key);
}

} // namespace

SKTText::SKTText() = default;

SKTText::~SKTText() = default;

std::unique_ptr<SKTText> SKTText::initWithProperties(const PropertyValues &properties, int colorTarget)
{
    auto text = std::make_unique<SKTText>();
    text->readText(properties, colorTarget);
    return text;
}

// With the shape target followPaletteForText() changes nothing, so a font colour read this way
// stays as stored.
void SKTText::readProperties(const PropertyValues &properties) { readText(properties, kPickingShapeColor); }

void SKTText::readText(const PropertyValues &properties, int colorTarget)
{
    // The base attributes come first: the palette step needs the fill colours and the style needs
    // the font settings they bring.
    SKTGraphic::readProperties(properties);
    PropertyRule::readAll(*this, textRules(), properties);
    // The keys as texts once, not at every element read.
    static const QString zoomBubbleFlagKey(ZoomBubbleFlagKey);
    static const QString textStringKey(TextStringKey);
    setZoomBubbleFlag(TextForms::intValue(properties.value(zoomBubbleFlagKey)));
    // Has to run before the style is built below, since styleFromAttributes() takes the font
    // colour this may replace.
    followPaletteForText(colorTarget);
    // The element follows its text's edits only once the text is styled.
    adoptContents(std::make_unique<TextStorage>(
        AttributedText{properties.value(textStringKey).toString(), styleFromAttributes()}));
}

QVariantMap SKTText::properties() const
{
    QVariantMap properties = SKTGraphic::properties();
    PropertyRule::writeAll(*this, textRules(), properties);
    // A text that was never given contents writes those of an empty one.
    const std::optional<TextStyle> attributes = contents_ ? contents_->attributes() : std::nullopt;
    // insert() replaces what the base class may have written under the same key, so the text's own
    // family, alignment and size win over the attributes.
    properties.insert(TextStringKey, contents_ ? contents_->string() : QString());
    properties.insert(keyOf(A::FontFamily), attributes && attributes->fontFamily ? *attributes->fontFamily
                                                                                 : QString(DefaultFontFamily));
    properties.insert(keyOf(A::FontAlignment),
                      TextForms::formatInt(attributes ? codeForAlignment(attributes->alignment) : 0));
    properties.insert(keyOf(A::FontSize), TextForms::formatReal(attributes ? attributes->pointSize : 0));
    properties.insert(keyOf(A::SlideShowNumber), TextForms::formatInt(kNotASlide));
    properties.insert(ZoomBubbleFlagKey, TextForms::formatInt(zoomBubbleFlag()));
    return properties;
}

// The copied storage is handed over through adoptContents(), which connects its edits to the copy.
// Sharing one storage would let an edit of one element change the other.
std::unique_ptr<SKTGraphic> SKTText::copy() const
{
    std::unique_ptr<SKTGraphic> graphic = SKTGraphic::copy();
    if (auto *text = qobject_cast<SKTText *>(graphic.get()); text && contents_)
        text->adoptContents(contents_->copy());
    return graphic;
}

// Makes an empty text at first use, without the element's style; refreshStyle() supplies that.
// Const methods cannot call this and test contents_ for null instead.
TextStorage &SKTText::contents()
{
    if (!contents_)
        adoptContents(std::make_unique<TextStorage>());
    return *contents_;
}

TextLayoutManager &SKTText::sharedLayoutManager() { return TextLayoutManager::shared(); }

// Replaces the storage and connects its edits to this element. The text a storage arrives with
// sets off no height fit, since it is connected only here. A reference obtained from contents()
// must not be kept across this call.
void SKTText::adoptContents(std::unique_ptr<TextStorage> storage)
{
    contents_ = std::move(storage);
    connect(contents_.get(), &TextStorage::didProcessEditing, this, &SKTText::textStorageDidProcessEditing);
}

// The cached layout is dropped at once, so nothing measures with the old text, while the height
// fit is left to the scheduler. The element may be deleted before that runs, hence the guarded
// pointer.
void SKTText::textStorageDidProcessEditing()
{
    drawnText_ = LaidOutText();
    Scheduler::current().schedule(std::chrono::milliseconds(0), [self = QPointer<SKTText>(this)] {
        if (self)
            self->setHeightToMatchContents();
    });
}

// --- Style and size ------------------------------------------------------------

TextStyle SKTText::styleFromAttributes() const
{
    TextStyle style;
    style.fontFamily = fontFamily();
    style.pointSize = fontSize();
    style.alignment = alignmentForCode(fontAlignment());
    // The line height is absolute, not a factor: size 12 with spacing 1.5 gives 18. It therefore
    // has to be computed anew whenever the size changes.
    style.lineHeight = float(fontSize()) * lineSpacing();
    // Opacity is folded into the text colour, which is why a change of opacity restyles the text.
    // Without a valid font colour the style keeps its default one and opacity has no effect on it.
    if (fontColor().isValid())
        style.color = D::withAlpha(fontColor(), opacity());
    return style;
}

// Setting the bounds to their present value is deliberate: it runs setBounds() again now that the
// text has its new style.
void SKTText::refreshStyle()
{
    contents().setStyle(styleFromAttributes());
    setBounds(bounds());
}

// The string goes in first, so that the element's style then covers all of it.
void SKTText::updateTextString(const QString &string)
{
    contents().setString(string);
    refreshStyle();
}

// Measures the text wrapped at the present width with no limit on the height. The shared layout
// manager serves other texts too, so its used rectangle must be read before anything else is laid
// out; drawnText_ is not touched.
QSizeF SKTText::naturalSize()
{
    TextLayoutManager &manager = sharedLayoutManager();
    manager.layout(contents().attributedText(), QSizeF(bounds().width(), TextLayoutManager::UnlimitedExtent));
    return manager.usedRect().size();
}

void SKTText::setHeightToMatchContents()
{
    // While this is set, keysForValuesToObserveForUndo() leaves out the bounds. It must be cleared
    // right after, or later moves by the user would not be observed either.
    boundsBeingChangedToMatchContents_ = true;
    setBounds(bounds());
    boundsBeingChangedToMatchContents_ = false;
}

// --- Palette -----------------------------------------------------------------

void SKTText::followPaletteForText(int colorTarget)
{
    const std::optional<QColor> color = paletteColor(fillColorIndex());
    // A palette colour equal to the fill is not taken, as the text would then have the colour of
    // its own background.
    if (color && colorTarget == kPickingTextColor && fillColor() != *color)
        setFontColor(*color);
}

void SKTText::followPaletteForFill(int colorTarget)
{
    const std::optional<QColor> color = paletteColor(fillColorIndex());
    if (!color || colorTarget != kPickingShapeColor)
        return;
    // Index 0 means no fill, whatever the first palette entry holds. Any other colour is taken
    // only if it differs from the font colour.
    if (fillColorIndex() == 0)
        setFillColor(QColor(Qt::transparent));
    else if (fontColor() != *color)
        setFillColor(*color);
}

// Tells whether drawing in this view may change the fill. It is also true where
// followPaletteForFill() would end up keeping the fill, so callers treat the stored colour as
// unsettled.
bool SKTText::fillFollowsPalette(const DrawingView *view) const
{
    return view && view->colorTarget == kPickingShapeColor && paletteColor(fillColorIndex());
}

// --- Drawing -------------------------------------------------------------------

QRectF SKTText::drawingBounds() const
{
    // Reaches at least one point beyond the frame on every side, whatever the base class answers;
    // the guide line on the frame itself lies partly outside it.
    return SKTGraphic::drawingBounds().united(bounds().adjusted(-1, -1, 1, 1));
}

// Without a view the fill does not follow the palette, but a border width of 0 or a zoom bubble's
// missing shape is still settled by the decorations.
QPainterPath SKTText::bezierPathForDrawing(QPainter &painter)
{
    ShadowLayer layer(painter, drawingBounds());
    return drawDecorations(layer, nullptr);
}

void SKTText::drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited)
{
    ShadowLayer layer(painter, drawingBounds());
    drawDecorations(layer, view);
    if (isBeingCreateOrEdited || contents().isEmpty())
        return;
    // A hidden overlay is passed on instead of returning here, so that the text is still laid out
    // and its height stored.
    drawText(layer.painter(), view && view->overlayHidden);
}

// The rectangle the fill is certain to cover completely; empty whenever that is in doubt. A
// condition added to the filling in drawDecorations() has to be reflected here.
QRectF SKTText::opaqueArea(const DrawingView *view) const
{
    // As drawDecorations fills.
    const bool plainBox = rotationAngle() == 0 && zoomBubbleFlag() != 1 && bubbleShape().value_or(QString()).isEmpty();
    // A NaN radius is turned away explicitly: it would fail the comparison with 0 below and pass
    // for a square corner.
    const double radius = cornerRadius();
    if (!isDrawingFill() || !plainBox || std::isnan(radius) || fillFollowsPalette(view))
        return {};
    const QColor fill = fillColor();
    if (!fill.isValid() || isClearColor(fill) || D::fraction(backgroundOpacity() < 1 ? backgroundOpacity() : opacity()) < 1)
        return {};
    // A corner's quarter circle holds the point 0.3 of its radius in from
    // both sides of the corner.
    const double inset = radius > 0 ? 0.3 * radius : 0.0;
    // With radius 10 the inset is 3: the point (3, 3) lies about 9.9 from the arc's centre at (10,
    // 10), just inside the curve.
    return noMarginNoBorderRect().adjusted(inset, inset, -inset, -inset);
}

// Does what drawing would do to the element's state, without painting. It answers false, having
// changed nothing, when drawing might also alter the fill, the border width or the bubble's shape
// or path; the element then has to be drawn.
bool SKTText::settleWithoutDrawing(const DrawingView *view, bool isBeingCreateOrEdited)
{
    const bool fixesBorderWidth =
        isDrawingStroke() && borderWidth() == 0 && D::isDrawnBorderStyle(borderStyle().value_or(QString()));
    if (fillFollowsPalette(view) || fixesBorderWidth || zoomBubbleFlag() == 1
        || !bubbleShape().value_or(QString()).isEmpty())
        return false;
    if (!isBeingCreateOrEdited && !contents().isEmpty())
        layOutText(textRect());
    return true;
}

void SKTText::settleForWriting()
{
    // The box the text lies in follows the frame.
    drawingBounds();
    if (!contents().isEmpty())
        layOutText(textRect());
}

// A named shape wins over the zoom bubble flag, and without either the given path is returned.
// Pill and rectangle are laid on drawRect() as it is; only shapes from the data centre receive the
// rotation.
QPainterPath SKTText::bubbleOutline(const QPainterPath &path, const QTransform &rotation)
{
    const QString shape = bubbleShape().value_or(QString());
    if (shape == D::CircleShape)
        return D::pill(drawRect());
    if (shape == D::RectangleShape)
        return D::rectangle(drawRect());
    if (!shape.isEmpty()) {
        bubbleShapeBezierPath_ = DataCentre::grabShapeBezierPath(shape);
        return D::placedShape(bubbleShapeBezierPath_, bounds().size(), drawRect().topLeft(), rotation);
    }
    if (zoomBubbleFlag() == 1) {
        // The chosen shape is stored, so the next drawing finds it by name above and a later
        // change of the corner radius no longer alters it.
        setBubbleShape(cornerRadius() > 0 ? QString(D::CircleShape) : QString(D::RectangleShape));
        return cornerRadius() > 0 ? D::pill(drawRect()) : D::rectangle(drawRect());
    }
    return path;
}

QPainterPath SKTText::drawDecorations(ShadowLayer &layer, const DrawingView *view)
{
    QPainterPath path;
    path.addRoundedRect(noMarginNoBorderRect(), cornerRadius(), cornerRadius());
    const QTransform rotation = D::rotationAbout(bounds(), rotationAngle());
    path = bubbleOutline(rotation.map(path), rotation);

    const QColor shadowColor = D::whiteLevel(1.0 / 3);
    const bool offsetShadow = hasOffsetShadow();
    // The shadow flag and the zoom bubble take precedence: their shadow has no offset, and the
    // stored radius and offsets are ignored.
    if (shadowFlag() == 1 || zoomBubbleFlag() == 1)
        layer.setShadow(Shadow::withStoredOffset(shadowColor, kDefaultShadowBlur, 0, 0));
    else if (offsetShadow)
        layer.setShadow(
            Shadow::withStoredOffset(shadowColor, shadowRadius(), shadowHorizontalOffset(), shadowVerticalOffset()));

    // A picture of the element (no view) leaves it as it is.
    if (view)
        followPaletteForFill(view->colorTarget);
    if (isDrawingFill()) {
        QColor fill = fillColor();
        // The background opacity counts only when below 1, otherwise the element's opacity does:
        // 0.5 with 0.8 fills at 0.5, 1 with 0.8 fills at 0.8. A clear fill is left as it is.
        if (!isClearColor(fill))
            fill = D::withAlpha(fill, backgroundOpacity() < 1 ? backgroundOpacity() : opacity());
        D::fillOutline(layer.painter(), path, fill);
    }
    if (isDrawingStroke())
        drawBorder(layer.painter(), path);

    // Guides below, and the text drawn later on the same layer, then paint without the shadow. An
    // offset shadow outside the responsive layout stays on for them unless the shadow flag is set.
    if (shadowFlag() == 1 || (gResponsiveLayoutMode && offsetShadow))
        layer.setShadow(std::nullopt);

    QPainter &painter = layer.painter();
    if (!selectable() && !gHideLockedTextOutline)
        painter.strokePath(path, D::guidePen(Qt::blue));
    if (isFormOptionButton())
        D::fillOutline(painter, path, Qt::white);
    // Three nested guides, darker from the content outwards to the frame; handle bar texts get
    // none.
    if (gResponsiveLayoutMode && textType() != SKTGraphic::HandleBarTextType) {
        painter.strokePath(D::rectangle(noPaddingNoMarginRect()), D::guidePen(D::whiteLevel(2.0 / 3)));
        painter.strokePath(D::rectangle(noMarginRect()), D::guidePen(D::whiteLevel(1.0 / 2)));
        painter.strokePath(D::rectangle(bounds()), D::guidePen(D::whiteLevel(1.0 / 3)));
    }
    return path;
}

// A drawn border is at least 1 wide, and the element keeps that width.
void SKTText::drawBorder(QPainter &painter, const QPainterPath &path)
{
    const QString style = borderStyle().value_or(QString());
    // Returns before the width is touched, so a style that draws nothing keeps width 0. The pen
    // below is dereferenced without a test and relies on this check.
    if (!D::isDrawnBorderStyle(style))
        return;
    if (borderWidth() == 0)
        setBorderWidth(1);
    painter.strokePath(path, *D::borderPen(style, borderWidth(), D::withAlpha(borderColor(), opacity())));
}

// An empty text counts as blank too, since all_of() holds for no characters.
int SKTText::absoluteLayoutPadding(int height, const QString &text)
{
    // Asked at every paint: blanks are looked for without a trimmed copy.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        return 0;
    // Height 40 gives 4.4, cut to 4; height 91 gives 10.01, cut to 10; anything higher stays at
    // 10.
    return std::min(largestAbsolutePadding, TextForms::truncateToInt(absolutePaddingPerHeight * height));
}

// Outside the responsive layout the box is moved, not shrunk: at height 50 it shifts by 5 to the
// right and down and keeps the full content width for wrapping.
QRectF SKTText::textRect()
{
    QRectF box = contentRect();
    if (!gResponsiveLayoutMode) {
        const int padding = absoluteLayoutPadding(TextForms::truncateToInt(bounds().height()), contents().string());
        box.translate(padding, padding);
    }
    return box;
}

bool SKTText::hasOffsetShadow() const
{
    // All three values must be set: radius 4 with offsets 0 and 5 gives no shadow.
    return shadowRadius() != 0 && shadowHorizontalOffset() != 0 && shadowVerticalOffset() != 0;
}

bool SKTText::isPlainBox() const
{
    // Each term rules out something that paints beyond the box, its border and its glyphs. A new
    // decoration of that sort needs a term here, or paintedArea() would answer too small an area.
    return D::rotationAbout(bounds(), rotationAngle()).isIdentity() && shadowFlag() != 1 && zoomBubbleFlag() != 1 &&
           !hasOffsetShadow() && bubbleShape().value_or(QString()).isEmpty() &&
           (selectable() || gHideLockedTextOutline) && !gResponsiveLayoutMode;
}

std::optional<QRectF> SKTText::paintedArea()
{
    // Only the plain box: turns, shadows, bubbles and guides paint elsewhere.
    if (!isPlainBox())
        return std::nullopt;
    QRectF area = noMarginNoBorderRect();
    // Width 0 is counted as 1, because drawBorder() raises it to that when it paints.
    if (isDrawingStroke() && D::isDrawnBorderStyle(borderStyle().value_or(QString()))) {
        // Half the pen's width outside the outline, more at the mitred corners.
        const double reach = std::max(borderWidth(), 1);
        area.adjust(-reach, -reach, reach, reach);
    }
    // Glyphs may reach beyond the box, so their ink is united with it.
    if (const std::optional<QRectF> glyphs = glyphArea())
        area |= *glyphs;
    return area;
}

// None can mean either no glyphs or an element that is not a plain box, so it does not prove that
// no text is painted.
std::optional<QRectF> SKTText::overlayArea() { return isPlainBox() ? glyphArea() : std::nullopt; }

// Finds the place drawText() would paint at, but uses the height just laid out and leaves the
// stored text height alone, so that asking changes no attribute.
std::optional<QRectF> SKTText::glyphArea()
{
    if (contents().isEmpty())
        return std::nullopt;
    const QRectF box = textRect();
    drawnText_.layOut(contents().attributedText(), box.size());
    if (!drawnText_.hasGlyphs())
        return std::nullopt;
    return drawnText_.inkRect().translated(textOrigin(box, laidOutTextHeight()));
}

int SKTText::laidOutTextHeight() const { return TextForms::truncateToInt(drawnText_.usedRect().height()); }

QPointF SKTText::textOrigin(const QRectF &box, int height) const
{
    double y = box.top();
    // The height is halved as an integer. For a box from 100, 40 high, and text 17 high, the
    // middle gives 100 + 20 - 8 = 112; the bottom with margin 3 and padding 2 gives 118. Text
    // higher than the box starts above its top.
    if (verticalAlignment() == 1)
        y = box.top() + box.height() / 2 - height / 2;
    else if (verticalAlignment() == 2)
        y = box.top() + box.height() - height - bottomMarginInPx() - bottomPaddingInPx();
    return {box.left(), y};
}

void SKTText::drawText(QPainter &painter, bool hidden)
{
    const QRectF box = textRect();
    // The layout runs before the test for hidden, because it also stores the text height, which
    // the origin below depends on.
    if (!layOutText(box) || hidden)
        return;
    // Saving the painter's state costs as much as a short text's glyphs:
    // only a turned text needs it.
    const QTransform rotation = D::rotationAbout(box, rotationAngle());
    std::optional<PainterStateGuard> turned;
    if (!rotation.isIdentity()) {
        turned.emplace(painter);
        painter.setTransform(rotation, true);
    }
    const QPointF origin = textOrigin(box, textHeight());
    // Glyphs outside the region being repainted would cost their blits and
    // change no pixel.
    if (PaintReach::mayShow(painter, drawnText_.inkRect().translated(origin)))
        drawnText_.draw(painter, origin);
}

// Without glyphs it returns false and the stored text height keeps its former value.
bool SKTText::layOutText(const QRectF &box)
{
    drawnText_.layOut(contents().attributedText(), box.size());
    if (!drawnText_.hasGlyphs())
        return false;
    // Set only when it changes: setting a value asks who observes the element.
    if (const int height = laidOutTextHeight(); height != textHeight())
        setTextHeight(height);
    return true;
}

// --- In-place editing ----------------------------------------------------------------

bool SKTText::keepsItsSizeInCell() const
{
    // Read without making the text: a query changes nothing.
    const bool blank = !contents_ || QStringView(contents_->string()).trimmed().isEmpty();
    // A text of blanks only counts as blank here, as does an element that was never given a text.
    return blank && !partOfTableFlag_ && formType().value_or(QString()).isEmpty()
           && textType() != SKTGraphic::HandleBarTextType;
}

bool SKTText::canEditInPlace() const
{
    const QString form = formType().value_or(QString());
    const bool botCheckQuestion = form == kTextLabel && formOptionTag() == kBotCheckQuestionTag;
    const bool field = form == kTextField || form == kTextArea || form == SKTGraphic::CheckboxFormType || form == SKTGraphic::RadioFormType;
    return selectable() && !botCheckQuestion && !field && zoomBubbleFlag() != 1 && textType() != SKTGraphic::HandleBarTextType;
}

QObject *SKTText::newEditingViewWithSuperviewBounds(const QRectF &superviewBounds)
{
    if (!canEditInPlace())
        return nullptr;
    // Brings the box model up to date first, since the rectangle read next depends on it.
    drawBoxModel();
    const QRectF box = textRect();
    // Both sizes have the box's width, so only the height can grow, at most to the bottom of the
    // superview: 600 high with the element at y 150 leaves 450.
    auto *session = new TextEditingSession(&contents(), box, QSizeF(box.width(), 0),
                                           QSizeF(box.width(), superviewBounds.height() - bounds().y()));
    // Undo reads the text at its time, so recording the first keystroke
    // takes back the whole edit.
    connect(session, &TextEditingSession::firstChangeWillHappen, this, &SKTText::willChangeScriptingContents);
    connect(session, &TextEditingSession::firstChangeDidHappen, this, &SKTText::didChangeScriptingContents);
    return session;
}

// Only detaches the session and does not delete it. Null or an object of another class is ignored.
void SKTText::finalizeEditingView(QObject *editingView)
{
    if (auto *session = qobject_cast<TextEditingSession *>(editingView))
        session->detach();
}

// --- Undo, observation and scripting -------------------------------------------------------

QSet<QString> SKTText::keysForValuesToObserveForUndo() const
{
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    // Taking back a text edit reports an edit again and so fits the height anew; the bounds need
    // no undo entry of their own for that.
    if (boundsBeingChangedToMatchContents_)
        keys.remove(keyOf(A::Bounds));
    return keys;
}

std::optional<QString> SKTText::presentablePropertyNameForKey(const QString &key) const
{
    if (key == UndoContentsKey)
        return QCoreApplication::translate(kUndoStringsContext, QT_TRANSLATE_NOOP("UndoStrings", "Text"));
    return SKTGraphic::presentablePropertyNameForKey(key);
}

QSet<QString> SKTText::keyPathsForValuesAffectingDrawingContents() const
{
    // Both sets are built at the first call and shared by all texts, so the base class's answer
    // must not depend on the element.
    static const QSet<QString> own = [] {
        QSet<QString> set;
        for (A attribute : {A::Opacity, A::ShadowFlag, A::BorderStyle, A::BorderWidth, A::Reflection,
                            A::BorderHexColorString, A::LineSpacing, A::BackgroundOpacity})
            set.insert(keyOf(attribute));
        return set;
    }();
    // Asked at every change of the element: built once.
    static const QSet<QString> keys = SKTGraphic::keyPathsForValuesAffectingDrawingContents().unite(own);
    return keys;
}

QVariant SKTText::valueForKey(const QString &key) const
{
    if (key == UndoContentsKey)
        return QVariant::fromValue(undoContents());
    return SKTGraphic::valueForKey(key);
}

void SKTText::setValueForKey(const QString &key, const QVariant &value)
{
    // An attributed text, as undo hands back, replaces text and style; any other value is taken as
    // a string and keeps the present style. For other keys the attribute is stored first, because
    // refreshStyle() reads it.
    if (key != UndoContentsKey) {
        SKTGraphic::setValueForKey(key, value);
        if (isStyleKey(key))
            refreshStyle();
    } else if (value.metaType() == QMetaType::fromType<AttributedText>())
        setUndoContents(value.value<AttributedText>());
    else
        setScriptingContents(value.toString());
}

void SKTText::willChangeScriptingContents() { openGatheredChange(UndoContentsKey); }

void SKTText::didChangeScriptingContents() { closeGatheredChange(UndoContentsKey); }

// The caller edits the returned text after this method has ended, so the change is opened now and
// closed by the scheduler. Edits made until then fall into one change.
TextStorage &SKTText::scriptingContents()
{
    willChangeScriptingContents();
    Scheduler::current().schedule(std::chrono::milliseconds(0), [self = QPointer<SKTText>(this)] {
        if (self)
            self->didChangeScriptingContents();
    });
    return contents();
}

void SKTText::setScriptingContents(const QString &string)
{
    setScriptingContents(AttributedText{string, contents().style()});
}

void SKTText::setScriptingContents(const AttributedText &text)
{
    // Must come before the text is replaced, so that the change is opened while the old contents
    // can still be read.
    willChangeScriptingContents();
    contents().setAttributedText(text);
    didChangeScriptingContents();
}

QVariant SKTText::coerceValueForScriptingContents(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString || value.metaType() == QMetaType::fromType<AttributedText>())
        return value;
    // A number 12 becomes the text 12; a value with no string form becomes an empty text.
    return value.toString();
}

// Answers an empty text instead of creating a storage, so that observing the key does not alter
// the element.
AttributedText SKTText::undoContents() const { return contents_ ? contents_->attributedText() : AttributedText{}; }

// Goes through the same opening and closing as an edit, so putting a text back is itself gathered
// as a change.
void SKTText::setUndoContents(const AttributedText &text) { setScriptingContents(text); }
