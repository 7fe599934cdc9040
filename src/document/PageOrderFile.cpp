/*
 * Keeps the order of a site's pages in a small text file, one "name,position" line per page.
 * Writing numbers the names by their place in the list; a rename reads the entries, sorts them by
 * number and writes the whole file anew.
 */
#include "PageOrderFile.h"

#include "SiteFolder.h"

#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/TextForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString PageOrderFile::path(const QString &siteFolderPath)
{
    return QDir(siteFolderPath).filePath(SiteFolder::kPageOrderFileName);
}

QString PageOrderFile::text(const QStringList &documentNames)
{
    QString text;
    // The names "a" and "b" give "a,0" and "b,1", each with a line feed. Names are not escaped, as
    // reading splits at the last comma.
    for (qsizetype i = 0; i < documentNames.size(); ++i)
        text += documentNames.at(i) + u',' + QString::number(i) + u'\n';
    return text;
}

bool PageOrderFile::write(const QString &siteFolderPath, const QStringList &documentNames)
{
    return PageTextCodec::writeFile(path(siteFolderPath), text(documentNames)).succeeded();
}

bool PageOrderFile::renameEntry(const QString &siteFolderPath, const QString &oldName, const QString &newName)
{
    std::optional<QList<Entry>> entries = read(siteFolderPath);
    // Nothing to rename counts as success. An unreadable file reads as an empty list and ends here
    // too, so it is not overwritten.
    if (!entries || std::none_of(entries->begin(), entries->end(),
                                 [&oldName](const Entry &entry) { return entry.documentName == oldName; }))
        return true;
    // Stable, so entries with equal numbers keep their file order. Writing renumbers from 0: 0, 2,
    // 5 become 0, 1, 2.
    std::stable_sort(entries->begin(), entries->end(),
                     [](const Entry &a, const Entry &b) { return a.pageNumber < b.pageNumber; });
    QStringList names;
    for (const Entry &entry : std::as_const(*entries))
        names.append(entry.documentName == oldName ? newName : entry.documentName);
    return write(siteFolderPath, names);
}

std::optional<QList<PageOrderFile::Entry>> PageOrderFile::read(const QString &siteFolderPath)
{
    QFile file(path(siteFolderPath));
    if (!QFileInfo::exists(file.fileName()))
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly) || file.size() > PageTextCodec::MaximumFileSize)
        return QList<Entry>();
    const std::optional<QString> text = decode(file.readAll());
    return text ? entries(*text) : QList<Entry>();
}

QList<PageOrderFile::Entry> PageOrderFile::entries(const QString &text)
{
    QList<Entry> result;
    for (const QString &line : PageMarkers::lines(text.trimmed())) {
        const qsizetype comma = line.lastIndexOf(u',');
        if (comma < 0)
            continue;
        // "a,b,3" gives the name "a,b" and the number 3.
        result.append({line.first(comma), TextForms::intValue(QStringView(line).sliced(comma + 1))});
    }
    return result;
}

std::optional<QString> PageOrderFile::decode(const QByteArray &bytes)
{
    // UTF-8 must come first: the byte-order mark of UTF-16 is not valid UTF-8, so such a file
    // falls through to the second attempt.
    if (std::optional<QString> text = PageTextCodec::decodeStrictly(QStringConverter::Utf8, bytes))
        return text;
    return PageTextCodec::decodeStrictly(QStringConverter::Utf16, bytes);
}
