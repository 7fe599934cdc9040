#pragma once

#include <QDialog>

class FlippedNSView;
class QPushButton;

// The editor window's sheet host: a window-modal dialog over the window
// with a main view that a picker fills and a Cancel button, which ends the
// sheet with code 1. The main view takes the size of what it is given.
class FloatWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int CancelCode = 1;

    explicit FloatWindowController(QWidget *window);

    FlippedNSView *mainView() const { return mainView_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    // Puts the view into the main view at its top left.
    void addToMainView(QWidget *view);
    // Shows the sheet over its window without waiting for it to end.
    void beginSheet();
    // Ends the sheet with code 1 and hides it.
    void endSheet() { done(CancelCode); }
    // Hands the keyboard back to the window: without a window manager to
    // do it, typing after a pick would go to the hidden sheet.
    void done(int code) override;

private:
    FlippedNSView *mainView_;
    QPushButton *cancelButton_;
};
