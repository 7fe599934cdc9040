#pragma once

#include <QDialog>

class QComboBox;

// The application's preferences: which fonts the inspector's font menu
// offers. Made anew at each showing, so it always opens on the stored
// choice.
class AppPreferencesWindowController : public QDialog {
    Q_OBJECT

public:
    explicit AppPreferencesWindowController(QWidget *parent = nullptr);

    QComboBox *fontSelectorPopupButton() const { return fontSelectorPopupButton_; }

    // Stores 1 ("fontSelectorOption") when the second item is chosen, else 0;
    // editor windows opened from then on list their fonts so.
    void updateFontSelectorOption();

private:
    QComboBox *fontSelectorPopupButton_;
};
