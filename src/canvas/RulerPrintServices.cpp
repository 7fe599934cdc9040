/*
 * Re-registers the rulers' inch and centimetre from a found sheet's pixel factor; a factor of 72
 * gives a centimetre of 72 * 63 / 160 = 28.35.
 */
#include "RulerPrintServices.h"

#include "RulerView.h"

void RulerPrintServices::sheetFound(const LabelHelper &sheet)
{
    const double inch = sheet.canvasPixelFactor;
    const QList<double> stepUp{10.0};
    const QList<double> stepDown{0.5, 0.2};
    RulerView::registerUnitWithName(RulerView::InchesUnit, {RulerView::InchesUnit, inch, stepUp, stepDown});
    RulerView::registerUnitWithName(RulerView::CentimetersUnit,
                                    {RulerView::CentimetersUnit, inch / CentimetresPerInch, stepUp, stepDown});
}
