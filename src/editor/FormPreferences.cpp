#include "FormPreferences.h"

#include "FormSettingsWindowController.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"
#include "platform/SecretStore.h"

#include <QPushButton>

FormPreferences::FormPreferences(SKTWindowController &window) : WindowCommandFamily(window) {}

void FormPreferences::readMenuState(MenuItemValidation::Window &state) const
{
    state.showsAddFormObjects = window_.showAddFormObjects();
}

void FormPreferences::showFormPreferences()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    if (sheet_) {
        sheet_->hide();
        sheet_->deleteLater();
    }
    sheet_ = new FormSettingsWindowController(&window_);
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    shown_ = document->formSettings();
    sheet_->showSettings(shown_, SecretStore::current());
    connect(sheet_->saveButton(), &QPushButton::clicked, this, &FormPreferences::saveFormPreferences);
    sheet_->show();
}

void FormPreferences::saveFormPreferences()
{
    SKTDocument *document = window_.document();
    if (!sheet_ || !document)
        return;
    const FormSettings edited = sheet_->editedSettings(shown_);
    // An empty password is stored too: one left empty on purpose is kept
    // apart from one the keyring lost, which stops publishing.
    SecretStore::current().writeSecret(FormSettings::secretService, edited.secretAccount(), sheet_->editedPassword());
    document->formSettings() = edited;
    ++document->savingState().documentChangedCounter;
    document->setDocumentEdited(true);
    hideFormPreferencesPanel();
}

void FormPreferences::hideFormPreferencesPanel()
{
    if (!sheet_)
        return;
    if (QWidget *focus = sheet_->focusWidget())
        focus->clearFocus();
    sheet_->hide();
}
