#pragma once

#include "FormSettingsWindowController.h"

#include "document/FormSettings.h"

#include <QObject>
#include <QPointer>

class SKTWindowController;

// The form settings window of the form page the window shows: filled from
// the page's form settings and the mail password kept for their account,
// and on Save stores them in the page (the next save of the page writes
// them) and the password in the SecretStore, never in the page. One window
// per showing; closing it otherwise stores nothing.
class FormPreferences : public QObject {
    Q_OBJECT

public:
    explicit FormPreferences(SKTWindowController &window);

    FormSettingsWindowController *formSettingsWindow() const { return window_; }

    void showFormPreferences();
    void saveFormPreferences();
    void hideFormPreferencesPanel();

private:
    SKTWindowController &editor_;
    QPointer<FormSettingsWindowController> window_;
    FormSettings shown_;
};
