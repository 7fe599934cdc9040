#include "RecordedCommandTest.h"

#include "canvas/factories/TableCells.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/NumberField.h"
#include "editor/inspector/InspectorControls.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"

#include <QToolButton>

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
