/*
 * Finds the files of a page's media folder that the page's text names but that are not on disk.
 * One overload reads the page file and passes its text on with the file's own folder; the other
 * does the matching and answers sorted names without duplicates.
 */
#include "PageReferences.h"

#include "model/datacentre/PageTextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

QStringList PageReferences::missingMediaFiles(const QString &pageText, const QString &pageName,
                                              const QString &pageFolder)
{
    if (pageName.isEmpty())
        return {};
    // A reference follows a quote, bracket, equals sign or comma and stops before a query or
    // fragment: on page “home”, src="home/a.png?v=2" yields home/a.png. Escaping keeps a dot in
    // the page name literal.
    const QRegularExpression reference(QStringLiteral("[\"'(=,]\\s*(%1/[^\"'()\\s<>?#]+)")
                                           .arg(QRegularExpression::escape(pageName)));
    const QDir folder(pageFolder);
    QSet<QString> missing;
    for (const QRegularExpressionMatch &match : reference.globalMatch(pageText)) {
        // Decoded before the disk is asked: home/my%20pic.png is looked up as “home/my pic.png”.
        const QString name = QUrl::fromPercentEncoding(match.captured(1).toUtf8());
        // Paths with a “..” part are passed over, not reported as missing.
        if (name.split(QLatin1Char('/')).contains(QLatin1String("..")))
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
    // A page file that cannot be read gives an empty list, the same answer as a page with nothing
    // missing.
    return text ? missingMediaFiles(*text, pageName, QFileInfo(pageFile).absolutePath()) : QStringList();
}
