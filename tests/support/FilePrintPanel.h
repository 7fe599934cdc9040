#pragma once

#include "print/PrintPanel.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

// The print panel of a user who prints into a PDF file, or cancels; it
// notes the paper the panel was shown with.
class FilePrintPanel : public PrintPanel {
public:
    bool runPrintPanel(QPrinter &printer, QWidget *) override
    {
        ++shown;
        paperShown = printer.pageLayout().fullRect(QPageLayout::Point).size();
        if (!prints)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }

    int shown = 0;
    bool prints = true;
    QSizeF paperShown;
    QString path;
};
