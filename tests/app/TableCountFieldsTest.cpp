#include "RecordedCommandTest.h"

#include "canvas/factories/TableCells.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/InspectorControls.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"

#include <QToolButton>

#include <functional>

namespace {

// The side bar's Number of Rows and Number of Columns fields on the table of
// a saved page of the responsive site designer, typed into as the user
// types.
class TableCountFieldsTest : public RecordedCommandTest {
protected:
    // A saved page with a table from the palette whose cells hold texts, the
    // table selected and the side bar on Format; none when a step fails.
    SKTWindowController *savedTableInFormatList()
    {
        launch(QStringLiteral("Tarnel"));
        SKTWindowController *window = openNewPage();
        if (!window || !dropTile(window, QStringLiteral("Table: 1x4"), {300, 200}) || !tableOf(window))
            return nullptr;
        for (const myTextViewPointer &cell : tableOf(window)->cellHelperArray())
            TableCells::setText(*cell, QStringLiteral("Text %1").arg(cell->columnSpot()));
        window = savedPage(window, QStringLiteral("table.zvp"));
        if (!window || !tableOf(window))
            return nullptr;
        SegmentedControl *sideBarSwitch = window->sideBar().sidebarSwitchSegmentedControl();
        QTest::mouseClick(sideBarSwitch->findChildren<QToolButton *>().at(SideBarHost::FormatSegment), Qt::LeftButton);
        select(window, {tableOf(window)});
        return window;
    }

    static SKTTable *tableOf(SKTWindowController *window)
    {
        for (SKTTable *table : window->document()->graphicsOfKind<SKTTable>())
            if (table->isGridType(SKTTable::TableGridType))
                return table;
        return nullptr;
    }

    static InspectorControls &controls(SKTWindowController *window)
    {
        return static_cast<FormattingInspector &>(window->inspector()).controls();
    }

    static bool type(NumberField *field, const QString &count)
    {
        if (!field || !field->isVisible())
            return false;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, count);
        QTest::keyClick(field, Qt::Key_Return);
        return true;
    }

    static QStringList texts(const SKTTable &table)
    {
        QStringList found;
        for (const myTextViewPointer &cell : table.cellHelperArray())
            found << QStringLiteral("%1,%2 %3")
                         .arg(cell->rowSpot())
                         .arg(cell->columnSpot())
                         .arg(cell->textStorage() ? cell->textStorage()->string() : QString());
        return found;
    }

    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

} // namespace

// A count below 1, or above what a page keeps, is refused: nothing changes
// and the field shows the table's count again. Fewer columns take their
// cells and texts away and more rows make their cells; either is one undo
// step that marks the page, and one Undo brings back the counts, the cells
// and their texts, the page's design form byte for byte.
TEST_F(TableCountFieldsTest, CountsBelowOneAreRefusedAndOneUndoBringsCellsAndTextsBack)
{
    SKTWindowController *window = savedTableInFormatList();
    ASSERT_NE(window, nullptr);
    SKTTable *table = tableOf(window);
    const int rows = table->numOfRows();
    const int columns = table->numOfColumns();
    ASSERT_GT(columns, 2);
    const QStringList before = texts(*table);

    struct Case {
        QPointer<NumberField> InspectorControls::*field;
        const char *typed;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {&InspectorControls::numOfTableColumnTextField, "0", rows, columns},
        {&InspectorControls::numOfTableRowTextField, "0", rows, columns},
        {&InspectorControls::numOfTableRowTextField, "-3", rows, columns},
        {&InspectorControls::numOfTableRowTextField, "1001", rows, columns},
        {&InspectorControls::numOfTableColumnTextField, "2", rows, 2},
        {&InspectorControls::numOfTableRowTextField, "400", 400, columns},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        NumberField *field = (controls(window).*c.field).data();
        const bool changed = runRecorded(window, [&] { return type(field, QLatin1String(c.typed)); });
        EXPECT_EQ(changed, c.rows != rows || c.columns != columns);
        EXPECT_EQ(table->numOfRows(), c.rows);
        EXPECT_EQ(table->numOfColumns(), c.columns);
        EXPECT_EQ(table->cellHelperArray().size(), c.rows * c.columns);
        EXPECT_EQ(field->text(), QString::number(field == controls(window).numOfTableRowTextField ? c.rows : c.columns))
            << "the field shows the table's count";
        if (changed)
            ASSERT_TRUE(choose(window, {"Edit", stepTitle("Undo", window->document()->undoManager().undoActionName())}));
        EXPECT_EQ(texts(*table), before);
        window->document()->setDocumentEdited(false);
    }
}

namespace {

// Clicks the segment after the selected one, as the walk of the side bar
// does.
bool clickNextSegment(SegmentedControl *segments)
{
    if (!segments || !segments->isVisible())
        return false;
    const QList<QToolButton *> buttons = segments->findChildren<QToolButton *>();
    if (buttons.isEmpty())
        return false;
    QTest::mouseClick(buttons.at((segments->selectedSegment() + 1) % buttons.size()), Qt::LeftButton);
    return true;
}

} // namespace

// The table's settings that its cells carry into the page (vertical
// alignment, border, corner radius, background opacity, responsive
// alignment) reach the cells as the field is set, not at the next painting
// of the canvas: the page written right after differs, the change is one
// undo step, and one Undo brings the page back byte for byte. Reaching the
// cells only when painted, the change escaped the step and came back with
// the command after it.
TEST_F(TableCountFieldsTest, TableSettingsTheCellsCarryChangeThePageWithinTheirStep)
{
    SKTWindowController *window = savedTableInFormatList();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char *control;
        std::function<bool()> set;
    };
    InspectorControls &c = controls(window);
    const Case cases[] = {
        {"vertical alignment", [&] { return clickNextSegment(c.verticalAlignmentSegmentedControl); }},
        {"responsive alignment", [&] { return clickNextSegment(c.responsiveAlignmentControl); }},
        {"border segments", [&] { return clickNextSegment(c.borderSegmentedControl); }},
        {"border width", [&] { return type(c.borderWidthTextField, QStringLiteral("7")); }},
        {"corner radius", [&] { return type(c.cornerRadiusTextField, QStringLiteral("5")); }},
        {"background opacity", [&] { return type(c.backgroundOpacityTextField, QStringLiteral("0.5")); }},
    };
    for (const Case &setting : cases) {
        SCOPED_TRACE(setting.control);
        select(window, {tableOf(window)});
        // A border width takes room only under a style that draws.
        if (std::string_view(setting.control) == "border width") {
            tableOf(window)->setBorderStyle(QStringLiteral("solid"));
            window->document()->setDocumentEdited(false);
        }
        EXPECT_TRUE(runRecorded(window, setting.set)) << "the page written changes at once";
        window->document()->undoManager().undo();
        window->document()->setDocumentEdited(false);
    }
}
