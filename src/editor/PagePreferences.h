#pragma once

#include "PageSettingsWindowController.h"
#include "ResponsivePageSettingsWindowController.h"
#include "WindowCommandFamily.h"

#include <QPointer>
#include <QString>

// The page settings of the page the window shows, in the sheet of the
// fixed-layout editions or the smaller window of the responsive ones: fills
// it from the page (the sheet also from the user's image options), and on
// Save stores them, renames the page, saves it and shows the new title in
// the page list. One window per showing; Cancel stores nothing. Settings >
// Page Settings... sends these commands.
class PagePreferences : public WindowCommandFamily {
    Q_OBJECT

public:
    static constexpr char extensionUpdateMessage[] = "File Extension Update";
    static constexpr char extensionUpdateText[] =
        "You changed the publish file extension.  This is an advanced setting that should ONLY be changed when "
        "advised.\n\nDefault file extension is \"html\" for a web page, \"php\" for a web form.\n\nFor most designs, "
        "it's recommended to keep this field at the default value.";
    static constexpr char keepDefaultButton[] = "Keep default";
    static constexpr char changeItButton[] = "Change it";
    static constexpr char invalidExtensionMessage[] = "Invalid File Extension";
    static constexpr char invalidExtensionText[] =
        "A publish file extension is made of 1 to 8 letters and digits only.  The extension has not been changed.";
    static constexpr char fileNameHelpMessage[] = "How to modify the file name";
    static constexpr char imageMaxSizeHelpMessage[] = "Image Generation Settings";
    static constexpr char backgroundQualityKey[] = "backgroundQualityPercentage";

    explicit PagePreferences(SKTWindowController &window);

    PageSettingsWindowController *sheet() const { return sheet_; }
    ResponsivePageSettingsWindowController *responsiveWindow() const { return responsiveWindow_; }

    Q_INVOKABLE void showPagePreferences();
    void savePagePreferences();
    void cancelPagePreferencesWindowControllerSheet();
    void hidePagePreferencesPanel();
    void newBackground();
    void removeBackground();
    void showFileNameHelp();
    void showImageMaxSizeHelp();

    Q_INVOKABLE void showPagePreferences_Responsive();
    void savePagePreferences_Responsive();
    void hideResponsivePagePreferencesPanel();

private:
    void fillSheet();
    bool fileNameEditable() const;
    // The page takes the title and, when it can, the file name.
    void renameAndRetitle(const QString &fileName, const QString &title);
    // Saves the page as the settings left it and shows its title in the
    // page list; a failure is shown.
    void savePage(bool reread);
    void runValueVerifications();
    // The sheet's values into the page (asking about a new publish
    // extension); true when the base-template switch changed.
    bool storeSheetValues(const PageSettingsWindowController &sheet, bool &extensionChanged);
    // Whether the typed publish extension is to be stored; asks the user.
    bool confirmPublishExtension(const QString &typed);

    QPointer<PageSettingsWindowController> sheet_;
    QPointer<ResponsivePageSettingsWindowController> responsiveWindow_;
};
