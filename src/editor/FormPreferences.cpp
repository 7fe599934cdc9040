#include "FormPreferences.h"

#include "FormSettingsWindowController.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"
#include "platform/SecretStore.h"

#include <QPushButton>

FormPreferences::FormPreferences(SKTWindowController &window) : QObject(&window), editor_(window) {}

void FormPreferences::showFormPreferences()
{
    SKTDocument *document = editor_.document();
    if (!document)
        return;
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
    window_ = new FormSettingsWindowController(&editor_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    shown_ = document->formSettings();
    window_->showSettings(shown_, SecretStore::current());
    connect(window_->saveButton(), &QPushButton::clicked, this, &FormPreferences::saveFormPreferences);
    window_->show();
}

void FormPreferences::saveFormPreferences()
{
    SKTDocument *document = editor_.document();
    if (!window_ || !document)
        return;
    const FormSettings edited = window_->editedSettings(shown_);
    const QString password = window_->editedPassword();
    SecretStore &secrets = SecretStore::current();
    if (password.isEmpty())
        secrets.removeSecret(FormSettings::secretService, edited.secretAccount());
    else
        secrets.writeSecret(FormSettings::secretService, edited.secretAccount(), password);
    document->formSettings() = edited;
    ++document->savingState().documentChangedCounter;
    document->setDocumentEdited(true);
    hideFormPreferencesPanel();
}

void FormPreferences::hideFormPreferencesPanel()
{
    if (!window_)
        return;
    if (QWidget *focus = window_->focusWidget())
        focus->clearFocus();
    window_->hide();
}
