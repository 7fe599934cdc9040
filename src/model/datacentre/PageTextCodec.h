#pragma once

#include "platform/OperationResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringConverter>

#include <optional>

// The one text encoding of page files. Reading takes ASCII, else UTF-16
// with a byte-order mark (either byte order), else valid UTF-8, else
// Latin-1, so every file gives some text. Writing gives ASCII when the text
// converts without loss, else UTF-16 little-endian behind the mark FF FE.
class PageTextCodec {
public:
    PageTextCodec() = delete;

    // Page files beyond this size are refused rather than read into memory.
    static constexpr qint64 MaximumFileSize = 64 * 1024 * 1024;

    static QString decode(const QByteArray &bytes);
    static QByteArray encode(const QString &text);
    // The text in that encoding; none when the bytes are not valid in it.
    static std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, QByteArrayView bytes);

    // The text of the file; none, with the reason in error when asked for,
    // when it cannot be read or is larger than MaximumFileSize.
    static std::optional<QString> readFile(const QString &path, QString *error = nullptr);
    // Whether the file reads as exactly this text; false when it cannot be
    // read.
    static bool fileHolds(const QString &path, const QString &text);
    // For each ASCII marker, whether the file's text holds it anywhere; all
    // false when the file cannot be read.
    static QList<bool> fileContains(const QString &path, const QList<QLatin1String> &markers);
    // Replaces the file whole and atomically: on failure the old file stays.
    static OperationResult writeFile(const QString &path, const QString &text);

private:
    static std::optional<QByteArray> readBytes(const QString &path, QString *error);
    // Whether the file, of the text's length and read as ASCII, holds the
    // text; none when it is not of that length or not all ASCII.
    static std::optional<bool> asciiFileHolds(const QString &path, const QString &text);
    // fileContains for a file that is all ASCII, searched as its bytes lie;
    // none when it is not, or cannot be read through.
    static std::optional<QList<bool>> asciiFileContains(const QString &path, const QList<QLatin1String> &markers);
};
