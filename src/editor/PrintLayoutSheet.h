#pragma once

#include "WindowCommandFamily.h"

#include <QCheckBox>
#include <QPointer>

class PrintSettingsWindowController;
class QWidget;

// The print layout commands of the print editions: the print layout sheet
// of the Corvale card editions (their template pop-up, a note on edge
// bleeding, the bleed switch and a picture of a card sheet) and the print
// settings window (start slot and offsets). The bleed switch adds a quarter
// inch around every label and sizes the canvas again; it stays for every
// sheet until the program quits.
class PrintLayoutSheet : public WindowCommandFamily {
    Q_OBJECT

public:
    static constexpr int Width = 500;
    static constexpr int Height = 600;

    explicit PrintLayoutSheet(SKTWindowController &window);

    // Format > Print Layout...: the sheet in the window's float sheet,
    // showing the page's template.
    Q_INVOKABLE void setupPrintLayoutView();
    QCheckBox *bleedCheckbox() const { return bleedCheckbox_; }
    // The switch's state becomes the bleed; the current sheet is made
    // current again with it and the canvas view takes its size.
    Q_INVOKABLE void customizeBleedSettings();
    // Format > Print Settings...: the print settings window, made on first
    // use over the window's middle.
    Q_INVOKABLE void launchPrintSettings();
    PrintSettingsWindowController *printSettingsWindowController() const;

private:
    // A new content view for the sheet; the switch it holds replaces the
    // last one.
    QWidget *printLayoutView();

    QPointer<QCheckBox> bleedCheckbox_;
    QPointer<PrintSettingsWindowController> printSettingsWindowController_;
};
