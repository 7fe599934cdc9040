#pragma once

#include "editions/CataloguePrintServices.h"

// The print services of the application: the catalogue's, and a sheet
// found by its description gives the rulers its own inch and centimetre.
class RulerPrintServices : public CataloguePrintServices {
public:
    // Centimetres are the sheet's inch divided by this (160 / 63, not 2.54).
    static constexpr double CentimetresPerInch = 160.0 / 63.0;

protected:
    void sheetFound(const LabelHelper &sheet) override;
};
