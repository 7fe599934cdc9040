/*
 * Checks a text element from its property dictionary to its painted pixels. Most tests build the
 * element from one base dictionary plus overrides, then read properties, style or bounds, or
 * render it and look at single pixels. Drawing can change the element too, so several tests read
 * border width, text height or fill colour after the drawing. Redraws and undo announcements that
 * the element puts off go through a scheduler the fixture replaces, and run when a test advances
 * it. Layout mode, outline hiding and the palette are globals shared by the whole process, which
 * tests set freely and leave to the fixture's teardown.
 */
#include "model/core/ColorArchive.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextEditingSession.h"
#include "model/text/TextLayoutManager.h"
#include "model/text/TextStorage.h"

#include "RenderSupport.h"
#include "editions/RuntimeState.h"
#include "platform/ManualScheduler.h"
#include "platform/Seam.h"
#include "support/ElementKey.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

// A black text in a known font, 200 x 100 at (0, 10), with full opacity and
// one line per 21 points; the overrides replace or add keys.
QVariantMap textDictionary(const QVariantMap &overrides = {})
{
    // Numbers and rectangles are given as strings here, while some overrides pass plain ints or
    // doubles. With font size 21 and line spacing 1, a line is 21 high, the number the layout
    // tests count with.
    QVariantMap properties{
        {key("bounds"), key("{{0, 10}, {200, 100}}")},
        {key("textString"), key("Hello")},
        {key("fontFamily"), key("DejaVu Sans")},
        {key("fontSize"), key("21")},
        {key("lineSpacing"), key("1")},
        {key("opacity"), key("1")},
        {key("fontColor"), key("000000")},
    };
    // QVariantMap::insert overwrites an existing key, so an override wins over the default. An
    // invalid QVariant is stored like any other value; it does not remove the key.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        properties.insert(it.key(), it.value());
    return properties;
}

// Each test gets a new fixture and so a new scheduler with nothing pending. Work an element puts
// off stays undone until the test calls scheduler.advance().
class TextTest : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed ASSERT has left the test body early, so tests that
    // assign the globals need no cleanup of their own. It runs before the members are destroyed,
    // while the manual scheduler is still in place.
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    // Must stay declared before the seam: members are destroyed in reverse order, so the seam,
    // which holds a pointer to this scheduler, goes first.
    ManualScheduler scheduler;
    ScopedSeam<Scheduler> schedulerSeam{&scheduler};
};

// --- Keys ------------------------------------------------------------------------

TEST_F(TextTest, KeysAreWrittenFromTheTextAndReadBackUnchanged)
{
    // The input column is merged over the base dictionary, and the written column names only the
    // keys that matter to the case. Numbers come back in a fixed form, so "14" is expected as
    // "14.000000". Empty text writes the default font, size 0 and left alignment whatever the
    // input said, which is why its centred alignment returns as 0.
    const struct {
        const char *name;
        QVariantMap input;
        QVariantMap written;
    } cases[] = {
        {"styled text",
         {{key("fontFamily"), key("Helvetica Neue")}, {key("fontSize"), key("14")}, {key("fontAlignment"), key("2")},
          {key("bubbleShape"), key("star")}, {key("zoomBubbleFlag"), key("1")}},
         {{key("textString"), key("Hello")}, {key("fontFamily"), key("Helvetica Neue")},
          {key("fontAlignment"), key("2")}, {key("fontSize"), key("14.000000")}, {key("slideShowNumber"), key("-99")},
          {key("bubbleShape"), key("star")}, {key("zoomBubbleFlag"), key("1")}}},
        {"centred", {{key("fontAlignment"), key("1")}}, {{key("fontAlignment"), key("1")}}},
        {"justified reads as justified and writes as left", {{key("fontAlignment"), key("3")}},
         {{key("fontAlignment"), key("0")}}},
        {"empty text", {{key("textString"), key("")}, {key("fontAlignment"), key("1")}},
         {{key("textString"), key("")}, {key("fontFamily"), key("Helvetica Neue")},
          {key("fontAlignment"), key("0")}, {key("fontSize"), key("0.000000")}}},
        {"no bubble keys", {}, {{key("bubbleShape"), key("")}, {key("zoomBubbleFlag"), key("0")}}},
        {"no text key", {{key("textString"), QVariant()}}, {{key("textString"), key("")}}},
    };
    for (const auto &c : cases) {
        QVariantMap input = textDictionary(c.input);
        // Turns an override with an invalid value into a missing key, since textDictionary can
        // only add or replace. The "no text key" case depends on it.
        input.removeIf([](const auto &entry) { return !entry.value().isValid(); });
        const QVariantMap written = SKTText::initWithProperties(input)->properties();
        for (auto it = c.written.begin(); it != c.written.end(); ++it)
            EXPECT_EQ(written.value(it.key()), it.value()) << c.name << ": " << it.key().toStdString();
        // Compares the whole map, so keys absent from the table are covered as well. The second
        // pass starts from the written form, not the input: justified 3 is written as 0, and 0
        // must then stay 0.
        EXPECT_EQ(SKTText::initWithProperties(written)->properties(), written) << c.name;
    }
}

// The class name stored in the dictionary decides which type the base class builds, so the result
// is checked by its dynamic type.
TEST_F(TextTest, TheArrayFormsBuildTexts)
{
    QVariantMap properties = textDictionary();
    properties.insert(SKTGraphic::ClassNameKey, QStringLiteral("SKTText"));
    const auto graphics = SKTGraphic::graphicsWithProperties({properties});
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_TRUE(qobject_cast<SKTText *>(graphics.front().get()));
}

// --- Style -------------------------------------------------------------------------

TEST_F(TextTest, OneStyleFromTheAttributesReachesTheWholeText)
{
    // Three lines at size 20 and spacing 1.5 give a line height of 20 x 1.5 = 30 and a natural
    // height of 3 x 30 = 90. Opacity has no field of its own in the style: it arrives as the alpha
    // of the colour. QColor::rgb() leaves alpha out, so the two are checked apart.
    auto text = SKTText::initWithProperties(textDictionary({{key("textString"), key("one\ntwo\nthree")},
                                                            {key("fontFamily"), key("Helvetica Neue")},
                                                            {key("fontSize"), key("20")},
                                                            {key("lineSpacing"), key("1.5")},
                                                            {key("fontColor"), key("FF0000")},
                                                            {key("opacity"), key("0.5")},
                                                            {key("fontAlignment"), key("1")}}));
    const TextStyle style = text->contents().style();
    EXPECT_EQ(style.fontFamily, QLatin1String("Helvetica Neue"));
    EXPECT_EQ(style.pointSize, 20);
    EXPECT_EQ(style.lineHeight, 30.0f);
    EXPECT_EQ(style.alignment, Qt::AlignHCenter);
    EXPECT_EQ(style.color.rgb(), QColor(Qt::red).rgb());
    EXPECT_NEAR(style.color.alphaF(), 0.5, 0.01);
    EXPECT_EQ(text->naturalSize().height(), 90);

    // The setters are followed by refreshStyle() before the style is read. Spacing 1.5 still
    // applies, so the line height is 10 x 1.5 = 15 and three lines take 45. Alignment 3 is
    // justified here, although properties() would write it as 0.
    text->setFontSize(10);
    text->setFontAlignment(3);
    text->refreshStyle();
    EXPECT_EQ(text->contents().style().lineHeight, 15.0f);
    EXPECT_EQ(text->contents().style().alignment, Qt::AlignJustify);
    EXPECT_EQ(text->naturalSize().height(), 45);

    // Replacing the string keeps the current style without another refresh: one line is 15 high.
    text->updateTextString(QStringLiteral("only"));
    EXPECT_EQ(text->contents().string(), QLatin1String("only"));
    EXPECT_EQ(text->naturalSize().height(), 15);
}

// The fallback is chosen when the font is made, not when the dictionary is read. The stored family
// name is untouched, so writing the element out again does not lose the font that was asked for.
TEST_F(TextTest, AFontThisMachineLacksKeepsItsNameAndIsDrawnInTheFallback)
{
    const QString missing = QStringLiteral("Quib No Such Family");
    TextStyle style;
    style.fontFamily = missing;
    EXPECT_EQ(TextLayoutManager::fontFor(style).family(), TextLayoutManager::FallbackFontFamily);
    auto text = SKTText::initWithProperties(textDictionary({{key("fontFamily"), missing}}));
    EXPECT_EQ(text->properties().value(key("fontFamily")), missing);
    EXPECT_TRUE(firstInkedRow(render(*text)));
}

// --- Layout and vertical alignment ---------------------------------------------------

TEST_F(TextTest, VerticalAlignmentPlacesTheTextInTheContentBox)
{
    // Content box top 10, height 100, one line of 21: middle puts the text
    // at 10 + 50 - 10, bottom at 10 + 100 - 21.
    std::optional<int> top;
    // Rows are compared with the first case, not with absolute positions, because the first inked
    // row lies somewhat below the top of the line. The case with offset 0 must therefore come
    // first. Middle starts at 50 and bottom at 89, which is 40 and 79 below the top position of
    // 10.
    for (const auto &[alignment, offset] : {std::pair{0, 0}, {1, 40}, {2, 79}}) {
        auto text = SKTText::initWithProperties(textDictionary({{key("verticalAlignment"), alignment}}));
        const std::optional<int> row = firstInkedRow(render(*text));
        ASSERT_TRUE(row) << alignment;
        EXPECT_EQ(text->textHeight(), 21);
        if (!top)
            top = row;
        EXPECT_EQ(*row - *top, offset) << alignment;
    }
}

// A text keeps its layout from one paint to the next; once its text, its
// style or its box has changed, it draws as a new text with those values.
TEST_F(TextTest, ATextDrawnAgainAfterAChangeDrawsAsANewOne)
{
    // The change is applied to an element already drawn, and values holds the overrides that build
    // a new element in the same state. The two must describe the same result, or the images differ
    // for the wrong reason.
    struct Case {
        const char *name;
        std::function<void(SKTText &)> change;
        QVariantMap values;
    };
    const QList<Case> cases = {
        {"text", [](SKTText &t) { t.updateTextString(QStringLiteral("Goodbye")); }, {{key("textString"), key("Goodbye")}}},
        {"size",
         [](SKTText &t) {
             // Size and alignment are set on the element first; refreshStyle() then carries them
             // into the text's style.
             t.setFontSize(10);
             t.refreshStyle();
         },
         {{key("fontSize"), key("10")}}},
        {"alignment",
         [](SKTText &t) {
             t.setFontAlignment(2);
             t.refreshStyle();
         },
         {{key("fontAlignment"), key("2")}}},
        {"narrower box", [](SKTText &t) { t.setBounds({0, 10, 40, 100}); }, {{key("bounds"), key("{{0, 10}, {40, 100}}")}}},
        {"box too low for a line", [](SKTText &t) { t.setBounds({0, 10, 200, 15}); }, {{key("bounds"), key("{{0, 10}, {200, 15}}")}}},
    };
    for (const Case &c : cases) {
        auto text = SKTText::initWithProperties(textDictionary());
        // This first drawing is what gives the text a layout to keep. Without it the change would
        // come before any layout, and one left out of date would go unnoticed.
        render(*text);
        c.change(*text);
        auto fresh = SKTText::initWithProperties(textDictionary(c.values));
        // QImage compares pixel by pixel, so a shift by one pixel fails. In the last case the box
        // is 15 high and a line needs 21, so a kept layout would show as leftover glyphs.
        EXPECT_EQ(render(*text), render(*fresh)) << c.name;
    }
}

// Drawing a text, turned or not, hands the painter back as it found it:
// the canvas draws the next element with the same painter.
TEST_F(TextTest, DrawingATextLeavesThePainterAsItWas)
{
    for (const double angle : {0.0, 30.0}) {
        auto text = SKTText::initWithProperties(textDictionary({{key("rotationAngle"), angle}}));
        QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // The painter starts with a moved and scaled transform and an unusual pen and brush.
        // Drawing code that reset the painter to its defaults, rather than restoring it, would
        // fail here.
        painter.translate(3.5, 2.25);
        painter.scale(1.5, 1.5);
        painter.setPen(QPen(Qt::red, 3));
        painter.setBrush(Qt::green);
        const QTransform transform = painter.worldTransform();
        text->drawContentsInView(painter, nullptr, false);
        EXPECT_EQ(painter.worldTransform(), transform) << angle;
        EXPECT_EQ(painter.pen(), QPen(Qt::red, 3)) << angle;
        EXPECT_EQ(painter.brush(), QBrush(Qt::green)) << angle;
    }
}

TEST_F(TextTest, TextWithoutRoomForALineDrawsNothingAndKeepsItsHeight)
{
    // The box is 15 high and one line needs 21. The height 7 matches no layout of this text, so
    // finding it again after the drawing shows that nothing wrote a new height.
    auto text = SKTText::initWithProperties(textDictionary({{key("bounds"), key("{{0, 10}, {200, 15}}")}}));
    text->setTextHeight(7);
    EXPECT_FALSE(firstInkedRow(render(*text)));
    EXPECT_EQ(text->textHeight(), 7);
}

TEST_F(TextTest, TheTextIsNotDrawnWhileTheEditorShowsIt)
{
    auto text = SKTText::initWithProperties(textDictionary());
    // The third argument marks the element as being edited. The same element is drawn normally
    // straight after, which shows that the flag caused the blank image and that it leaves nothing
    // behind.
    EXPECT_FALSE(firstInkedRow(render(*text, QSize(200, 200), true)));
    EXPECT_TRUE(firstInkedRow(render(*text)));
}

// --- Decorations ---------------------------------------------------------------------

TEST_F(TextTest, AZoomBubbleWithoutShapeBecomesARectangleOrACircle)
{
    for (const auto &[radius, shape] : {std::pair{"0", "rectangle"}, {"5", "circle"}}) {
        auto text = SKTText::initWithProperties(
            textDictionary({{key("zoomBubbleFlag"), key("1")}, {key("cornerRadius"), key(radius)}}));
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // The returned rectangle is not needed. The call keeps the order renderForTarget uses as
        // well: bounds first, then the path or the drawing.
        text->drawingBounds();
        const QPainterPath path = text->bezierPathForDrawing(painter);
        EXPECT_EQ(text->bubbleShape(), QLatin1String(shape));
        EXPECT_EQ(path.boundingRect(), text->drawRect()) << shape;
        // A rectangle in a QPainterPath is one move and four lines, five elements. Each curve
        // takes three elements, so a round outline has more than five.
        EXPECT_EQ(path.elementCount() > 5, QLatin1String(shape) == QLatin1String("circle")) << shape;
    }
}

TEST_F(TextTest, ANamedBubbleShapeIsScaledIntoTheBox)
{
    auto text = SKTText::initWithProperties(textDictionary({{key("bubbleShape"), key("triangle")}}));
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    text->drawingBounds();
    const QRectF outline = text->bezierPathForDrawing(painter).boundingRect();
    const QRectF unit = DataCentre::grabShapeBezierPath(QStringLiteral("triangle")).boundingRect();
    // The expected values treat the named shape as laid out in a 100 by 100 square. The box is 200
    // x 100 at (0, 10), so x is doubled while y keeps its size and moves down by 10. A shape whose
    // left edge is at 5 would start at 10.
    EXPECT_NEAR(outline.left(), unit.left() * 2, 0.01);
    EXPECT_NEAR(outline.top(), 10 + unit.top(), 0.01);
    EXPECT_NEAR(outline.width(), unit.width() * 2, 0.01);
}

TEST_F(TextTest, ABorderOfWidthZeroIsDrawnOneWideAndKeepsThatWidth)
{
    for (const char *style : {"solid", "dashed", "dotted"}) {
        // The text is empty so that no glyph adds to the pixel count along the border.
        auto text = SKTText::initWithProperties(textDictionary({{key("textString"), key("")},
                                                                {key("borderStyle"), key(style)},
                                                                {key("borderWidth"), 0},
                                                                {key("borderColor"), ColorArchive::archive(Qt::black)}}));
        const QImage image = render(*text);
        // Read after the rendering: the element itself now reports width 1, not merely the
        // picture.
        EXPECT_EQ(text->borderWidth(), 1) << style;
        int inked = 0;
        // Row 10 is the top edge of the box. Columns 20 to 179 keep clear of the corners and make
        // 160 pixels: a solid line inks them all, while a dashed or dotted one must leave a good
        // share empty.
        for (int x = 20; x < 180; ++x)
            inked += isInked(image, x, 10) ? 1 : 0;
        if (QLatin1String(style) == QLatin1String("solid"))
            EXPECT_EQ(inked, 160) << style;
        else
            EXPECT_TRUE(inked > 40 && inked < 120) << style << " " << inked;
    }
}

TEST_F(TextTest, FillTakesTheBackgroundOpacityBelowOneElseTheOpacity)
{
    // Alpha is the opacity times 255: 0.5 gives 127.5, about 128, and 0.25 gives 63.75, about 64.
    // A background opacity of 0 falls back to the element's opacity just as 1 does, so it does not
    // make the fill invisible. The comparison allows one step for rounding.
    const struct {
        const char *backgroundOpacity;
        const char *opacity;
        int alpha;
    } cases[] = {{"0.5", "1", 128}, {"1", "0.25", 64}, {"0", "0.25", 64}};
    for (const auto &c : cases) {
        auto text = SKTText::initWithProperties(textDictionary({{key("textString"), key("")},
                                                                {key("fillColor"), ColorArchive::archive(Qt::blue)},
                                                                {key("backgroundOpacity"), key(c.backgroundOpacity)},
                                                                {key("opacity"), key(c.opacity)}}));
        EXPECT_NEAR(qAlpha(render(*text).pixel(100, 60)), c.alpha, 1) << c.backgroundOpacity << " " << c.opacity;
    }
}

TEST_F(TextTest, ShadowsFollowTheFlagOrNeedAllThreeValues)
{
    // Either the shadow flag or the zoom bubble flag is enough alone. Without them the radius and
    // both offsets must be non-zero: in the last case a horizontal offset of 0 switches the shadow
    // off despite radius 5 and vertical offset 3.
    const struct {
        const char *name;
        QVariantMap shadow;
        bool shows;
    } cases[] = {
        {"none", {}, false},
        {"flag", {{key("shadowFlag"), key("1")}}, true},
        {"zoom bubble", {{key("zoomBubbleFlag"), key("1")}}, true},
        {"radius and offsets", {{key("shadowRadius"), key("5")}, {key("shadowHorizontalOffset"), key("4")},
                                {key("shadowVerticalOffset"), key("-4")}}, true},
        {"one offset zero", {{key("shadowRadius"), key("5")}, {key("shadowHorizontalOffset"), key("0")},
                             {key("shadowVerticalOffset"), key("3")}}, false},
    };
    for (const auto &c : cases) {
        QVariantMap properties = textDictionary(c.shadow);
        properties.insert(key("textString"), QString());
        // Moves the box away from the image edges so a shadow has room on each side. The box ends
        // at y = 50 + 50 = 100, so row 101 lies outside the fill.
        properties.insert(key("bounds"), key("{{50, 50}, {100, 50}}"));
        properties.insert(key("fillColor"), ColorArchive::archive(Qt::white));
        auto text = SKTText::initWithProperties(properties);
        const QImage image = render(*text);
        // Just below the bottom edge, where every one of these shadows falls.
        EXPECT_EQ(isInked(image, 100, 101), c.shows) << c.name;
        // The middle of the box stays pure white, so the shadow may not tint the fill.
        EXPECT_EQ(image.pixelColor(100, 75), QColor(Qt::white)) << c.name;
    }
}

TEST_F(TextTest, GuidesShowLockedTextsAndTheBoxModelInTheResponsiveLayout)
{
    const struct {
        const char *name;
        bool responsive;
        bool hideLockedOutline;
        bool selectable;
        const char *textType;
        QColor edge; // invalid: nothing on the edge
    } cases[] = {
        {"plain", false, false, true, "", QColor()},
        {"locked", false, false, false, "", QColor(Qt::blue)},
        {"locked, outline hidden", false, true, false, "", QColor()},
        {"responsive", true, false, true, "", QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3)},
        {"handle bar", true, false, true, "handleBar", QColor()},
    };
    for (const auto &c : cases) {
        // Both globals are assigned on each pass, so no case inherits a setting from the one
        // before. The last case leaves the responsive mode on, and teardown has to clear it for
        // later tests.
        gResponsiveLayoutMode = c.responsive;
        gHideLockedTextOutline = c.hideLockedOutline;
        auto text = SKTText::initWithProperties(
            textDictionary({{key("textString"), key("")}, {key("textType"), key(c.textType)}}));
        text->setSelectable(c.selectable);
        const QImage image = render(*text);
        std::optional<QColor> seen;
        // Walks the top edge over the full width of the box and takes the first inked pixel, so a
        // gap at one place does not count as a missing guide.
        for (int x = 0; x < 200 && !seen; ++x)
            if (isInked(image, x, 10))
                seen = image.pixelColor(x, 10);
        // With nothing inked this compares two invalid colours, which are equal. The grey can be
        // compared exactly because a third of 255 is 85, a whole number that 8-bit pixels hold
        // without rounding.
        EXPECT_EQ(seen.value_or(QColor()), c.edge) << c.name;
    }
}

TEST_F(TextTest, CheckboxesAndRadioButtonsArePaintedWhite)
{
    for (const char *form : {"checkbox", "radio"}) {
        auto text =
            SKTText::initWithProperties(textDictionary({{key("textString"), key("")}, {key("formType"), key(form)}}));
        // The middle of the box, with no fill colour given and no text: the white can only come
        // from the form type.
        EXPECT_EQ(render(*text).pixelColor(100, 60), QColor(Qt::white)) << form;
    }
}

// --- Palette ---------------------------------------------------------------------------

// Reads a dictionary into an element whose palette index is already set,
// for a window whose colour target is the one given.
class PaletteText : public SKTText {
public:
    void read(const QVariantMap &properties, int colorTarget) { readText(properties, colorTarget); }
};

// Draws the element on a canvas whose window has the colour target.
void renderForTarget(SKTGraphic &graphic, int colorTarget)
{
    // Serves only as a surface to paint on. The test looks at the element's fill afterwards and
    // not at these pixels, so the image is not cleared first.
    QImage image(QSize(200, 200), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    graphic.drawingBounds();
    DrawingView view;
    view.colorTarget = colorTarget;
    graphic.drawContentsInView(painter, &view, false);
}

TEST_F(TextTest, ThePaletteIndexPicksTheFillWhileShapesArePicked)
{
    // Three entries, so the valid indexes are 0 to 2 and index 3 is the first one outside. Entry 0
    // is a marker and not a hex colour; picking it makes the fill transparent.
    gColorPalette = {QStringLiteral("CLEAR0"), QStringLiteral("FF0000"), QStringLiteral("00FF00")};
    // Target 0 recolours fills and target 1 recolours text. An entry equal to the font colour is
    // refused, since the text would vanish into its own fill: entry 1 is FF0000, so a text in
    // FF0000 keeps its blue fill.
    const struct {
        const char *name;
        int target;
        int index;
        const char *fontColor;
        QColor fill;
    } cases[] = {
        {"shape target takes the entry", 0, 1, "000000", QColor(Qt::red)},
        {"not when the text already has it", 0, 1, "FF0000", QColor(Qt::blue)},
        {"entry 0 clears the fill", 0, 0, "000000", QColor(Qt::transparent)},
        {"text target leaves the fill", 1, 1, "000000", QColor(Qt::blue)},
        {"index outside the palette", 0, 3, "000000", QColor(Qt::blue)},
        {"no palette colours", 0, -99, "000000", QColor(Qt::blue)},
    };
    for (const auto &c : cases) {
        auto text = SKTText::initWithProperties(textDictionary(
            {{key("fillColor"), ColorArchive::archive(Qt::blue)}, {key("fontColor"), key(c.fontColor)}}));
        text->setFillColorIndex(c.index);
        renderForTarget(*text, c.target);
        // Drawing is what applies the palette: the index was set earlier, and the element's own
        // fill colour is changed by the time the drawing returns.
        EXPECT_EQ(text->fillColor(), c.fill) << c.name;
    }
    // A picture of the element (drawn without a canvas) follows nothing.
    auto pictured = SKTText::initWithProperties(textDictionary({{key("fillColor"), ColorArchive::archive(Qt::blue)}}));
    pictured->setFillColorIndex(1);
    QImage image(QSize(200, 200), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // No view is passed, so there is no colour target to follow. Index 1 would otherwise have
    // turned the fill red.
    pictured->bezierPathForDrawing(painter);
    EXPECT_EQ(pictured->fillColor(), QColor(Qt::blue));

    // The opposite direction, at reading time: with target 1 the font takes entry 2, 00FF00. The
    // second row has a fill of that same green, so the font stays black, and in the third row
    // target 0 leaves the font alone.
    const struct {
        int target;
        QColor fill;
        QColor font;
    } reads[] = {{1, Qt::blue, Qt::green}, {1, Qt::green, Qt::black}, {0, Qt::blue, Qt::black}};
    for (const auto &r : reads) {
        // Built empty and not with initWithProperties, which reads the dictionary at once: the
        // index has to be set before the read that uses it.
        PaletteText text;
        text.setFillColorIndex(2);
        text.read(textDictionary({{key("fillColor"), ColorArchive::archive(r.fill)}}), r.target);
        EXPECT_EQ(text.fontColor(), r.font);
        // The colour must reach the style the text is drawn with, not just the element's property.
        EXPECT_EQ(text.contents().style().color.rgb(), r.font.rgb());
    }
}

// --- In-place editing -----------------------------------------------------------------

TEST_F(TextTest, OnlySelectableOrdinaryTextsAndLabelsAreEditedInPlace)
{
    // For labels the option tag decides as well: 3 can be edited and -22 cannot, though the form
    // type is the same.
    const struct {
        const char *name;
        QVariantMap properties;
        bool editable;
    } cases[] = {
        {"text box", {}, true},
        {"form label", {{key("formType"), key("textLabel")}, {key("formOptionTag"), key("3")}}, true},
        {"bot-check question", {{key("formType"), key("textLabel")}, {key("formOptionTag"), key("-22")}}, false},
        {"text field", {{key("formType"), key("text")}}, false},
        {"text area", {{key("formType"), key("textarea")}}, false},
        {"checkbox", {{key("formType"), key("checkbox")}}, false},
        {"radio button", {{key("formType"), key("radio")}}, false},
        {"zoom bubble", {{key("zoomBubbleFlag"), key("1")}}, false},
        {"handle bar", {{key("textType"), key("handleBar")}}, false},
    };
    for (const auto &c : cases) {
        auto text = SKTText::initWithProperties(textDictionary(c.properties));
        // The caller owns the returned editor, hence the unique_ptr; a null result means the
        // element refuses to be edited in place. Declared after the text, the editor is destroyed
        // before the element it edits.
        std::unique_ptr<QObject> editor(text->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)));
        EXPECT_EQ(editor != nullptr, c.editable) << c.name;
    }
    auto locked = SKTText::initWithProperties(textDictionary());
    locked->setSelectable(false);
    EXPECT_FALSE(locked->canEditInPlace());
}

TEST_F(TextTest, TheEditorEditsTheElementsOwnTextUntilEditingEnds)
{
    auto text = SKTText::initWithProperties(textDictionary({{key("bounds"), key("{{10, 20}, {200, 100}}")}}));
    std::unique_ptr<QObject> editor(text->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)));
    // A borrowed pointer: editor keeps the ownership, so session is valid for the rest of the
    // test.
    auto *session = qobject_cast<TextEditingSession *>(editor.get());
    ASSERT_TRUE(session);
    // The addresses are compared, not the contents. The editor works on the element's storage
    // directly, so typed text needs no copying back.
    EXPECT_EQ(session->textStorage(), &text->contents());
    // Inside the padding a browser gives the box: 10 for a height of 100.
    EXPECT_EQ(session->frame(), QRectF(20, 30, 200, 100));
    // Minimum and maximum share the width 200, so the editor can change only in height.
    EXPECT_EQ(session->minimumSize(), QSizeF(200, 0));
    EXPECT_EQ(session->maximumSize(), QSizeF(200, 580));

    // The spies are attached before any typing, since a QSignalSpy records only what is emitted
    // after it was made.
    QSignalSpy redraws(text.get(), &SKTGraphic::drawingBoundsChanged);
    QSignalSpy changes(text.get(), &SKTGraphic::valueChanged);
    const QString before = text->contents().string();
    session->textDidChange(QStringLiteral("Typed"));
    EXPECT_EQ(text->contents().string(), QLatin1String("Typed"));
    // Typing changes the text at once, but the redraw waits for the scheduler's next turn, which
    // advance(0ms) runs.
    EXPECT_EQ(redraws.count(), 0);
    scheduler.advance(0ms);
    // The text keeps its size; its bounds are only applied again, to redraw.
    EXPECT_EQ(redraws.count(), 1);
    // The first keystroke is announced for undo with the text from before;
    // undo reads the text at its time, so later keystrokes need no more.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), SKTText::UndoContentsKey);
    EXPECT_EQ(changes.at(0).at(1).value<AttributedText>().string, before);
    session->textDidChange(QStringLiteral("Typed more"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(text->bounds(), QRectF(10, 20, 200, 100));

    // The session object still exists after this, but its connection to the element has ended, so
    // typing that arrives late no longer changes the text.
    text->finalizeEditingView(session);
    session->textDidChange(QStringLiteral("Late"));
    EXPECT_EQ(text->contents().string(), QLatin1String("Typed more"));
}

// --- Scripting and undo ------------------------------------------------------------------

TEST_F(TextTest, ScriptChangesOfTheTextAreAnnouncedForUndo)
{
    auto text = SKTText::initWithProperties(textDictionary());
    // A value holding string and style together, kept to compare with what the signals carry and
    // with the state after undo.
    const AttributedText before = text->undoContents();
    QSignalSpy changes(text.get(), &SKTGraphic::valueChanged);
    EXPECT_FALSE(text->keysForValuesToObserveForUndo().contains(SKTText::UndoContentsKey));

    // Setting the contents announces the change at once, with no scheduler turn. The signal
    // carries the key and the old value, and the new string takes over the existing style.
    text->setScriptingContents(QStringLiteral("Scripted"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), SKTText::UndoContentsKey);
    EXPECT_EQ(changes[0][1].value<AttributedText>(), before);
    EXPECT_EQ(text->contents().string(), QLatin1String("Scripted"));
    EXPECT_EQ(text->contents().style(), before.style);
    EXPECT_EQ(text->presentablePropertyNameForKey(SKTText::UndoContentsKey), QStringLiteral("Text"));

    // Undo puts the old value back by name.
    text->setValueForKey(SKTText::UndoContentsKey, changes[0][1]);
    EXPECT_EQ(text->undoContents(), before);

    // A script editing the storage it was handed is one change, closed on
    // the next turn of the main loop; meanwhile the text is an undo key.
    changes.clear();
    // The element cannot know when the script has finished with the storage, so the signal waits
    // for the scheduler. The old value it then carries is the text from before the edit, which the
    // undo above had set back to the starting one.
    text->scriptingContents().setString(QStringLiteral("Edited"));
    EXPECT_TRUE(text->keysForValuesToObserveForUndo().contains(SKTText::UndoContentsKey));
    EXPECT_EQ(changes.count(), 0);
    scheduler.advance(0ms);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][1].value<AttributedText>(), before);
    // Once the change is closed the text stops being an undo key, the same as before the script
    // began.
    EXPECT_FALSE(text->keysForValuesToObserveForUndo().contains(SKTText::UndoContentsKey));

    // Values that are not strings are accepted from scripts and turned into text.
    EXPECT_EQ(SKTText::coerceValueForScriptingContents(42).toString(), QLatin1String("42"));
}

TEST_F(TextTest, ACopyHasAnEqualTextOfItsOwn)
{
    auto text = SKTText::initWithProperties(textDictionary());
    const std::unique_ptr<SKTGraphic> copy = text->copy();
    // A reference into the copy, which must stay alive while it is used. The contents start equal,
    // and the edit below must not reach the first element, so the two cannot share one storage.
    auto &copied = static_cast<SKTText &>(*copy).contents();
    EXPECT_EQ(copied.attributedText(), text->contents().attributedText());
    copied.setString(QStringLiteral("other"));
    EXPECT_EQ(text->contents().string(), QLatin1String("Hello"));
}

} // namespace
