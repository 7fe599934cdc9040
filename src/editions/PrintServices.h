#pragma once

#include "LabelHelper.h"
#include "platform/Seam.h"

#include <QString>

// The label-sheet catalogue and print settings, as the edition set-up, the
// page reader and the base-template merge use them. The null implementation
// (no catalogue loaded) knows no sheet and changes nothing.
class PrintServices : public Seam<PrintServices> {
public:
    virtual void loadPrintLabels() {}
    // The first sheet whose print description equals the text; none when the
    // catalogue lacks it.
    virtual const LabelHelper *grabLabelHelper(const QString & /*description*/) { return nullptr; }
    // The first sheet of the paper whose columns times rows make the count;
    // none when the catalogue lacks it.
    virtual const LabelHelper *grabLabelHelperBasedOnSelection(int /*count*/, const QString & /*paper*/)
    {
        return nullptr;
    }
    // Sizes the print canvas for the sheet on a page turned by the degrees
    // (0 or 90); answers the page's turn, which a sheet turned of its own
    // sets to 90.
    virtual int resetPrintCanvas(const LabelHelper &, int canvasRotation) { return canvasRotation; }
};
