#include "LabelSheetPainter.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

LabelSheetPainter::LabelSheetPainter(const LabelSheets &sheets, const QStringList &imageFiles, float pointsPerInch)
    : m_sheets(sheets), m_imageFiles(imageFiles), m_pointsPerInch(pointsPerInch)
{
}

namespace {

QImage readImage(const QString &file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    return reader.read();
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

const QImage &LabelSheetPainter::imageAt(int index)
{
    if (const auto found = m_decoded.constFind(index); found != m_decoded.constEnd())
        return *found;
    return keep(index, turned(index, readImage(m_imageFiles.value(index))));
}

QImage LabelSheetPainter::turned(int index, const QImage &image) const
{
    const int degrees = (m_sheets.rotation + m_turns.value(index)) % 360;
    if (image.isNull() || degrees == 0)
        return image;
    return image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
}

void LabelSheetPainter::provideImage(int index, const QImage &image) { m_decoded.insert(index, turned(index, image)); }

void LabelSheetPainter::decodeImages()
{
    QList<int> wanted;
    QSet<int> seen;
    for (const QList<PlacedLabel> &sheet : std::as_const(m_sheets.sheets))
        for (const PlacedLabel &label : sheet)
            if (!m_decoded.contains(label.image) && !seen.contains(label.image)) {
                seen.insert(label.image);
                wanted << label.image;
            }
    if (wanted.isEmpty())
        return;
    // Each worker decodes and turns whole images of its own; the painter is
    // only read meanwhile.
    std::vector<QImage> images(wanted.size());
    std::atomic<qsizetype> next{0};
    const auto decode = [&] {
        for (qsizetype k; (k = next++) < wanted.size();)
            images[k] = turned(wanted.at(k), readImage(m_imageFiles.value(wanted.at(k))));
    };
    const int count = int(std::clamp<qsizetype>(QThread::idealThreadCount(), 1, wanted.size()));
    std::vector<std::thread> workers;
    for (int i = 1; i < count; ++i)
        workers.emplace_back(decode);
    decode();
    for (std::thread &worker : workers)
        worker.join();
    for (qsizetype k = 0; k < wanted.size(); ++k)
        keep(wanted.at(k), images[k]);
}

bool LabelSheetPainter::paint(QPagedPaintDevice &device)
{
    const QSizeF inches = m_sheets.sheetSize / m_pointsPerInch;
    const QPageLayout layout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    return paintPages(device, layout, false);
}

bool LabelSheetPainter::paintOnPaper(QPagedPaintDevice &device, const QPageLayout &paper)
{
    return paintPages(device, paper, true);
}

bool LabelSheetPainter::paintPages(QPagedPaintDevice &device, const QPageLayout &layout, bool centred)
{
    if (m_sheets.sheetSize.isEmpty() || !device.setPageLayout(layout))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = device.logicalDpiX() / qreal(m_pointsPerInch);
    if (centred) {
        // Print points of the page the device paints on.
        const QSizeF page = layout.paintRect(QPageLayout::Inch).size() * m_pointsPerInch;
        const QSizeF spare = (page - m_sheets.sheetSize) / 2;
        painter.translate(QPointF(spare.width(), spare.height()) * scale);
    }
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    for (qsizetype sheet = 0; sheet < m_sheets.sheets.size(); ++sheet) {
        if (sheet > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (const PlacedLabel &label : m_sheets.sheets.at(sheet)) {
            const QImage &image = imageAt(label.image);
            if (!image.isNull())
                painter.drawImage(label.frame, image);
        }
    }
    return painter.end();
}

bool LabelSheetPainter::writePdf(const QString &path)
{
    // Whole or not at all: a failed write keeps the file that was there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(int(m_pointsPerInch));
        if (!paint(writer)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

LabelSheetPainter LabelSheetPainter::lastSheet() const
{
    LabelSheetPainter last(*this);
    if (!last.m_sheets.sheets.isEmpty())
        last.m_sheets.sheets = {last.m_sheets.sheets.constLast()};
    return last;
}
