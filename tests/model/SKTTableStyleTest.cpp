#include "model/kinds/SKTTable.h"
#include "model/text/TextEditingSession.h"

#include "TableSamples.h"
#include "editions/EditionSettings.h"
#include "platform/Seam.h"
#include "support/ElementKey.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The edition settings are globals, so a value changed by one test would carry over into the next.
// Resetting them in TearDown also covers a test that a failed ASSERT ends early.
class TableStyleTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
};

// --- Which cells a copy reaches ------------------------------------------------------

TEST_F(TableStyleTest, CopiesReachTheCheckedCellsOnlyWhenTheEditionSaysSo)
{
    // The third case checks cell (0, 1) and still expects all four cells to change: with cell
    // selection off, a check mark has no say in what a copy reaches. The second shows that an
    // empty selection means the whole table, not no cells.
    const struct {
        const char *name;
        bool cellSelection;
        QList<QPoint> checked; // (row, column)
        QList<QPoint> reached;
    } cases[] = {
        {"checked cells only", true, {{0, 1}, {1, 1}}, {{0, 1}, {1, 1}}},
        {"nothing checked: all", true, {}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"edition without cell selection: all", false, {{0, 1}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    };
    for (const auto &c : cases) {
        // Set anew for each case, because the global keeps the value the previous case gave it.
        gTableCellSelection = c.cellSelection;
        auto table = gridTable(2, 2);
        // These points hold a row in x and a column in y, the argument order of
        // grabSelectedTableCellHelper. The touch points further down are real x and y positions,
        // so the two kinds must not be mixed.
        for (const QPoint &spot : c.checked)
            table->grabSelectedTableCellHelper(spot.x(), spot.y())->setSelected(true);
        // The colour and its hex text are separate fields of the table and have to be set
        // together: the checks below read the hex text from the cell and the colour from its
        // stored style.
        table->setFontColor(Qt::red);
        table->setTextHexColorString(QStringLiteral("FF0000"));
        table->updateTextColor();
        for (const myTextViewPointer &cell : table->cellHelperArray()) {
            const bool reached = c.reached.contains(QPoint(cell->rowSpot(), cell->columnSpot()));
            // Comparing with the expected flag tests both directions: a listed cell must have
            // turned red, and an unlisted one must not have.
            EXPECT_EQ(cell->textColorString() == QLatin1String("FF0000"), reached)
                << c.name << " " << cell->rowSpot() << "," << cell->columnSpot();
            EXPECT_EQ(cell->textStorage()->style().color == QColor(Qt::red), reached) << c.name;
        }
    }
}

// What drawing gives every cell (border, corner, vertical alignment) reaches
// every cell when set by name, checked or not, so the next drawing changes
// nothing; a style copy such as the font size still reaches the checked
// cells only.
TEST_F(TableStyleTest, SettingsDrawingGivesEveryCellReachEveryCellWhenSet)
{
    // Only the font size row has everyCell false. With one of four cells checked, the border width
    // must show up in four cells and the font size in one.
    const struct {
        const char *key;
        QVariant value;
        std::function<bool(const myTextView &)> reached;
        bool everyCell;
    } cases[] = {
        {"borderWidth", 4, [](const myTextView &c) { return c.borderWidth() == 4; }, true},
        {"cornerRadius", 6, [](const myTextView &c) { return c.cornerRadius() == 6; }, true},
        {"verticalAlignment", 2, [](const myTextView &c) { return c.verticalAlignment() == 2; }, true},
        {"fontSize", 31, [](const myTextView &c) { return c.fontSize() == 31; }, false},
    };
    // Cell selection has to be on here. With it off, a copy goes to all cells whatever is checked,
    // and the font size row would fail.
    gTableCellSelection = true;
    for (const auto &c : cases) {
        auto table = gridTable(2, 2);
        table->grabSelectedTableCellHelper(0, 1)->setSelected(true);
        table->setValueForKey(QString::fromLatin1(c.key), c.value);
        for (const myTextViewPointer &cell : table->cellHelperArray())
            EXPECT_EQ(c.reached(*cell), c.everyCell || cell->selected())
                << c.key << " " << cell->rowSpot() << "," << cell->columnSpot();
    }
}

// Each copy method runs by itself on a fresh table with nothing checked, so both cells must show
// the setting. A row pairs the method with the table fields it reads and the cell values it has to
// write.
TEST_F(TableStyleTest, EachCopyCarriesItsOwnSetting)
{
    using Check = std::function<void(const myTextView &)>;
    const struct {
        const char *name;
        // A pointer to a member function lets one loop run all the copies; a method with arguments
        // or a result would not fit this column.
        void (SKTTable::*copy)();
        std::function<void(SKTTable &)> set;
        Check check;
    } cases[] = {
        {"hover text colour", &SKTTable::updateHoverTextColor,
         [](SKTTable &t) { t.setHoverTextColorString(QStringLiteral("ABCDEF")); },
         [](const myTextView &c) { EXPECT_EQ(c.hoverTextColorString(), QLatin1String("ABCDEF")); }},
        {"hover colour", &SKTTable::updateHoverBackgroundColor,
         [](SKTTable &t) { t.setHoverColorString(QStringLiteral("123456")); },
         [](const myTextView &c) { EXPECT_EQ(c.hoverColorString(), QLatin1String("123456")); }},
        {"text colour", &SKTTable::updateTextColor,
         [](SKTTable &t) {
             t.setFontColor(Qt::blue);
             // The opacity ends up in the alpha of the stored text colour, while the cell's own
             // textColor stays opaque blue.
             t.setOpacity(0.5);
             t.setTextHexColorString(QStringLiteral("0000FF"));
         },
         [](const myTextView &c) {
             EXPECT_EQ(c.textColor(), QColor(Qt::blue));
             EXPECT_EQ(c.textHexColorString(), QLatin1String("0000FF"));
             // rgb() leaves the alpha out, so this compares the blue alone. The alpha gets its own
             // check with a tolerance, because QColor stores it as an integer and 0.5 comes back
             // slightly off.
             EXPECT_EQ(c.textStorage()->style().color.rgb(), QColor(Qt::blue).rgb());
             EXPECT_NEAR(c.textStorage()->style().color.alphaF(), 0.5, 0.01);
         }},
        {"line spacing", &SKTTable::updateLineSpacing, [](SKTTable &t) { t.setLineSpacing(2.5f); },
         [](const myTextView &c) { EXPECT_EQ(c.lineSpacing(), 2.5f); }},
        {"border colour", &SKTTable::updateBorderColor,
         [](SKTTable &t) { t.setBorderHexColorString(QStringLiteral("00FF00")); },
         [](const myTextView &c) { EXPECT_EQ(c.borderHexColorString(), QLatin1String("00FF00")); }},
        {"background colour", &SKTTable::updateBackgroundColor,
         [](SKTTable &t) {
             t.setFillColor(Qt::red);
             t.setBackgroundHexColorString(QStringLiteral("FF0000"));
         },
         [](const myTextView &c) {
             EXPECT_EQ(c.backgroundHexColorString(), QLatin1String("FF0000"));
             EXPECT_EQ(c.colorString(), QLatin1String("FF0000"));
         }},
        {"clear background", &SKTTable::updateBackgroundColor,
         [](SKTTable &t) {
             // A transparent fill outranks the hex text: the table still says FF0000, yet the
             // cells receive the CLEAR0 token in both colour fields.
             t.setFillColor(Qt::transparent);
             t.setBackgroundHexColorString(QStringLiteral("FF0000"));
         },
         [](const myTextView &c) {
             EXPECT_EQ(c.backgroundHexColorString(), QLatin1String("CLEAR0"));
             EXPECT_EQ(c.colorString(), QLatin1String("CLEAR0"));
         }},
        {"grid settings", &SKTTable::updateSectionGridSettings,
         [](SKTTable &t) {
             // Three different screen sizes and three kinds of setting (count, shift and shift
             // type) are sampled, all carried by the one copy.
             t.setMediumGridColumns(6);
             t.setXsGridColumns_shift(2);
             t.setLargeGridColumns_shiftType(QStringLiteral("offset"));
         },
         [](const myTextView &c) {
             EXPECT_EQ(c.mediumGridColumns(), 6);
             EXPECT_EQ(c.xsGridColumns_shift(), 2);
             EXPECT_EQ(c.largeGridColumns_shiftType(), QLatin1String("offset"));
         }},
        {"font size", &SKTTable::updateFontSize, [](SKTTable &t) { t.setFontSize(30); },
         [](const myTextView &c) {
             EXPECT_EQ(c.fontSize(), 30);
             // The size has to arrive in the cell, its text view and its stored style alike. The
             // font name check makes sure that resizing leaves the family of the text view as it
             // was.
             EXPECT_EQ(c.textView().fontSize(), 30);
             EXPECT_EQ(c.textView().fontName(), QLatin1String("DejaVu Sans"));
             EXPECT_EQ(c.textStorage()->style().pointSize, 30);
         }},
        {"font family", &SKTTable::updateFontFamily, [](SKTTable &t) { t.setFontFamily(QStringLiteral("Anton")); },
         [](const myTextView &c) {
             EXPECT_EQ(c.familyName(), QLatin1String("Anton"));
             EXPECT_EQ(c.textView().fontName(), QLatin1String("Anton"));
             // The reverse of the font size case: changing the family must leave the size of 12
             // alone.
             EXPECT_EQ(c.textView().fontSize(), 12);
             EXPECT_EQ(c.textStorage()->style().fontFamily, QLatin1String("Anton"));
         }},
        {"opacity", &SKTTable::updateOpacity, [](SKTTable &t) { t.setOpacity(0.25); },
         [](const myTextView &c) {
             // 0.25 has an exact binary form, so the double and the float can both be compared
             // without a tolerance.
             EXPECT_EQ(c.alphaValue(), 0.25);
             EXPECT_EQ(c.opacity(), 0.25f);
         }},
        {"shadow", &SKTTable::updateShadow, [](SKTTable &t) { t.setShadowFlag(1); },
         [](const myTextView &c) { EXPECT_TRUE(c.shadowFlag()); }},
    };
    for (const auto &c : cases) {
        // The checks inside the lambdas don't print a case name, so the trace adds it to their
        // failure messages.
        SCOPED_TRACE(c.name);
        auto table = gridTable(1, 2);
        // The fields must be set before the copy runs, since the copy takes its values from the
        // table at that moment.
        c.set(*table);
        (table.get()->*c.copy)();
        for (const myTextViewPointer &cell : table->cellHelperArray())
            c.check(*cell);
    }
}

// Set by name, as an inspector edit and its undo set them, the table's font
// size and family reach its cells.
TEST_F(TableStyleTest, FontKeysSetByNameReachTheCells)
{
    auto table = gridTable(1, 2);
    // No update method is called in this test, so writing the key has to push the value into the
    // cells by itself.
    table->setValueForKey(key("fontSize"), 30);
    table->setValueForKey(key("fontFamily"), key("Anton"));
    for (const myTextViewPointer &cell : table->cellHelperArray()) {
        EXPECT_EQ(cell->textStorage()->style().pointSize, 30);
        EXPECT_EQ(cell->textStorage()->style().fontFamily, QLatin1String("Anton"));
    }
    // Going back from 30 to 12 must reach the stored style as well, or an undo would leave the
    // cells at the larger size.
    table->setValueForKey(key("fontSize"), 12);
    for (const myTextViewPointer &cell : table->cellHelperArray())
        EXPECT_EQ(cell->textStorage()->style().pointSize, 12);
}

TEST_F(TableStyleTest, AlignmentCodesBecomeAlignmentsAndTheirNames)
{
    // Only the first entry spells out std::tuple, and the braced ones after it take their type
    // from it. The codes are not consecutive: justify is 7.
    for (const auto &[code, alignment, name] :
         {std::tuple{0, Qt::AlignLeft, "left"}, {1, Qt::AlignHCenter, "center"}, {2, Qt::AlignRight, "right"},
          {7, Qt::AlignJustify, "justify"}}) {
        // The single copy and the full refresh must translate a code in the same way, so both run
        // against the same expectations.
        for (void (SKTTable::*copy)() : {&SKTTable::updateTextAlignment, &SKTTable::refreshStyle}) {
            auto table = gridTable(1, 1);
            table->setFontAlignment(code);
            (table.get()->*copy)();
            const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 0);
            // A code becomes two values: the cell keeps the name as text, and the stored style
            // keeps the Qt alignment flag.
            EXPECT_EQ(cell->textAlignment(), QLatin1String(name)) << code;
            EXPECT_EQ(cell->textStorage()->style().alignment, alignment) << code;
        }
    }
}

// refreshStyle does two jobs: it writes the table's whole style into the cell, and it clears the
// cell's group and form fields. Calling it on a form cell therefore loses the form data.
TEST_F(TableStyleTest, TheWholeStyleMakesAFormCellAPlainCell)
{
    auto table = gridTable(1, 1, {{key("templateName"), key("basetemplate")}});
    table->setFontFamily(QStringLiteral("Anton"));
    table->setFontSize(20);
    table->setLineSpacing(1.5f);
    table->setFontColor(Qt::red);
    table->setOpacity(0.5);
    table->setBorderStyle(QStringLiteral("dashed"));
    table->setBorderWidth(3);
    table->setBorderHexColorString(QStringLiteral("00FF00"));
    table->setFillColor(Qt::transparent);
    table->setCornerRadius(6);
    table->setShapeFlag(1);
    table->setScrollFlag(1);
    table->setStrokeWidth(2);
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 0);
    // The group and form fields start with values other than the ones expected afterwards, so the
    // checks at the end prove a reset.
    cell->setGroupNumber(4);
    cell->setFormType(QStringLiteral("text"));
    cell->setFormTag(3);
    cell->setFormOptionTag(2);
    cell->setFormRequiredFlag(1);

    table->refreshStyle();
    const TextStyle style = cell->textStorage()->style();
    EXPECT_EQ(style.fontFamily, QLatin1String("Anton"));
    EXPECT_EQ(style.pointSize, 20);
    // The stored line height is the font size times the line spacing: 20 * 1.5 = 30. A change to
    // either one calls for a new value here.
    EXPECT_EQ(style.lineHeight, 30.0f);
    EXPECT_EQ(style.color.rgb(), QColor(Qt::red).rgb());
    EXPECT_NEAR(style.color.alphaF(), 0.5, 0.01);
    // The opacity is used twice, as the alpha of the stored colour and as the alpha of the cell
    // itself.
    EXPECT_EQ(cell->alphaValue(), 0.5);
    EXPECT_EQ(cell->backgroundHexColorString(), QLatin1String("CLEAR0"));
    EXPECT_EQ(cell->textView().borderLine(), QLatin1String("dashed"));
    EXPECT_EQ(cell->borderStyle(), QLatin1String("dashed"));
    EXPECT_EQ(cell->borderWidth(), 3);
    EXPECT_EQ(cell->borderHexColorString(), QLatin1String("00FF00"));
    EXPECT_EQ(cell->textView().fontName(), QLatin1String("Anton"));
    EXPECT_EQ(cell->templateName(), QLatin1String("basetemplate"));
    EXPECT_EQ(cell->cornerRadius(), 6);
    EXPECT_EQ(cell->shapeFlag(), 1);
    EXPECT_EQ(cell->scrollFlag(), 1);
    EXPECT_EQ(cell->strokeWidth(), 2);
    // After the refresh the group number and both form tags are -99 and the required flag is 0, so
    // code that tests for "no group" must not look for 0.
    EXPECT_EQ(cell->groupNumber(), -99);
    EXPECT_EQ(cell->formType(), QLatin1String(""));
    EXPECT_EQ(cell->formTag(), -99);
    EXPECT_EQ(cell->formOptionTag(), -99);
    EXPECT_EQ(cell->formRequiredFlag(), 0);
}

TEST_F(TableStyleTest, EveryCopyRedrawsTheTableAndACellWithoutTextTakesThePlainFields)
{
    auto table = gridTable(1, 2);
    // A cell may have no text storage. The copies must then skip the stored style but still write
    // the plain fields, which the size of 40 below confirms.
    table->grabSelectedTableCellHelper(0, 1)->setTextStorage(nullptr);
    // The spy is attached before setFontSize, so a total of 2 means one redraw for each of the two
    // copies and none for the plain setter.
    QSignalSpy redraws(table.get(), &SKTGraphic::drawingContentsChanged);
    table->setFontSize(40);
    table->updateFontSize();
    table->refreshStyle();
    EXPECT_EQ(redraws.size(), 2);
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 1)->fontSize(), 40);

    // A default-built table has no cells, and refreshing it must simply do nothing.
    SKTTable empty;
    empty.refreshStyle();
    EXPECT_TRUE(empty.cellHelperArray().isEmpty());
}

TEST_F(TableStyleTest, ACheckedCellsStyleShowsInTheTable)
{
    auto table = gridTable(1, 1);
    // This cell is not in the table's list, so whatever the table shows afterwards can only have
    // come through the argument.
    myTextView cell;
    cell.setBackgroundHexColorString(QStringLiteral(""));
    cell.setAlphaValue(0.3);
    cell.setTextColorString(QStringLiteral("0000FF"));
    cell.textView().setFontName(QStringLiteral("Anton"));
    cell.textView().setFontSize(17.8);
    cell.setTextAlignment(QStringLiteral("right"));
    cell.setBorderHexColorString(QStringLiteral("00FF00"));
    cell.setLineSpacing(2);
    cell.setSmallGridColumns(4);
    cell.setMediumGridColumns_shiftType(QStringLiteral("push"));

    table->reflectSelectedCellProperties(cell);
    // The empty background text gives a transparent fill, while the hex field keeps the empty text
    // itself.
    EXPECT_EQ(table->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(table->backgroundHexColorString(), QLatin1String(""));
    // The exact comparison holds only if 0.3 stays a double all the way, because the nearest float
    // is a different number.
    EXPECT_EQ(table->opacity(), 0.3);
    EXPECT_EQ(table->fontColor(), QColor(Qt::blue));
    EXPECT_EQ(table->textHexColorString(), QLatin1String("0000FF"));
    EXPECT_EQ(table->fontFamily(), QLatin1String("Anton"));
    // The fraction is cut off, not rounded: 17.8 becomes 17.
    EXPECT_EQ(table->fontSize(), 17);
    // The name "right" turns back into code 2, the reverse of the alignment test above.
    EXPECT_EQ(table->fontAlignment(), 2);
    EXPECT_EQ(table->borderColor(), QColor(Qt::green));
    EXPECT_EQ(table->lineSpacing(), 2.0f);
    EXPECT_EQ(table->smallGridColumns(), 4);
    EXPECT_EQ(table->mediumGridColumns_shiftType(), QLatin1String("push"));
}

// --- In-place editing ------------------------------------------------------------------

TEST_F(TableStyleTest, WhichCellsCanBeEditedInPlace)
{
    // The point (60, 40) is row 40 / 30 = 1, column 60 / 50 = 1. In a menu that shows its brand,
    // column 0 can be edited in row 0 alone, so (10, 10) opens an editor and (10, 40) does not.
    // Without the brand flag the same point (10, 40) does open one.
    const struct {
        const char *name;
        QVariantMap keys;
        bool selectable;
        QPoint touch; // inside the cell at (row = y / 30, column = x / 50)
        bool editor;
    } cases[] = {
        {"table", {}, true, {60, 40}, true},
        {"unselectable table", {}, false, {60, 40}, false},
        {"section", {{key("gridType"), key("section")}}, true, {60, 40}, false},
        {"section template", {{key("gridType"), key("sectionTemplate")}}, true, {60, 40}, false},
        {"menu brand cell", {{key("gridType"), key("dropdownmenu")}, {key("dropdownMenuShowBrandFlag"), key("1")}},
         true, {10, 10}, true},
        {"menu brand column below it",
         {{key("gridType"), key("dropdownmenu")}, {key("dropdownMenuShowBrandFlag"), key("1")}}, true, {10, 40},
         false},
        {"menu other column", {{key("gridType"), key("dropdownmenu")}, {key("dropdownMenuShowBrandFlag"), key("1")}},
         true, {60, 40}, true},
        {"menu without brand", {{key("gridType"), key("dropdownmenu")}}, true, {10, 40}, true},
        {"outside every cell", {}, true, {500, 40}, false},
    };
    for (const auto &c : cases) {
        SectionCanvas canvas;
        canvas.touchPoint = c.touch;
        // The canvas is declared before the seam, so it is destroyed after it and outlives the
        // time it is installed.
        ScopedSeam<WindowControllerServices> seam(&canvas);
        auto table = gridTable(2, 2, c.keys);
        table->setSelectable(c.selectable);
        // The caller owns the editor that comes back, and a null result means the touched cell
        // cannot be edited.
        std::unique_ptr<QObject> editor(table->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)));
        EXPECT_EQ(editor != nullptr, c.editor) << c.name;
    }
}

TEST_F(TableStyleTest, TheEditorEditsTheCellsOwnTextUntilEditingEnds)
{
    SectionCanvas canvas;
    canvas.touchPoint = QPointF(60, 40);
    ScopedSeam<WindowControllerServices> seam(&canvas);
    auto table = gridTable(2, 2);
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(1, 1);

    std::unique_ptr<QObject> editor(table->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)));
    auto *session = qobject_cast<TextEditingSession *>(editor.get());
    ASSERT_TRUE(session);
    // Cell (1, 1) starts one column and one row in, at x 50 and y 30, and is 50 by 30 in size.
    EXPECT_EQ(session->frame(), QRectF(50, 30, 50, 30));
    EXPECT_EQ(session->minimumSize(), QSizeF(50, 0));
    // The editor may grow down to the bottom of the superview: 600 - 30 = 570. Equal minimum and
    // maximum widths keep it at the column's 50.
    EXPECT_EQ(session->maximumSize(), QSizeF(50, 570));
    // The storage is shared with the cell, not copied, which is why typing below shows up in the
    // cell at once.
    EXPECT_EQ(table->selectedTextStorage(), cell->textStorage());

    session->textDidChange(QStringLiteral("typed"));
    EXPECT_EQ(cell->textStorage()->string(), QLatin1String("typed"));
    EXPECT_EQ(cell->width(), 50);
    // Ending the edit detaches the storage from the session. Without that, the late change below
    // would still write into the cell.
    table->finalizeEditingView(session);
    EXPECT_FALSE(session->textStorage());
    session->textDidChange(QStringLiteral("later"));
    EXPECT_EQ(cell->textStorage()->string(), QLatin1String("typed"));

    // The touch point still lies on this cell, but without a storage there is nothing to edit, so
    // no editor is made.
    cell->setTextStorage(nullptr);
    EXPECT_EQ(table->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)), nullptr);
}

} // namespace
