/*
 * Paints small landscapes in code and writes pictures as PNG files into the work folder. One
 * drawing routine, scaled by the image's own width and height, serves both the grey placeholder
 * and the coloured slides, which differ only in size and colours. Drawing touches no file; writing
 * is a separate step whose failure reason the caller can pass on to the alert.
 */
#include "SamplePictures.h"

#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Only marked for translation here; the lookup happens in alertWriteFailure, which must use the
// same context name to find the text.
const char *const kWriteFailureMessage = QT_TRANSLATE_NOOP("SamplePictures", "Nothing was added");
const char *const kWriteFailureDetail =
    QT_TRANSLATE_NOOP("SamplePictures", "The sample pictures could not be written into the work folder: %1");

constexpr QSize kPlaceholderSize(600, 400);
constexpr QSize kSlideSize(1000, 500);

struct SlideColours {
    QColor sky;
    QColor ground;
    QColor sun;
};

// A sun over two hills, the colours the picture's own.
void drawLandscape(QImage &image, const SlideColours &colours)
{
    const double w = image.width();
    const double h = image.height();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, colours.sky.lighter(130));
    sky.setColorAt(1, colours.sky);
    // This fill must come first and cover the whole image, because the image arrives with
    // uninitialised pixels.
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.sun);
    // Both radii come from the height, so the sun stays round in any format: at 600 x 400 its
    // centre is (432, 120) and its radius 32.
    painter.drawEllipse(QPointF(0.72 * w, 0.3 * h), 0.08 * h, 0.08 * h);
    QPainterPath far;
    far.moveTo(0, 0.75 * h);
    // The curve only leans towards its control point: halfway along, it is at about 0.54 of the
    // height, not 0.35.
    far.quadTo(0.3 * w, 0.35 * h, 0.65 * w, 0.72 * h);
    far.lineTo(w, 0.6 * h);
    far.lineTo(w, h);
    far.lineTo(0, h);
    far.closeSubpath();
    painter.setBrush(colours.ground.lighter(125));
    painter.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 0.9 * h);
    near.quadTo(0.55 * w, 0.55 * h, w, 0.85 * h);
    near.lineTo(w, h);
    near.lineTo(0, h);
    near.closeSubpath();
    painter.setBrush(colours.ground);
    // Painted last, so that it covers the foot of the far hill.
    painter.drawPath(near);
}

QImage drawnPicture(const QSize &size, const SlideColours &colours)
{
    QImage image(size, QImage::Format_RGB32);
    drawLandscape(image, colours);
    return image;
}

} // namespace

const QImage &SamplePictures::photoPlaceholder()
{
    // Drawn at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const QImage picture =
        drawnPicture(kPlaceholderSize, {QColor(0xD8, 0xD8, 0xD8), QColor(0x9A, 0x9A, 0x9A), QColor(0xF4, 0xF4, 0xF4)});
    return picture;
}

QImage SamplePictures::slide(int number)
{
    static const SlideColours colours[SlideCount] = {
        {QColor(0x3C, 0x7D, 0xC4), QColor(0x2E, 0x6B, 0x3A), QColor(0xFF, 0xE0, 0x66)},
        {QColor(0xE8, 0x8A, 0x4A), QColor(0x7A, 0x3E, 0x2B), QColor(0xFF, 0xF2, 0xC0)},
        {QColor(0x2B, 0x2D, 0x5C), QColor(0x1C, 0x3A, 0x4A), QColor(0xE8, 0xE8, 0xF0)},
    };
    // Numbers out of range take the nearest slide: 0 gives the first, 7 the third.
    const int index = qBound(1, number, SlideCount) - 1;
    return drawnPicture(kSlideSize, colours[index]);
}

std::optional<QString> SamplePictures::writeToWorkFolder(const QImage &picture, const QString &fileName,
                                                         QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // Checked before the path is built: QDir takes an empty path as the current directory, and the
    // file would land there.
    if (gWorkingFolderPath.isEmpty())
        return fail(QStringLiteral("there is no work folder"));
    const std::optional<QByteArray> data = DataCentre::PNGRepresentationOfImage(picture);
    if (!data)
        return fail(QStringLiteral("%1 could not be encoded").arg(fileName));
    const QString path = QDir(gWorkingFolderPath).filePath(fileName);
    if (OperationResult written = AtomicFile::write(path, *data); !written)
        return fail(written.errorText());
    return path;
}

void SamplePictures::alertWriteFailure(DialogService &dialogs, const QString &reason)
{
    // The reason goes in after the translation, so a translated text must keep its %1.
    dialogs.runAlert({QCoreApplication::translate("SamplePictures", kWriteFailureMessage),
                      QCoreApplication::translate("SamplePictures", kWriteFailureDetail).arg(reason),
                      {},
                      AlertRequest::Style::Warning});
}
