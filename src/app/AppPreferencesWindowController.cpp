/*
 * Shows the font menu choice in a dialog and stores it as soon as the user picks an item, without
 * an OK button. The combo box index doubles as the stored value, 0 or 1.
 */
#include "AppPreferencesWindowController.h"

#include "editor/inspector/FontMenu.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QComboBox>
#include <QFormLayout>

AppPreferencesWindowController::AppPreferencesWindowController(QWidget *parent)
    : QDialog(parent), fontSelectorPopupButton_(new QComboBox(this))
{
    setWindowTitle(tr("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);
    fontSelectorPopupButton_->addItems({tr("Web fonts and installed fonts"), tr("Web fonts only")});
    // Any stored value but 0 means web fonts only to the font menu too.
    const int stored = UserDefaults::standard().integerForKey(FontMenu::FontSelectorOptionKey);
    // A stored 5 shows the second item, and is rewritten as 1 only when the user picks that item.
    // Setting the index here stores nothing, as activated is sent only for the user's own choice.
    fontSelectorPopupButton_->setCurrentIndex(stored == 0 ? 0 : 1);
    connect(fontSelectorPopupButton_, &QComboBox::activated, this, [this] { updateFontSelectorOption(); });

    auto *form = new QFormLayout(this);
    form->addRow(tr("Font menu:"), fontSelectorPopupButton_);
}

void AppPreferencesWindowController::updateFontSelectorOption()
{
    UserDefaults::standard().setObject(QString(FontMenu::FontSelectorOptionKey),
                                       fontSelectorPopupButton_->currentIndex() == 1 ? 1 : 0);
    SettingsAlert::saveNow();
}
