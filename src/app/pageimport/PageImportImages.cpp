#include "PageImportImages.h"

#include "canvas/factories/PictureFile.h"
#include "document/PageImageFiles.h"
#include "platform/HttpFetch.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QSaveFile>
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
    for (const char separator : {';', '=', '{'})
        line.replace(QLatin1Char(separator), QLatin1Char(':'));
    for (const char *dropped : {"px", "#", "\"", "}"})
        line.remove(QLatin1String(dropped));
    const QStringList tokens = line.split(QLatin1Char(':'));
    QHash<QString, QString> values;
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
    PageImportImages::ImageRule rule{values[keys[0]], values[keys[1]], values[keys[2]].trimmed().toInt(&wide),
                                     values[keys[3]].trimmed().toInt(&high)};
    if (!wide || !high)
        return std::nullopt;
    return rule;
}

bool acceptable(const PageImportImages::ImageRule &rule, int maxImageSize)
{
    const bool knownType = rule.type == PageImageFiles::JpgType || rule.type == PageImageFiles::PngType;
    return knownType && PageImageFiles::isSafeImageName(rule.name) && rule.width > 0 && rule.height > 0 &&
           rule.width <= maxImageSize && rule.height <= maxImageSize;
}

// The picture at the address, when it is larger than 1 x 1.
std::optional<QImage> fetchPicture(const QString &address)
{
    const HttpFetch::Response response =
        HttpFetch::get(address, PageImportImages::PictureTimeoutSeconds, PageImportImages::PictureLimit);
    if (!response.succeeded())
        return std::nullopt;
    std::optional<QImage> picture = PictureFile::readData(response.body);
    if (!picture || qint64(picture->width()) * picture->height() <= 1)
        return std::nullopt;
    return picture;
}

void writePicture(const QImage &picture, const QString &path, bool jpeg)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (jpeg ? picture.save(&file, "JPG", 100) : picture.save(&file, "PNG"))
        file.commit();
}

QString encoded(const QString &part) { return QString::fromLatin1(QUrl::toPercentEncoding(part)); }

} // namespace

void PageImportImages::grabImages(const QString &pageText, const QString &imageFolderAddress,
                                  const QString &mediaFolder, int maxImageSize)
{
    const qsizetype headEnd = pageText.indexOf(QLatin1String(kHeadEnd));
    const QString head = headEnd < 0 ? pageText : pageText.left(headEnd);
    const PageImageFiles files(mediaFolder);
    bool background = false;
    for (const QString &rawLine : head.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        background = background || line.contains(QLatin1String(kBackgroundRule));
        if (!line.startsWith(QLatin1String(kImageRuleStart)))
            continue;
        const std::optional<ImageRule> rule = imageRule(line);
        if (!rule || !acceptable(*rule, maxImageSize))
            continue;
        const std::optional<QString> path = files.filePath(rule->name, PageImageFiles::OriginalSuffix, rule->type);
        if (!path)
            continue;
        for (const QLatin1String suffix : {QLatin1String(), PageImageFiles::RetinaSuffix}) {
            const QString address =
                imageFolderAddress + QLatin1Char('/') + encoded(rule->name + suffix) + QLatin1Char('.') + encoded(rule->type);
            if (const std::optional<QImage> picture = fetchPicture(address))
                writePicture(picture->scaled(rule->width, rule->height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                             *path, rule->type == PageImageFiles::JpgType);
        }
    }
    if (!background)
        return;
    if (const std::optional<QImage> picture =
            fetchPicture(imageFolderAddress + QLatin1Char('/') + QLatin1String(kBackgroundFile)))
        writePicture(*picture, QDir(mediaFolder).filePath(QLatin1String(kBackgroundFile)), false);
}
