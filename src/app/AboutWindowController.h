#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The application menu's About window: the edition's icon, its name and
// its version. Made on first use and kept; Close orders it out.
class AboutWindowController : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindowController(QWidget *parent = nullptr);

    // Shows the running edition's name, version and icon.
    void refresh();

    QLabel *iconImageView() const { return iconImageView_; }
    QLabel *appTitleTextField() const { return appTitleTextField_; }
    QLabel *appVersionTextField() const { return appVersionTextField_; }
    QPushButton *closeButton() const { return closeButton_; }

private:
    QLabel *iconImageView_;
    QLabel *appTitleTextField_;
    QLabel *appVersionTextField_;
    QPushButton *closeButton_;
};
