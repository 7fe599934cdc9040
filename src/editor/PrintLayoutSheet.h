#pragma once

#include <QCheckBox>
#include <QPointer>

class QWidget;
class SKTWindowController;

// The print layout sheet of the Corvale card editions: their template
// pop-up, a note on edge bleeding, the bleed switch and a picture of a
// card sheet. The bleed switch adds a quarter inch around every label and
// sizes the canvas again; it stays for every sheet until the program quits.
class PrintLayoutSheet {
public:
    static constexpr int Width = 500;
    static constexpr int Height = 600;

    explicit PrintLayoutSheet(SKTWindowController &window);

    // A new content view for the sheet; the switch it holds replaces the
    // last one.
    QWidget *setupPrintLayoutView();
    QCheckBox *bleedCheckbox() const { return bleedCheckbox_; }
    // The switch's state becomes the bleed; the current sheet is made
    // current again with it and the canvas view takes its size.
    void customizeBleedSettings();

private:
    SKTWindowController &window_;
    QPointer<QCheckBox> bleedCheckbox_;
};
