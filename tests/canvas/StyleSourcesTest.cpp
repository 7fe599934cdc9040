/*
 * Checks style copying between elements, screen-width matching of scroll-locked texts and manual
 * layer indexes, both as commands and as context menu offers. Copying puts the selected text or
 * table into a holder with a place for each kind; pasting reads that holder and writes onto the
 * selected elements whose kind has a source. The commands act on the current selection, so each
 * test selects before it copies, pastes or asks what the menu offers. Undo steps are counted by
 * undoing and then looking at what is left on the stack.
 */
#include "CanvasInteraction.h"

#include "canvas/ArrangeCommands.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/PropertyPopovers.h"
#include "canvas/StyleCommands.h"
#include "canvas/arrange/StyleSources.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"

#include "../model/TableSamples.h"

#include <QAction>

namespace {

class StyleSourcesTest : public CanvasInteraction {
protected:
    // The frame keeps the size the table was built with and only its position is chosen here, so
    // the cells start out fitting the frame.
    SKTTable *table(int rows, int columns, const QPointF &at, const char *gridType = "table")
    {
        std::shared_ptr<SKTTable> made(gridTable(rows, columns, {{"gridType", gridType}}));
        return append(made, QRectF(at, made->bounds().size()));
    }
    static QList<QSize> cellSizes(const SKTTable &grid)
    {
        QList<QSize> sizes;
        for (const myTextViewPointer &cell : grid.cellHelperArray())
            sizes << QSize(cell->width(), cell->height());
        return sizes;
    }
    // Whether the context menu offers the command for the selection.
    bool offers(const char *command)
    {
        CanvasContextMenu *menu = canvas.contextMenu();
        // Validated again on each call, because the selection and the elements' flags change
        // between questions.
        menu->validateMenuItems();
        return menu->itemForCommand(QString::fromLatin1(command))->isVisible();
    }
    // Joins the cell's own family, size and alignment with the family and colour held by its text
    // storage, so a paste that reached only one of the two shows up. Unset values read as a dash.
    static QString cellFont(const SKTTable &grid, int row, int column)
    {
        const myTextViewPointer cell = grid.grabSelectedTableCellHelper(row, column);
        const TextStyle &style = cell->textStorage()->style();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(cell->familyName().value_or("-"), QString::number(cell->fontSize()),
                 cell->textAlignment().value_or("-"), style.fontFamily.value_or("-"), style.color.name());
    }
};

// Sources of both kinds are held at once and read when pasting, even after
// the text source left the page; the paste, cells included, is one undo
// step.
TEST_F(StyleSourcesTest, BothSourcesPasteOntoTheirKindsAsOneUndoStep)
{
    SKTText *sourceText = text({0, 0, 100, 40});
    sourceText->setFontSize(30);
    sourceText->setFontFamily(QStringLiteral("DejaVu Serif"));
    sourceText->setCornerRadius(8);
    sourceText->setHoverColorString(QStringLiteral("00FF00"));
    SKTTable *source = table(3, 3, {0, 100});
    source->setPadding(7);
    for (const myTextViewPointer &cell : source->cellHelperArray()) {
        cell->setFamilyName(QStringLiteral("DejaVu Serif"));
        cell->setFontSize(20);
        cell->setTextHexColorString(QStringLiteral("FF0000"));
        cell->setTextAlignment(QStringLiteral("center"));
    }
    SKTText *target = text({300, 0, 100, 40});
    // Two rows by four columns against a source of three by three: columns 0 to 2 have a
    // counterpart in the source and column 3 has none, so six of the eight cells can take a style.
    SKTTable *targetTable = table(2, 4, {300, 100});
    // Form settings are put on the cells beforehand to show that pasting clears them where a
    // source cell exists and leaves them alone elsewhere.
    for (const myTextViewPointer &cell : targetTable->cellHelperArray()) {
        cell->setFormType(QStringLiteral("text"));
        cell->setFormTag(4);
        cell->setGroupNumber(2);
    }
    SKTImage *picture = append(std::make_shared<SKTImage>(), {600, 0, 50, 50});
    // One cell stands for the look of them all before pasting, since the target's cells start
    // alike; it is later compared with cell (1, 2) as well.
    const QString plainCell = cellFont(*targetTable, 0, 3);
    const QVariantMap targetBefore = target->properties();

    select({sourceText});
    canvas.styleCommands().grabCopyStyle();
    select({source});
    canvas.styleCommands().grabCopyStyle();
    EXPECT_EQ(canvas.styleCommands().styleSources().styleTextbox(), sourceText) << "a table copy keeps the text source";
    EXPECT_EQ(canvas.styleCommands().styleSources().styleTable(), source);
    // Changed after the copy: a target that ends with 32 rather than 30 shows that the copy holds
    // the element, not a snapshot of its values.
    sourceText->setFontSize(32);
    ASSERT_TRUE(document.removeGraphicsAtIndexes({document.indexOfGraphic(sourceText)}));

    // The picture has no style source of its own, yet its presence must not withdraw the offer or
    // stop the other two from being styled.
    select({target, targetTable, picture});
    ASSERT_TRUE(offers("applyPasteStyle"));
    canvas.styleCommands().applyPasteStyle();

    EXPECT_EQ(target->fontSize(), 32) << "the source is read when pasting";
    EXPECT_EQ(target->fontFamily(), QString("DejaVu Serif"));
    EXPECT_EQ(target->cornerRadius(), 8);
    EXPECT_EQ(target->hoverColorString(), QString("00FF00"));
    EXPECT_EQ(targetTable->padding(), 7);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            const myTextViewPointer cell = targetTable->grabSelectedTableCellHelper(row, column);
            const bool styled = column < 3;
            // The family appears twice because the cell and its text storage must both have
            // received it.
            EXPECT_EQ(cellFont(*targetTable, row, column),
                      styled ? QString("DejaVu Serif 20 center DejaVu Serif #ff0000") : plainCell)
                << row << "," << column;
            EXPECT_EQ(cell->formType(), styled ? QString() : QString("text")) << row << "," << column;
            EXPECT_EQ(cell->formTag(), styled ? SKTGraphic::NoMembership : 4) << row << "," << column;
        }

    // A single undo has to restore the text, the table's padding and its cells together.
    undo().undo();
    EXPECT_EQ(target->properties(), targetBefore);
    EXPECT_EQ(targetTable->padding(), 0);
    EXPECT_EQ(cellFont(*targetTable, 1, 2), plainCell);
    EXPECT_EQ(targetTable->grabSelectedTableCellHelper(1, 2)->formType(), QString("text"));
    EXPECT_EQ(targetTable->grabSelectedTableCellHelper(1, 2)->formTag(), 4);
    EXPECT_TRUE(undo().canUndo()) << "the source's removal stays a step of its own";

    undo().redo();
    EXPECT_EQ(cellFont(*targetTable, 1, 2), QString("DejaVu Serif 20 center DejaVu Serif #ff0000"));
    EXPECT_EQ(target->fontSize(), 32);
}

// Undo puts a table back as the page held it, even one never laid out in
// its frame (its cells wider than the frame, as a new table is written):
// laying it out again afterwards is a change no step takes back.
TEST_F(StyleSourcesTest, UndoOfAPastedStyleLeavesATableAsItWasWritten)
{
    SKTTable *source = table(2, 2, {0, 0});
    source->setPadding(3);
    SKTTable *target = table(2, 3, {300, 0});
    // The qualified call runs the base class's setter, not a table override, so the frame shrinks
    // by 24 and 12 while the cells keep their sizes.
    target->SKTGraphic::setBounds(target->bounds().adjusted(0, 0, -24, -12));
    // Recorded after the shrinking, so the state to return to is the one where cells and frame
    // disagree.
    const QList<QSize> writtenCells = cellSizes(*target);
    const QRectF writtenFrame = target->bounds();

    select({source});
    canvas.styleCommands().grabCopyStyle();
    select({target});
    canvas.styleCommands().applyPasteStyle();
    ASSERT_EQ(target->padding(), 3);
    undo().undo();

    EXPECT_EQ(target->padding(), 0);
    // If undo laid the table out again, the cells would be fitted to the smaller frame and these
    // sizes would differ.
    EXPECT_EQ(cellSizes(*target), writtenCells);
    EXPECT_EQ(target->bounds(), writtenFrame);
}

// Copying is offered for exactly one text or one table that is not a section. Pasting is offered
// once a selected element has a source of its kind, and a section counts as a table there.
TEST_F(StyleSourcesTest, TheCommandsAreOfferedByTheSelectionAndTheSources)
{
    SKTText *words = text({0, 0, 100, 40});
    SKTText *more = text({0, 50, 100, 40});
    SKTTable *grid = table(2, 2, {0, 100});
    SKTTable *section = table(1, 1, {0, 300}, "section");
    SKTImage *picture = append(std::make_shared<SKTImage>(), {300, 0, 50, 50});
    // The flag is the expected offer: of copying in the first list and of pasting in the second.
    struct Case {
        const char *what;
        QList<SKTGraphic *> selection;
        bool copy;
    };
    const Case copying[] = {
        {"a text", {words}, true},
        {"a table", {grid}, true},
        {"a section", {section}, false},
        {"two texts", {words, more}, false},
        {"a picture", {picture}, false},
        {"nothing", {}, false},
    };
    // This loop has to run before anything is copied, since it also expects pasting to be refused
    // for each selection.
    for (const Case &c : copying) {
        select(c.selection);
        EXPECT_EQ(offers("grabCopyStyle"), c.copy) << c.what;
        EXPECT_FALSE(offers("applyPasteStyle")) << c.what << ": nothing copied yet";
    }

    // From here on a table source is held but no text source, which is what separates the cases
    // below.
    select({grid});
    canvas.styleCommands().grabCopyStyle();
    const Case pasting[] = {
        {"a text without a text source", {words}, false},
        {"a section takes a table's style", {section}, true},
        {"a text beside a table", {words, grid}, true},
        {"a picture", {picture}, false},
    };
    for (const Case &c : pasting) {
        select(c.selection);
        EXPECT_EQ(offers("applyPasteStyle"), c.copy) << c.what;
    }
    // Called directly, past the menu that would not offer it: the command itself must leave no
    // undo step.
    select({words});
    canvas.styleCommands().applyPasteStyle();
    EXPECT_FALSE(undo().canUndo()) << "a text without a text source changes nothing";
}

// A scroll-locked text spans the window and comes back, each one undo step
// that takes the flag back too; an unlocked text is offered neither.
TEST_F(StyleSourcesTest, ScreenWidthMatchingOfAScrollLockedText)
{
    SKTText *words = text({35, 80, 300, 40});
    select({words});
    EXPECT_FALSE(offers("matchScreenWidth"));
    EXPECT_FALSE(offers("unMatchScreenWidth"));

    // Only the scroll flag changes here, and that alone brings the offer.
    words->setScrollFlag(1);
    EXPECT_TRUE(offers("matchScreenWidth"));
    EXPECT_FALSE(offers("unMatchScreenWidth"));
    canvas.arrangeCommands().matchScreenWidth();
    // The left edge moves to 0 and the width becomes 9999, while the top and the height stay.
    EXPECT_EQ(words->bounds(), QRectF(0, 80, 9999, 40));
    EXPECT_TRUE(words->matchScreenFlag());
    EXPECT_FALSE(offers("matchScreenWidth"));
    EXPECT_TRUE(offers("unMatchScreenWidth"));

    canvas.arrangeCommands().unMatchScreenWidth();
    // Unmatching does not bring back the earlier frame of 35 and 300: it sets left and width to
    // 200 each. Only undo returns to the original.
    EXPECT_EQ(words->bounds(), QRectF(200, 80, 200, 40));
    EXPECT_FALSE(words->matchScreenFlag());

    undo().undo();
    EXPECT_EQ(words->bounds(), QRectF(0, 80, 9999, 40));
    EXPECT_TRUE(words->matchScreenFlag());
    undo().undo();
    EXPECT_EQ(words->bounds(), QRectF(35, 80, 300, 40));
    EXPECT_FALSE(words->matchScreenFlag());
    // Two undos empty the stack, so setting the scroll flag directly added no step.
    EXPECT_FALSE(undo().canUndo());
}

// The popover shows the first selected element's index; removal clears
// every selected one as one undo step.
TEST_F(StyleSourcesTest, ManualLayerIndexesAreShownFromTheFirstAndRemovedFromAll)
{
    SKTText *first = text({0, 0, 100, 40});
    SKTText *second = text({0, 50, 100, 40});
    second->setManualLayerIndex(5);

    select({first, second});
    EXPECT_TRUE(offers("applyLayerIndex"));
    // The first element has no index, so the popover shows an empty text although the second one
    // holds 5.
    EXPECT_EQ(canvas.propertyPopovers().existingZIndex(), QString());
    // One element with an index is enough for removal to be offered, even when it is not the
    // first.
    EXPECT_TRUE(offers("removeManualLayerIndex"));
    select({second});
    EXPECT_TRUE(offers("applyLayerIndex"));
    EXPECT_EQ(canvas.propertyPopovers().existingZIndex(), QString("5"));
    select({first});
    EXPECT_FALSE(offers("removeManualLayerIndex"));
    select({});
    EXPECT_FALSE(offers("applyLayerIndex"));

    // Set on the element itself and not through a command, so the undo below returns to 2 and 5
    // and not to an earlier state.
    first->setManualLayerIndex(2);
    select({first, second});
    canvas.propertyPopovers().removeManualLayerIndex();
    EXPECT_EQ(first->manualLayerIndex(), 0);
    EXPECT_EQ(second->manualLayerIndex(), 0);
    undo().undo();
    EXPECT_EQ(first->manualLayerIndex(), 2);
    EXPECT_EQ(second->manualLayerIndex(), 5);
}

} // namespace
