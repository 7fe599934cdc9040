/*
 * Keeps the five parts of a page as files in its work folder and joins the parts of the shared
 * header and footer pages into it. Two tables of parts drive both jobs, each row tying a file word
 * to a member of Parts. Reading and comparing go through the same size-limited byte reader, so a
 * file over the limit counts as unreadable in one and as different in the other.
 */
#include "FragmentFiles.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageFileNames.h"
#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace F = PageFileNames;

namespace {

using Parts = FragmentFiles::Parts;

const QString writeFailedMessage = QStringLiteral("A fragment file could not be written:");
const QString unreadableMessage = QStringLiteral("A shared fragment file is neither ASCII nor UTF-16 and is skipped:");

struct Part {
    QStringView word;
    QString Parts::*text;
    // The shared footer's text goes after the page's.
    bool footerAfterPage;
};

// writeOrder picks its rows from this table by index, so moving a row here changes the order of
// writing too.
constexpr Part mergeOrder[] = {
    {F::fragmentHeader, &Parts::header, true},
    {F::fragmentBody, &Parts::body, true},
    {F::fragmentFont, &Parts::font, false},
    {F::fragmentCustomHeaderCode, &Parts::customHeaderCode, false},
    {F::fragmentJavascript, &Parts::javascript, false},
};

constexpr Part writeOrder[] = {mergeOrder[4], mergeOrder[0], mergeOrder[1], mergeOrder[2], mergeOrder[3]};

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > PageTextCodec::MaximumFileSize)
        return std::nullopt;
    // The size is asked before reading, but the file may grow in between: one byte more than the
    // limit is requested, so that an oversized file shows itself.
    QByteArray bytes = file.read(PageTextCodec::MaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > PageTextCodec::MaximumFileSize)
        return std::nullopt;
    return bytes;
}

} // namespace

void FragmentFiles::writeFragmentFiles(const SKTDocument &document, const Parts &parts)
{
    const PageLocation &location = document.location();
    const QString &site = location.openWebsiteFolderTempPath;
    const QString &page = location.pageName;
    if (site.isEmpty() || !DataCentre::isPlainFileName(page) || !QFileInfo(QDir(site).filePath(page)).isDir())
        return;
    for (const Part &part : writeOrder) {
        const QString path = fragmentPath(site, page, part.word);
        const QString &text = parts.*part.text;
        if (!areFileContentsTheSame(text, path) && !PageTextCodec::writeFile(path, text))
            qWarning().noquote() << writeFailedMessage << path;
    }
}

void FragmentFiles::mergeSharedParts(const SKTDocument &document, Parts &parts)
{
    const PageLocation &location = document.location();
    const QString &site = location.openWebsiteFolderTempPath;
    if (site.isEmpty() || location.pageName == F::sharedHeaderPage || location.pageName == F::sharedFooterPage)
        return;
    // The order of the two passes shows in the result: a body becomes header, page, footer, while
    // a script becomes footer, header, page, because the footer is put before what the header pass
    // has already joined.
    for (const QString &shared : {F::sharedHeaderPage, F::sharedFooterPage}) {
        const bool footer = shared == F::sharedFooterPage;
        for (const Part &part : mergeOrder) {
            const QString path = fragmentPath(site, shared, part.word);
            if (!QFileInfo::exists(path))
                continue;
            const std::optional<QString> text = readFragment(path);
            if (!text) {
                qWarning().noquote() << unreadableMessage << path;
                continue;
            }
            QString &own = parts.*part.text;
            own = footer && part.footerAfterPage ? own + u'\n' + *text : *text + u'\n' + own;
        }
    }
}

std::optional<QString> FragmentFiles::readFragment(const QString &path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    // Neither byte-order mark is ASCII, so this test cannot take a marked file. An empty file
    // passes as ASCII and gives an empty text, not none.
    if (isAscii(*bytes))
        return QString::fromLatin1(*bytes);
    QStringConverter::Encoding encoding;
    if (bytes->startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (bytes->startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    else
        return std::nullopt;
    // Stateless makes an incomplete sequence at the end, such as an odd last byte, an error
    // instead of input kept for a next call. The mark is cut off by hand, so it never reaches the
    // text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(*bytes).sliced(2));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString FragmentFiles::fragmentPath(const QString &siteFolder, const QString &page, QStringView part)
{
    return QDir(siteFolder).filePath(page + u'/' + CodeFormat::format(F::fragmentFile, {page, part}));
}

bool FragmentFiles::areFileContentsTheSame(const QString &text, const QString &path)
{
    const QByteArray expected = PageTextCodec::encode(text);
    const QFileInfo file(path);
    // Comparing sizes first spares reading most changed files. A file that cannot be read gives
    // none, which equals no text, so it counts as different.
    if (!file.isFile() || file.size() != expected.size())
        return false;
    return readBytes(path) == expected;
}
