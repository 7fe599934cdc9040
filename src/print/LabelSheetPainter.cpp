#include "LabelSheetPainter.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTransform>

LabelSheetPainter::LabelSheetPainter(const LabelSheets &sheets, const QStringList &imageFiles, float pointsPerInch)
    : m_sheets(sheets), m_imageFiles(imageFiles), m_pointsPerInch(pointsPerInch)
{
}

bool LabelSheetPainter::paint(QPagedPaintDevice &device)
{
    m_unreadable.clear();
    const QSizeF inches = m_sheets.sheetSize / m_pointsPerInch;
    const QPageLayout layout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    if (!device.setPageLayout(layout))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = device.logicalDpiX() / qreal(m_pointsPerInch);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QHash<int, QImage> decoded;
    const auto imageAt = [&](int index) -> const QImage & {
        auto found = decoded.constFind(index);
        if (found != decoded.constEnd())
            return *found;
        const QString file = m_imageFiles.value(index);
        QImageReader reader(file);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull()) {
            const QString name = file.isEmpty() ? QStringLiteral("(no image)") : QFileInfo(file).fileName();
            if (!m_unreadable.contains(name))
                m_unreadable.append(name);
        } else if (m_sheets.rotation % 360 != 0) {
            image = image.transformed(QTransform().rotate(m_sheets.rotation), Qt::SmoothTransformation);
        }
        return *decoded.insert(index, image);
    };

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
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setResolution(int(m_pointsPerInch));
    if (!paint(printer))
        return false;
    return QFileInfo(path).isFile() && QFileInfo(path).size() > 0;
}
