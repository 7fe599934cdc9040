#pragma once

#include "editions/LabelSheetPlacement.h"

#include <QHash>
#include <QImage>
#include <QStringList>

class QPageLayout;
class QPagedPaintDevice;

// Paints placed label sheets, one page per sheet, at true size: a sheet of
// print points at the given points per inch. Each image file is decoded and
// turned once and drawn into every slot that shows it; a file that cannot be
// read leaves its slots blank. A painter may be made and decoded on one
// thread and painted on another, as long as one thread uses it at a time.
class LabelSheetPainter {
public:
    LabelSheetPainter(const LabelSheets &sheets, const QStringList &imageFiles, float pointsPerInch);

    // The image of that index, made rather than read from a file; it is
    // turned like the decoded ones.
    void provideImage(int index, const QImage &image);
    // The image of that index is turned by that many degrees more than the
    // sheets' rotation (folding cards print some pages upside down).
    void turnImage(int index, int degrees) { m_turns.insert(index, degrees); }
    // Decodes every image the sheets show, on as many threads as the
    // machine has, so that painting reads no file.
    void decodeImages();
    // The device's pages are set to the sheet size without margins. Answers
    // false when the device could not be painted on.
    bool paint(QPagedPaintDevice &device);
    // Each sheet in the middle of a page of the paper's layout, at true size.
    bool paintOnPaper(QPagedPaintDevice &device, const QPageLayout &paper);
    // Writes the sheets as a PDF file, whole or not at all; false when the
    // file could not be written.
    bool writePdf(const QString &path);
    // The painter of the last sheet alone, sharing the decoded images.
    LabelSheetPainter lastSheet() const;

    qsizetype sheetCount() const { return m_sheets.sheets.size(); }
    // In print points.
    QSizeF sheetSize() const { return m_sheets.sheetSize; }
    // The files that could not be read, each named once.
    QStringList unreadableFiles() const { return m_unreadable; }

private:
    const QImage &imageAt(int index);
    // Keeps the decoded image of the index; a null one names its file.
    const QImage &keep(int index, const QImage &image);
    QImage turned(int index, const QImage &image) const;
    bool paintPages(QPagedPaintDevice &device, const QPageLayout &layout, bool centred);

    LabelSheets m_sheets;
    QStringList m_imageFiles;
    float m_pointsPerInch;
    QHash<int, int> m_turns;
    QHash<int, QImage> m_decoded;
    QStringList m_unreadable;
};
