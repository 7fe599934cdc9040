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
// Copies share one picture. Each picture made has a key of its own, which
// tells the files made from a picture whether they were made from this one.
class StoredPicture {
public:
    StoredPicture() = default;
    explicit StoredPicture(const QImage &pixels, const QByteArray &originalBytes = {});

    bool isNull() const { return !data_; }
    QImage pixels() const;
    QSize size() const;
    QByteArray originalBytes() const;
    // The bytes as the original of a picture of that type: JPEG data for
    // "JPG", PNG data for every other type; none without bytes, or for
    // bytes of the other kind.
    std::optional<QByteArray> originalOfType(const QString &type) const;
    // 0 for no picture.
    quint64 key() const;

    // The same pixels and original bytes, whichever picture holds them.
    friend bool operator==(const StoredPicture &a, const StoredPicture &b);

    // Whether the bytes are data of the kind a picture of that type stores:
    // JPEG data for "JPG", PNG data for every other type.
    static bool isDataOfType(const QByteArray &bytes, const QString &type);

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

Q_DECLARE_METATYPE(StoredPicture)
