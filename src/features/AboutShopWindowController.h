#pragma once

#include "ShopLocation.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// The shop's name and tagline.
class AboutShopWindowController : public QWidget {
    Q_OBJECT

public:
    explicit AboutShopWindowController(ShopLocation location, QWidget *parent = nullptr);

    QLineEdit *shopNameTextField() const { return shopNameTextField_; }
    QLineEdit *shopTagLineTextField() const { return shopTagLineTextField_; }
    QPushButton *saveShopProfileButton() const { return saveShopProfileButton_; }

    // Writes the name, then the tagline; the window stays open. False (after
    // an alert) when either did not take effect.
    bool saveShopSettings();

private:
    ShopLocation location_;
    QLineEdit *shopNameTextField_;
    QLineEdit *shopTagLineTextField_;
    QPushButton *saveShopProfileButton_;
};
