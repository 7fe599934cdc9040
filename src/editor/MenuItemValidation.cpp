#include "MenuItemValidation.h"

#include "EditionToolbars.h"

#include "editions/EditionSettings.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Commands that need the site to have a page; hidden at the first
// validation without one.
const QSet<QString> &siteCommands()
{
    static const QSet<QString> actions{
        "showAddNewPageWindow",    "showAddNewFormWindow",         "showAddNewFromTemplateWindow",
        "showAddBaseTemplateWindow", "showAddNewPatientWindow",    "showAddNewHumanPatientWindow",
        "refreshWebsite",          "exportAllFileTo",              "showWebsitePreferences",
        "publishWebsiteWithImages", "publishWebsiteNoImages",
    };
    return actions;
}

// Commands that start a publishing job; one job runs at a time.
const QSet<QString> &publishCommands()
{
    static const QSet<QString> actions{"publishSinglePageWithImages", "publishSinglePageNoImages",
                                       "publishWebsiteWithImages", "publishWebsiteNoImages",
                                       "selectDocumentsToUpload"};
    return actions;
}

// Enabled exactly when the condition holds, hidden exactly when it does not.
MenuItemValidation::Item shownWhen(MenuItemValidation::Item item, bool condition)
{
    item.enabled = condition;
    item.hidden = !condition;
    return item;
}

} // namespace

MenuItemValidation::Window MenuItemValidation::Window::withEditionSwitches()
{
    Window window;
    window.profilePopover = gProfilePopover;
    window.hideDuplicatePageCommand = gHideDuplicatePageCommand;
    window.hideDeletePageCommand = gHideDeletePageCommand;
    window.logoAsPageIcon = gLogoAsPageIcon;
    // The toolbar's row may leave the page link out too.
    window.hidePageLinkCommand = gHidePageLinkCommand
                                 || EditionToolbars::hiddenGroupsFor(gAppDisplayName).testFlag(EditionToolbars::PageLink);
    window.showInsertPageCommand = gShowInsertPageCommand;
    window.viewerEdition = gAppDisplayName == QLatin1String(ViewerEditionName);
    return window;
}

MenuItemValidation::Item MenuItemValidation::validateMenuItem(const QString &action, const Item &item,
                                                              const Window &window)
{
    Item result = item;
    result.enabled = true;
    if (action == QLatin1String("newDocumentWindow")) {
        result.title = QCoreApplication::translate(MenuItemsTable, NewWindowTitleFormat)
                           .replace(QLatin1String("%@"), window.documentDisplayName);
    } else if (action == QLatin1String("toggleGridConstraining")) {
        result.enabled = window.gridUsable;
        result.checked = window.gridConstraining;
    } else if (action == QLatin1String("toggleGridShowing")) {
        result.enabled = window.gridUsable;
        result.checked = window.gridAlwaysShown;
    } else if (action == QLatin1String("adjustMaskFilter")) {
        result.checked = window.selectionMasked;
    } else if (action == QLatin1String("configureSectionWindowController")) {
        result.enabled = window.oneSectionSelected;
    } else if (action == QLatin1String("showProfilePopOver")) {
        result.enabled = window.profilePopover;
    } else if (siteCommands().contains(action)) {
        result.enabled = window.siteHasPages;
        result.hidden = item.hidden || !window.siteHasPages;
    } else if (action == QLatin1String("duplicatePage") || action == QLatin1String("deletePage")) {
        result.enabled = window.pageTileClicked;
        result.hidden = action == QLatin1String("duplicatePage") ? window.hideDuplicatePageCommand
                                                                 : window.hideDeletePageCommand;
    } else if (action == QLatin1String("addFormObjects") || action == QLatin1String("showFormPreferences")) {
        return shownWhen(item, window.showsAddFormObjects);
    } else if (action == QLatin1String("totalRefreshWebsite")) {
        return shownWhen(item, !window.logoAsPageIcon);
    } else if (action == QLatin1String("grabPageLink")) {
        return shownWhen(item, !window.hidePageLinkCommand);
    } else if (action == QLatin1String("insertBlankPage")) {
        return shownWhen(item, window.showInsertPageCommand);
    } else if (action == QLatin1String("removeTableBackgroundPattern")) {
        return shownWhen(item, window.selectedTableHasBackgroundPattern);
    } else if (action == QLatin1String("saveDocumentAs")) {
        // Pages of a site are saved into the site, never elsewhere.
        result.hidden = window.siteHasPages || window.viewerEdition;
    }
    if (publishCommands().contains(action) && window.publishing)
        result.enabled = false;
    return result;
}

bool MenuItemValidation::hidesForGood(const QString &action) { return siteCommands().contains(action); }
