#pragma once

#include "platform/Seam.h"

class QPrinter;
class QWidget;

// The print panel of a print job. The null panel (no window system) answers
// that the user cancelled; tests install one that prints into a file.
class PrintPanel : public Seam<PrintPanel> {
public:
    // Lets the user choose the printer and its options for the printer
    // given; true when the job is to be printed.
    virtual bool runPrintPanel(QPrinter & /*printer*/, QWidget * /*parent*/) { return false; }
};
