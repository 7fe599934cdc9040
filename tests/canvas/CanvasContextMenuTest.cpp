/*
 * Sends right clicks to an offscreen canvas and compares the names of the items its context menu
 * then shows with what the element should offer. Tests first arrange elements, selection and
 * global switches and only then call rightClick(), because the menu is decided for the state at
 * the moment of the click. Later tests go on from the open menu to the commands behind it, by
 * triggering a menu item or calling the command directly, and check what became of the elements.
 */
#include "CanvasInteraction.h"

#include "canvas/CanvasClipboard.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/CodeEditorWindowController.h"
#include "canvas/PictureCommands.h"
#include "canvas/SnippetCommands.h"
#include "document/TextTypes.h"
#include "editions/RuntimeState.h"
#include "factories/PictureSamples.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/text/TextStorage.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <algorithm>

namespace {

// Right clicks on an offscreen canvas, and the code editor the menu opens.
class CanvasContextMenuTest : public CanvasInteraction {
protected:
    // The base fixture binds page and selection first. Its frame of 600 by 400 is then enlarged,
    // since the elements below reach x = 1100 and the click on empty ground lands at (1000, 900).
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        canvas.setFrameSize(QSizeF(1200, 1000));
        canvas.show();
    }
    void TearDown() override
    {
        // A right click leaves the menu open, so it is closed before the fixture is taken apart.
        canvas.contextMenu()->close();
        // Globals such as gResponsiveLayoutMode outlive the fixture, so state is reset here and
        // the edition settings in the base's tear-down. Both also run after a failed assertion.
        resetRuntimeState();
        CanvasInteraction::TearDown();
    }

    // Right-clicks at the page point and answers the commands the menu
    // shows there: its top items, and the items of the submenus it shows.
    QStringList rightClick(const QPointF &point)
    {
        CanvasContextMenu *menu = canvas.contextMenu();
        // Closing first lets a test click several times in a row, as the loop over the cases does,
        // without the previous menu still being open.
        menu->close();
        // The page point serves directly as a widget point, whereas mouse() multiplies by the view
        // scale. The helper is therefore right only at scale 1.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point.toPoint(), canvas.mapToGlobal(point.toPoint()));
        // sendEvent() delivers at once, so the items' visibility is settled when it returns. The
        // canvas must open the menu without blocking, or the walk below would wait for the menu to
        // close.
        QCoreApplication::sendEvent(&canvas, &event);
        QStringList shown;
        QList<QAction *> items = menu->actions();
        while (!items.isEmpty()) {
            QAction *item = items.takeFirst();
            // A hidden submenu is dropped here together with its items, which may still count as
            // visible themselves.
            if (item->isSeparator() || !item->isVisible())
                continue;
            shown << item->objectName();
            // Putting the submenu's items in front of the rest makes the walk depth first:
            // "layerOptionsShown" is followed by "bringForward", not by the next top item. The
            // expected lists depend on that order.
            if (item->menu())
                items = item->menu()->actions() + items;
        }
        return shown;
    }
    // The text is added to the page first and turned into a snippet afterwards. The page owns it;
    // the returned pointer is borrowed.
    SKTText *snippet(const QString &code, const QRectF &bounds)
    {
        SKTText *made = text(bounds);
        made->setTextType(QString(TextTypes::HTMLSnippet));
        made->contents().setString(code);
        return made;
    }
    // Spots count from 0, so picture(0, 1) sits in the first row, second column.
    static TransformViewPointer picture(int row, int column)
    {
        auto made = std::make_shared<TransformView>();
        made->setImage(samplePicture(4, 4));
        made->setRowSpot(row);
        made->setColumnSpot(column);
        return made;
    }
};

// What each kind of element offers on a right click; Undo, Redo, Paste, Add
// Table and the rulers' item are always there in the web-site designer.
TEST_F(CanvasContextMenuTest, ARightClickShowsOnlyWhatFitsTheElement)
{
    SKTImage *image = append(std::make_shared<SKTImage>(), {0, 0, 100, 100});
    // With three columns and two rows over 300 by 200, a cell is about 100 by 100. The click at
    // (350, 50) meets the picture in column 1 of row 0, and the one at (450, 150) meets column 2
    // of row 1, which holds none.
    auto *gallery = append(std::make_shared<SKTGalleryGrid>(), {200, 0, 300, 200});
    gallery->setNumOfGalleryColumns(3);
    gallery->setNumOfGalleryRows(2);
    gallery->setImageArray(TransformViewList{picture(0, 0), picture(0, 1)});
    auto *slideshow = append(std::make_shared<SKTSlideshow>(), {0, 300, 500, 250});
    slideshow->addIntoImageArray(picture(0, 0));
    SKTText *field = text({600, 0, 200, 30});
    field->setFormType(QStringLiteral("text"));
    field->setFormTag(1);
    field->setFormOptionTag(-11);
    SKTLine *line = append(std::make_shared<SKTLine>(), {600, 100, 200, 1});
    SKTText *code = snippet("<b>hi</b>", {600, 200, 200, 100});
    auto *grid = append(std::make_shared<SKTTable>(), {900, 0, 200, 100});
    grid->setGridType(QStringLiteral("table"));

    // A null graphic stands for an empty selection.
    struct Case {
        const char *what;
        SKTGraphic *graphic;
        QPointF at;
        QStringList shown;
    };
    // The arranging items every element that can be arranged offers, and
    // the rulers' item, always last.
    const QStringList arrange{"layerOptionsShown", "bringForward", "bringToFront", "sendBackward", "sendToBack"};
    const QStringList align{"alignOptionsShown", "alignLeftEdges", "alignRightEdges", "alignTopEdges",
                            "alignBottomEdges", "alignHorizontalCenters", "alignVerticalCenters",
                            "alignHorizontalSpacing", "alignVerticalSpacing", "alignWithGrid", "makeSameWidth",
                            "makeSameHeight", "makeSameSize", "makeNaturalSize"};
    const QStringList lockAndCentre{"lockObjects", "centerGroup", "centerOnCanvas", "centerWithinGroup"};
    // A line takes only the lock and centre part: its expected list has neither the position
    // settings nor the scroll lock.
    const QStringList placing = lockAndCentre + QStringList{"positionSettingActions", "scrollLockObjects"};
    const QStringList rulers{"showOrHideRulers"};
    const QStringList pictureCommands{"launchReplaceImage",     "launchCropImagePanel",   "showClickToEnlargeOptions",
                                      "setClickToEnlargeLight", "setClickToEnlargeDark",  "setClickToEnlargeClear",
                                      "disableClickToEnlarge"};
    // The expected lists are in menu order. "grabCopyStyle" comes between "delete" and "undo", so
    // a text's list is written out whole instead of being appended to this one.
    const QStringList clipboard{"cut", "copy", "paste", "duplicate", "delete", "undo", "redo", "addTable"};
    // A text's style can be copied.
    const QStringList textClipboard{"cut",  "copy", "paste",   "duplicate", "delete", "grabCopyStyle",
                                    "undo", "redo", "addTable"};
    // Any selection has a layer index.
    const QStringList layerIndex{"applyLayerIndex"};
    // Both gallery cases have the same selection and differ only in the click point, so the extra
    // picture commands of the first come from the spot that was hit.
    const Case cases[] = {
        {"a picture", image, {50, 50},
         clipboard + QStringList{"applyLinkPopOver", "applyTooltip"} + layerIndex + pictureCommands + arrange + align
             + placing + rulers},
        {"a gallery's picture", gallery, {350, 50},
         QStringList{"paste", "delete", "undo", "redo", "addGalleryImage", "configureGalleryGrid", "replaceGalleryImage",
                     "deleteGalleryImage", "configureGalleryImageCaption", "moveImageDown", "moveImageLeft", "moveImageRight", "addTable"}
             + layerIndex + arrange + align + placing + rulers},
        {"a gallery's empty spot", gallery, {450, 150},
         QStringList{"paste", "delete", "undo", "redo", "addGalleryImage", "configureGalleryGrid", "addTable"}
             + layerIndex + arrange + align + placing + rulers},
        {"a slideshow", slideshow, {100, 400},
         QStringList{"deleteSlide", "replaceSlide", "linkSlide", "automateSlideShow", "addSlideshowImage", "paste",
                     "delete", "undo", "redo", "addTable"}
             + layerIndex + placing + rulers},
        {"a form field", field, {610, 10},
         QStringList{"paste", "delete", "grabCopyStyle", "undo", "redo", "addTable"} + layerIndex + arrange + align
             + placing + QStringList{"markAsReplyTo", "makeFormMandatory"} + rulers},
        {"a line", line, {700, 100},
         clipboard + layerIndex + arrange + align + lockAndCentre
             + QStringList{"showArrowOptions", "drawStartArrow", "drawEndArrow"} + rulers},
        {"a snippet", code, {610, 210},
         textClipboard + layerIndex + arrange + align + placing
             + QStringList{"showCodeEditor", "autoAdjustSnippetSize", "savedTextOptions", "launchSavedTextWindow",
                           "addToSavedTextWindow", "pullFromSavedText"}
             + rulers},
        {"a table", grid, {950, 50},
         textClipboard
             + QStringList{"tableEditMenu", "moveTableRowLeft", "moveTableRowRight", "moveTableRowUp",
                           "moveTableRowDown", "insertTableRow", "insertTableColumn", "deleteTableRow",
                           "deleteTableColumn", "transformTable", "joinTablesVertically", "joinTablesHorizontally",
                           "configureTableGrid"}
             + layerIndex + arrange + align + placing + rulers},
        {"nothing selected", nullptr, {1000, 900}, {"paste", "undo", "redo", "addTable", "showOrHideRulers"}},
    };
    // The cases share one page and one canvas, so each sets its whole selection before it clicks,
    // and an empty list clears what the previous case selected.
    for (const Case &c : cases) {
        select(c.graphic ? QList<SKTGraphic *>{c.graphic} : QList<SKTGraphic *>{});
        // The joined names make order, duplicates and missing items all count, and a failure
        // prints two readable lines.
        EXPECT_EQ(rightClick(c.at).join(' ').toStdString(), c.shown.join(' ').toStdString()) << c.what;
    }
    // The last case's menu is still open, which shows that the lists were read from a menu on
    // screen.
    EXPECT_TRUE(canvas.contextMenu()->isVisible());
}

// In a responsive edition Paste is offered on the empty ground of a
// section, not over an element in it.
TEST_F(CanvasContextMenuTest, InTheResponsiveLayoutPasteNeedsEmptyGround)
{
    gResponsiveLayoutMode = true;
    auto *section = append(std::make_shared<SKTTable>(), {0, 0, 1000, 400});
    section->setGridType(QStringLiteral("section"));
    text({100, 100, 200, 50});
    // (500, 300) is inside the section but clear of the text, which covers x 100 to 300 and y 100
    // to 150. (150, 120) is inside both.
    EXPECT_TRUE(rightClick({500, 300}).contains("paste"));
    EXPECT_FALSE(rightClick({150, 120}).contains("paste"));
}

// The held slideshow an undo step keeps after a delete is no longer offered
// nor changed by the menu's commands.
TEST_F(CanvasContextMenuTest, ASlideshowRemovedSinceTheMenuOpenedIsLeftAlone)
{
    auto *slideshow = append(std::make_shared<SKTSlideshow>(), {0, 0, 500, 250});
    slideshow->addIntoImageArray(picture(0, 0));
    select({slideshow});
    // Opening the menu on the slideshow comes before the delete, so that the picture commands
    // already know this slideshow when it leaves the page.
    ASSERT_TRUE(rightClick({100, 100}).contains("automateSlideShow"));
    canvas.contextMenu()->close();
    canvas.clipboard().delete_();
    ASSERT_EQ(document.graphicsCount(), 0);
    // The commands are called directly because the menu no longer offers them. A flag other than 0
    // or an emptied picture list would show that one of them had still reached the deleted
    // slideshow.
    canvas.pictureCommands().automateSlideShow();
    canvas.pictureCommands().deleteSlide();
    EXPECT_EQ(slideshow->slideShowAutomaticFlag(), 0);
    EXPECT_EQ(slideshow->imageArray().size(), 1);
    EXPECT_FALSE(rightClick({100, 100}).contains("automateSlideShow"));
}

// The code editor writes the edited code into the snippet's own text,
// whose style stays, and shows the code of whichever snippet it is opened
// on; it is made once.
TEST_F(CanvasContextMenuTest, TheCodeEditorReplacesTheSnippetsCodeInPlace)
{
    SKTText *first = snippet("<p>one</p>", {0, 0, 200, 100});
    SKTText *second = snippet("<p>two</p>", {300, 0, 200, 100});
    TextStyle style = first->contents().style();
    // A size that the editor itself does not use: its view starts at 13 and is moved to 18, so
    // finding 21 after saving proves the two are independent.
    style.pointSize = 21;
    first->contents().setStyle(style);
    // The address is compared after saving, to tell an edit in place from a replaced storage with
    // equal text.
    TextStorage *storage = &first->contents();

    select({first});
    ASSERT_TRUE(rightClick({50, 50}).contains("showCodeEditor"));
    canvas.contextMenu()->itemForCommand("showCodeEditor")->trigger();
    CodeEditorWindowController *editor = canvas.snippetCommands().codeEditorWindowController();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QString("Code Editor"));
    EXPECT_EQ(editor->codeEditorTextView()->toPlainText(), QString("<p>one</p>"));
    EXPECT_EQ(editor->codeEditorTextView()->font().pointSize(), 13);
    editor->fontSizeSlider()->setValue(18);
    EXPECT_EQ(editor->codeEditorTextView()->font().pointSize(), 18);

    // The quotation marks are part of the check: they must come back as typed.
    editor->codeEditorTextView()->setPlainText("<p>\"edited\"</p>");
    editor->saveButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(&first->contents(), storage) << "the snippet keeps its text storage";
    EXPECT_EQ(first->contents().string(), QString("<p>\"edited\"</p>"));
    EXPECT_EQ(first->contents().style().pointSize, 21.0);

    select({second});
    ASSERT_TRUE(rightClick({350, 50}).contains("showCodeEditor"));
    // Called directly this time, so the menu item and the command are both shown to open the
    // editor. The same controller must come back with the second snippet's code loaded.
    canvas.snippetCommands().showCodeEditor();
    EXPECT_EQ(canvas.snippetCommands().codeEditorWindowController(), editor);
    EXPECT_EQ(editor->codeEditorTextView()->toPlainText(), QString("<p>two</p>"));

    // A snippet deleted while its code is open (an undo step keeps it)
    // takes no code.
    canvas.clipboard().delete_();
    // Saving still closes the window but drops the text. The pointer can be read after the delete
    // because the undo step keeps the snippet.
    editor->codeEditorTextView()->setPlainText("<p>lost</p>");
    editor->saveButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(second->contents().string(), QString("<p>two</p>"));
}

// Snippet formatting is offered where the edition shows it, and set and
// cleared on every selected snippet.
TEST_F(CanvasContextMenuTest, SnippetFormattingIsSetAndClearedOnTheSelectedSnippets)
{
    gShowSnippetFormattingCommands = true;
    SKTText *first = snippet("a", {0, 0, 100, 100});
    SKTText *second = snippet("b", {200, 0, 100, 100});
    // A plain text in the selection shows that the command passes over texts that are not
    // snippets.
    SKTText *plain = text({400, 0, 100, 100});
    select({first, second, plain});
    // The click lands on the first snippet while three elements are selected. The selection has to
    // survive it, or the second snippet's flag would stay unset.
    EXPECT_TRUE(rightClick({50, 50}).contains("applyHTMLSnippetFormattingOption"));
    canvas.contextMenu()->itemForCommand("applyHTMLSnippetFormattingOption")->trigger();
    EXPECT_TRUE(first->snippetFormatFlag());
    EXPECT_TRUE(second->snippetFormatFlag());
    EXPECT_FALSE(plain->snippetFormatFlag());
    // Visibility is decided at each right click, so a new click is needed to see apply give way to
    // remove.
    const QStringList shown = rightClick({50, 50});
    EXPECT_FALSE(shown.contains("applyHTMLSnippetFormattingOption"));
    EXPECT_TRUE(shown.contains("removeHTMLSnippetFormattingOption"));
    canvas.snippetCommands().removeHTMLSnippetFormattingOption();
    EXPECT_FALSE(first->snippetFormatFlag());
    EXPECT_FALSE(second->snippetFormatFlag());
}

} // namespace
