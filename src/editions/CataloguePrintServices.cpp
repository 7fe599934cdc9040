/*
 * Passes print-service calls on to the label-sheet catalogue and the print canvas; both lookups
 * search gLabelSheetCatalogue, the list that loadPrintLabels fills, so loading comes first.
 */
#include "CataloguePrintServices.h"

#include "LabelSheetCatalogue.h"
#include "PrintCanvas.h"
#include "RuntimeState.h"

void CataloguePrintServices::loadPrintLabels() { gLabelSheetCatalogue = LabelSheetCatalogue::sheets(); }

const LabelHelper *CataloguePrintServices::grabLabelHelper(const QString &description)
{
    const LabelHelper *sheet = LabelSheetCatalogue::find(gLabelSheetCatalogue, description);
    if (sheet)
        sheetFound(*sheet);
    return sheet;
}

const LabelHelper *CataloguePrintServices::grabLabelHelperBasedOnSelection(int count, const QString &paper)
{
    // Unlike the search by description, this one does not call sheetFound.
    return LabelSheetCatalogue::findBasedOnSelection(gLabelSheetCatalogue, count, paper);
}

int CataloguePrintServices::resetPrintCanvas(const LabelHelper &sheet, int canvasRotation)
{
    return PrintCanvas::resetPrintCanvas(sheet, canvasRotation);
}
