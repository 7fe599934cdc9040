/*
 * Converts between a site's title and description and the marked text that stores them. Reading
 * decodes the bytes, then cuts out the two texts by separate searches, so their order in the file
 * does not matter; writing joins the markers and texts and hands the bytes to AtomicFile.
 */
#include "SiteDescriptionFile.h"

#include "model/datacentre/WorkFolders.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

constexpr char kTitleStart[] = "##WEBSITE_TITLE_START##";
constexpr char kTitleEnd[] = "##WEBSITE_TITLE_END##";
constexpr char kDescriptionStart[] = "##WEBSITE_DESCRIPTION_START##";
constexpr char kDescriptionEnd[] = "##WEBSITE_DESCRIPTION_END##";

QString between(const QString &text, const QLatin1StringView start, const QLatin1StringView end)
{
    const qsizetype from = text.indexOf(start);
    if (from < 0)
        return {};
    // The search for the end starts behind the start marker, so an end marker standing earlier in
    // the file is passed over.
    const qsizetype begin = from + start.size();
    const qsizetype to = text.indexOf(end, begin);
    return to < 0 ? QString() : text.mid(begin, to - begin);
}

QString decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts when its result becomes a QString, so this must precede hasError(). One
    // invalid sequence, such as a lone Latin-1 E9 before a plain letter, makes the whole file
    // Latin-1.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString path(const QString &siteFolderPath) { return QDir(siteFolderPath).filePath(WorkFolders::kSiteFileName); }

} // namespace

SiteDescriptionFile::Contents SiteDescriptionFile::parse(const QByteArray &bytes)
{
    const QString text = decoded(bytes);
    return {between(text, QLatin1StringView(kTitleStart), QLatin1StringView(kTitleEnd)),
            between(text, QLatin1StringView(kDescriptionStart), QLatin1StringView(kDescriptionEnd))};
}

QByteArray SiteDescriptionFile::text(const Contents &contents)
{
    return (QLatin1StringView(kTitleStart) + contents.title + QLatin1StringView(kTitleEnd) + QLatin1Char('\n')
            + QLatin1StringView(kDescriptionStart) + contents.description + QLatin1StringView(kDescriptionEnd))
        .toUtf8();
}

SiteDescriptionFile::Contents SiteDescriptionFile::read(const QString &siteFolderPath)
{
    QFile file(path(siteFolderPath));
    // A file that cannot be opened gives the same empty contents as one without markers; the
    // caller cannot tell them apart.
    return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : Contents{};
}

OperationResult SiteDescriptionFile::write(const QString &siteFolderPath, const Contents &contents)
{
    return AtomicFile::write(path(siteFolderPath), text(contents));
}
