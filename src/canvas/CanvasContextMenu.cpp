#include "CanvasContextMenu.h"

#include "SKTGraphicView.h"

#include <QHash>

#include <algorithm>

namespace {

using Command = void (SKTGraphicView::*)();

// One line of the menu: a command, a submenu's parent (no command) or a
// separator (no action). Items of a submenu name their parent's action.
struct Entry {
    const char *action;
    const char *title;
    Command command;
    const char *parent = nullptr;
};

constexpr const char *Separator = nullptr;

// The menu top to bottom. Commands still to come join here with their
// rows; the parents' submenus hold what has come so far.
const QList<Entry> &entries()
{
    static const QList<Entry> list{
        {"deleteSlide", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Slide"), &SKTGraphicView::deleteSlide},
        {"replaceSlide", QT_TRANSLATE_NOOP("CanvasContextMenu", "Replace Slide..."), &SKTGraphicView::replaceSlide},
        {"linkSlide", QT_TRANSLATE_NOOP("CanvasContextMenu", "Link Slide..."), &SKTGraphicView::linkSlide},
        {"automateSlideShow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Set Auto Scrolling"),
         &SKTGraphicView::automateSlideShow},
        {"addSlideshowImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Slides..."),
         &SKTGraphicView::addSlideshowImage},
        {Separator, nullptr, nullptr},
        {"cut", QT_TRANSLATE_NOOP("CanvasContextMenu", "Cut"), &SKTGraphicView::cut},
        {"copy", QT_TRANSLATE_NOOP("CanvasContextMenu", "Copy"), &SKTGraphicView::copy},
        {"paste", QT_TRANSLATE_NOOP("CanvasContextMenu", "Paste"), &SKTGraphicView::paste},
        {"duplicate", QT_TRANSLATE_NOOP("CanvasContextMenu", "Duplicate"), &SKTGraphicView::duplicate},
        {"delete", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete"), &SKTGraphicView::delete_},
        {"grabCopyStyle", QT_TRANSLATE_NOOP("CanvasContextMenu", "Copy Style"), &SKTGraphicView::grabCopyStyle},
        {"applyPasteStyle", QT_TRANSLATE_NOOP("CanvasContextMenu", "Paste Style"), &SKTGraphicView::applyPasteStyle},
        {Separator, nullptr, nullptr},
        {"undo", QT_TRANSLATE_NOOP("CanvasContextMenu", "Undo"), &SKTGraphicView::undo},
        {"redo", QT_TRANSLATE_NOOP("CanvasContextMenu", "Redo"), &SKTGraphicView::redo},
        {Separator, nullptr, nullptr},
        {"addGalleryImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Images to Gallery..."),
         &SKTGraphicView::addGalleryImage},
        {"configureGalleryGrid", QT_TRANSLATE_NOOP("CanvasContextMenu", "Configure Gallery Grid..."),
         &SKTGraphicView::configureGalleryGrid},
        {"replaceGalleryImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Replace Image..."),
         &SKTGraphicView::replaceGalleryImage},
        {"deleteGalleryImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Image"),
         &SKTGraphicView::deleteGalleryImage},
        {"configureGalleryImageCaption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Caption and Link..."),
         &SKTGraphicView::configureGalleryImageCaption},
        {"moveImageUp", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Up"), &SKTGraphicView::moveImageUp},
        {"moveImageDown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Down"), &SKTGraphicView::moveImageDown},
        {"moveImageLeft", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Left"), &SKTGraphicView::moveImageLeft},
        {"moveImageRight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Image Right"),
         &SKTGraphicView::moveImageRight},
        {"addGalleryImageToTable", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Images..."),
         &SKTGraphicView::addGalleryImageToTable},
        {"deleteTableImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Image"), &SKTGraphicView::deleteTableImage},
        {"refreshTableOfContents", QT_TRANSLATE_NOOP("CanvasContextMenu", "Refresh Table of Contents"),
         &SKTGraphicView::refreshTableOfContents},
        {"addTable", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Table"), &SKTGraphicView::addTable},
        {"multiplyNewShapes", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Branch..."),
         &SKTGraphicView::multiplyNewShapes},
        {"createZoomBubble", QT_TRANSLATE_NOOP("CanvasContextMenu", "Create Zoom Bubble"),
         &SKTGraphicView::createZoomBubble},
        {"tableEditMenu", QT_TRANSLATE_NOOP("CanvasContextMenu", "Table"), nullptr},
        {"moveTableRowLeft", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Column Left"),
         &SKTGraphicView::moveTableRowLeft, "tableEditMenu"},
        {"moveTableRowRight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Column Right"),
         &SKTGraphicView::moveTableRowRight, "tableEditMenu"},
        {"moveTableRowUp", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Row Up"),
         &SKTGraphicView::moveTableRowUp, "tableEditMenu"},
        {"moveTableRowDown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Move Row Down"),
         &SKTGraphicView::moveTableRowDown, "tableEditMenu"},
        {"insertTableRow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Insert Row"),
         &SKTGraphicView::insertTableRow, "tableEditMenu"},
        {"insertTableColumn", QT_TRANSLATE_NOOP("CanvasContextMenu", "Insert Column"),
         &SKTGraphicView::insertTableColumn, "tableEditMenu"},
        {"deleteTableRow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Row"),
         &SKTGraphicView::deleteTableRow, "tableEditMenu"},
        {"deleteTableColumn", QT_TRANSLATE_NOOP("CanvasContextMenu", "Delete Column"),
         &SKTGraphicView::deleteTableColumn, "tableEditMenu"},
        {"transformTable", QT_TRANSLATE_NOOP("CanvasContextMenu", "Transpose"),
         &SKTGraphicView::transformTable, "tableEditMenu"},
        {"joinTablesVertically", QT_TRANSLATE_NOOP("CanvasContextMenu", "Join Vertically"),
         &SKTGraphicView::joinTablesVertically, "tableEditMenu"},
        {"joinTablesHorizontally", QT_TRANSLATE_NOOP("CanvasContextMenu", "Join Horizontally"),
         &SKTGraphicView::joinTablesHorizontally, "tableEditMenu"},
        {"configureTableGrid", QT_TRANSLATE_NOOP("CanvasContextMenu", "Configure Table Grid..."),
         &SKTGraphicView::configureTableGrid, "tableEditMenu"},
        {"applyLinkPopOver", QT_TRANSLATE_NOOP("CanvasContextMenu", "Link..."), &SKTGraphicView::applyLinkPopOver},
        {"applyTooltip", QT_TRANSLATE_NOOP("CanvasContextMenu", "Tooltip..."), &SKTGraphicView::applyTooltip},
        {"applyLayerIndex", QT_TRANSLATE_NOOP("CanvasContextMenu", "Layer Index..."), &SKTGraphicView::applyLayerIndex},
        {"removeManualLayerIndex", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Layer Index"),
         &SKTGraphicView::removeManualLayerIndex},
        {Separator, nullptr, nullptr},
        {"launchReplaceImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Replace Image..."),
         &SKTGraphicView::launchReplaceImage},
        {"launchCropImagePanel", QT_TRANSLATE_NOOP("CanvasContextMenu", "Crop Image..."),
         &SKTGraphicView::launchCropImagePanel},
        {"showClickToEnlargeOptions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Click to Enlarge"), nullptr},
        {"setClickToEnlargeLight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Light Backdrop"),
         &SKTGraphicView::setClickToEnlargeLight, "showClickToEnlargeOptions"},
        {"setClickToEnlargeDark", QT_TRANSLATE_NOOP("CanvasContextMenu", "Dark Backdrop"),
         &SKTGraphicView::setClickToEnlargeDark, "showClickToEnlargeOptions"},
        {"setClickToEnlargeClear", QT_TRANSLATE_NOOP("CanvasContextMenu", "Clear Backdrop"),
         &SKTGraphicView::setClickToEnlargeClear, "showClickToEnlargeOptions"},
        {"disableClickToEnlarge", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Click to Enlarge"),
         &SKTGraphicView::disableClickToEnlarge, "showClickToEnlargeOptions"},
        {"removeTableBackgroundImage", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Background Image"),
         &SKTGraphicView::removeTableBackgroundImage},
        {Separator, nullptr, nullptr},
        {"layerOptionsShown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Arrange"), nullptr},
        {"bringForward", QT_TRANSLATE_NOOP("CanvasContextMenu", "Bring Forward"), &SKTGraphicView::bringForward,
         "layerOptionsShown"},
        {"bringToFront", QT_TRANSLATE_NOOP("CanvasContextMenu", "Bring to Front"), &SKTGraphicView::bringToFront,
         "layerOptionsShown"},
        {"sendBackward", QT_TRANSLATE_NOOP("CanvasContextMenu", "Send Backward"), &SKTGraphicView::sendBackward,
         "layerOptionsShown"},
        {"sendToBack", QT_TRANSLATE_NOOP("CanvasContextMenu", "Send to Back"), &SKTGraphicView::sendToBack,
         "layerOptionsShown"},
        {"alignOptionsShown", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align"), nullptr},
        {"alignLeftEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Left Edges"), &SKTGraphicView::alignLeftEdges,
         "alignOptionsShown"},
        {"alignRightEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Right Edges"), &SKTGraphicView::alignRightEdges,
         "alignOptionsShown"},
        {"alignTopEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Top Edges"), &SKTGraphicView::alignTopEdges,
         "alignOptionsShown"},
        {"alignBottomEdges", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Bottom Edges"), &SKTGraphicView::alignBottomEdges,
         "alignOptionsShown"},
        {"alignHorizontalCenters", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Horizontal Centers"), &SKTGraphicView::alignHorizontalCenters,
         "alignOptionsShown"},
        {"alignVerticalCenters", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align Vertical Centers"), &SKTGraphicView::alignVerticalCenters,
         "alignOptionsShown"},
        {"alignHorizontalSpacing", QT_TRANSLATE_NOOP("CanvasContextMenu", "Space Evenly Across"), &SKTGraphicView::alignHorizontalSpacing,
         "alignOptionsShown"},
        {"alignVerticalSpacing", QT_TRANSLATE_NOOP("CanvasContextMenu", "Space Evenly Down"), &SKTGraphicView::alignVerticalSpacing,
         "alignOptionsShown"},
        {"alignWithGrid", QT_TRANSLATE_NOOP("CanvasContextMenu", "Align with Grid"), &SKTGraphicView::alignWithGrid,
         "alignOptionsShown"},
        {"makeSameWidth", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Same Width"), &SKTGraphicView::makeSameWidth,
         "alignOptionsShown"},
        {"makeSameHeight", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Same Height"), &SKTGraphicView::makeSameHeight,
         "alignOptionsShown"},
        {"makeSameSize", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Same Size"), &SKTGraphicView::makeSameSize,
         "alignOptionsShown"},
        {"makeNaturalSize", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Natural Size"), &SKTGraphicView::makeNaturalSize,
         "alignOptionsShown"},
        {"groupObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Group"), &SKTGraphicView::groupObjects},
        {"unGroupObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Ungroup"), &SKTGraphicView::unGroupObjects},
        {"lockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Lock"), &SKTGraphicView::lockObjects},
        {"unLockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Unlock"), &SKTGraphicView::unLockObjects},
        {"centerGroup", QT_TRANSLATE_NOOP("CanvasContextMenu", "Center on Page"), &SKTGraphicView::centerGroup},
        {"centerOnCanvas", QT_TRANSLATE_NOOP("CanvasContextMenu", "Center on Canvas"), &SKTGraphicView::centerOnCanvas},
        {"centerWithinGroup", QT_TRANSLATE_NOOP("CanvasContextMenu", "Center within Group"), &SKTGraphicView::centerWithinGroup},
        {"positionSettingActions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Position"), nullptr},
        {"scrollLockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Fixed While Scrolling"),
         &SKTGraphicView::scrollLockObjects, "positionSettingActions"},
        {"unScrollLockObjects", QT_TRANSLATE_NOOP("CanvasContextMenu", "Scroll with Page"),
         &SKTGraphicView::unScrollLockObjects, "positionSettingActions"},
        {"matchScreenWidth", QT_TRANSLATE_NOOP("CanvasContextMenu", "Match Screen Width"),
         &SKTGraphicView::matchScreenWidth},
        {"unMatchScreenWidth", QT_TRANSLATE_NOOP("CanvasContextMenu", "Unmatch Screen Width"),
         &SKTGraphicView::unMatchScreenWidth},
        {"markAsReplyTo", QT_TRANSLATE_NOOP("CanvasContextMenu", "Mark as Reply-To Address"),
         &SKTGraphicView::markAsReplyTo},
        {"makeFormMandatory", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Mandatory"),
         &SKTGraphicView::makeFormMandatory},
        {"makeFormOptional", QT_TRANSLATE_NOOP("CanvasContextMenu", "Make Optional"),
         &SKTGraphicView::makeFormOptional},
        {"addNewMultipleChoiceOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Multiple Choice Option"),
         &SKTGraphicView::addNewMultipleChoiceOption},
        {"addNewCheckboxChoiceOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Add Checkbox Option"),
         &SKTGraphicView::addNewCheckboxChoiceOption},
        {"showArrowOptions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Arrows"), nullptr},
        {"drawStartArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Draw Start Arrow"), &SKTGraphicView::drawStartArrow,
         "showArrowOptions"},
        {"hideStartArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Hide Start Arrow"), &SKTGraphicView::hideStartArrow,
         "showArrowOptions"},
        {"drawEndArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Draw End Arrow"), &SKTGraphicView::drawEndArrow,
         "showArrowOptions"},
        {"hideEndArrow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Hide End Arrow"), &SKTGraphicView::hideEndArrow,
         "showArrowOptions"},
        {Separator, nullptr, nullptr},
        {"showCodeEditor", QT_TRANSLATE_NOOP("CanvasContextMenu", "Edit Code..."), &SKTGraphicView::showCodeEditor},
        {"applyHTMLSnippetFormattingOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Apply Snippet Formatting"),
         &SKTGraphicView::applyHTMLSnippetFormattingOption},
        {"removeHTMLSnippetFormattingOption", QT_TRANSLATE_NOOP("CanvasContextMenu", "Remove Snippet Formatting"),
         &SKTGraphicView::removeHTMLSnippetFormattingOption},
        {"autoAdjustSnippetSize", QT_TRANSLATE_NOOP("CanvasContextMenu", "Fit Code to Size"),
         &SKTGraphicView::autoAdjustSnippetSize},
        {"savedTextOptions", QT_TRANSLATE_NOOP("CanvasContextMenu", "Saved Texts"), nullptr},
        {"launchSavedTextWindow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Show Saved Texts..."),
         &SKTGraphicView::launchSavedTextWindow, "savedTextOptions"},
        {"addToSavedTextWindow", QT_TRANSLATE_NOOP("CanvasContextMenu", "Save This Text"),
         &SKTGraphicView::addToSavedTextWindow, "savedTextOptions"},
        {"pullFromSavedText", QT_TRANSLATE_NOOP("CanvasContextMenu", "Insert Saved Text"),
         &SKTGraphicView::pullFromSavedText, "savedTextOptions"},
        {Separator, nullptr, nullptr},
        {"showOrHideRulers", QT_TRANSLATE_NOOP("CanvasContextMenu", "Show Ruler"), &SKTGraphicView::showOrHideRulers},
    };
    return list;
}

} // namespace

CanvasContextMenu::CanvasContextMenu(SKTGraphicView &canvas) : QMenu(&canvas), canvas_(canvas)
{
    QHash<QString, QMenu *> parents;
    for (const Entry &entry : entries()) {
        if (!entry.action) {
            separators_.append(addSeparator());
            continue;
        }
        const QString action = QString::fromLatin1(entry.action);
        const QString title = tr(entry.title);
        QMenu *menu = entry.parent ? parents.value(QString::fromLatin1(entry.parent)) : this;
        QAction *item = nullptr;
        if (!entry.command) {
            QMenu *submenu = menu->addMenu(title);
            parents.insert(action, submenu);
            submenus_.append(submenu);
            item = submenu->menuAction();
        } else {
            item = menu->addAction(title);
            connect(item, &QAction::triggered, &canvas_, [this, command = entry.command] { (canvas_.*command)(); });
        }
        item->setObjectName(action);
        items_.append(item);
    }
}

bool CanvasContextMenu::validateMenuItems()
{
    canvas_.validateMenuItems(items_);
    // A parent whose submenu offers nothing is no command either.
    for (QMenu *submenu : std::as_const(submenus_)) {
        const QList<QAction *> offered = submenu->actions();
        if (std::none_of(offered.begin(), offered.end(), [](const QAction *item) { return item->isVisible(); }))
            submenu->menuAction()->setVisible(false);
    }
    const QList<QAction *> topLevel = actions();
    return std::any_of(topLevel.begin(), topLevel.end(),
                       [](const QAction *item) { return item->isVisible() && !item->isSeparator(); });
}

QAction *CanvasContextMenu::itemForCommand(const QString &command) const
{
    for (QAction *item : items_)
        if (item->objectName() == command)
            return item;
    return nullptr;
}
