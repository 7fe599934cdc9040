#pragma once

#include "model/core/StoredPicture.h"

#include <QByteArray>
#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <optional>

class DialogService;

// Pictures from outside: files the user picks or drops, picture data from
// other applications' drags. The format is taken from the content, never
// from a name, and an orientation the file records is applied; the picture
// is handed over in DrawablePixels' layout. A picture larger than MaxPixels
// is decoded scaled down to that many pixels, the most a page uses (today's
// camera photos are larger); one whose decoding would take more than
// MaxDecodingBytes of memory is refused before anything is decoded. A JPEG
// that stops before its end marker is refused although the decoder would
// fill in what is missing.
class PictureFile {
public:
    PictureFile() = delete;

    // The largest picture kept, at 4 bytes a pixel below the 128 MiB that
    // Qt allocates for one picture by default.
    static constexpr qint64 MaxPixels = 32'000'000;
    // The memory decoding one picture may take: the whole picture where its
    // format decodes only whole, the scaled one where it decodes scaled.
    static constexpr qint64 MaxDecodingBytes = qint64(1) << 30;
    // Files are read whole (the end of a JPEG is checked); larger ones are
    // refused unread.
    static constexpr qint64 MaxFileBytes = qint64(256) << 20;

    // The extensions of picture files in open panels, in both cases.
    static const QStringList &extensions();
    // Whether the path's extension, lower-cased, is "jpg", "jpeg", "png" or
    // "gif".
    static bool hasPictureExtension(const QString &path);
    // "PNG" for the extensions "png" and "PNG", else "JPG": the type the
    // picture's original is stored as.
    static QString pictureType(const QString &path);

    // A picture and the bytes it was decoded from: its original can be a
    // copy of them rather than an encoding of its pixels (OriginalBytes).
    struct Loaded {
        QImage picture;
        QByteArray bytes;
    };

    // What placing a file's picture takes from the page, read on the page's
    // thread: the width its original is stored at most (wider ones are
    // redrawn to it), the width in points a new picture is shown at most,
    // and the screen's pixels a point.
    struct Placing {
        QString type;
        int storedWidthLimit = 0;
        int shownWidthLimit = 0;
        qreal pixelRatio = 1;
    };
    // A file's picture ready to be placed: kept at the size it is shown at
    // where its original decodes to the whole picture, with the bytes of
    // its original (none when it could not be encoded).
    struct Prepared {
        StoredPicture picture;
        std::optional<QByteArray> original;
    };
    // Reads, decodes and encodes what the page would otherwise wait for;
    // touches no page, so that any thread may prepare.
    static std::optional<Prepared> prepare(const QString &path, const Placing &placing);
    // The same for a picture already decoded, with the bytes it was decoded
    // from (none for pixels alone, whose original is an encoding of them).
    static Prepared prepareLoaded(const Loaded &loaded, const Placing &placing);

    // The decoded picture, scaled down to MaxPixels when it is larger; none,
    // with the reason, when it is no picture Qt reads, would take more than
    // MaxDecodingBytes to decode or cannot be decoded.
    static std::optional<QImage> read(const QString &path, QString *reason = nullptr);
    static std::optional<QImage> readData(const QByteArray &data, QString *reason = nullptr);
    // The same, with the file's bytes.
    static std::optional<Loaded> load(const QString &path, QString *reason = nullptr);

    // The one alert of a command some of whose picture files could not be
    // added, listing them.
    static void alertUnreadable(DialogService &dialogs, const QStringList &paths);
};
