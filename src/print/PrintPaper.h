#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

// The paper a print goes on: the printer paper names of the label sheets
// and print templates as page sizes, and the paper and orientation a print
// edition chooses for its sheets.
class PrintPaper {
public:
    PrintPaper() = delete;

    static inline const QString Letter = QStringLiteral("na-letter");
    static inline const QString A4 = QStringLiteral("A4");

    // The page size of a paper name; "4 x 6"-style names are inches, width
    // first. Unknown names are US Letter.
    static QPageSize pageSize(const QString &paperName);
    // The template's paper when it names one, else the paper control's:
    // segment 1 is A4, any other US Letter.
    static QString paperName(const QString &templatePaper, int paperSegment);
    // A folding card prints across the paper when its template is either a
    // vertical fold or a quarter fold, not both.
    static QPageLayout::Orientation cardOrientation(const QString &templateDescription);
};
