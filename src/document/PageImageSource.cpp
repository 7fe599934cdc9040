/*
 * Gives one reading interface over two kinds of picture, held as a plain pointer in a variant.
 * Where both kinds offer the same getter, std::visit calls it; where they differ, the method
 * branches on the kind held. Nothing is cached, so each call reads the picture's present state,
 * and the picture must outlive this object. The three methods ending in MadeFrom pack what a file
 * depends on into bytes, by which PageImageWriter tells whether the file on disk is still current.
 */
#include "PageImageSource.h"

#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTImage.h"
#include "model/records/TransformView.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Other values of the enlarge flag count as not enlargeable.
constexpr int kEnlargeable = 1;

} // namespace

const void *PageImageSource::identity() const
{
    // The return type is spelled out because std::visit needs the same type from both
    // alternatives. The address is what PageImageWriter compares with a slideshow's slides to find
    // the one holding this picture.
    return std::visit([](auto *source) -> const void * { return source; }, source_);
}

QString PageImageSource::imageName() const
{
    // A missing name and an empty one look the same to callers.
    return std::visit([](auto *source) { return source->imageName().value_or(QString()); }, source_);
}

QString PageImageSource::imageType() const
{
    return std::visit([](auto *source) { return source->imageType().value_or(QString()); }, source_);
}

bool PageImageSource::isEnlargeable() const
{
    return std::visit([](auto *source) { return source->imageEnlargeFlag() == kEnlargeable; }, source_);
}

bool PageImageSource::forceNonRetinaFlag() const
{
    return std::visit([](auto *source) { return source->forceNonRetinaFlag(); }, source_);
}

int PageImageSource::slideShowNumber() const
{
    return std::visit([](auto *source) { return source->slideShowNumber(); }, source_);
}

QImage PageImageSource::maskImage() const
{
    return std::visit([](auto *source) { return source->maskImage(); }, source_);
}

QImage PageImageSource::drawnImage() const
{
    if (const auto *record = std::get_if<const TransformView *>(&source_))
        return (*record)->image();
    return std::get<const SKTImage *>(source_)->_contents();
}

bool PageImageSource::drawsAReflection() const
{
    const auto *element = std::get_if<const SKTImage *>(&source_);
    return element && (*element)->reflection() > 0;
}

QImage PageImageSource::originalImage() const
{
    // The element can be taken without a check here, since drawsAReflection() is true for elements
    // only.
    return drawsAReflection() ? std::get<const SKTImage *>(source_)->inputImage() : drawnImage();
}

std::optional<QByteArray> PageImageSource::originalBytes() const
{
    if (const auto *record = std::get_if<const TransformView *>(&source_)) {
        const QByteArray bytes = (*record)->originalBytes();
        // Bytes that don't fit the present type are withheld, so that they aren't written under
        // its file extension; the writer then encodes originalImage() if the original file is
        // missing or empty.
        return StoredPicture::isDataOfType(bytes, imageType()) ? std::optional<QByteArray>(bytes) : std::nullopt;
    }
    return std::get<const SKTImage *>(source_)->picture().originalOfType(imageType());
}

// Records keep whole-number sizes of their box, elements the fractional
// sizes their box model worked out.
QSizeF PageImageSource::contentSize() const
{
    // A frame 200 wide with margins of 10, paddings of 5 and a border of 2 leaves 200 - 20 - 10 -
    // 4 = 166, and the retina copy is drawn 332 wide. Nothing stops the result from going below
    // zero when the insets exceed the frame.
    if (const auto *record = std::get_if<const TransformView *>(&source_)) {
        const TransformView &r = **record;
        const QSizeF size = r.frame().size();
        return QSizeF(size.width() - r.leftMargin() - r.leftPadding() - r.rightMargin() - r.rightPadding() -
                          2.0 * r.borderWidth(),
                      size.height() - r.topMargin() - r.topPadding() - r.bottomMargin() - r.bottomPadding() -
                          2.0 * r.borderWidth());
    }
    const SKTImage &e = *std::get<const SKTImage *>(source_);
    // The pixel sizes of the box model are those the element worked out
    // last: brought up to date, as drawing it would.
    e.drawingBounds();
    const QSizeF size = e.bounds().size();
    return QSizeF(size.width() - e.leftMarginInPx() - e.leftPaddingInPx() - e.rightMarginInPx() -
                      e.rightPaddingInPx() - 2.0 * e.borderWidth(),
                  size.height() - e.topMarginInPx() - e.topPaddingInPx() - e.bottomMarginInPx() -
                      e.bottomPaddingInPx() - 2.0 * e.borderWidth());
}

QByteArray PageImageSource::copiesMadeFrom() const
{
    QByteArray madeFrom;
    QDataStream out(&madeFrom, QIODevice::WriteOnly);
    // The order and the set of fields are part of the key: changing either makes earlier keys
    // differ, and the files are made again. The shown size is left to retinaMadeFrom(), because
    // the plain copy is written from the drawn picture without scaling.
    out << imageName() << imageType() << isEnlargeable() << forceNonRetinaFlag() << slideShowNumber();
    // QImage::cacheKey() changes when the image is altered, which spares comparing pixels, but it
    // holds for the running process only.
    if (const auto *record = std::get_if<const TransformView *>(&source_))
        out << (*record)->image().cacheKey();
    else
        out << std::get<const SKTImage *>(source_)->picture().key()
            << std::get<const SKTImage *>(source_)->reflection();
    return madeFrom;
}

QByteArray PageImageSource::originalMadeFrom() const
{
    QByteArray madeFrom;
    QDataStream out(&madeFrom, QIODevice::WriteOnly);
    // The flags and the reflection are absent because the original doesn't depend on them:
    // changing them must not cause it to be rewritten.
    out << QByteArray("original") << imageName() << imageType();
    // The byte count makes the key change when a record gains or loses its stored bytes while its
    // picture stays the same.
    if (const auto *record = std::get_if<const TransformView *>(&source_))
        out << (*record)->image().cacheKey() << qint64((*record)->originalBytes().size());
    else
        out << std::get<const SKTImage *>(source_)->picture().key();
    return madeFrom;
}

QByteArray PageImageSource::maskMadeFrom() const
{
    QByteArray madeFrom;
    QDataStream out(&madeFrom, QIODevice::WriteOnly);
    // The picture's type is left out, as masks are written with one fixed type.
    out << imageName() << maskImage().cacheKey();
    return madeFrom;
}
