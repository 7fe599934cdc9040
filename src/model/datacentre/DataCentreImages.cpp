#include "DataCentre.h"

#include "platform/QuickPngEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QScreen>

#include <cmath>
#include <limits>

namespace {

constexpr double pointsPerInch = 72.0;
constexpr double metresPerInch = 0.0254;
constexpr double rotatedCanvasMargin = 20.0;

constexpr char retinaMarker[] = "@2x";
constexpr char originalMarker[] = "o.";
constexpr char submitImageName[] = "submit.png";
constexpr char submitRetinaImageName[] = "submit@2x.png";

// New images are made at the main screen's whole backing scale, as drawing
// into an off-screen image does on a high-density screen.
qreal backingScale()
{
    const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    const qreal scale = screen ? std::trunc(screen->devicePixelRatio()) : 1.0;
    return scale >= 1.0 ? scale : 1.0;
}

// A transparent image of the given point size at the backing scale.
QImage newImage(const QSizeF &points)
{
    const qreal scale = backingScale();
    const QSize pixels(std::max(1, qRound(points.width() * scale)), std::max(1, qRound(points.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

void prepareForCopy(QPainter &painter)
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(1.0);
}

// The file keeps the pixels and records the point size as its resolution.
int pointDotsPerMeter(int pixels, qreal points) { return qRound(pixels / points * pointsPerInch / metresPerInch); }

// The picture with that resolution, for an encoder that keeps it beyond the
// call. An image handed over whole is not copied to record it.
QImage withPointResolution(QImage image)
{
    const QSizeF points = image.deviceIndependentSize();
    image.setDotsPerMeterX(pointDotsPerMeter(image.width(), points.width()));
    image.setDotsPerMeterY(pointDotsPerMeter(image.height(), points.height()));
    return image;
}

// A view of the picture's pixels with that resolution, valid while the
// picture is. Set on the picture itself, which its caller still holds, the
// resolution would first copy every pixel (tens of megabytes for a camera's
// photo). The view takes what tells how to show the pixels and none of the
// picture's texts, which the encoders would write into the file.
QImage pointResolutionView(const QImage &image)
{
    QImage view(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    view.setColorTable(image.colorTable());
    view.setColorSpace(image.colorSpace());
    view.setOffset(image.offset());
    view.setDevicePixelRatio(image.devicePixelRatio());
    return withPointResolution(std::move(view));
}

std::optional<QByteArray> encode(const QImage &image, const char *format, int quality)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(pointResolutionView(image)))
        return std::nullopt;
    return data;
}

// A side truncated to a whole number; zero (and what has no whole value)
// counts as 1.
qint64 wholeSide(double side)
{
    constexpr double limit = double(std::numeric_limits<int>::max());
    const qint64 whole = std::isfinite(side) ? qint64(std::trunc(std::clamp(side, -limit, limit))) : 0;
    return whole == 0 ? 1 : whole;
}

// y measured from the bottom edge of a box of the given height becomes y
// measured from its top.
QRectF fromBottomLeft(const QRectF &rect, qreal boxHeight)
{
    return QRectF(rect.x(), boxHeight - rect.y() - rect.height(), rect.width(), rect.height());
}

} // namespace

std::optional<QByteArray> DataCentre::PNGRepresentationOfImage(QImage image, PngEffort effort,
                                                               QuickPngEncoder::EarlierPictures *earlier)
{
    if (effort == PngEffort::Quickest)
        // Earlier pictures keep what they are given.
        return image.isNull() ? std::nullopt
               : earlier      ? QuickPngEncoder::encode(withPointResolution(std::move(image)), earlier)
                              : QuickPngEncoder::encode(pointResolutionView(image));
    return encode(image, "png", -1);
}

std::optional<QByteArray> DataCentre::JPEGRepresentationOfImage(const QImage &image, float compressionFactor)
{
    const float factor = compressionFactor == 0.0f ? 1.0f : compressionFactor;
    const int quality = factor < 1.0f ? qRound(std::max(factor, 0.0f) * 100.0f) : -1;
    return encode(image, "jpeg", quality);
}

QSizeF DataCentre::returnNewSize(const QSizeF &size, int width)
{
    const qint64 w = wholeSide(size.width());
    const qint64 h = wholeSide(size.height());
    return QSizeF(width, double(width * h / w));
}

QSizeF DataCentre::returnNewSizeWithWidth(const QSizeF &size, int length)
{
    const qint64 w = wholeSide(size.width());
    const qint64 h = wholeSide(size.height());
    if (w < h)
        return QSizeF(double(length * w / h), length);
    return QSizeF(length, double(length * h / w));
}

std::optional<QImage> DataCentre::imageWithImage(const QImage &image, const QSizeF &size)
{
    if (image.isNull())
        return std::nullopt;
    const qreal scale = backingScale();
    // No picture has a side of more pixels than an int counts; such a size
    // has no single-precision or whole-number form to be taken to.
    constexpr double most = std::numeric_limits<int>::max();
    if (size.width() > most || size.height() > most)
        return std::nullopt;
    QSizeF drawing(float(size.width() / scale), float(size.height() / scale));
    if (!(drawing.width() > 0 && drawing.height() > 0))
        drawing = image.deviceIndependentSize();

    const double width = std::round(drawing.width() * scale);
    const double height = std::round(drawing.height() * scale);
    if (!(width <= most && height <= most))
        return std::nullopt;
    const QSize pixels(std::max(1, int(width)), std::max(1, int(height)));
    QImage scaled = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

QImage DataCentre::cropImage(const QImage &image, const QRectF &source, const QRectF &destination)
{
    QImage result = newImage(destination.size());
    const QSizeF points = image.deviceIndependentSize();
    const qreal ratio = image.devicePixelRatio();
    const QRectF sourceTop = fromBottomLeft(source, points.height());
    const QRectF sourcePixels(sourceTop.topLeft() * ratio, sourceTop.size() * ratio);

    QPainter painter(&result);
    prepareForCopy(painter);
    painter.drawImage(fromBottomLeft(destination, destination.height()), image, sourcePixels);
    return result;
}

QImage DataCentre::rotateImage(const QImage &image, float degrees)
{
    const double angle = std::isfinite(degrees) ? std::fmod(double(degrees), 360.0) : 0.0;
    const QSizeF size = image.deviceIndependentSize();
    QSizeF canvas;
    if (std::abs(angle) == 90.0 || std::abs(angle) == 270.0)
        canvas = size.transposed();
    else if (std::abs(angle) == 180.0)
        canvas = size;
    else
        canvas = QSizeF(1, 1) * (std::max(size.width(), size.height()) + rotatedCanvasMargin);

    QImage result = newImage(canvas);
    QPainter painter(&result);
    prepareForCopy(painter);
    painter.translate(canvas.width() / 2, canvas.height() / 2);
    painter.rotate(-angle); // y grows downwards here, so counter-clockwise is negative
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), image);
    return result;
}

QImage &DataCentre::imageTintedWithColor(QImage &image, const QColor &color)
{
    if (!color.isValid() || image.isNull())
        return image;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), color);
    return image;
}

QTransform &DataCentre::transformRotatingAroundPoint(const QPointF &point, double degrees, QTransform &transform)
{
    transform.translate(point.x(), point.y());
    transform.rotate(degrees);
    transform.translate(-point.x(), -point.y());
    return transform;
}

bool DataCentre::isThere2xImage(const QString &originalPath)
{
    const QFileInfo original(originalPath);
    QString base = original.completeBaseName();
    if (base.endsWith(QLatin1Char('o')))
        base.chop(1);
    const QString retinaName = base + QLatin1String(retinaMarker) + QLatin1Char('.') + original.suffix();
    return QFileInfo::exists(original.dir().filePath(retinaName));
}

bool DataCentre::shouldUploadThisImage(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (name == QLatin1String(submitImageName) || name == QLatin1String(submitRetinaImageName))
        return false;
    if (!name.contains(QLatin1String(retinaMarker)) && name.contains(QLatin1String(originalMarker)))
        return !isThere2xImage(path);
    return true;
}
