/*
 * Finds the media files a page's text names but its folder lacks. A pattern search collects the
 * names and checks each on disk; the picture variant then drops those for which another usable
 * copy of the same picture exists.
 */
#include "PageReferences.h"

#include "PageImageFiles.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <iterator>

QStringList PageReferences::missingMediaFiles(const QString &pageText, const QString &pageName,
                                              const QString &pageFolder)
{
    if (pageName.isEmpty())
        return {};
    // The page name is escaped, so a dot in it matches only a dot. A reference ends at a quote,
    // bracket, space, "?" or "#": "photo.png?v=2" is taken as "photo.png".
    const QRegularExpression reference(QStringLiteral("[\"'(=,]\\s*(%1/[^\"'()\\s<>?#]+)")
                                           .arg(QRegularExpression::escape(pageName)));
    const QDir folder(pageFolder);
    QSet<QString> missing;
    for (const QRegularExpressionMatch &match : reference.globalMatch(pageText)) {
        const QString name = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
        const QStringList parts = name.split(QLatin1Char('/'));
        // Tested after the percent signs are decoded, so an encoded ".." is passed over as well.
        if (parts.contains(QLatin1String("..")))
            continue;
        // Every file a page keeps is named with its type; a name without one
        // is a media type ("text/css", "video/mp4") when the page shares its
        // first word.
        if (QFileInfo(parts.last()).suffix().isEmpty())
            continue;
        if (!QFileInfo(folder.filePath(name)).isFile())
            missing.insert(name);
    }
    QStringList names = missing.values();
    names.sort();
    return names;
}

QStringList PageReferences::missingMediaFiles(const QString &pageFile, const QString &pageName)
{
    const std::optional<QString> text = PageTextCodec::readFile(pageFile, nullptr);
    return text ? missingMediaFiles(*text, pageName, QFileInfo(pageFile).absolutePath()) : QStringList();
}

QStringList PageReferences::missingPictures(const QString &pageFile, const QString &pageName)
{
    const PageImageFiles files(QDir(QFileInfo(pageFile).absolutePath()).filePath(pageName));
    const auto readable = [&files](const QString &name, const QString &type) {
        const QStringList candidates = files.pictureCandidates(name, type);
        // A file of size 0 does not count as a copy.
        return std::any_of(candidates.begin(), candidates.end(),
                           [](const QString &path) { return DataCentre::grabFileSize(path) > 0; });
    };
    QStringList missing = missingMediaFiles(pageFile, pageName);
    // True drops the reference from the list: it is no picture, or a copy of it can be read.
    missing.removeIf([&](const QString &reference) {
        const QFileInfo file(reference);
        if (!PageImageFiles::isSafeImageType(file.suffix()))
            return true;
        const QString base = file.completeBaseName();
        // The file may be any of the picture's: name it by each reading.
        QStringList names{base};
        // The full name stays in the list beside the shortened one, since a picture's own name may
        // happen to end in such a suffix.
        for (QLatin1String suffix : {PageImageFiles::RetinaSuffix, PageImageFiles::OriginalSuffix})
            if (base.endsWith(suffix))
                names << base.chopped(suffix.size());
        return std::any_of(names.begin(), names.end(),
                           [&](const QString &name) { return readable(name, file.suffix()); });
    });
    return missing;
}
