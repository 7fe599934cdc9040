/*
 * Pure text clean-ups built from small steps, the address one on top of the path one; bad input is
 * trimmed, not reported.
 */
#include "ConnectionValueChecks.h"

namespace {
bool isSlash(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }
} // namespace

QString ConnectionValueChecks::portDigits(const QString &text)
{
    QString digits;
    // Compares with ASCII digits, so digits of other scripts drop out too.
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

QString ConnectionValueChecks::pathChecks(const QString &text)
{
    // Folders may hold spaces; only those around the whole path are typos.
    QString path = text.trimmed();
    if (!path.isEmpty() && isSlash(path.back()))
        path.chop(1);
    // Tested again because the chop may have emptied the path: "/" is already gone here.
    if (!path.isEmpty() && isSlash(path.front()))
        path.remove(0, 1);
    return path;
}

QString ConnectionValueChecks::addressChecks(const QString &text)
{
    return pathChecks(text).remove(QLatin1Char(' '));
}

QString ConnectionValueChecks::URLCheck(const QString &text)
{
    if (text.size() > 4 && !text.startsWith(QLatin1String("http")))
        return QStringLiteral("http://") + text;
    return text;
}
