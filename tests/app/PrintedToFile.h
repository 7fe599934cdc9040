#pragma once

#include "canvas/RulerPrintServices.h"
#include "support/FilePrintPanel.h"
#include "support/WatchedProgress.h"

// What a test that prints installs: its progress watched, the canvas's print
// services, and a print panel that prints into the PDF file panel.path.
struct PrintedToFile {
    WatchedProgress progress;
    ScopedSeam<ProgressIndicatorServices> progressSeam{&progress};
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
    FilePrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam{&panel};
};
