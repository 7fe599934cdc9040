#pragma once

#include "FormSettingsWindowController.h"
#include "WindowCommandFamily.h"

#include "document/FormSettings.h"

#include <QPointer>

// The form settings window of the form page the window shows: filled from
// the page's form settings and the mail password kept for their account,
// and on Save stores them in the page (the next save of the page writes
// them) and the password in the SecretStore, never in the page. One window
// per showing; closing it otherwise stores nothing. The form commands are
// shown only on a form page (of the type "calvent" or published as "php").
class FormPreferences : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit FormPreferences(SKTWindowController &window);

    FormSettingsWindowController *formSettingsWindow() const { return sheet_; }

    Q_INVOKABLE void showFormPreferences();
    // Nothing: the command's items exist to be shown or hidden by the rule;
    // the toolbar's Form Objects button opens the Form Field submenu.
    Q_INVOKABLE void addFormObjects() {}
    void saveFormPreferences();
    void hideFormPreferencesPanel();

protected:
    void readMenuState(MenuItemValidation::Window &state) const override;

private:
    QPointer<FormSettingsWindowController> sheet_;
    FormSettings shown_;
};
