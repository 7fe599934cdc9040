#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// A placed picture as its page keeps it: its pixels and the bytes of its
// stored original (JPEG or PNG data that decode to them), so that a save
// that finds the original missing (taken away by a save while the picture
// was undone) writes those bytes again rather than an encoding of the
// pixels, which would be of another quality or depth. A picture that has no
// stored original (one read back from its copies alone) is its pixels only.
//
// A picture whose original decodes to the whole picture may be kept
// smaller, at about the size it is shown at: a camera's photo would hold
// tens of megabytes for a picture shown a few hundred points wide. The
// whole picture is then decoded from the original when a command asks for
// it, and not kept.
//
// Copies share one picture. Each picture made has a key of its own, which
// tells the files made from a picture whether they were made from this one;
// the same picture kept at another size keeps its key.
class StoredPicture {
public:
    StoredPicture() = default;
    explicit StoredPicture(const QImage &pixels, const QByteArray &originalBytes = {});
    // The whole picture kept at about the smaller pixel size, where its
    // original bytes decode to a picture of its size; else kept whole.
    static StoredPicture kept(const QImage &whole, const QByteArray &originalBytes, const QSize &shown);

    bool isNull() const { return !data_; }
    // The whole picture: decoded from the original when it is kept smaller.
    QImage pixels() const;
    // The pixels kept: the whole picture, or a smaller one whose pixel ratio
    // gives it the whole picture's size in points, so that it draws alike.
    QImage shownPixels() const;
    bool isKeptSmaller() const;
    // The whole picture's pixel size.
    QSize size() const;
    QByteArray originalBytes() const;
    // The bytes as the original of a picture of that type: JPEG data for
    // "JPG", PNG data for every other type; none without bytes, or for
    // bytes of the other kind.
    std::optional<QByteArray> originalOfType(const QString &type) const;
    // 0 for no picture.
    quint64 key() const;
    // The same picture kept at about that pixel size, decoded anew from its
    // original (never above its whole size); itself when it is kept whole.
    StoredPicture keptAt(const QSize &shown) const;

    // The same pixels and original bytes, whichever picture holds them.
    friend bool operator==(const StoredPicture &a, const StoredPicture &b);

    // Whether the bytes are data of the kind a picture of that type stores:
    // JPEG data for "JPG", PNG data for every other type.
    static bool isDataOfType(const QByteArray &bytes, const QString &type);
    // The picture of JPEG or PNG data at about that pixel size (decoded
    // scaled where the decoder can, else scaled after), in the drawable
    // layout; the whole picture for an empty size. Null when the data does
    // not decode.
    static QImage decoded(const QByteArray &bytes, const QSize &atAbout = {});

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

Q_DECLARE_METATYPE(StoredPicture)
