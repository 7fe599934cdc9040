#include "RemotePath.h"

#include <QRegularExpression>

QString RemotePath::join(const QString &first, const QString &second)
{
    QString joined = first.isEmpty() ? second : second.isEmpty() ? first : first + QLatin1Char('/') + second;
    static const QRegularExpression repeatedSlashes(QStringLiteral("/{2,}"));
    joined.replace(repeatedSlashes, QStringLiteral("/"));
    if (joined.size() > 1 && joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return joined;
}

QString RemotePath::ftpFolder(const QString &remotePath, const QString &itemFolder)
{
    return join(QStringLiteral("/"), join(remotePath, itemFolder));
}

QString RemotePath::sftpFolder(const QString &remotePath, const QString &itemFolder)
{
    return join(remotePath, itemFolder);
}

QString RemotePath::sftpFile(const QString &remotePath, const QString &itemFolder, const QString &fileName)
{
    return join(remotePath, join(itemFolder, fileName));
}
