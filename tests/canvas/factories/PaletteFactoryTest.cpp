/*
 * Checks how palette entries become text boxes and shapes on the canvas, and how text records
 * become stored properties. PaletteFactory takes an entry by its index, scales it, finds an
 * insertion point and puts the new element on top, where the tests read it back from a fake
 * canvas. Palettes, font size and layout mode are globals, so the fixture fills the palettes
 * before each test and resets the settings after it. In the responsive layout the canvas's fake
 * sections supply a cell and a placement, and record the rectangles and points they are given.
 */
#include "FactoryCanvasFake.h"
#include "ReadBack.h"

#include "canvas/factories/InsertionPoints.h"
#include "canvas/factories/PaletteFactory.h"
#include "canvas/factories/TextRecordFactory.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editions/ShapeSelectionView.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Text and text colour are the same for each entry: the colour reads back as 4682B4, and the text
// opens the result of the date stamp test.
ShapeSelectionView paletteEntry(const QSizeF &size, const QColor &fill, int cornerRadius = 0)
{
    ShapeSelectionView entry;
    entry.frame = QRectF(QPointF(), size);
    entry.fillColor = fill;
    entry.cornerRadius = cornerRadius;
    entry.textColor = QColor(0x46, 0x82, 0xB4);
    entry.textString = "Sample";
    return entry;
}

class PaletteFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDefaultFontSize = 12;
        ShapeSelectionView withFont = paletteEntry({400, 42}, Qt::white);
        withFont.font = QFont("DejaVu Sans", 30);
        // Two text box entries but one shape, so index 1 is valid for the text boxes only. The
        // first entry's font has a size of 30, unlike the global 12, so a test can tell which of
        // the two a new box gets.
        gDefaultTextBoxPalette = {withFont, paletteEntry({400, 42}, QColor(0xFD, 0xF5, 0xE6))};
        gDefaultShapePalette = {paletteEntry({100, 50}, Qt::white, 10)};
    }
    void TearDown() override
    {
        UserDefaults::standard().removeObjectForKey(InsertionPoints::InsertNewAtEndKey);
        resetRuntimeState();
        resetEditionSettings();
    }
    // Null when the top element is of another kind, such as a table. Shapes are found here too,
    // since they are added as SKTText.
    SKTText *topText() const { return qobject_cast<SKTText *>(canvas.topmost()); }

    FactoryCanvasFake canvas;
};

TEST_F(PaletteFactoryTest, TextBoxesAndShapesAreSizedAndColouredAfterTheirEntry)
{
    // The fractions are dropped before the offsets of 100 and 30 are added: 0.5 leads to 100 and
    // 400.9 to 430, where rounding would give 431.
    canvas.visibleOrigin = QPointF(0.5, 400.9);
    PaletteFactory palette(canvas);

    ASSERT_NE(palette.addNewSelectedTextView(0), nullptr);
    EXPECT_EQ(topText()->bounds(), QRectF(100, 430, 600, 126)) << "1.5 x 3 times the entry";
    EXPECT_EQ(topText()->contents().string(), QString("New text box"));
    EXPECT_EQ(topText()->backgroundHexColorString(), QString("CLEAR0")) << "a white text box is clear";
    EXPECT_EQ(topText()->textHexColorString(), QString("4682B4"));
    EXPECT_EQ(topText()->fontFamily(), QString("DejaVu Sans"));
    EXPECT_EQ(topText()->fontSize(), 12);

    palette.addNewSelectedTextView(1);
    EXPECT_EQ(topText()->backgroundHexColorString(), QString("FDF5E6"));
    EXPECT_EQ(topText()->fontFamily(), QString("Helvetica Neue")) << "an entry whose font this machine lacks";

    // The position is passed in, so this works without a canvas. A shape grows by 2 both ways, 100
    // by 50 to 200 by 100, and its font colour is 4f4c4c although the entry's text colour is
    // 4682B4, which a text box does take over.
    const QVariantMap shape = PaletteFactory::shapeProperties(gDefaultShapePalette[0], {100, 430});
    const QVariantMap golden{
        {"bounds", "{{100, 430}, {200, 100}}"},
        {"fontAlignment", "0"},
        {"cornerRadius", "10.000000"},
        {"fontColor", "4f4c4c"},
        {"backgroundHexColorString", "FFFFFF"},
        {"fillColor", ColorArchive::archive(Qt::white)},
        {"fontSize", "12"},
        {"fontFamily", "Helvetica Neue"},
        {"borderStyle", "none"},
        {"opacity", "1.000000"},
        {"shadowFlag", "0"},
        {"link", ""},
        {"textType", "Text"},
        {"textString", " "},
    };
    EXPECT_EQ(shape, golden) << "twice the entry; white stays white";

    // Stepped down and right past the corners of the two text boxes.
    QVariantMap placed = golden;
    // This is 40 further right and down than the first text box at 100, 430, which makes 20 for
    // each of the two boxes already there.
    placed["bounds"] = "{{140, 470}, {200, 100}}";
    ASSERT_NE(palette.addNewShape(0), nullptr);
    expectReadsBack(*topText(), placed, [this](const QString &key) -> QVariant {
        return key == SKTText::TextStringKey ? QVariant(topText()->contents().string()) : QVariant();
    });
}

TEST_F(PaletteFactoryTest, AnIndexOutsideThePaletteAddsNothing)
{
    PaletteFactory palette(canvas);
    // The palettes hold two text boxes and one shape, so 2 is the first index past the text boxes,
    // and -1 lies just before the start of both.
    for (int tag : {-1, 2, 1000}) {
        EXPECT_EQ(palette.addNewSelectedTextView(tag), nullptr) << tag;
        EXPECT_EQ(palette.addNewShape(tag), nullptr) << tag;
    }
    EXPECT_EQ(canvas.page.graphicsCount(), 0);
}

TEST_F(PaletteFactoryTest, InsertNewAtEndPutsThemBelowTheLowestElement)
{
    UserDefaults::standard().setObject(InsertionPoints::InsertNewAtEndKey, true);
    // Only the horizontal part of the view counts in this mode: 20 + 100 = 120. The top is the
    // lowest edge on the page plus 30, here 50 + 30 = 80, and the 1000 has no effect.
    canvas.visibleOrigin = QPointF(20, 1000);
    PaletteFactory palette(canvas);
    palette.addNewShape(0);
    EXPECT_EQ(topText()->bounds().topLeft(), QPointF(120, 80)) << "an empty page counts 50";

    // Puts the lowest edge at 600 + 100 = 700, so the next element starts at 730.
    topText()->setBounds({0, 600, 10, 100});
    palette.addNewSelectedTextView(0);
    EXPECT_EQ(topText()->bounds().topLeft(), QPointF(120, 730)) << "whatever part of the page is in view";
}

TEST_F(PaletteFactoryTest, ADateStampUsesTheCalendarYear)
{
    // A QLocale made without arguments copies the current default. It is kept so that the default
    // can be put back once the month and weekday names are written in English.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    gDateStampNewText = true;
    // The week-based year of this day is already 2025.
    const QDateTime lateDecember(QDate(2024, 12, 30), QTime(15, 5));
    // The moment is an argument and not read from the clock, so the expected text can be written
    // out in full.
    const TextBoxArguments box = PaletteFactory::textBoxArguments(gDefaultTextBoxPalette[0], {0, 0}, lateDecember);
    QLocale::setDefault(saved);
    EXPECT_EQ(box.text, QString("Sample - Dec 30 2024,  Monday 3:05 PM"));
}

// Both go into the section cell under the insertion point and are stamped
// with it; the text box as wide as the placement there, the shape at its own
// size.
TEST_F(PaletteFactoryTest, InTheResponsiveLayoutTextBoxesAndShapesArePlacedInTheSectionCell)
{
    gResponsiveLayoutMode = true;
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QString(SKTTable::SectionGridType));
    section->setBounds(QRectF(0, 0, 1000, 1000));
    canvas.page.insertGraphic(section, 0);
    // The fake gets a plain pointer, so the shared pointers held here and by the page have to keep
    // the section alive during the calls below.
    canvas.sectionsFake.section = section.get();
    canvas.sectionsFake.cell = QRectF(0, 0, 1000, 1000);
    // The placement lies 2 inside the cell on the left and right, 1000 - 4 = 996 wide. Its top at
    // 32 is 2 below an insertion point at 30.
    canvas.sectionsFake.placement = QRectF(2, 32, 996, 100);
    PaletteFactory palette(canvas);
    palette.addNewSelectedTextView(0);
    EXPECT_EQ(topText()->sectionNumber(), 7);
    // The box gives up the 600 by 126 it would have in the free layout and fills the placement.
    EXPECT_EQ(topText()->bounds(), canvas.sectionsFake.placement);
    palette.addNewShape(0);
    EXPECT_EQ(topText()->sectionNumber(), 7);
    EXPECT_EQ(topText()->bounds().size(), QSizeF(200, 100)) << "twice the entry, not stretched to the cell";
    ASSERT_EQ(canvas.sectionsFake.shiftedRects.size(), 2) << "room made for each";
    // The rectangle is the shape's final one, so room is made for its real size and not for the
    // wider placement.
    EXPECT_EQ(canvas.sectionsFake.shiftedRects.last(), topText()->bounds());
    EXPECT_EQ(canvas.page.graphicsOfKind<SKTTable>().size(), 1) << "no section added";
}

// A shape keeps its size and starts where the cell places new elements
// (its placement's top, 2 below the point), so that the next element added
// there takes that place and moves it down; where it would reach past the
// cell's inner right edge, it moves left until it ends there, no further
// than the inner left edge.
TEST_F(PaletteFactoryTest, InTheResponsiveLayoutAShapeKeepsItsSizeWithinTheCell)
{
    gResponsiveLayoutMode = true;
    // In the cell of 1000 the shape fits at 100 and ends at 300. In the cell of 250 the inner
    // right edge is 248, so it moves to 248 - 200 = 48. In the cell of 150 that would be 148 - 200
    // = -52, left of the inner edge, so it starts at 2 and reaches past the cell.
    struct Case {
        double cellWidth;
        double left;
    };
    // The insertion point of an empty page is at 100 across.
    for (const Case &c : {Case{1000, 100}, Case{250, 48}, Case{150, 2}}) {
        // A new canvas for each width, because a shape left from the round before would shift the
        // insertion point.
        FactoryCanvasFake page;
        page.visibleOrigin = QPointF(0, 0);
        auto section = std::make_shared<SKTTable>();
        section->setGridType(QString(SKTTable::SectionGridType));
        section->setBounds(QRectF(0, 0, c.cellWidth, 1000));
        page.page.insertGraphic(section, 0);
        page.sectionsFake.section = section.get();
        page.sectionsFake.cell = QRectF(0, 0, c.cellWidth, 1000);
        page.sectionsFake.placement = QRectF(2, 32, c.cellWidth - 4, 100);
        ASSERT_NE(PaletteFactory(page).addNewShape(0), nullptr) << c.cellWidth;
        EXPECT_EQ(page.topmost()->bounds(), QRectF(c.left, 32, 200, 100)) << c.cellWidth;
        EXPECT_EQ(page.topmost()->sectionNumber(), 7) << c.cellWidth;
    }
}

// Where no section lies under the insertion point, one is added for the new
// element first.
TEST_F(PaletteFactoryTest, InTheResponsiveLayoutASectionIsAddedWhereThereIsNone)
{
    gResponsiveLayoutMode = true;
    // An added section takes its size from these two globals. Its left edge is at 0 and not at the
    // insertion point's 100.
    gSectionWidth = 1200;
    gSectionHeight = 300;
    PaletteFactory palette(canvas);
    palette.addNewShape(0);
    const QList<SKTTable *> tables = canvas.page.graphicsOfKind<SKTTable>();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_TRUE(tables.first()->isSection());
    EXPECT_EQ(tables.first()->bounds(), QRectF(0, 30, 1200, 300)) << "at the insertion point's height";
    // The section goes in before the shape, so the top element is the shape; with the order
    // reversed the table would cover it and topText would be null.
    EXPECT_NE(topText(), nullptr);
}

// --- Text records ----------------------------------------------------------------------

TEST_F(PaletteFactoryTest, ATextRecordIsStoredKeyByKey)
{
    // Some values are converted on the way: AlignRight is stored as 2, and the shadow radius of
    // 1.5 only as a flag of 1. The font name Actor is set on the inner text view alone, to show
    // that the record's own family is the one stored.
    myTextView record(QRectF(10, 20.5, 300, 40));
    record.textView().setString("Name");
    record.textView().setAlignment(Qt::AlignRight);
    record.textView().setFontName("Actor");
    record.textView().setFontSize(14);
    record.textView().setBorderLine("solid");
    record.textView().setBorderWidth(2);
    record.setCornerRadius(7);
    record.setColorString("FFFFFF");
    record.setTextColorString("4f4c4c");
    record.setBorderHexColorString("808080");
    record.setTextType("Text");
    record.setFormTag(3);
    record.setFormOptionTag(-11);
    record.setFormRequiredFlag(1);
    record.setGroupNumber(5);
    record.setResponsiveAlignment(2);
    record.setShadowRadius(1.5);
    record.setAlphaValue(0.5);

    // Number formats differ by key: corner radius, font size and opacity carry six decimals,
    // border width and the form numbers none. The text colour is stored under two keys, and the
    // background both as hex digits and as an archived colour.
    const QVariantMap golden{
        {"bounds", "{{10, 20.5}, {300, 40}}"},
        {"fontAlignment", "2"},
        {"cornerRadius", "7.000000"},
        {"textHexColorString", "4f4c4c"},
        {"fontColor", "4f4c4c"},
        {"fillColor", ColorArchive::archive(Qt::white)},
        {"backgroundHexColorString", "FFFFFF"},
        {"fontSize", "14.000000"},
        {"fontFamily", "Helvetica Neue"},
        {"borderStyle", "solid"},
        {"opacity", "0.500000"},
        {"shadowFlag", "1"},
        {"link", ""},
        {"textString", "Name"},
        {"textType", "Text"},
        {"slideShowNumber", "-99"},
        {"borderHexColorString", "808080"},
        {"borderWidth", "2"},
        {"formType", ""},
        {"formTag", "3"},
        {"formRequiredFlag", "1"},
        {"formOptionTag", "-11"},
        {"groupNumber", "5"},
        {"responsiveResizeFlag", "0"},
        {"responsiveAlignment", "2"},
    };
    EXPECT_EQ(TextRecordFactory::textRecordProperties(record), golden)
        << "the family of the record, not of its font";
    // Read after the conversion, because textRecordProperties also changes the record it is given.
    EXPECT_EQ(record.familyName(), QString("Helvetica Neue")) << "stored back into the record";
    EXPECT_EQ(record.link(), QString());
    EXPECT_EQ(record.formType(), QString());

    // Only the frame is given, so the result shows the fallbacks for colour and font size.
    myTextView bare(QRectF(0, 0, 10, 10));
    const QVariantMap plain = TextRecordFactory::textRecordProperties(bare);
    EXPECT_EQ(plain.value("fillColor"), ColorArchive::archive(Qt::transparent)) << "no colour is clear";
    EXPECT_EQ(plain.value("fontSize"), QString("12.000000")) << "a text without font of its own";
}

TEST_F(PaletteFactoryTest, AConvertedRecordIsStampedWhereASectionTakesIt)
{
    gResponsiveLayoutMode = true;
    // The first record starts at 10, 10 and lies inside this cell; the second starts at 200,
    // beyond the cell's right edge at 100.
    canvas.sectionsFake.cell = QRectF(0, 0, 100, 100);
    TextRecordFactory conversion(canvas);
    myTextView inside(QRectF(10, 10, 50, 20));
    myTextView outside(QRectF(200, 10, 50, 20));
    SKTText *stamped = conversion.convertTextViewToSKTGraphic(inside);
    SKTText *unstamped = conversion.convertTextViewToSKTGraphic(outside);
    EXPECT_EQ(stamped->sectionNumber(), 7);
    EXPECT_EQ(unstamped->sectionNumber(), SKTGraphic::NoMembership) << "added all the same";
    EXPECT_EQ(canvas.topmost(), unstamped) << "the last converted on top";
    // The top left corner of each record is offered to the sections, even where none takes it.
    EXPECT_EQ(canvas.sectionsFake.appliedPoints, QList<QPointF>({{10, 10}, {200, 10}}));
}

} // namespace
