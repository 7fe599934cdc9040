/*
 * Runs colour picks through the InspectorColors of ColorFixture and checks exactly what each one
 * changes in the model. The fixture adds four dressed elements to the page. select() chooses among
 * them, pick() applies a target and a hex text, and colours() flattens the colours of the
 * elements, cells, page and window into one map of strings. Tests take that map before and after a
 * pick and compare the two with differences(), so a colour changed on the wrong element fails as
 * surely as one left unchanged. The same snapshots then check undo and redo.
 */
#include "ColorTestSupport.h"

#include "model/TableSamples.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QLineEdit>
#include <QMap>

namespace {

using Changes = QMap<QString, QString>;

// An invalid colour reads "none", which keeps it apart from a cleared one, a valid colour that
// reads "#00000000".
QString argb(const QColor &color) { return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("none"); }
// "unset" keeps a missing value apart from an empty text.
QString textOrUnset(const OptionalText &value) { return value.value_or(QStringLiteral("unset")); }

// Each element with colours of its own: a text colour, fill, border, hover
// and hover text.
void dress(SKTGraphic &graphic, const QStringList &hexes)
{
    // Text, fill and border are each held twice, as a QColor and as hex text, and both are set
    // from the same entry so that they agree before a pick. The two hover colours are set as text
    // only. The list must have five entries, as each is read by index without a check.
    graphic.setFontColor(DataCentre::colorWithHexString(hexes[0]));
    graphic.setTextHexColorString(hexes[0]);
    graphic.setFillColor(DataCentre::colorWithHexString(hexes[1]));
    graphic.setBackgroundHexColorString(hexes[1]);
    graphic.setBorderColor(DataCentre::colorWithHexString(hexes[2]));
    graphic.setBorderHexColorString(hexes[2]);
    graphic.setHoverColorString(hexes[3]);
    graphic.setHoverTextColorString(hexes[4]);
}

// A text box, a 2 x 2 table, a line and an image behind the page's two
// rectangles, in this order on the page.
class ColorPickTest : public ColorFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it sizes the column and hands it to colors, and buildColorPage() at
        // the end builds into that column.
        ColorFixture::SetUp();
        auto textBox = std::make_shared<SKTText>();
        std::shared_ptr<SKTTable> grid = gridTable(2, 2);
        auto stroke = std::make_shared<SKTLine>();
        auto picture = std::make_shared<SKTImage>();
        dress(*textBox, {"111111", "EEEEEE", "222222", "333333", "444444"});
        dress(*grid, {"00AA00", "FFFFEE", "0000AA", "AA0000", "AAAA00"});
        dress(*stroke, {"000001", "000002", "000003", "000004", "000005"});
        dress(*picture, {"000011", "000012", "000013", "000014", "000015"});
        // Refreshed only after dress(), so that the refresh works from the colours just set.
        // colours() records the text styles as well as the colour fields.
        textBox->refreshStyle();
        grid->refreshStyle();
        for (const SKTDocument::GraphicPtr &graphic : std::vector<SKTDocument::GraphicPtr>{textBox, grid, stroke, picture})
            page->document.addInGraphics(graphic);
        // Whatever adding the elements recorded is dropped, so the tests start with no undo steps.
        page->document.undoManager().removeAllActions();
        // The map holds raw pointers while the shared pointers are locals of this method, so an
        // entry is usable only as long as the document keeps its element. The rectangle is the
        // first of the two already on the page.
        elements = {{"rectangle", page->element(0)}, {"text", textBox.get()}, {"table", grid.get()},
                    {"line", stroke.get()}, {"image", picture.get()}};
        // The page colour lives in three places that colours() reads: the window's text, the
        // page's text and the page's QColor. All three start as the same white, so an undo has one
        // known state to return to. The fixture's own pageColor is left alone here.
        pageColorHexString = QStringLiteral("FFFFFF");
        page->document.pageSettings().pageColorHexString = pageColorHexString;
        page->document.pageSettings().pageColor = Qt::white;
        buildColorPage();
    }

    // Selects the named elements and no others; an empty list selects nothing. The names must be
    // keys of elements, because an unknown one would look up a null pointer.
    void select(const QStringList &names)
    {
        SKTDocument::IndexSet indexes;
        for (const QString &name : names)
            indexes << page->document.indexOfGraphic(elements.value(name));
        // The indexes arrive in the order of the names, which need not be the order on the page.
        std::sort(indexes.begin(), indexes.end());
        page->selection.setSelectionIndexes(indexes);
        settle();
    }
    SKTTable *table() const { return qobject_cast<SKTTable *>(elements.value("table")); }

    // Every colour a pick may touch, by element and key.
    Changes colours() const
    {
        Changes all;
        // The map runs by name, not by page order, and takes in the rectangle too, so a pick that
        // wrongly reaches it is noticed.
        for (auto it = elements.begin(); it != elements.end(); ++it) {
            const SKTGraphic &g = *it.value();
            const QString name = it.key() + '.';
            all[name + "fontColor"] = argb(g.fontColor());
            all[name + "fillColor"] = argb(g.fillColor());
            all[name + "borderColor"] = argb(g.borderColor());
            all[name + "textHexColorString"] = textOrUnset(g.textHexColorString());
            all[name + "backgroundHexColorString"] = textOrUnset(g.backgroundHexColorString());
            all[name + "borderHexColorString"] = textOrUnset(g.borderHexColorString());
            all[name + "hoverColorString"] = textOrUnset(g.hoverColorString());
            all[name + "hoverTextColorString"] = textOrUnset(g.hoverTextColorString());
        }
        // The colour the text is really styled with is recorded apart from fontColor, since a pick
        // could set the one and leave the other behind.
        all["text.style"] = argb(qobject_cast<SKTText *>(elements.value("text"))->contents().style().color);
        for (const myTextViewPointer &cell : table()->cellHelperArray()) {
            // Row first, then column: "cell01." is the cell in row 0, column 1.
            const QString name = QStringLiteral("cell%1%2.").arg(cell->rowSpot()).arg(cell->columnSpot());
            all[name + "colorString"] = cell->colorString();
            all[name + "backgroundHexColorString"] = textOrUnset(cell->backgroundHexColorString());
            all[name + "textColorString"] = cell->textColorString();
            all[name + "textHexColorString"] = textOrUnset(cell->textHexColorString());
            all[name + "textColor"] = argb(cell->textColor());
            all[name + "hoverColorString"] = textOrUnset(cell->hoverColorString());
            all[name + "hoverTextColorString"] = textOrUnset(cell->hoverTextColorString());
            all[name + "borderHexColorString"] = textOrUnset(cell->borderHexColorString());
            all[name + "style"] = argb(cell->textStorage()->style().color);
        }
        all["window.pageColorHexString"] = pageColorHexString;
        all["page.pageColorHexString"] = page->document.pageSettings().pageColorHexString;
        all["page.pageColor"] = argb(page->document.pageSettings().pageColor);
        return all;
    }

    // The names serve both select() and the key prefixes in colours(), so "text" here gives keys
    // such as "text.fillColor".
    QMap<QString, SKTGraphic *> elements;
};

// The colours of a cell's text after a text-colour pick of the hex text.
Changes cellText(const QStringList &cells, const QString &hex)
{
    // Two of the four keys hold the hex text as picked and two hold the colour it stands for:
    // "FF0000" is expected as "FF0000" in textColorString and as "#ffff0000" in textColor.
    Changes changes;
    const QString colour = argb(DataCentre::colorWithHexString(hex));
    for (const QString &cell : cells) {
        changes[cell + ".textColorString"] = hex;
        changes[cell + ".textHexColorString"] = hex;
        changes[cell + ".textColor"] = colour;
        changes[cell + ".style"] = colour;
    }
    return changes;
}

// Expects the same hex text under each key of each cell. All four cells with colorString and
// backgroundHexColorString give eight entries, the first being "cell00.colorString".
Changes cellKey(const QStringList &cells, const QStringList &keys, const QString &hex)
{
    Changes changes;
    for (const QString &cell : cells)
        for (const QString &key : keys)
            changes[cell + '.' + key] = hex;
    return changes;
}

// Joins partial expectations into one map. Where two parts share a key, the later part wins.
Changes merged(std::initializer_list<Changes> parts)
{
    Changes all;
    for (const Changes &part : parts)
        all.insert(part);
    return all;
}

// The cells of the 2 x 2 table, spelled as colours() spells them, without the dot.
const QStringList kAllCells{"cell00", "cell01", "cell10", "cell11"};

// The keys whose values differ, with both values: empty when all agree.
std::string differences(const Changes &actual, const Changes &expected)
{
    // The first pass finds values that differ, with lines such as "text.fillColor: #ffeeeeee,
    // expected #ffff0000". It visits expected keys only, so a second pass is needed for keys found
    // in actual alone.
    std::string text;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (actual.value(it.key()) != it.value())
            text += QStringLiteral("%1: %2, expected %3\n").arg(it.key(), actual.value(it.key()), it.value()).toStdString();
    for (auto it = actual.begin(); it != actual.end(); ++it)
        if (!expected.contains(it.key()))
            text += it.key().toStdString() + " unexpected\n";
    return text;
}

} // namespace

// Each case names only the keys that should change. All other keys must keep their old value, and
// the whole pick must undo and redo as one step.
TEST_F(ColorPickTest, EachPickChangesItsKindsColoursAsOneUndoStepAndUndoRestoresEverything)
{
    const QString red = "#ffff0000";
    const struct Case {
        const char *name;
        // As the undo names show, 0 is fill, 1 text, 2 hover, 3 hover text, 4 page and 5 border.
        // The case with 9 expects a value outside these to act as fill.
        int target;
        QString hex;
        QStringList selected;
        bool cellSelection;
        // A point holds row and column, in that order, so {0, 1} means cell01. The cells count
        // only when cellSelection is on; with none checked, the pick goes to every cell.
        QList<QPoint> checkedCells;
        // Empty means that the pick must leave the model alone and record no undo step; undoName
        // is then not looked at.
        Changes changes;
        QString undoName;
    } cases[] = {
        {"clear fill on a text box", 0, "CLEAR0", {"text"}, false, {},
         {{"text.fillColor", "#00000000"}, {"text.backgroundHexColorString", "CLEAR0"}}, "Change of Fill Color"},
        {"fill on a text box and a table, the table later", 0, "0000FF", {"text", "table"}, false, {},
         merged({{{"text.fillColor", "#ff0000ff"}, {"text.backgroundHexColorString", "0000FF"},
                  {"table.fillColor", "#ff0000ff"}, {"table.backgroundHexColorString", "0000FF"}},
                 cellKey(kAllCells, {"colorString", "backgroundHexColorString"}, "0000FF")}),
         "Change of Fill Color"},
        {"a target out of range is the fill", 9, "FF0000", {"text"}, false, {},
         {{"text.fillColor", red}, {"text.backgroundHexColorString", "FF0000"}}, "Change of Fill Color"},
        {"text colour of a text box, restyled", 1, "FF0000", {"text"}, false, {},
         {{"text.fontColor", red}, {"text.textHexColorString", "FF0000"}, {"text.style", red}}, "Change of Text Color"},
        {"text colour to the checked cells only", 1, "FF0000", {"table"}, true, {{0, 1}, {1, 1}},
         merged({{{"table.fontColor", red}, {"table.textHexColorString", "FF0000"}}, cellText({"cell01", "cell11"}, "FF0000")}),
         "Change of Text Color"},
        {"text colour to every cell when none is checked", 1, "FF0000", {"table"}, true, {},
         merged({{{"table.fontColor", red}, {"table.textHexColorString", "FF0000"}}, cellText(kAllCells, "FF0000")}),
         "Change of Text Color"},
        {"checked cells count only where the edition selects cells", 3, "FF0000", {"table"}, false, {{0, 0}},
         merged({{{"table.hoverTextColorString", "FF0000"}}, cellKey(kAllCells, {"hoverTextColorString"}, "FF0000")}),
         "Change of Hover Text Color"},
        {"hover colour of text boxes and tables", 2, "FF0000", {"text", "table"}, false, {},
         merged({{{"text.hoverColorString", "FF0000"}, {"table.hoverColorString", "FF0000"}},
                 cellKey(kAllCells, {"hoverColorString"}, "FF0000")}),
         "Change of Hover Color"},
        {"hover colour on a line and an image", 2, "FF0000", {"line", "image"}, false, {}, {}, {}},
        {"hover text colour on a line and an image", 3, "FF0000", {"line", "image"}, false, {}, {}, {}},
        {"border on a text box, a line and an image", 5, "00FF00", {"text", "line", "image"}, false, {},
         {{"text.borderColor", "#ff00ff00"}, {"text.borderHexColorString", "00FF00"},
          {"line.borderColor", "#ff00ff00"}, {"line.borderHexColorString", "00FF00"},
          {"image.borderColor", "#ff00ff00"}, {"image.borderHexColorString", "00FF00"}},
         "Change of Border Color"},
        {"border of a table and its cells", 5, "00FF00", {"table"}, false, {},
         merged({{{"table.borderColor", "#ff00ff00"}, {"table.borderHexColorString", "00FF00"}},
                 cellKey(kAllCells, {"borderHexColorString"}, "00FF00")}),
         "Change of Border Color"},
        {"no colour is no text colour", 1, "CLEAR0", {"text", "table"}, false, {}, {}, {}},
        {"no colour is no border", 5, "CLEAR0", {"text", "line"}, false, {}, {}, {}},
        {"an element of another kind", 0, "FF0000", {"rectangle"}, false, {}, {}, {}},
        {"the page colour with nothing selected", 4, "FF0000", {}, false, {},
         {{"window.pageColorHexString", "FF0000"}, {"page.pageColorHexString", "FF0000"}, {"page.pageColor", red}},
         "Change of Page Color"},
        {"the page colour, cleared, whatever is selected", 4, "CLEAR0", {"text"}, false, {},
         {{"window.pageColorHexString", "CLEAR0"}, {"page.pageColorHexString", "CLEAR0"}}, "Change of Page Color"},
    };
    // The cases share one fixture. Each ends with its pick undone, so the next one starts from the
    // colours given in SetUp().
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both the switch and the flag of every cell are written for each case, so nothing carries
        // over from the case before.
        gTableCellSelection = c.cellSelection;
        for (const myTextViewPointer &cell : table()->cellHelperArray())
            cell->setSelected(c.checkedCells.contains(QPoint(cell->rowSpot(), cell->columnSpot())));
        select(c.selected);
        // Cleared so that a refused pick can be told by an empty field; otherwise the text of the
        // previous case would still be there.
        colors.colorHexCodeTextField()->clear();
        const Changes before = colours();
        const InspectorColors::Colors shownBefore = colors.selectedColors();
        UndoManager &undo = page->document.undoManager();
        // Emptied after the selection is made, so the count below belongs to this pick alone.
        undo.removeAllActions();

        pick(c.target, c.hex);
        // The expected state is the old one with the changed keys overwritten. For the clear fill,
        // "text.fillColor" goes from "#ffeeeeee" to "#00000000" and the text box's border stays as
        // it was.
        Changes expected = before;
        expected.insert(c.changes);
        const Changes after = colours();
        EXPECT_EQ(differences(after, expected), "");
        // Clearing is refused for text and border only. An allowed pick fills the field even when
        // the selection has nothing to change, as with a fill on the rectangle, so this is not the
        // same question as whether changes is empty.
        const bool allowed = c.hex != "CLEAR0" || (c.target != 1 && c.target != 5);
        EXPECT_EQ(colors.colorHexCodeTextField()->text(), allowed ? c.hex : QString());
        if (c.changes.isEmpty()) {
            EXPECT_EQ(undo.count(), 0);
            EXPECT_EQ(colors.selectedColors(), shownBefore);
            continue;
        }
        // One step is expected however many elements and cells changed. The test stops here if
        // that fails, because the undo and redo below need that step.
        ASSERT_EQ(undo.count(), 1);
        EXPECT_EQ(undo.undoActionName(), c.undoName);

        undo.undo();
        settle();
        EXPECT_EQ(differences(colours(), before), "");
        EXPECT_EQ(colors.selectedColors(), shownBefore);
        // The redo is held against what the pick really produced. The second undo then checks that
        // a redone step can be taken back again, and restores the colours for the next case.
        undo.redo();
        EXPECT_EQ(differences(colours(), after), "");
        undo.undo();
        EXPECT_EQ(differences(colours(), before), "");
    }
}

// With several elements selected, the buttons follow the one latest on the page, here the table.
TEST_F(ColorPickTest, TheButtonsShowTheLastPickedElementAndThePageColour)
{
    select({"text", "table"});
    pick(0, "0000FF");
    // Both elements now have the same fill, so only the other colours tell them apart: the table
    // has 00AA00 for text and AA0000 for hover, the text box 111111 and 333333.
    EXPECT_EQ(colors.selectedColors()[1], DataCentre::colorWithHexString("00AA00"));
    EXPECT_EQ(colors.selectedTextColorButton()->text(), "00AA00");
    EXPECT_EQ(colors.selectedShapeColorButton()->text(), "0000FF");
    EXPECT_EQ(colors.selectedHoverColorButton()->text(), "AA0000");

    select({"text"});
    pick(0, "CLEAR0");
    // The button shows a word for the cleared colour, while the field keeps the text that was
    // picked.
    EXPECT_EQ(colors.selectedShapeColorButton()->text(), "Clear");
    EXPECT_EQ(colors.colorHexCodeTextField()->text(), "CLEAR0");

    select({});
    pick(4, "FF0000");
    EXPECT_EQ(colors.canvasColorButton()->text(), "FF0000");
    EXPECT_EQ(pageColor, QColor(Qt::red));
    page->document.undoManager().undo();
    EXPECT_EQ(colors.canvasColorButton()->text(), "FFFFFF");
    // SetUp() never gives the fixture's pageColor a value, so white can only have come through the
    // setter handed to colors. The undo must therefore tell the window as well as restore the
    // page.
    EXPECT_EQ(pageColor, QColor(Qt::white));
}
