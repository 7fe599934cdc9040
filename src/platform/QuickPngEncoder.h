#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>

#include <memory>
#include <optional>

// Encodes a picture as PNG with speed before size: rows are stored unfiltered
// and deflated at the fastest level. For the large, mostly plain pictures a
// page makes of itself on every save this takes about a fifth of the time of
// the general writer's adaptive filtering and default level, and the file
// reads back about four times as fast (its matches reach back a row rather
// than a pixel), for a file a quarter to a half larger. Colour type,
// resolution and colour profile are written as the general writer writes
// them.
//
// The rows are deflated a band at a time, each band on its own, so that a
// run of pictures alike (the thumbnails of a page's personalised copies,
// which differ only where the text differs) can take the bands they share
// with an earlier picture as that one's were deflated.
class QuickPngEncoder {
public:
    // The bands of the first picture of each size and format encoded with
    // it, kept for the pictures that come after. Shared by the threads of a
    // run of encodings; it holds those pictures until it goes.
    class EarlierPictures {
    public:
        EarlierPictures();
        ~EarlierPictures();
        EarlierPictures(const EarlierPictures &) = delete;
        EarlierPictures &operator=(const EarlierPictures &) = delete;

    private:
        friend class QuickPngEncoder;
        struct Kept;
        std::shared_ptr<const Kept> find(const QImage &image) const;
        void keep(std::shared_ptr<const Kept> kept);

        mutable QMutex mutex_;
        QList<std::shared_ptr<const Kept>> kept_;
    };

    QuickPngEncoder() = delete;

    // Nothing for a null picture or when the encoder fails. With earlier
    // pictures, the bands equal to theirs are not deflated again.
    static std::optional<QByteArray> encode(const QImage &image, EarlierPictures *earlier = nullptr);
};
