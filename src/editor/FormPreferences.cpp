/*
 * Opens the form settings window on the document's current settings and, on Save, writes the
 * password to the secret store and the other values to the document as one undoable edit. The
 * settings shown are kept in shown_ as the base for the edited ones, so showing must come before
 * saving.
 */
#include "FormPreferences.h"

#include "FormSettingsWindowController.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"
#include "platform/RecordEdit.h"
#include "platform/SecretStore.h"
#include "platform/UndoManager.h"

#include <QPointer>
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
    // An earlier window is replaced, edits and all; deleteLater leaves its destruction to the
    // event loop.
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
    {
        // One undo step: the settings are the page's, written into it.
        UndoManager &undo = document->undoManager();
        const UndoGroup group(undo);
        // The edit is created before the settings change and registered after it, inside the
        // group. Its guarded pointers let it outlive the page: reading then gives default settings
        // and writing does nothing.
        const RecordEdit<FormSettings> edit(
            [page = QPointer<SKTDocument>(document)] { return page ? page->formSettings() : FormSettings(); },
            [page = QPointer<SKTDocument>(document)](const FormSettings &settings) {
                if (page)
                    page->formSettings() = settings;
            });
        document->formSettings() = edited;
        edit.registerOn(undo);
    }
    ++document->savingState().documentChangedCounter;
    document->setDocumentEdited(true);
    hideFormPreferencesPanel();
}

void FormPreferences::hideFormPreferencesPanel()
{
    if (!sheet_)
        return;
    // Losing focus makes a line edit finish its editing while the window is still shown.
    if (QWidget *focus = sheet_->focusWidget())
        focus->clearFocus();
    // Hiding is not closing, so WA_DeleteOnClose does not act and sheet_ stays set until the next
    // showing replaces it.
    sheet_->hide();
}
