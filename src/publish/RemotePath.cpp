/*
 * Builds server paths as plain text: file() appends a name to folder(), and both leave slash
 * handling to join().
 */
#include "RemotePath.h"

#include <QRegularExpression>

QString RemotePath::join(const QString &first, const QString &second)
{
    QString joined = first.isEmpty() ? second : second.isEmpty() ? first : first + QLatin1Char('/') + second;
    static const QRegularExpression repeatedSlashes(QStringLiteral("/{2,}"));
    joined.replace(repeatedSlashes, QStringLiteral("/"));
    // The size check keeps a lone "/", which is the server's root, from being cut to an empty
    // string.
    if (joined.size() > 1 && joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return joined;
}

QString RemotePath::folder(const QString &remotePath, const QString &itemFolder)
{
    // "www" and "/page" give "www/page"; "" and "/page" give "/page" here, which the loop below
    // trims to "page".
    QString folder = join(remotePath, itemFolder);
    // An item's folder ("/page") starts below the remote path, never at the
    // server's root.
    if (!remotePath.startsWith(QLatin1Char('/')))
        while (folder.startsWith(QLatin1Char('/')))
            folder.remove(0, 1);
    return folder;
}

QString RemotePath::file(const QString &remotePath, const QString &itemFolder, const QString &fileName)
{
    return join(folder(remotePath, itemFolder), fileName);
}
