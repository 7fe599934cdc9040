#pragma once

#include "PrintPanel.h"

#include <QString>

// The print panel as Qt's print dialog. Each job starts from a fresh printer;
// only the printer the user chose last is carried over to the next job.
class WidgetPrintPanel : public PrintPanel {
public:
    bool runPrintPanel(QPrinter &printer, QWidget *parent) override;

private:
    QString chosenPrinter_;
};
