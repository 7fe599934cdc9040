#include "PageTextCodec.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kContext[] = "PageTextCodec";
constexpr qint64 kChunkSize = 1024 * 1024;
// Small enough to be taken again from the heap, not mapped afresh.
constexpr qint64 kComparedPieceSize = 64 * 1024;

// Eight bytes at a time: page files run to megabytes.
bool isAscii(QByteArrayView bytes)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + qsizetype(sizeof(std::uint64_t)) <= size; i += qsizetype(sizeof(std::uint64_t))) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & kHighBits)
            return false;
    }
    return std::all_of(data + i, data + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void setError(QString *error, const char *message, const QString &path)
{
    if (error)
        *error = QCoreApplication::translate(kContext, message).arg(path);
}

} // namespace

QString PageTextCodec::decode(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(QByteArrayView(bytes).sliced(2));
    if (std::optional<QString> text = decodeStrictly(QStringConverter::Utf8, bytes))
        return *text;
    return QString::fromLatin1(bytes);
}

QByteArray PageTextCodec::encode(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    QByteArray bytes("\xFF\xFE");
    bytes += QStringEncoder(QStringConverter::Utf16LE).encode(text);
    return bytes;
}

std::optional<QString> PageTextCodec::readFile(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = readBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

bool PageTextCodec::fileHolds(const QString &path, const QString &text)
{
    if (const std::optional<bool> held = asciiFileHolds(path, text))
        return *held;
    const std::optional<QByteArray> bytes = readBytes(path, nullptr);
    if (!bytes)
        return false;
    // Most page files are ASCII: compared as they lie, without a decoded copy.
    if (isAscii(*bytes))
        return text == QLatin1String(bytes->constData(), bytes->size());
    return decode(*bytes) == text;
}

QList<bool> PageTextCodec::fileContains(const QString &path, const QList<QLatin1String> &markers)
{
    if (std::optional<QList<bool>> held = asciiFileContains(path, markers))
        return *held;
    QList<bool> held(markers.size(), false);
    const std::optional<QByteArray> bytes = readBytes(path, nullptr);
    if (!bytes)
        return held;
    // An ASCII file was searched piece by piece above; this one is searched
    // in its decoded text.
    const QString text = decode(*bytes);
    for (qsizetype i = 0; i < markers.size(); ++i)
        held[i] = text.contains(markers.at(i));
    return held;
}

std::optional<bool> PageTextCodec::asciiFileHolds(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() != text.size() || file.size() > MaximumFileSize)
        return std::nullopt;
    // A piece at a time into one buffer, compared as it lies: a page file
    // runs to megabytes, and most saves find it unchanged. A difference in
    // an ASCII beginning decides, since every reading keeps ASCII as it is.
    QByteArray piece(qsizetype(std::min(kComparedPieceSize, file.size())), Qt::Uninitialized);
    const QStringView characters(text);
    qsizetype compared = 0;
    while (true) {
        const qint64 count = file.read(piece.data(), piece.size());
        if (count < 0)
            return false;
        if (count == 0)
            break;
        const QByteArrayView read(piece.constData(), qsizetype(count));
        if (!isAscii(read))
            return std::nullopt;
        if (compared + read.size() > characters.size()
            || characters.sliced(compared, read.size()) != QLatin1StringView(read))
            return false;
        compared += read.size();
    }
    return compared == characters.size();
}

std::optional<QList<bool>> PageTextCodec::asciiFileContains(const QString &path, const QList<QLatin1String> &markers)
{
    QList<bool> held(markers.size(), false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return held;
    // A piece at a time into one buffer that also keeps the end of the piece
    // before, so a marker across two pieces is found: the file's megabytes
    // are searched while they are in the cache, and never held whole.
    qsizetype longest = 0;
    for (const QLatin1String marker : markers)
        longest = std::max(longest, marker.size());
    QByteArray window;
    qint64 total = 0;
    while (true) {
        const qsizetype kept = window.size();
        window.resize(kept + qsizetype(kComparedPieceSize));
        const qint64 count = file.read(window.data() + kept, kComparedPieceSize);
        if (count < 0)
            return std::nullopt;
        window.resize(kept + qsizetype(count));
        total += count;
        if (total > MaximumFileSize || !isAscii(QByteArrayView(window).sliced(kept)))
            return std::nullopt;
        for (qsizetype i = 0; i < markers.size(); ++i) {
            const QLatin1String marker = markers.at(i);
            held[i] = held.at(i) || QByteArrayView(window).indexOf(QByteArrayView(marker.data(), marker.size())) >= 0;
        }
        if (count == 0)
            return held;
        window.remove(0, std::max<qsizetype>(0, window.size() - std::max<qsizetype>(0, longest - 1)));
    }
}

std::optional<QByteArray> PageTextCodec::readBytes(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QT_TRANSLATE_NOOP("PageTextCodec", "The page file “%1” could not be read."), path);
        return std::nullopt;
    }
    // Read in chunks and stop one byte past the limit, so a file that grows
    // or has no size (a device) is refused as well.
    QByteArray bytes;
    bytes.reserve(std::min(file.size(), MaximumFileSize + 1));
    while (bytes.size() <= MaximumFileSize) {
        const QByteArray chunk = file.read(std::min<qint64>(kChunkSize, MaximumFileSize + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > MaximumFileSize) {
        setError(error, QT_TRANSLATE_NOOP("PageTextCodec", "The page file “%1” is larger than 64 MB and cannot be opened."),
                 path);
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        setError(error, QT_TRANSLATE_NOOP("PageTextCodec", "The page file “%1” could not be read."), path);
        return std::nullopt;
    }
    return bytes;
}

OperationResult PageTextCodec::writeFile(const QString &path, const QString &text)
{
    return AtomicFile::write(path, encode(text));
}

std::optional<QString> PageTextCodec::decodeStrictly(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
