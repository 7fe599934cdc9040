#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>
#include <variant>

class SKTImage;
class TransformView;

// One picture as its files see it: an image element, or a picture record
// (a slide, a gallery picture, a table's cell or background picture). It
// only reads.
class PageImageSource {
public:
    PageImageSource(const SKTImage &image) : source_(&image) {}
    PageImageSource(const TransformView &record) : source_(&record) {}

    // Which picture it is.
    const void *identity() const;
    QString imageName() const;
    QString imageType() const;
    bool isEnlargeable() const;
    bool forceNonRetinaFlag() const;
    int slideShowNumber() const;
    QImage maskImage() const;
    // The whole picture drawn: a record's picture, an element's shown one.
    QImage drawnImage() const;
    // An element's reflection is drawn under its picture in what the page
    // shows, not in the picture placed.
    bool drawsAReflection() const;
    // The picture as placed, which reading the page draws anew.
    QImage originalImage() const;
    // The bytes of its stored original as it was stored or read, as the
    // original of a picture of its type; none when it has none such.
    std::optional<QByteArray> originalBytes() const;
    // What its original file is made from where it has such bytes: its
    // name and type and the picture holding them.
    QByteArray originalMadeFrom() const;
    // What the page shows of it: its bounds less margins, paddings and the
    // border on both sides.
    QSizeF contentSize() const;
    // What its copies (retina and plain) are made from, beside the size the
    // page shows it at: its name and type, the picture drawn and the flags
    // that choose its copies.
    QByteArray copiesMadeFrom() const;
    // What its mask file is made from.
    QByteArray maskMadeFrom() const;

private:
    std::variant<const SKTImage *, const TransformView *> source_;
};
