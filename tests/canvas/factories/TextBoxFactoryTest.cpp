/*
 * Checks the text boxes that the factories put on a fake canvas, and the property dictionaries
 * they are made from. For plain boxes and zoom bubbles a test first asks the factory for the
 * dictionary and compares it with expected values, then has the factory insert the graphic and
 * uses expectReadsBack to hold the graphic against that same dictionary. Other tests cover which
 * section cell a responsive box is stamped with and how the dropped address block scales. The
 * layout mode and canvas size are globals, so they are set before the factory is called and reset
 * in TearDown.
 */
#include "FactoryCanvasFake.h"
#include "ReadBack.h"

#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/TextBoxFactory.h"
#include "canvas/factories/ZoomBubbleFactory.h"

#include "editions/EditionSettings.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The arguments that absoluteGolden() describes; a change here needs the matching change there.
// The link is left unset, which the dictionary shows as an empty string.
TextBoxArguments sampleBox()
{
    TextBoxArguments box;
    box.text = "Hello";
    box.frame = QRectF(10.5, 20, 200, 60);
    box.groupNumber = 3;
    box.backgroundColor = "CLEAR0";
    box.textColor = "555555";
    box.fontFamily = "Helvetica Neue";
    box.fontSize = 15;
    box.cornerRadius = 4;
    box.opacity = 0.5f;
    box.hoverColor = "AA0000";
    box.hoverTextColor = "00BB00";
    box.linkType = "shape";
    box.borderStyle = "dashed";
    box.borderWidth = 2;
    box.borderColor = "123456";
    box.alignment = "center";
    box.textType = "Text";
    return box;
}

// The dictionary of the sample box in the absolute layout.
QVariantMap absoluteGolden()
{
    // Numbers are written as text in two forms: corner radius, font size and opacity with six
    // decimals, as in "4.000000", but border width and group number as plain integers. "CLEAR0"
    // becomes a transparent fill while its string is kept, and center alignment becomes "1".
    QVariantMap golden = {
        {"verticalAlignment", "0"},
        {"fillColor", ColorArchive::archive(Qt::transparent)},
        {"borderColor", ColorArchive::archive(QColor(0x12, 0x34, 0x56))},
        {"bounds", "{{10.5, 20}, {200, 60}}"},
        {"fontAlignment", "1"},
        {"cornerRadius", "4.000000"},
        {"fontColor", "555555"},
        {"backgroundHexColorString", "CLEAR0"},
        {"fontSize", "15.000000"},
        {"fontFamily", "Helvetica Neue"},
        {"borderStyle", "dashed"},
        {"opacity", "0.500000"},
        {"shadowFlag", "0"},
        {"link", ""},
        {"textString", "Hello"},
        {"textType", "Text"},
        {"slideShowNumber", "-99"},
        {"textHexColorString", "555555"},
        {"groupNumber", "3"},
        {"hoverColorString", "AA0000"},
        {"hoverTextColorString", "00BB00"},
        {"linkType", "shape"},
        {"borderWidth", "2"},
        {"borderHexColorString", "123456"},
        {"sectionNumber", "0"},
        {"sectionRowSpot", "0"},
        {"sectionColumnSpot", "0"},
    };
    // Adds six keys per side, such as topPadding, topPaddingType, topPaddingLevelString and the
    // same three for the margin.
    for (const char *side : {"top", "bottom", "left", "right"}) {
        for (const char *kind : {"Padding", "Margin"}) {
            golden.insert(QString("%1%2").arg(side, kind), "0");
            golden.insert(QString("%1%2Type").arg(side, kind), "%");
        }
        golden.insert(QString("%1PaddingLevelString").arg(side), "Small");
        golden.insert(QString("%1MarginLevelString").arg(side), "None");
    }
    return golden;
}

// Overwrites the value for the left and right sides only: "%1Margin" sets leftMargin and
// rightMargin and leaves top and bottom alone.
void setBoth(QVariantMap &golden, const QString &format, const QVariant &value)
{
    for (const char *side : {"left", "right"})
        golden.insert(format.arg(side), value);
}

// As setBoth, but for all four sides.
void setAll(QVariantMap &golden, const QString &format, const QVariant &value)
{
    for (const char *side : {"top", "bottom", "left", "right"})
        golden.insert(format.arg(side), value);
}

// Gives each test its own canvas and puts the global edition settings back afterwards.
class TextBoxFactoryTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
    FactoryCanvasFake canvas;
};

// Every case differs from the absolute golden dictionary only where it says.
TEST_F(TextBoxFactoryTest, TheDictionaryOfEachKindOfBoxIsGolden)
{
    // Two edits that belong together: arguments alters the sample box, and golden makes the
    // corresponding change to the expected dictionary.
    struct Case {
        const char *what;
        bool responsive;
        std::function<void(TextBoxArguments &)> arguments;
        std::function<void(QVariantMap &)> golden;
    };
    // Full width and responsive layout do not simply add up. A responsive box alone gets a padding
    // of 10 pixels, but at full width the padding stays 0, only its type becomes "pixel", and the
    // left and right margins become 20.
    const Case cases[] = {
        {"absolute layout", false, [](TextBoxArguments &) {}, [](QVariantMap &) {}},
        {"responsive layout", true, [](TextBoxArguments &) {},
         [](QVariantMap &g) {
             setAll(g, "%1Padding", "10");
             setAll(g, "%1PaddingType", "pixel");
         }},
        {"full width, absolute layout", false, [](TextBoxArguments &a) { a.fullWidth = true; },
         [](QVariantMap &g) {
             setAll(g, "%1PaddingLevelString", "None");
             setBoth(g, "%1MarginLevelString", "XL");
         }},
        {"full width, responsive layout", true, [](TextBoxArguments &a) { a.fullWidth = true; },
         [](QVariantMap &g) {
             setAll(g, "%1PaddingType", "pixel");
             setBoth(g, "%1Margin", "20");
             setAll(g, "%1PaddingLevelString", "None");
             setBoth(g, "%1MarginLevelString", "XL");
             g.insert("verticalAlignment", "1");
         }},
        {"snippet", false, [](TextBoxArguments &a) { a.textType = "HTMLSnippet"; },
         [](QVariantMap &g) {
             g.insert("textType", "HTMLSnippet");
             g.insert("snippetFormatFlag", "1");
         }},
        {"coloured background, right aligned, linked", false,
         [](TextBoxArguments &a) {
             a.backgroundColor = "FDF5E6";
             a.alignment = "right";
             a.link = "http://example.com";
         },
         [](QVariantMap &g) {
             g.insert("fillColor", ColorArchive::archive(QColor(0xFD, 0xF5, 0xE6)));
             g.insert("backgroundHexColorString", "FDF5E6");
             g.insert("fontAlignment", "2");
             g.insert("link", "http://example.com");
         }},
        {"justified and left both write 0", false, [](TextBoxArguments &a) { a.alignment = "justify"; },
         [](QVariantMap &g) { g.insert("fontAlignment", "0"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Has to precede textBoxProperties(), which takes no layout argument.
        gResponsiveLayoutMode = c.responsive;
        TextBoxArguments arguments = sampleBox();
        c.arguments(arguments);
        QVariantMap golden = absoluteGolden();
        c.golden(golden);

        const QVariantMap written = TextBoxFactory::textBoxProperties(arguments);
        // Comparing the key lists catches a key that was added as well as one that is missing. The
        // loop then compares value by value, so that a failure names its key.
        EXPECT_EQ(written.keys(), golden.keys());
        for (auto it = golden.begin(); it != golden.end(); ++it)
            EXPECT_EQ(written.value(it.key()), it.value()) << it.key().toStdString();

        SKTText *text = TextBoxFactory(canvas).addTextBox(arguments);
        ASSERT_EQ(canvas.topmost(), text);
        // The callback supplies the text from contents() and answers every other key with an
        // invalid QVariant.
        expectReadsBack(*text, written, [text](const QString &key) {
            return key == SKTText::TextStringKey ? QVariant(text->contents().string()) : QVariant();
        });
    }
}

TEST_F(TextBoxFactoryTest, ResponsiveBoxesTakeTheSectionCellUnderTheirOrigin)
{
    gResponsiveLayoutMode = true;
    // The cell reaches down to y = 300, so the box at 40,50 starts inside it and the one at 40,500
    // below it.
    canvas.sectionsFake.cell = QRectF(0, 0, 1200, 300);
    TextBoxArguments inside = sampleBox();
    inside.frame.moveTo(40, 50);
    TextBoxArguments outside = sampleBox();
    outside.frame.moveTo(40, 500);

    TextBoxFactory factory(canvas);
    SKTText *placed = factory.addTextBox(inside);
    SKTText *unplaced = factory.addTextBox(outside);

    // The sections are asked for both boxes, in order of creation and with the top left corner of
    // the frame; the second one simply finds no cell.
    EXPECT_EQ(canvas.sectionsFake.appliedPoints, QList<QPointF>({{40, 50}, {40, 500}}));
    EXPECT_EQ(placed->sectionNumber(), 7);
    EXPECT_EQ(placed->sectionRowSpot(), 1);
    EXPECT_EQ(placed->sectionColumnSpot(), 2);
    EXPECT_EQ(unplaced->sectionNumber(), 0) << "inserted unstamped";
    EXPECT_EQ(canvas.page.graphicAt(0), unplaced) << "the last one made is on top";

    gResponsiveLayoutMode = false;
    // Forgets the two points recorded above, so that the check below judges only the box added in
    // the absolute layout.
    canvas.sectionsFake.appliedPoints.clear();
    factory.addTextBox(inside);
    EXPECT_TRUE(canvas.sectionsFake.appliedPoints.isEmpty()) << "no sections in the absolute layout";
}

TEST_F(TextBoxFactoryTest, ZoomBubblesAreRedOrGreyAndStayOutOfSections)
{
    gResponsiveLayoutMode = true;
    // The cell covers the bubble's origin in responsive layout, which is where an ordinary text
    // box would be stamped. The empty list at the end therefore shows that bubbles do not ask for
    // a section at all.
    canvas.sectionsFake.cell = QRectF(0, 0, 1200, 300);
    // Flag 0 gives grey and flags 1 and 2 give red; the one colour is used for the text and the
    // border alike.
    const std::pair<int, QString> cases[] = {{0, "555555"}, {1, "EE0000"}, {2, "EE0000"}};
    for (const auto &[flag, color] : cases) {
        const QVariantMap written = ZoomBubbleFactory::zoomBubbleProperties({30.5, 40}, 12, "circle", flag);
        for (const char *key : {"fontColor", "textHexColorString", "borderHexColorString"})
            EXPECT_EQ(written.value(key), color) << key << " " << flag;
        EXPECT_EQ(written.value("borderColor"), ColorArchive::archive(QColor("#" + color)));
        EXPECT_EQ(written.value("zoomBubbleFlag"), QString::number(flag));

        SKTText *bubble = ZoomBubbleFactory(canvas).addZoomBubbleTextbox({30.5, 40}, 12, "circle", flag);
        // The caller passes only an origin, so the size of 100 x 100 comes from the factory.
        EXPECT_EQ(bubble->bounds(), QRectF(30.5, 40, 100, 100));
        EXPECT_EQ(bubble->zoomBubbleFlag(), flag);
        EXPECT_EQ(bubble->bubbleShape(), QString("circle"));
        EXPECT_EQ(bubble->cornerRadius(), 12);
        EXPECT_EQ(bubble->groupNumber(), -99);
        expectReadsBack(*bubble, written, [bubble](const QString &key) {
            if (key == SKTText::TextStringKey)
                return QVariant(bubble->contents().string());
            // The flag is answered here besides the text, taken from the bubble's own getter.
            return key == SKTText::ZoomBubbleFlagKey ? QVariant(bubble->zoomBubbleFlag()) : QVariant();
        });
    }
    EXPECT_TRUE(canvas.sectionsFake.appliedPoints.isEmpty());
}

// The dropped address block grows with the edition's canvas: three
// quarters of its width, 0.6 of its height, 18 points per 500 of width.
TEST_F(TextBoxFactoryTest, TheDroppedAddressBlockGrowsWithTheCanvas)
{
    // Fractions are cut off, not rounded. For 1024 x 768 the height is 0.6 * 768 = 460.8, giving
    // 460, and the font size 18 * 1024 / 500 = 36.86, giving 36. For 612 x 792 the width is 459,
    // the height 475.2 becomes 475 and the font size 22.03 becomes 22.
    const struct {
        int width, height;
        QRectF frame;
        double fontSize;
    } cases[] = {{1000, 800, {12.5, 40, 750, 480}, 36},
                 {1024, 768, {12.5, 40, 768, 460}, 36},
                 {612, 792, {12.5, 40, 459, 475}, 22}};
    for (const auto &c : cases) {
        gCanvasDefaultWidth = c.width;
        gCanvasDefaultHeight = c.height;
        // The drop point becomes the top left corner unchanged, so the 12.5 must survive although
        // the size is in whole points.
        SKTText *block = MailMergeTags(canvas).addFullAddress_drag({12.5, 40});
        EXPECT_EQ(block->bounds(), c.frame) << c.width;
        EXPECT_EQ(block->fontSize(), c.fontSize) << c.width;
        EXPECT_EQ(block->contents().string(), QString(MailMergeTags::FullAddress));
        EXPECT_EQ(block->textHexColorString(), QStringLiteral("000000"));
        EXPECT_EQ(block->groupNumber(), SKTGraphic::NoMembership);
    }
}

} // namespace
