/*
 * Builds the canvas's context menu from one static table and decides what it shows each time it is
 * validated. The constructor walks the rows in order, makes an action, submenu or separator of
 * each, and connects the commands so that a click is sent to the canvas by name. Validation then
 * lets the canvas's menu table set the items, hides submenus left with nothing to offer and tells
 * whether the menu is worth opening. Rows and actions are tied together by the action name, which
 * serves as object name, as submenu key and as the source of the command name.
 */
#include "CanvasContextMenu.h"

#include "CanvasMenuValidator.h"
#include "SKTGraphicView.h"

#include "platform/ActionInvocation.h"

#include <QHash>

#include <algorithm>

namespace {

// One line of the menu: a command, a submenu's parent (no command) or a
// separator (no action). Items of a submenu name their parent's action.
struct Entry {
    // Null makes the row a separator. Otherwise the name must be unique in the table: it becomes
    // the item's object name, and a lookup by name stops at the first match.
    const char *action;
    // The source text, not yet translated. It need not be unique: "Delete Image" stands on both
    // deleteGalleryImage and deleteTableImage, which only their actions tell apart.
    const char *title;
    // Null puts the item in the menu itself. A name given here must belong to an earlier row that
    // opens a submenu.
    const char *parent = nullptr;
    // When set, the row gets a submenu and sends no command when chosen.
    bool opensSubmenu = false;
};

// A null action under a readable name; the constructor tests for the null pointer, not for this
// name.
constexpr const char *Separator = nullptr;
// The flag is the last field of a row, so a top-level submenu has to write out its null parent
// before it.
constexpr bool OpensSubmenu = true;

// The command an item's action names: "delete" is a word of the language,
// so its command is named delete_.
QString commandOf(const QString &action)
{
    // So "delete" is sent as "delete_" while "cut" stays "cut". The change touches only the
    // command that is sent: the item's object name remains "delete".
    return action == QLatin1String("delete") ? QStringLiteral("delete_") : action;
}

// The menu top to bottom. Commands still to come join here with their
// rows; the parents' submenus hold what has come so far.
const QList<Entry> &entries()
{
    // Row order is menu order, and a submenu's row has to come before the rows that name it as
    // parent, because the constructor reads the list once from top to bottom. QT_TRANSLATE_NOOP
    // only marks a title for the translation tools and leaves the text as it is; its context has
    // to be the class name, under which tr() looks the title up later.
    static const QList<Entry> list{
        {"deleteSlide", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Slide")},
        {"replaceSlide", QT_TRANSLATE_NOOP("CanvasContextMenu", "Replace Slide...")},
        {"linkSlide", QT_TRANSLATE_NOOP("CanvasContextMenu", "Link Slide...")},
        {"automateSlideShow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Set Auto Scrolling")},
        {"addSlideshowImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Slides...")},
        {Separator, nullptr, nullptr},
        {"cut", QT_TRANSLATE_NOOP("CanvasContextMenu", "Cut")},
        {"copy", QT_TRANSLATE_NOOP("CanvasContextMenu", "Copy")},
        {"paste", QT_TRANSLATE_NOOP("CanvasContextMenu", "Paste")},
        {"duplicate", QT_TRANSLATE_NOOP("CanvasContextMenu", "Duplicate")},
        {"delete", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete")},
        {"grabCopyStyle", QT_TRANSLATE_NOOP("CanvasContextMenu", "Copy Style")},
        {"applyPasteStyle", QT_TRANSLATE_NOOP("CanvasContextMenu", "Paste Style")},
        {Separator, nullptr, nullptr},
        {"undo", QT_TRANSLATE_NOOP("CanvasContextMenu", "Undo")},
        {"redo", QT_TRANSLATE_NOOP("CanvasContextMenu", "Redo")},
        {Separator, nullptr, nullptr},
        {"addGalleryImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Images to Gallery...")},
        {"configureGalleryGrid", QT_TRANSLATE_NOOP("CanvasContextMenu", "Configure Gallery Grid...")},
        {"replaceGalleryImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Replace Image...")},
        {"deleteGalleryImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Image")},
        {"configureGalleryImageCaption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Caption and Link...")},
        {"moveImageUp", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Up")},
        {"moveImageDown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Down")},
        {"moveImageLeft", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Left")},
        {"moveImageRight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Right")},
        {"addGalleryImageToTable", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Images...")},
        {"deleteTableImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Image")},
        {"refreshTableOfContents", QT_TRANSLATE_NOOP("CanvasContextMenu", "Refresh Table of Contents")},
        {"addTable", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Table")},
        {"multiplyNewShapes", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Branch...")},
        {"createZoomBubble", QT_TRANSLATE_NOOP("CanvasContextMenu", "Create Zoom Bubble")},
        {"tableEditMenu", QT_TRANSLATE_NOOP("CanvasContextMenu", "Table"), nullptr, OpensSubmenu},
        {"moveTableRowLeft", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Column Left"), "tableEditMenu"},
        {"moveTableRowRight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Column Right"), "tableEditMenu"},
        {"moveTableRowUp", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Row Up"), "tableEditMenu"},
        {"moveTableRowDown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Row Down"), "tableEditMenu"},
        {"insertTableRow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Insert Row"), "tableEditMenu"},
        {"insertTableColumn", QT_TRANSLATE_NOOP("CanvasContextMenu", "Insert Column"), "tableEditMenu"},
        {"deleteTableRow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Row"), "tableEditMenu"},
        {"deleteTableColumn", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Column"), "tableEditMenu"},
        {"transformTable", QT_TRANSLATE_NOOP("CanvasContextMenu", "Transpose"), "tableEditMenu"},
        {"joinTablesVertically", QT_TRANSLATE_NOOP("CanvasContextMenu", "Join Vertically"), "tableEditMenu"},
        {"joinTablesHorizontally", QT_TRANSLATE_NOOP("CanvasContextMenu", "Join Horizontally"), "tableEditMenu"},
        {"configureTableGrid", QT_TRANSLATE_NOOP("CanvasContextMenu", "Configure Table Grid..."), "tableEditMenu"},
        {"applyLinkPopOver", QT_TRANSLATE_NOOP("CanvasContextMenu", "Link...")},
        {"applyTooltip", QT_TRANSLATE_NOOP("CanvasContextMenu", "Tooltip...")},
        {"applyLayerIndex", QT_TRANSLATE_NOOP("CanvasContextMenu", "Layer Index...")},
        {"removeManualLayerIndex", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Layer Index")},
        {Separator, nullptr, nullptr},
        {"launchReplaceImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Replace Image...")},
        {"launchCropImagePanel", QT_TRANSLATE_NOOP("CanvasContextMenu", "Crop Image...")},
        {"showClickToEnlargeOptions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Click to Enlarge"),
         nullptr, OpensSubmenu},
        {"setClickToEnlargeLight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Light Backdrop"),
         "showClickToEnlargeOptions"},
        {"setClickToEnlargeDark", QT_TRANSLATE_NOOP("CanvasContextMenu", "Dark Backdrop"), "showClickToEnlargeOptions"},
        {"setClickToEnlargeClear", QT_TRANSLATE_NOOP("CanvasContextMenu", "Clear Backdrop"),
         "showClickToEnlargeOptions"},
        {"disableClickToEnlarge", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Click to Enlarge"),
         "showClickToEnlargeOptions"},
        {"removeTableBackgroundImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Background Image")},
        {Separator, nullptr, nullptr},
        {"layerOptionsShown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Arrange"), nullptr, OpensSubmenu},
        {"bringForward", QT_TRANSLATE_NOOP("CanvasContextMenu", "Bring Forward"), "layerOptionsShown"},
        {"bringToFront", QT_TRANSLATE_NOOP("CanvasContextMenu", "Bring to Front"), "layerOptionsShown"},
        {"sendBackward", QT_TRANSLATE_NOOP("CanvasContextMenu", "Send Backward"), "layerOptionsShown"},
        {"sendToBack", QT_TRANSLATE_NOOP("CanvasContextMenu", "Send to Back"), "layerOptionsShown"},
        {"alignOptionsShown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align"), nullptr, OpensSubmenu},
        {"alignLeftEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Left Edges"), "alignOptionsShown"},
        {"alignRightEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Right Edges"), "alignOptionsShown"},
        {"alignTopEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Top Edges"), "alignOptionsShown"},
        {"alignBottomEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Bottom Edges"), "alignOptionsShown"},
        {"alignHorizontalCenters", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Horizontal Centers"),
         "alignOptionsShown"},
        {"alignVerticalCenters", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Vertical Centers"), "alignOptionsShown"},
        {"alignHorizontalSpacing", QT_TRANSLATE_NOOP("CanvasContextMenu", "Space Evenly Across"), "alignOptionsShown"},
        {"alignVerticalSpacing", QT_TRANSLATE_NOOP("CanvasContextMenu", "Space Evenly Down"), "alignOptionsShown"},
        {"alignWithGrid", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align with Grid"), "alignOptionsShown"},
        {"makeSameWidth", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Same Width"), "alignOptionsShown"},
        {"makeSameHeight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Same Height"), "alignOptionsShown"},
        {"makeSameSize", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Same Size"), "alignOptionsShown"},
        {"makeNaturalSize", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Natural Size"), "alignOptionsShown"},
        {"groupObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Group")},
        {"unGroupObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Ungroup")},
        {"lockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Lock")},
        {"unLockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Unlock")},
        {"centerGroup", QT_TRANSLATE_NOOP("CanvasContextMenu", "Center on Page")},
        {"centerOnCanvas", QT_TRANSLATE_NOOP("CanvasContextMenu", "Center on Canvas")},
        {"centerWithinGroup", QT_TRANSLATE_NOOP("CanvasContextMenu", "Center within Group")},
        {"positionSettingActions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Position"), nullptr, OpensSubmenu},
        {"scrollLockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Fixed While Scrolling"),
         "positionSettingActions"},
        {"unScrollLockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Scroll with Page"), "positionSettingActions"},
        {"matchScreenWidth", QT_TRANSLATE_NOOP("CanvasContextMenu", "Match Screen Width")},
        {"unMatchScreenWidth", QT_TRANSLATE_NOOP("CanvasContextMenu", "Unmatch Screen Width")},
        {"markAsReplyTo", QT_TRANSLATE_NOOP("CanvasContextMenu", "Mark as Reply-To Address")},
        {"makeFormMandatory", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Mandatory")},
        {"makeFormOptional", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Optional")},
        {"addNewMultipleChoiceOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Multiple Choice Option")},
        {"addNewCheckboxChoiceOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Checkbox Option")},
        {"showArrowOptions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Arrows"), nullptr, OpensSubmenu},
        {"drawStartArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Draw Start Arrow"), "showArrowOptions"},
        {"hideStartArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Hide Start Arrow"), "showArrowOptions"},
        {"drawEndArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Draw End Arrow"), "showArrowOptions"},
        {"hideEndArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Hide End Arrow"), "showArrowOptions"},
        {Separator, nullptr, nullptr},
        {"showCodeEditor", QT_TRANSLATE_NOOP("CanvasContextMenu", "Edit Code...")},
        {"applyHTMLSnippetFormattingOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Apply Snippet Formatting")},
        {"removeHTMLSnippetFormattingOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Snippet Formatting")},
        {"autoAdjustSnippetSize", QT_TRANSLATE_NOOP("CanvasContextMenu", "Fit Code to Size")},
        {"savedTextOptions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Saved Texts"), nullptr, OpensSubmenu},
        {"launchSavedTextWindow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Show Saved Texts..."), "savedTextOptions"},
        {"addToSavedTextWindow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Save This Text"), "savedTextOptions"},
        {"pullFromSavedText", QT_TRANSLATE_NOOP("CanvasContextMenu", "Insert Saved Text"), "savedTextOptions"},
        {Separator, nullptr, nullptr},
        {"showOrHideRulers", QT_TRANSLATE_NOOP("CanvasContextMenu", "Show Ruler")},
    };
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid for callers.
    return list;
}

} // namespace

// The canvas is also the menu's Qt parent and so deletes the menu along with itself. The items are
// made once, here; afterwards only their state changes, through validateMenuItems().
CanvasContextMenu::CanvasContextMenu(SKTGraphicView &canvas) : QMenu(&canvas), canvas_(canvas)
{
    // Submenus made so far, by the action of their row; needed only while the table is being read.
    QHash<QString, QMenu *> parents;
    for (const Entry &entry : entries()) {
        if (!entry.action) {
            // Separators are kept out of items_, so they are neither validated nor found by
            // itemForCommand().
            separators_.append(addSeparator());
            continue;
        }
        const QString action = QString::fromLatin1(entry.action);
        // Translated as the menu is built, so the title is in the language installed at that
        // moment.
        const QString title = tr(entry.title);
        // "insertTableRow", for example, names "tableEditMenu" and lands in the submenu stored
        // under that key. A parent not yet read would give a null menu here, which the calls below
        // would dereference.
        QMenu *menu = entry.parent ? parents.value(QString::fromLatin1(entry.parent)) : this;
        QAction *item = nullptr;
        if (entry.opensSubmenu) {
            QMenu *submenu = menu->addMenu(title);
            parents.insert(action, submenu);
            submenus_.append(submenu);
            // The action that stands for the submenu in its parent menu. Taking it as the item
            // gives it a name and a place in items_ like a command's, so it is validated and can
            // be looked up too.
            item = submenu->menuAction();
        } else {
            item = menu->addAction(title);
            // The canvas answers, itself or through one of its command families.
            connect(item, &QAction::triggered, &canvas_, [this, item, command = commandOf(action)] {
                // The command name was copied into the lambda when the item was made, so it does
                // not depend on the table or on the item's object name at the time of the click.
                // The item goes along as the sender of the command.
                ActionInvocation::sendAction(&canvas_, command, item);
            });
        }
        // Set to the action as the table spells it, before commandOf() changes anything;
        // itemForCommand() compares with this name.
        item->setObjectName(action);
        items_.append(item);
    }
}

// To be called before the menu is shown, as the state of the items follows the canvas at the time
// of the call. The result is false when no item is left visible, so that the caller can do without
// an empty menu.
bool CanvasContextMenu::validateMenuItems()
{
    // This has to come first: the checks below read the visibility it sets, for commands and
    // submenu parents alike.
    CanvasMenuValidator(canvas_).validateMenuItems(items_);
    // A parent whose submenu offers nothing is no command either.
    for (QMenu *submenu : std::as_const(submenus_)) {
        // Only the submenu's own items. No submenu in the table lies inside another, so the order
        // in which submenus are checked does not matter.
        const QList<QAction *> offered = submenu->actions();
        // Also true for a submenu without any items. The step only hides: if the four items under
        // "Click to Enlarge" are all invisible, their parent goes too, but with one of them
        // visible the parent keeps whatever the validation gave it.
        if (std::none_of(offered.begin(), offered.end(), [](const QAction *item) { return item->isVisible(); }))
            submenu->menuAction()->setVisible(false);
    }
    // Looking at the top level is enough, since a submenu with nothing to offer has just had its
    // parent hidden. Separators are left out of the count, or a menu of nothing but lines would
    // pass as having content; a visible item counts even when it is disabled.
    const QList<QAction *> topLevel = actions();
    return std::any_of(topLevel.begin(), topLevel.end(),
                       [](const QAction *item) { return item->isVisible() && !item->isSeparator(); });
}

// Takes the action name from the table, submenu parents included: "delete" finds its item,
// "delete_" finds none.
QAction *CanvasContextMenu::itemForCommand(const QString &command) const
{
    for (QAction *item : items_)
        if (item->objectName() == command)
            return item;
    // No item has that name, so callers have to be ready for null.
    return nullptr;
}
