#pragma once

#include <QString>

class PdfBook;
class SKTWindowController;

// The site's pages as one PDF file, in page-list order, the base template
// left out: fully regenerated (each page opened and drawn as vectors) or
// from the pages' stored pictures, those of the fast export no finer than
// the book's limit. The book is made in memory and written, whole, only
// where the user then chooses; every failure is reported.
class SitePdfExport {
public:
    static inline const QString PdfType = QStringLiteral("PDF");

    explicit SitePdfExport(SKTWindowController &window);

    // The last page stays shown.
    void generateTruePDFFile();
    void generateTruePDFFileFast();
    // As the fast export, without progress and at the pictures' full size,
    // proposed under the edition's name.
    void putTogetherPDFFiles();

private:
    void save(PdfBook &book, const QString &proposedName);
    QString siteName() const;

    SKTWindowController &window_;
};
