/*
 * Drives the canvas's link, tooltip and layer index popovers and checks what a save writes to the
 * selected elements. A test selects elements, opens a popover through the context menu or by a
 * direct call, edits its fields and saves. It then reads the model, and in most tests undoes the
 * save as a single step. The touch point matters as much as the selection, because it decides
 * which table cell takes a link. Edition settings are globals, so a test that depends on one sets
 * it before opening the popover.
 */
#include "CanvasInteraction.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/PropertyPopovers.h"
#include "canvas/QuibNSTextField.h"
#include "document/SitePage.h"
#include "document/TextTypes.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include "../model/TableSamples.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

class PropertyPopoversTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then its canvas is enlarged. The frame has to cover
        // every element the tests place, such as the section at x 600 and the slideshow that
        // reaches down to y 550.
        CanvasInteraction::SetUp();
        canvas.setFrameSize(QSizeF(1200, 900));
    }
    SKTText *textBox(const QRectF &bounds = {0, 0, 200, 80})
    {
        SKTText *made = text(bounds);
        // The type is set explicitly because a text element can also be a snippet, which the link
        // command treats differently, as the selection table further down shows.
        made->setTextType(QString(TextTypes::Text));
        return made;
    }
    SKTImage *picture(const QRectF &bounds) { return append(std::make_shared<SKTImage>(), bounds); }
    // The editor at least its least size, every control it shows inside it
    // and as wide as the control asks: no segment cut off.
    static void expectControlsInSight(const HyperLinkViewController &editor, int leastHeight, const char *what)
    {
        // The width is held to one constant while the least height comes from the caller, since
        // the height varies with the layout mode.
        EXPECT_GE(editor.width(), HyperLinkViewController::ViewWidth) << what;
        EXPECT_GE(editor.height(), leastHeight) << what;
        // Only direct children are checked: a widget's geometry is relative to its parent, so a
        // deeper child's rectangle could not be compared with the editor's own.
        for (const QWidget *control : editor.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // isHidden() reads the control's own hidden state. Unlike isVisible(), it does not
            // turn false merely because an ancestor is not on screen, so the check does not depend
            // on the popover being shown.
            if (control->isHidden())
                continue;
            const char *kind = control->metaObject()->className();
            EXPECT_TRUE(editor.rect().contains(control->geometry())) << what << ": " << kind;
            // The size hint is the width a control needs for its content, so a narrower control
            // would cut off a label or a segment even though it lies inside the editor.
            EXPECT_GE(control->width(), control->sizeHint().width()) << what << ": " << kind;
        }
    }
    // The commands a right click at the page point shows.
    QStringList rightClick(const QPointF &point)
    {
        CanvasContextMenu *menu = canvas.contextMenu();
        // A menu still open from an earlier right click is closed first, so each call starts from
        // the same state.
        menu->close();
        // The event carries the point twice, in canvas coordinates and in screen coordinates, as a
        // real right click would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point.toPoint(), canvas.mapToGlobal(point.toPoint()));
        // sendEvent() delivers synchronously, so the menu's items are already up to date when the
        // loop below reads them.
        QCoreApplication::sendEvent(&canvas, &event);
        QStringList shown;
        for (QAction *item : menu->actions())
            if (!item->isSeparator() && item->isVisible())
                shown << item->objectName();
        // Closing the menu does not remove its items: a caller can still fetch one with
        // itemForCommand() and trigger it.
        menu->close();
        return shown;
    }
    HyperLinkViewController *openLink(const QPointF &point)
    {
        // The right click does more than list the commands. It is the only step here that tells
        // the canvas where the user pointed, so it has to come before the trigger. The returned
        // editor may be null, and callers assert on it.
        EXPECT_TRUE(rightClick(point).contains("applyLinkPopOver"));
        canvas.contextMenu()->itemForCommand("applyLinkPopOver")->trigger();
        return canvas.propertyPopovers().hyperLinkViewController();
    }
    // The save made one undo step that marked the page edited; undoing it
    // leaves the page unedited again.
    void expectOneUndoStep(const std::function<void()> &undone)
    {
        // Call this right after a save. The count of 1 covers the whole undo stack, so a test that
        // records other undo steps beforehand would fail here.
        EXPECT_FALSE(canvas.quibPopOver().isShown());
        EXPECT_TRUE(document.isDocumentEdited());
        EXPECT_EQ(document.undoManager().count(), 1);
        document.undoManager().undo();
        // The caller's checks run while the step is undone, and the step stays undone on return. A
        // test can therefore call redo() next and look at the saved values again.
        undone();
        EXPECT_FALSE(document.isDocumentEdited());
    }
};

TEST(PropertyPopoversReadingTest, LinksAreNormalisedAndLayerIndexesReadAsIntegers)
{
    // The rows fix the order of the steps. The text is trimmed before it is cut to its first line,
    // or the row that starts with a blank line would give an empty link. The cut line is trimmed
    // again before spaces are encoded, or "my page.html \nrest" would end in "%20".
    const struct {
        const char *typed;
        const char *link;
    } links[] = {
        {"my page.html", "my%20page.html"},
        {"  \n https://example.com/a b \r\n", "https://example.com/a%20b"},
        {"first.html\nsecond.html", "first.html"},
        {"my page.html \nrest", "my%20page.html"},
        {"", ""},
    };
    for (const auto &c : links)
        EXPECT_EQ(PropertyPopovers::normalisedLink(QString::fromUtf8(c.typed)), QString::fromUtf8(c.link)) << c.typed;

    // Reading skips leading blanks, takes an optional sign and stops at the first character that
    // is not a digit, so "+3 4" gives 3. The sign must touch its digits, so "- 5" gives 0, as does
    // text without a number. A value beyond the int range is held at INT_MAX instead of wrapping.
    const struct {
        const char *typed;
        int value;
    } indexes[] = {{"12abc", 12}, {"abc", 0}, {"  -7", -7}, {"+3 4", 3}, {"", 0}, {"- 5", 0},
                   {"99999999999", INT_MAX}};
    for (const auto &c : indexes)
        EXPECT_EQ(PropertyPopovers::layerIndexValue(QString::fromUtf8(c.typed)), c.value) << c.typed;
}

// The popover shares the inspector's link field: a page document dropped on
// it leaves a link to its page.
TEST_F(PropertyPopoversTest, APageDocumentDroppedOnALinkFieldLeavesItsPage)
{
    // The dropped file below has this same extension, which is what marks it as a page document.
    gDocumentExtension = QStringLiteral("vorezevu");
    select({textBox()});
    HyperLinkViewController *popover = openLink({20, 20});
    ASSERT_NE(popover, nullptr);
    QuibNSTextField *field = popover->linkTextbox();
    // Old text is put in first, so that the drop is seen to replace the field's content and not to
    // add to it.
    field->setText("old.html");
    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile("/x/site/contact.vorezevu")});
    // The enter event goes first and has to be accepted, following the order of a real drag. Both
    // events only point at the mime data, so it must outlive them.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
    // Only the file's base name survives: the folder is dropped and the document extension gives
    // way to "html".
    EXPECT_EQ(field->text(), QString("contact.html"));
}

// A text box's link popover from the context menu: a chosen page fills the
// field, the typed link is normalised, and the option, type and on-click
// lists go to the text in one undo step.
TEST_F(PropertyPopoversTest, ATextBoxTakesAPageLinkFromThePopover)
{
    window.pages = {SitePage(), SitePage()};
    window.pages[0].pagePublishFileName = "index.html";
    window.pages[1].pagePublishFileName = "contact.html";
    SKTText *box = textBox();
    // Option and type are cleared so that the popover has to fall back on its defaults: the first
    // segment for the option and the second for the type.
    box->setLinkOption(std::nullopt);
    box->setLinkType(std::nullopt);
    select({box});
    HyperLinkViewController *editor = openLink({20, 20});
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(canvas.quibPopOver().isShown());
    expectControlsInSight(*editor, HyperLinkViewController::ViewHeight, "a text box");
    EXPECT_EQ(editor->linkOptionSegmentedControl()->currentIndex(), 0);
    EXPECT_EQ(editor->linkTypeSegmentedControl()->currentIndex(), 1);
    EXPECT_FALSE(editor->linkTypeSegmentedControl()->isHidden());

    QComboBox *pages = editor->selectPagePopButton();
    EXPECT_FALSE(pages->isHidden());
    // The list holds one title row and then the pages, so two pages give three rows and page i
    // sits at row i + 1.
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->itemText(0), QString(PropertyPopovers::SelectPageTitle));
    pages->setCurrentIndex(2);
    // Changing the index from code does not emit activated(), which Qt sends only for a user's
    // choice, so the test emits it itself.
    emit pages->activated(2);
    EXPECT_EQ(editor->linkTextbox()->text(), QString("contact.html"));
    // The title row stands for no page. Choosing it must leave the field as it is and not write
    // the title or clear the link.
    pages->setCurrentIndex(0);
    emit pages->activated(0);
    EXPECT_EQ(editor->linkTextbox()->text(), QString("contact.html"));

    editor->linkTextbox()->setText(" contact page.html \nignored");
    // Segment positions map to stored strings: option 2 is saved as "_parent" and type 0 as
    // "text".
    editor->linkOptionSegmentedControl()->setCurrentIndex(2);
    editor->linkTypeSegmentedControl()->setCurrentIndex(0);
    editor->onClickShowTextField()->setText("menu,panel");
    editor->onClickHideTextField()->setText("banner");
    editor->saveLinkButton()->click();
    // The save also writes the normalised link back to the field, so the field and the text box
    // agree afterwards.
    EXPECT_EQ(editor->linkTextbox()->text(), QString("contact%20page.html"));
    EXPECT_EQ(box->link(), QString("contact%20page.html"));
    EXPECT_EQ(box->linkOption(), QString("_parent"));
    EXPECT_EQ(box->linkType(), QString("text"));
    EXPECT_EQ(box->onClickShowString(), QString("menu,panel"));
    EXPECT_EQ(box->onClickHideString(), QString("banner"));
    expectOneUndoStep([&] {
        EXPECT_EQ(box->link(), std::nullopt);
        EXPECT_EQ(box->linkOption(), std::nullopt);
        EXPECT_EQ(box->onClickShowString(), std::nullopt);
    });
    // The step is still undone at this point, so the redo has to bring the link back from the
    // recorded edit alone.
    document.undoManager().redo();
    EXPECT_EQ(box->link(), QString("contact%20page.html"));
}

// The popover's least height and the controls it shows by layout and
// edition.
TEST_F(PropertyPopoversTest, ThePopoverFollowsTheLayoutAndTheEdition)
{
    // Only the responsive layout outside e-mail mode needs the taller editor of 260; each other
    // row stays at 160.
    const struct {
        const char *name;
        bool responsive;
        bool email;
        bool noPageOptions;
        int height;
    } cases[] = {
        {"fixed layout", false, false, false, 160},
        {"responsive", true, false, false, 260},
        {"responsive e-mail", true, true, false, 160},
        {"no page options", false, false, true, 160},
    };
    window.pages = {SitePage()};
    window.pages[0].pagePublishFileName = "index.html";
    SKTText *box = textBox();
    // Both values differ from what the test would see if a save cleared them, so the checks after
    // each save can tell "kept" from "reset".
    box->setLinkOption(QString("_blank"));
    box->setLinkType(QString("shape"));
    select({box});
    for (const auto &c : cases) {
        // All three globals are assigned in each round, so no setting from the previous case
        // carries over into the next.
        gResponsiveLayoutMode = c.responsive;
        gEmailCodeMode = c.email;
        gNoPageLinkOptions = c.noPageOptions;
        // No right click happens here, so the touch point is set by hand, inside the 200 by 80
        // text box.
        canvas.setLastTouchPoint({10, 10});
        ASSERT_TRUE(canvas.propertyPopovers().linkShown()) << c.name;
        canvas.propertyPopovers().applyLinkPopOver();
        // The editor is fetched after each opening, so no pointer from an earlier round is used.
        HyperLinkViewController *editor = canvas.propertyPopovers().hyperLinkViewController();
        ASSERT_NE(editor, nullptr) << c.name;
        expectControlsInSight(*editor, c.height, c.name);
        // The casts give the braced list a single element type, which the range loop needs to
        // deduce it.
        for (QWidget *removed : {static_cast<QWidget *>(editor->selectPagePopButton()),
                                 static_cast<QWidget *>(editor->linkTypeSegmentedControl()),
                                 static_cast<QWidget *>(editor->applyLinkTextLabel()),
                                 static_cast<QWidget *>(editor->linkOptionSegmentedControl()),
                                 static_cast<QWidget *>(editor->linkOptionTextLabel())})
            EXPECT_EQ(removed->isHidden(), c.noPageOptions) << c.name;
        editor->linkTextbox()->setText("https://example.com");
        editor->saveLinkButton()->click();
        // The removed controls keep the text's own option and type.
        EXPECT_EQ(box->linkOption(), QString("_blank")) << c.name;
        EXPECT_EQ(box->linkType(), QString("shape")) << c.name;
    }
    window.pages.clear();
    canvas.propertyPopovers().applyLinkPopOver();
    EXPECT_TRUE(canvas.propertyPopovers().hyperLinkViewController()->selectPagePopButton()->isHidden());
}

// Which selections carry a link.
TEST_F(PropertyPopoversTest, TheLinkItemIsOfferedForOneLinkableElement)
{
    SKTText *box = textBox();
    SKTText *snippet = text({300, 0, 100, 100});
    snippet->setTextType(QString(TextTypes::HTMLSnippet));
    snippet->setSnippetFormatFlag(true);
    SKTImage *image = picture({0, 200, 100, 100});
    // The section's own size is kept and only its origin moves, so the touch point taken from its
    // bounds falls in its single cell.
    std::shared_ptr<SKTTable> sectionMade(gridTable(1, 1, {{"gridType", "section"}}, 100, 100));
    SKTTable *section = append(sectionMade, QRectF(QPointF(600, 0), sectionMade->bounds().size()));

    const struct {
        const char *name;
        QList<SKTGraphic *> selected;
        bool responsive;
        bool shown;
    } cases[] = {
        {"text box", {box}, false, true},
        {"two elements", {box, image}, false, false},
        {"snippet, fixed layout", {snippet}, false, false},
        {"formatted snippet, responsive", {snippet}, true, true},
        {"picture", {image}, false, true},
        {"section", {section}, false, false},
    };
    for (const auto &c : cases) {
        gResponsiveLayoutMode = c.responsive;
        select(c.selected);
        // The touch point follows the first selected element, so a refusal comes from the
        // selection or the layout and not from pointing at empty canvas.
        canvas.setLastTouchPoint(c.selected.first()->bounds().center());
        EXPECT_EQ(canvas.propertyPopovers().linkShown(), c.shown) << c.name;
    }
    gHideLinkCommand = true;
    select({box});
    EXPECT_FALSE(canvas.propertyPopovers().linkShown());
}

// A table's link goes to the cell under the touch point and its picture;
// a click on no cell offers no link and saves nothing.
TEST_F(PropertyPopoversTest, ATableLinkReachesOnlyTheCurrentCellAndItsPicture)
{
    std::shared_ptr<SKTTable> made(gridTable(2, 2, {{"gridType", "table"}}, 100, 100));
    SKTTable *table = append(made, QRectF(QPointF(0, 0), made->bounds().size()));
    // One picture sits in the cell to be linked and one in the cell below it, so a link that
    // spread down the column would show up.
    table->setImageArray({tablePicture(0, 1), tablePicture(1, 1)});
    table->drawingBounds();
    const QPointF inCell = table->cellGrid().cellRect(0, 1).center();
    select({table});
    HyperLinkViewController *editor = openLink(inCell);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->linkTypeSegmentedControl()->isHidden());
    editor->linkTextbox()->setText("shop.html");
    editor->linkOptionSegmentedControl()->setCurrentIndex(1);
    editor->saveLinkButton()->click();

    // The same cell object is read after the save, the undo and the redo, so undoing has to change
    // the cell in place and not swap in a new one.
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 1);
    EXPECT_EQ(cell->link(), QString("shop.html"));
    EXPECT_EQ(cell->linkOption(), QString("_blank"));
    EXPECT_EQ(table->grabSelectedImageAtSpot(0, 1)->link(), QString("shop.html"));
    EXPECT_EQ(table->grabSelectedImageAtSpot(1, 1)->link(), std::nullopt);
    // These are the other three cells of the 2 by 2 table; none may take the link.
    for (const auto &[row, column] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}})
        EXPECT_EQ(table->grabSelectedTableCellHelper(row, column)->link(), std::nullopt);
    expectOneUndoStep([&] {
        EXPECT_EQ(cell->link(), std::nullopt);
        EXPECT_EQ(cell->linkOption(), std::nullopt);
        // The cell and its picture were written in one undo step, so a single undo has to clear
        // both.
        EXPECT_EQ(table->grabSelectedImageAtSpot(0, 1)->link(), std::nullopt);
    });
    document.undoManager().redo();
    EXPECT_EQ(cell->link(), QString("shop.html"));
    EXPECT_EQ(table->grabSelectedImageAtSpot(0, 1)->link(), QString("shop.html"));

    // The table is still selected here. Only the touch point has moved, 50 points beyond its lower
    // right corner, and that alone withdraws the link.
    canvas.setLastTouchPoint(table->bounds().bottomRight() + QPointF(50, 50));
    EXPECT_FALSE(canvas.propertyPopovers().linkShown());
}

// Link Slide opens the popover with the current slide's link; saving
// writes that slide only, and nothing to a slideshow that left the page.
TEST_F(PropertyPopoversTest, ASlideLinkReachesTheCurrentSlideOnly)
{
    auto *show = append(std::make_shared<SKTSlideshow>(), {0, 0, 500, 250});
    for (int i = 0; i < 3; ++i)
        show->addIntoImageArray(std::make_shared<TransformView>());
    // The middle of three slides is made current so that a write to either neighbour can be
    // noticed.
    show->setCurrentImageIndex(1);
    show->currentSlide()->setLink(QString("old.html"));
    select({show});
    ASSERT_TRUE(rightClick({100, 100}).contains("linkSlide"));
    canvas.contextMenu()->itemForCommand("linkSlide")->trigger();
    HyperLinkViewController *editor = canvas.propertyPopovers().hyperLinkViewController();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->linkTextbox()->text(), QString("old.html"));
    // A slide offers no link option, so that control is hidden.
    EXPECT_TRUE(editor->linkOptionSegmentedControl()->isHidden());
    editor->linkTextbox()->setText("new.html");
    editor->saveLinkButton()->click();
    EXPECT_EQ(show->imageArray()[1]->link(), QString("new.html"));
    EXPECT_EQ(show->imageArray()[0]->link(), std::nullopt);
    EXPECT_EQ(show->imageArray()[2]->link(), std::nullopt);
    expectOneUndoStep([&] { EXPECT_EQ(show->imageArray()[1]->link(), QString("old.html")); });

    // The held slideshow, kept alive by the removal's undo step, has left
    // the page: a link saved for another selected slideshow reaches neither.
    const std::shared_ptr<SKTGraphic> kept = document.graphics().front();
    // Index 0 is the slideshow, the only graphic on the page. The raw pointer stays usable
    // afterwards because the shared pointer above still owns the object.
    ASSERT_TRUE(document.removeGraphicsAtIndexes({0}));
    auto *other = append(std::make_shared<SKTSlideshow>(), {0, 300, 500, 250});
    other->addIntoImageArray(std::make_shared<TransformView>());
    select({other});
    // This sets up the mismatch: the canvas holds the removed slideshow while another one is
    // selected.
    canvas.setSelectedSlideshow(show);
    canvas.setLastTouchPoint({10, 310});
    canvas.propertyPopovers().applyLinkPopOver();
    canvas.propertyPopovers().hyperLinkViewController()->linkTextbox()->setText("gone.html");
    // The save is called directly here, without the button.
    canvas.propertyPopovers().saveLink();
    // The slide has "old.html" again because the undo above restored it; "gone.html" must not
    // replace it.
    EXPECT_EQ(show->imageArray()[1]->link(), QString("old.html"));
    EXPECT_EQ(other->imageArray()[0]->link(), std::nullopt);
}

// The tooltip item needs one picture; saving keeps the first line.
TEST_F(PropertyPopoversTest, OnePictureTakesATooltip)
{
    SKTImage *first = picture({0, 0, 100, 100});
    SKTImage *second = picture({200, 0, 100, 100});
    select({first, second});
    // The click lands on a picture, so it is the second selected one that keeps the command out of
    // the menu.
    EXPECT_FALSE(rightClick({50, 50}).contains("applyTooltip"));
    select({first});
    // The tooltip is kept in the picture's alternative text, which the popover reads when it opens
    // and writes when it saves.
    first->setAltText(QString("old"));
    ASSERT_TRUE(rightClick({50, 50}).contains("applyTooltip"));
    canvas.contextMenu()->itemForCommand("applyTooltip")->trigger();
    TooltipViewController *editor = canvas.propertyPopovers().tooltipViewController();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(448, 47));
    EXPECT_EQ(editor->tooltipTextbox()->text(), QString("old"));
    editor->tooltipTextbox()->setText("Harbour\nat dawn");
    editor->saveButton()->click();
    // The field is cut to its first line as well, so it shows exactly what was stored.
    EXPECT_EQ(editor->tooltipTextbox()->text(), QString("Harbour"));
    EXPECT_EQ(first->altText(), QString("Harbour"));
    EXPECT_EQ(second->altText(), std::nullopt);
    expectOneUndoStep([&] { EXPECT_EQ(first->altText(), QString("old")); });
}

// Every selected element takes the typed index; the popover shows the
// first selected element's index, empty for none.
TEST_F(PropertyPopoversTest, TheSelectionTakesALayerIndex)
{
    SKTText *first = textBox();
    SKTImage *second = picture({300, 0, 100, 100});
    second->setManualLayerIndex(5);
    select({first, second});
    canvas.propertyPopovers().applyLayerIndex();
    LayerArrangementViewController *editor = canvas.propertyPopovers().layerArrangementViewController();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(189, 59));
    // The text box has no index of its own and reads as 0, which the field shows as empty text and
    // not as "0".
    EXPECT_EQ(editor->zindexTextbox()->text(), QString());
    // The field goes through the same integer reading as the table of indexes above, so trailing
    // letters are ignored and both elements get 12.
    editor->zindexTextbox()->setText("12abc");
    editor->saveButton()->click();
    EXPECT_EQ(first->manualLayerIndex(), 12);
    EXPECT_EQ(second->manualLayerIndex(), 12);
    expectOneUndoStep([&] {
        // Each element returns to its own earlier index, so the step has to remember them
        // separately.
        EXPECT_EQ(first->manualLayerIndex(), 0);
        EXPECT_EQ(second->manualLayerIndex(), 5);
    });
    // With only the picture selected, the reopened popover must show the 5 that the undo restored,
    // not the 12 typed before.
    select({second});
    canvas.propertyPopovers().applyLayerIndex();
    EXPECT_EQ(canvas.propertyPopovers().layerArrangementViewController()->zindexTextbox()->text(), QString("5"));
}

} // namespace
