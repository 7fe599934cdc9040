#pragma once

#include "platform/Seam.h"

#include <QString>

class ProgressIndicatorWindowController;

// What the progress operations ask of the window layer: the one progress
// window of long jobs. Without a window system (the null implementation)
// nothing is shown and every request changes nothing. Called on the main
// thread only.
class ProgressIndicatorServices : public Seam<ProgressIndicatorServices> {
public:
    // A fresh progress window, shown with "Please wait", its spinning
    // indicator running and an empty bar; brought to the front when asked.
    virtual ProgressIndicatorWindowController *showProgressIndicator(bool /*orderToFront*/) { return nullptr; }
    // Shows done of total and the text in the window (none: no window); at
    // done == total the window goes away and the main window comes forward.
    virtual void updateProgressBar(ProgressIndicatorWindowController *, int /*done*/, int /*total*/,
                                   const QString & /*text*/)
    {
    }
    // Takes the window away for good.
    virtual void dismissProgressIndicator(ProgressIndicatorWindowController *) {}
};
