#pragma once

#include "WebsiteSettingsWindowController.h"
#include "WindowCommandFamily.h"

#include <QPointer>
#include <QStringList>

// The website settings of the site the window edits: fills the sheet from
// the site folder and the page list, and on Save writes the site's title,
// description and icon, deletes the pages taken out of the table, carries
// every row's changes into its page, opens and saves each changed page and
// keeps the page order. Cancel writes nothing. The command is offered only
// while the site has pages.
class WebsitePreferences : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit WebsitePreferences(SKTWindowController &window);

    WebsiteSettingsWindowController *websiteSettingsWindowController() const { return sheet_; }

    Q_INVOKABLE void showWebsitePreferences();
    void saveWebsitePreferences();
    void cancelWebsiteSettingsWindowControllerSheet();

private:
    // The rows, each publishing extension that could never be published
    // put back as listed (the user is told once).
    QList<SitePageEdit> checkedRows() const;
    // Deletes the site's pages no row keeps, except those named uncopied:
    // pages whose copy could not be made.
    void deleteRemovedPages(const QList<SitePageEdit> &rows, const QStringList &uncopied);
    // Each page opened and saved, so that what it shows follows its marks;
    // a renamed base template's elements take its new name first.
    void openAndSave(const QStringList &documentNames, const QString &renamedBaseTemplate);

    QPointer<WebsiteSettingsWindowController> sheet_;
};
