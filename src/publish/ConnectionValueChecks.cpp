#include "ConnectionValueChecks.h"

namespace {
bool isSlash(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }
} // namespace

QString ConnectionValueChecks::portDigits(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

QString ConnectionValueChecks::pathChecks(const QString &text)
{
    QString path = text;
    if (!path.isEmpty() && isSlash(path.back()))
        path.chop(1);
    if (!path.isEmpty() && isSlash(path.front()))
        path.remove(0, 1);
    return path.remove(QLatin1Char(' '));
}

QString ConnectionValueChecks::URLCheck(const QString &text)
{
    if (text.size() > 4 && !text.startsWith(QLatin1String("http")))
        return QStringLiteral("http://") + text;
    return text;
}
