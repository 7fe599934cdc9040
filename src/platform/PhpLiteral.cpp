/*
 * Escapes text for PHP string literals and strips line breaks from header values; the quoting
 * calls share one escaping loop and differ in the special characters and in whether the page pass
 * runs first.
 */
#include "PhpLiteral.h"

#include "HtmlEscape.h"

namespace {

QString backslashed(const QString &text, QStringView special)
{
    QString out;
    out.reserve(text.size());
    for (const QChar character : text) {
        // Going through the source once keeps added backslashes from being escaped again: a"b
        // becomes a\"b.
        if (special.contains(character))
            out.append(u'\\');
        out.append(character);
    }
    return out;
}

constexpr QStringView doubleQuoteSpecials = u"\\\"$";

} // namespace

QString PhpLiteral::doubleQuoted(const QString &text)
{
    return backslashed(HtmlEscape::replaceSpecialCharacters(text), doubleQuoteSpecials);
}

QString PhpLiteral::doubleQuotedAsTyped(const QString &text) { return backslashed(text, doubleQuoteSpecials); }

QString PhpLiteral::singleQuoted(const QString &text)
{
    return backslashed(HtmlEscape::replaceSpecialCharacters(text), u"\\'");
}

QString PhpLiteral::headerValue(const QString &text)
{
    QString value = text;
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}
