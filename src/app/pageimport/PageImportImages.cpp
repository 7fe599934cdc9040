/*
 * Reads the image rules in a page's style head, fetches the pictures they name, scales each to its
 * rule's size and stores it in the media folder; the background follows at its own size. A picture
 * goes through fetchPicture, PixelAllowance, decoded and PictureWriter in that order, so its
 * header size is counted before its pixels are decoded. One allowance and one writer serve the
 * whole call, which makes their limits count for the page, not for a single picture. Pictures past
 * a limit are named in the returned list.
 */
#include "PageImportImages.h"

#include "canvas/factories/PictureFile.h"
#include "document/PageImageFiles.h"
#include "platform/AtomicFile.h"
#include "platform/HttpFetch.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace {

constexpr char kHeadEnd[] = "</style></head>";
constexpr char kImageRuleStart[] = ".image";
constexpr char kBackgroundRule[] = "body{background-image:url(";
constexpr char kBackgroundFile[] = "background.PNG";

// The rule's keys and values: ";", "=" and "{" separate like ":", and "px",
// "#", the double quote and "}" go.
std::optional<PageImportImages::ImageRule> imageRule(QString line)
{
    // With the separators made equal and the extras dropped, "width:120px;height:80px}" becomes
    // "width:120:height:80" and splits into width, 120, height, 80.
    for (const char separator : {';', '=', '{'})
        line.replace(QLatin1Char(separator), QLatin1Char(':'));
    for (const char *dropped : {"px", "#", "\"", "}"})
        line.remove(QLatin1String(dropped));
    const QStringList tokens = line.split(QLatin1Char(':'));
    QHash<QString, QString> values;
    // Each token is stored with its right neighbour, values included, so a selector in front does
    // not shift the pairs. The first use of a key wins.
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i)
        if (!values.contains(tokens[i]))
            values.insert(tokens[i], tokens[i + 1]);
    const QStringList keys{QStringLiteral("imagename"), QStringLiteral("imagetype"), QStringLiteral("width"),
                           QStringLiteral("height")};
    for (const QString &key : keys)
        if (!values.contains(key))
            return std::nullopt;
    bool wide = false;
    bool high = false;
    // The indexes follow the order of keys above. A size that is not a whole number, such as
    // "12.5", fails toInt and drops the rule.
    PageImportImages::ImageRule rule{values[keys[0]], values[keys[1]], values[keys[2]].trimmed().toInt(&wide),
                                     values[keys[3]].trimmed().toInt(&high)};
    if (!wide || !high)
        return std::nullopt;
    return rule;
}

bool acceptable(const PageImportImages::ImageRule &rule, int maxImageSize)
{
    // The name later becomes part of a file path and an address, so it is checked before either is
    // made. A maxImageSize of 0 refuses every rule.
    const bool knownType = rule.type == PageImageFiles::JpgType || rule.type == PageImageFiles::PngType;
    return knownType && PageImageFiles::isSafeImageName(rule.name) && rule.width > 0 && rule.height > 0 &&
           rule.width <= maxImageSize && rule.height <= maxImageSize;
}

// A picture fetched but not yet decoded, with the size its header gives.
struct FetchedPicture {
    QByteArray bytes;
    QSize size;

    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, more than a 32-bit int holds.
    qint64 pixels() const { return qint64(size.width()) * size.height(); }
};

// The picture at the address, when its header gives a size larger than
// 1 x 1.
std::optional<FetchedPicture> fetchPicture(const QString &address)
{
    HttpFetch::Response response =
        HttpFetch::get(address, PageImportImages::PictureTimeoutSeconds, PageImportImages::PictureLimit);
    if (!response.succeeded())
        return std::nullopt;
    // The buffer reads the response's bytes in place, so they may be moved out only after the size
    // has been read.
    QBuffer buffer(&response.body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is told from the bytes themselves, and size() asks for the dimensions without
    // decoding the picture.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() <= 1)
        return std::nullopt;
    return FetchedPicture{std::move(response.body), size};
}

// The pixels an import decodes and scales, counted before the work is
// done: a picture that would take the import past its allowance is left
// out undecoded.
class PixelAllowance {
public:
    bool take(qint64 pixels)
    {
        // Comparing with what is left avoids adding a large count to used_. A refused picture uses
        // nothing up, so a smaller one after it can still fit.
        if (pixels > PageImportImages::MostPixels - used_)
            return false;
        used_ += pixels;
        return true;
    }

private:
    qint64 used_ = 0;
};

// The picture decoded, when it is larger than 1 x 1.
std::optional<QImage> decoded(const FetchedPicture &fetched)
{
    std::optional<QImage> picture = PictureFile::readData(fetched.bytes);
    // Checked again on the real image, since the earlier check went by the header alone.
    if (!picture || qint64(picture->width()) * picture->height() <= 1)
        return std::nullopt;
    return picture;
}

// The picture's file contents: JPEG at full quality or PNG.
QByteArray encodedPicture(const QImage &picture, bool jpeg)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool saved = jpeg ? picture.save(&buffer, "JPG", 100) : picture.save(&buffer, "PNG");
    // Empty bytes stand for a failed encoding, which PictureWriter reports as Failed.
    return saved ? bytes : QByteArray();
}

// Writes the picture unless that takes the page past what an import writes;
// answers whether it is written or left out for that.
class PictureWriter {
public:
    enum class Written { Yes, Failed, LeftOut };

    Written write(const QImage &picture, const QString &path, bool jpeg)
    {
        const QByteArray bytes = encodedPicture(picture, jpeg);
        if (bytes.isEmpty())
            return Written::Failed;
        // The limit counts encoded bytes, so encoding has to come first. Reaching it exactly is
        // allowed, and only successful writes are added to the total.
        if (written_ + bytes.size() > PageImportImages::MostBytesWritten)
            return Written::LeftOut;
        if (!AtomicFile::write(path, bytes))
            return Written::Failed;
        written_ += bytes.size();
        return Written::Yes;
    }

private:
    qint64 written_ = 0;
};

// Encodes reserved characters too, so the "@" of "@2x" is sent as "%40".
QString encoded(const QString &part) { return QString::fromLatin1(QUrl::toPercentEncoding(part)); }

} // namespace

QStringList PageImportImages::grabImages(const QString &pageText, const QString &imageFolderAddress,
                                         const QString &mediaFolder, int maxImageSize, const std::atomic<bool> &stop)
{
    // Without the end mark the whole text is searched for rules.
    const qsizetype headEnd = pageText.indexOf(QLatin1String(kHeadEnd));
    const QString head = headEnd < 0 ? pageText : pageText.left(headEnd);
    const PageImageFiles files(mediaFolder);
    PictureWriter writer;
    PixelAllowance allowance;
    QStringList leftOut;
    QSet<QString> fetched;
    bool background = false;
    for (const QString &rawLine : head.split(QLatin1Char('\n'))) {
        if (stop)
            return leftOut;
        const QString line = rawLine.trimmed();
        // Noted before the image test below, because the background rule may stand anywhere in a
        // line of another kind.
        background = background || line.contains(QLatin1String(kBackgroundRule));
        if (!line.startsWith(QLatin1String(kImageRuleStart)))
            continue;
        const std::optional<ImageRule> rule = imageRule(line);
        if (!rule || !acceptable(*rule, maxImageSize))
            continue;
        const std::optional<QString> path = files.filePath(rule->name, PageImageFiles::OriginalSuffix, rule->type);
        // Rules of a picture fetched already add nothing: its first rule's
        // size holds.
        if (!path || fetched.contains(*path))
            continue;
        const QString file = rule->name + QLatin1Char('.') + rule->type;
        if (fetched.size() == MostPictures) {
            leftOut << file;
            continue;
        }
        // Entered before fetching, so a picture that fails is not tried again by a later rule and
        // still counts towards MostPictures.
        fetched.insert(*path);
        // The "@2x" picture wins; the plain one is fetched only without it.
        std::optional<FetchedPicture> fetched;
        for (const QLatin1String suffix : {PageImageFiles::RetinaSuffix, QLatin1String()}) {
            fetched = fetchPicture(imageFolderAddress + QLatin1Char('/') + encoded(rule->name + suffix) +
                                   QLatin1Char('.') + encoded(rule->type));
            if (fetched || stop)
                break;
        }
        // A picture found under neither name is skipped without being listed as left out.
        if (!fetched || stop)
            continue;
        // Both the decoded and the scaled image count: a 400 x 300 picture for a 200 x 150 rule
        // takes 120,000 + 30,000 = 150,000 pixels.
        if (!allowance.take(fetched->pixels() + qint64(rule->width) * rule->height)) {
            leftOut << file;
            continue;
        }
        const std::optional<QImage> picture = decoded(*fetched);
        // The picture is stretched to exactly the rule's size. Only LeftOut is reported; a failed
        // write passes silently.
        if (picture && !stop &&
            writer.write(picture->scaled(rule->width, rule->height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                         *path, rule->type == PageImageFiles::JpgType) == PictureWriter::Written::LeftOut)
            leftOut << file;
    }
    // The background comes after the pictures and gets only what they left of the pixel and byte
    // limits.
    if (!background || stop)
        return leftOut;
    const std::optional<FetchedPicture> backdrop =
        fetchPicture(imageFolderAddress + QLatin1Char('/') + QLatin1String(kBackgroundFile));
    if (!backdrop)
        return leftOut;
    // Read and written at its own size.
    if (!allowance.take(2 * backdrop->pixels())) {
        leftOut << QLatin1String(kBackgroundFile);
        return leftOut;
    }
    if (const std::optional<QImage> picture = decoded(*backdrop)) {
        if (writer.write(*picture, QDir(mediaFolder).filePath(QLatin1String(kBackgroundFile)), false) ==
            PictureWriter::Written::LeftOut)
            leftOut << QLatin1String(kBackgroundFile);
    }
    return leftOut;
}
