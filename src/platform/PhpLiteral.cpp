#include "PhpLiteral.h"

#include "HtmlEscape.h"

namespace {

QString phpEscaped(const QString &text, QStringView special)
{
    const QString passed = HtmlEscape::replaceSpecialCharacters(text);
    QString out;
    out.reserve(passed.size());
    for (const QChar character : passed) {
        if (special.contains(character))
            out.append(u'\\');
        out.append(character);
    }
    return out;
}

} // namespace

QString PhpLiteral::doubleQuoted(const QString &text) { return phpEscaped(text, u"\\\"$"); }

QString PhpLiteral::singleQuoted(const QString &text) { return phpEscaped(text, u"\\'"); }

QString PhpLiteral::headerValue(const QString &text)
{
    QString value = text;
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}
