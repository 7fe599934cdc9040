#include "LabelSheetPainter.h"

#include "model/datacentre/UnpackedPage.h"
#include "platform/AtomicFile.h"
#include "platform/DrawablePixels.h"
#include "platform/ParallelFor.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTransform>

#include <algorithm>
#include <vector>

LabelSheetPainter::LabelSheetPainter(const LabelSheets &sheets, const QStringList &imageFiles, float pointsPerInch)
    : m_sheets(sheets), m_imageFiles(imageFiles), m_pointsPerInch(pointsPerInch)
{
    for (qsizetype sheet = 0; sheet < m_sheets.sheets.size(); ++sheet)
        for (const PlacedLabel &label : m_sheets.sheets.at(sheet)) {
            m_lastSheet.insert(label.image, sheet);
            m_slotSize = m_slotSize.expandedTo(label.frame.size());
        }
}

namespace {

QImage readImage(const QString &file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // Turned and scaled afterwards, at the pixel ratio of 2 a double-size
    // thumbnail takes from its name.
    return DrawablePixels::of(reader.read());
}

} // namespace

const QImage &LabelSheetPainter::keep(int index, const QImage &image)
{
    if (image.isNull()) {
        const QString file = m_imageFiles.value(index);
        const QString name = file.isEmpty() ? QStringLiteral("(no image)") : QFileInfo(file).fileName();
        if (!m_unreadable.contains(name))
            m_unreadable.append(name);
    }
    return *m_decoded.insert(index, image);
}

int LabelSheetPainter::degrees(int index) const { return (m_sheets.rotation + m_turns.value(index)) % 360; }

QSizeF LabelSheetPainter::finestSize() const { return m_slotSize / m_pointsPerInch * MaximumDotsPerInch; }

// The smaller stored picture when it still covers the slot as finely as the
// print can show it: a quarter of the pixels to decode.
QString LabelSheetPainter::pictureFile(int index) const
{
    QSizeF unturned = finestSize();
    if (degrees(index) % 180 == 90)
        unturned.transpose();
    return UnpackedPage::smallestThumbnailCovering(m_imageFiles.value(index), unturned);
}

QImage LabelSheetPainter::prepared(int index, const QImage &image) const
{
    const int degrees = this->degrees(index);
    QImage turned = image.isNull() || degrees == 0
                        ? image
                        : image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    // No finer than the print can show: the slot's inches at the limit.
    const QSizeF most = finestSize();
    if (!turned.isNull() && !most.isEmpty() && (turned.width() > most.width() || turned.height() > most.height()))
        turned = turned.scaled(most.toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return turned;
}

void LabelSheetPainter::provideImage(int index, const QImage &image)
{
    m_provided.insert(index, prepared(index, image));
}

const QImage &LabelSheetPainter::imageAt(int index)
{
    if (const auto made = m_provided.constFind(index); made != m_provided.constEnd())
        return *made;
    if (const auto found = m_decoded.constFind(index); found != m_decoded.constEnd())
        return *found;
    return keep(index, decoded(index));
}

QImage LabelSheetPainter::decoded(int index) const { return prepared(index, readImage(pictureFile(index))); }

LabelSheetPainter::PendingSheet LabelSheetPainter::startDecoding(qsizetype sheet) const
{
    PendingSheet pending;
    for (const PlacedLabel &label : m_sheets.sheets.at(sheet))
        if (!m_provided.contains(label.image) && !m_decoded.contains(label.image) &&
            !pending.wanted.contains(label.image))
            pending.wanted << label.image;
    if (pending.wanted.isEmpty())
        return pending;
    // Each worker decodes and turns whole images of its own.
    pending.images = std::async(std::launch::async, [this, wanted = pending.wanted] {
        std::vector<QImage> images(wanted.size());
        parallelFor(wanted.size(), [&](qsizetype k) { images[k] = decoded(wanted.at(k)); });
        return images;
    });
    return pending;
}

void LabelSheetPainter::keepDecoded(PendingSheet &pending)
{
    if (!pending.images.valid())
        return;
    const std::vector<QImage> images = pending.images.get();
    for (qsizetype k = 0; k < pending.wanted.size(); ++k)
        keep(pending.wanted.at(k), images[k]);
}

bool LabelSheetPainter::paint(QPagedPaintDevice &device)
{
    const QSizeF inches = m_sheets.sheetSize / m_pointsPerInch;
    const QPageLayout layout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    return paintPages(device, layout, Placement::Sheet, nullptr);
}

QSizeF LabelSheetPainter::blockSize() const
{
    return m_sheets.sheetSize - QSizeF(m_sheets.offset.x(), m_sheets.offset.y());
}

bool LabelSheetPainter::turnsOnPaper(const QSizeF &paper) const
{
    const QSizeF block = blockSize();
    const auto across = [](const QSizeF &size) { return size.width() > size.height(); };
    const auto upright = [](const QSizeF &size) { return size.width() < size.height(); };
    return (across(block) && upright(paper)) || (upright(block) && across(paper));
}

bool LabelSheetPainter::paintOnPaper(QPrinter &printer, const QPageLayout &paper)
{
    return paintPages(printer, paper, Placement::Paper, &printer);
}

bool LabelSheetPainter::paintPages(QPagedPaintDevice &device, const QPageLayout &layout, Placement placement,
                                   QPrinter *printer)
{
    m_stopped = false;
    if (m_sheets.sheetSize.isEmpty() || !device.setPageLayout(layout))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = device.logicalDpiX() / qreal(m_pointsPerInch);
    painter.scale(scale, scale);
    if (placement == Placement::Paper) {
        QSizeF page = layout.paintRect(QPageLayout::Inch).size() * m_pointsPerInch;
        // A sheet lying the other way than its paper is turned to fit it,
        // never cut off: a quarter turn anticlockwise, its top to the
        // paper's left edge, as printers turn a page across the paper.
        if (turnsOnPaper(page)) {
            painter.translate(0, page.height());
            painter.rotate(-90);
            page.transpose();
        }
        // The block of labels lies in the middle of the paper, where the
        // stock's labels are; the offsets then shift it by their whole amount.
        const QSizeF spare = (page - blockSize()) / 2;
        painter.translate(spare.width(), spare.height());
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const qsizetype sheets = m_sheets.sheets.size();
    // Left running when the paint stops, the decoding is waited for as the
    // paint returns.
    PendingSheet next;
    if (sheets > 0)
        next = startDecoding(0);
    for (qsizetype sheet = 0; sheet < sheets; ++sheet) {
        if (m_stopRequested && m_stopRequested()) {
            m_stopped = true;
            if (printer)
                printer->abort();
            painter.end();
            // A print into a file that the engine could not abort leaves no
            // part of the sheets behind.
            if (printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
                QFile::remove(printer->outputFileName());
            return false;
        }
        if (sheet > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        keepDecoded(next);
        if (sheet + 1 < sheets)
            next = startDecoding(sheet + 1);
        for (const PlacedLabel &label : m_sheets.sheets.at(sheet)) {
            const QImage &image = imageAt(label.image);
            if (!image.isNull())
                painter.drawImage(label.frame, image);
        }
        // Only the pictures later sheets show stay decoded.
        for (auto decoded = m_decoded.begin(); decoded != m_decoded.end();)
            decoded = m_lastSheet.value(decoded.key()) <= sheet ? m_decoded.erase(decoded) : std::next(decoded);
        if (m_sheetPainted)
            m_sheetPainted(sheet + 1, sheets);
    }
    return painter.end();
}

bool LabelSheetPainter::writePdf(const QString &path, const std::optional<QPageLayout> &paper)
{
    // Whole or not at all: a failed write keeps the file that was there. The
    // PDF is made in memory, where nothing can fail halfway unseen.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(int(m_pointsPerInch));
        if (!(paper ? paintPages(writer, *paper, Placement::Paper, nullptr) : paint(writer)))
            return false;
    }
    return AtomicFile::write(path, pdf).succeeded();
}

LabelSheetPainter LabelSheetPainter::lastSheet() const
{
    LabelSheets sheets = m_sheets;
    if (!sheets.sheets.isEmpty())
        sheets.sheets = {sheets.sheets.constLast()};
    LabelSheetPainter last(sheets, m_imageFiles, m_pointsPerInch);
    last.m_turns = m_turns;
    last.m_provided = m_provided;
    return last;
}
