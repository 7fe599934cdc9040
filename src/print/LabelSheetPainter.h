#pragma once

#include "editions/LabelSheetPlacement.h"

#include <QHash>
#include <QImage>
#include <QStringList>

class QPageLayout;
class QPagedPaintDevice;

// Paints placed label sheets, one page per sheet, at true size: a sheet of
// print points at the given points per inch. Sheet by sheet, the pictures a
// sheet shows are decoded, turned and reduced to the print's resolution in
// parallel, drawn into every slot that shows them, and let go once no later
// sheet shows them; a file that cannot be read leaves its slots blank. A
// painter may be made on one thread and painted on another, as long as one
// thread uses it at a time.
class LabelSheetPainter {
public:
    LabelSheetPainter(const LabelSheets &sheets, const QStringList &imageFiles, float pointsPerInch);

    // Pictures are kept no finer than this for their slot.
    static constexpr qreal MaximumDotsPerInch = 300;

    // The image of that index, made rather than read from a file; it is
    // turned like the decoded ones.
    void provideImage(int index, const QImage &image);
    // The image of that index is turned by that many degrees more than the
    // sheets' rotation (folding cards print some pages upside down).
    void turnImage(int index, int degrees) { m_turns.insert(index, degrees); }
    // The device's pages are set to the sheet size without margins. Answers
    // false when the device could not be painted on.
    bool paint(QPagedPaintDevice &device);
    // Each sheet in the middle of a page of the paper's layout, at true size.
    bool paintOnPaper(QPagedPaintDevice &device, const QPageLayout &paper);
    // Writes the sheets as a PDF file, whole or not at all; false when the
    // file could not be written.
    bool writePdf(const QString &path);
    // The painter of the last sheet alone, with the made images.
    LabelSheetPainter lastSheet() const;

    qsizetype sheetCount() const { return m_sheets.sheets.size(); }
    // In print points.
    QSizeF sheetSize() const { return m_sheets.sheetSize; }
    // The files the paints so far could not read, each named once.
    QStringList unreadableFiles() const { return m_unreadable; }

private:
    const QImage &imageAt(int index);
    // Turned by the sheets' rotation and the index's own turn, and reduced
    // to the print's resolution.
    QImage prepared(int index, const QImage &image) const;
    // Decodes the pictures of the sheet that are not decoded yet, in parallel.
    void decodeSheet(qsizetype sheet);
    // Keeps the decoded image of the index; a null one names its file.
    const QImage &keep(int index, const QImage &image);
    bool paintPages(QPagedPaintDevice &device, const QPageLayout &layout, bool centred);

    LabelSheets m_sheets;
    QStringList m_imageFiles;
    float m_pointsPerInch;
    QHash<int, int> m_turns;
    // The last sheet that shows each picture, and the largest slot.
    QHash<int, qsizetype> m_lastSheet;
    QSizeF m_slotSize;
    QHash<int, QImage> m_provided;
    QHash<int, QImage> m_decoded;
    QStringList m_unreadable;
};
