#pragma once

#include "editions/LabelSheetPlacement.h"

#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QStringList>

#include <functional>
#include <future>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

// Paints placed label sheets, one page per sheet, at true size: a sheet of
// print points at the given points per inch. Sheet by sheet, the pictures a
// sheet shows are decoded, turned and reduced to the print's resolution in
// parallel (the next sheet's while this one is drawn), drawn into every slot
// that shows them, and let go once no later sheet shows them; a file that
// cannot be read leaves its slots blank. A painter may be made on one thread
// and painted on another, as long as one thread uses it at a time.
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
    // Asked before each sheet is painted: true stops the paint, which then
    // answers false and leaves nothing behind.
    void setStopRequested(std::function<bool()> stop) { m_stopRequested = std::move(stop); }
    // Told, on the painting thread, how many sheets of how many are painted.
    void setSheetPainted(std::function<void(qsizetype, qsizetype)> painted) { m_sheetPainted = std::move(painted); }
    // The last paint was stopped.
    bool stopped() const { return m_stopped; }

    // The device's pages are set to the sheet size without margins. Answers
    // false when the device could not be painted on.
    bool paint(QPagedPaintDevice &device);
    // Each sheet on a page of the paper's layout at true size: the block of
    // labels in the middle of the paper, moved by the offsets; a sheet wider
    // than high on paper higher than wide, or the other way round, is
    // turned a quarter turn anticlockwise to fit it. A stopped print is
    // aborted where the printer can abort, and a print into a file leaves
    // no file.
    bool paintOnPaper(QPrinter &printer, const QPageLayout &paper);
    // Writes the sheets as a PDF file, whole or not at all; false when the
    // file could not be written or the paint was stopped. Given a paper,
    // each sheet lies on it as paintOnPaper lays it, so that the file
    // printed at true size puts the labels where the stock has them.
    bool writePdf(const QString &path, const std::optional<QPageLayout> &paper = std::nullopt);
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
    // The degrees the label at that index is turned by.
    int degrees(int index) const;
    // The largest slot at the finest the print shows, in pixels.
    QSizeF finestSize() const;
    QString pictureFile(int index) const;
    // The picture of the index read from its file and prepared.
    QImage decoded(int index) const;
    // The pictures of a sheet not at hand yet, being decoded on other
    // threads.
    struct PendingSheet {
        QList<int> wanted;
        std::future<std::vector<QImage>> images;
    };
    // Starts decoding the pictures of the sheet not decoded yet, in parallel.
    // The decoding reads nothing the painting changes.
    PendingSheet startDecoding(qsizetype sheet) const;
    // Waits for the pictures and keeps them.
    void keepDecoded(PendingSheet &pending);
    // Keeps the decoded image of the index; a null one names its file.
    const QImage &keep(int index, const QImage &image);
    // The labels of a sheet without the offsets, in print points.
    QSizeF blockSize() const;
    // Whether the block of labels lies the other way than paper of that
    // size; a square lies neither way.
    bool turnsOnPaper(const QSizeF &paper) const;
    // A page of the sheet's own size, or of paper with the block of labels
    // where the stock has them.
    enum class Placement { Sheet, Paper };
    // The printer, when given, is aborted if the paint stops.
    bool paintPages(QPagedPaintDevice &device, const QPageLayout &layout, Placement placement, QPrinter *printer);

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
    std::function<bool()> m_stopRequested;
    std::function<void(qsizetype, qsizetype)> m_sheetPainted;
    bool m_stopped = false;
};
