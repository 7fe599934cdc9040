#pragma once

#include "PrintServices.h"

// The print services over the label-sheet catalogue of the run
// (gLabelSheetCatalogue). A sheet found by its description is announced to
// sheetFound, where the canvas registers the sheet's ruler units.
class CataloguePrintServices : public PrintServices {
public:
    void loadPrintLabels() override;
    const LabelHelper *grabLabelHelper(const QString &description) override;
    const LabelHelper *grabLabelHelperBasedOnSelection(int count, const QString &paper) override;
    int resetPrintCanvas(const LabelHelper &sheet, int canvasRotation) override;

protected:
    virtual void sheetFound(const LabelHelper &) {}
};
