#pragma once

#include "WindowCommandFamily.h"

#include <QString>

class PdfBook;

// The site's pages as one PDF file, in page-list order, the base template
// left out: fully regenerated (each page opened and drawn as vectors) or
// from the pages' stored pictures, those of the fast export no finer than
// the book's limit. The book is made in memory and written, whole, only
// where the user then chooses; every failure is reported.
class SitePdfExport : public WindowCommandFamily {
    Q_OBJECT

public:
    static inline const QString PdfType = QStringLiteral("PDF");

    explicit SitePdfExport(SKTWindowController &window);

    // The last page stays shown.
    Q_INVOKABLE void generateTruePDFFile();
    Q_INVOKABLE void generateTruePDFFileFast();
    // As the fast export, without progress and at the pictures' full size,
    // proposed under the edition's name.
    Q_INVOKABLE void putTogetherPDFFiles();
    // Export > All Pages to PDF.
    Q_INVOKABLE void exportAllToPDF() { generateTruePDFFile(); }

private:
    void save(PdfBook &book, const QString &proposedName);
    QString siteName() const;

};
