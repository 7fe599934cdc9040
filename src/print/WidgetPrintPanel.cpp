/*
 * Runs Qt's print dialog on the caller's printer, preselecting the printer accepted last; a
 * cancelled dialog returns false and keeps the remembered name.
 */
#include "WidgetPrintPanel.h"

#include <QPrintDialog>
#include <QPrinter>

bool WidgetPrintPanel::runPrintPanel(QPrinter &printer, QWidget *parent)
{
    if (!chosenPrinter_.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(chosenPrinter_);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.outputFormat() == QPrinter::NativeFormat)
        chosenPrinter_ = printer.printerName();
    return true;
}
