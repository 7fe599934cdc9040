/*
 * Reads the plain text and font of text elements and table cells, and rewrites such text for the
 * places generated code puts it. Callers fetch the text with plainTextOf, then pass it to bodyText
 * for page markup or to mailText for a form mail. The functions keep no state between calls, and
 * the escaping ones return a new string and leave their argument alone.
 */
#include "TextBody.h"

#include "TextTemplates.h"

#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"

namespace {

constexpr int indentPixels = 40;

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029' || c == u'\u0085';
}

// Whether a body may write the character otherwise: a line break or one of
// markup's own. Letters pass with one comparison, the rest below 64 with a
// look at a mask.
bool mayBeReplaced(QChar c)
{
    // The range test has to come first, since shifting a 64-bit value by 64 or more is undefined.
    // From U+0085 up the answer is only a maybe: "é" passes here and is turned down by
    // replacementOf.
    constexpr quint64 below64 = 1ull << '\n' | 1ull << '\r' | 1ull << '&' | 1ull << '<' | 1ull << '>';
    const char16_t u = c.unicode();
    return u < 64 ? (below64 >> u & 1) != 0 : u >= u'\u0085';
}

// The pairs run one after another over the whole text, so a later pair must not search for a
// character that an earlier entity contains, such as "#".
QString replaced(QString text, std::initializer_list<std::pair<QChar, QLatin1String>> replacements)
{
    for (const auto &[from, to] : replacements)
        text.replace(from, to);
    return text;
}

} // namespace

QString TextBody::plainTextOf(SKTText &text) { return text.contents().string(); }

QString TextBody::plainTextOf(const myTextView &cell)
{
    return cell.textStorage() ? cell.textStorage()->string() : cell.textView().string();
}

std::optional<TextStyle> TextBody::firstCharacterStyle(SKTText &text) { return text.contents().attributes(); }

TableCellStyle::Font TextBody::cellFont(const myTextView &cell)
{
    if (plainTextOf(cell).isEmpty())
        return {cell.familyName(), double(cell.fontSize())};
    return TableCellStyle::textFont(cell);
}

QString TextBody::bodyText(const QString &plainText, bool escapeMarkup)
{
    const auto replacementOf = [escapeMarkup](QChar c) -> std::optional<QStringView> {
        if (isLineBreak(c))
            return QStringView(TextTemplates::lineBreak);
        if (escapeMarkup && c == u'&')
            return u"&amp;";
        if (escapeMarkup && c == u'<')
            return u"&lt;";
        if (escapeMarkup && c == u'>')
            return u"&gt;";
        return std::nullopt;
    };
    QString body;
    qsizetype copiedUpTo = 0;
    // Looks only at source characters, so the ampersand of an inserted entity is not escaped
    // again. For "a&b", CR, LF, "c", the "&" at 1 copies "a", the CR at 3 copies "b" and skips the
    // LF, and "c" is left for the tail.
    for (qsizetype i = 0; i < plainText.size(); ++i) {
        if (!mayBeReplaced(plainText.at(i)))
            continue;
        const std::optional<QStringView> replacement = replacementOf(plainText.at(i));
        if (!replacement)
            continue;
        if (body.isNull())
            body.reserve(plainText.size() + 16);
        body.append(QStringView(plainText).sliced(copiedUpTo, i - copiedUpTo));
        body.append(*replacement);
        if (plainText.at(i) == u'\r' && i + 1 < plainText.size() && plainText.at(i + 1) == u'\n')
            ++i;
        copiedUpTo = i + 1;
    }
    // Any replacement moves copiedUpTo to 1 or more, so 0 means that nothing changed.
    if (copiedUpTo == 0)
        return plainText;
    body.append(QStringView(plainText).sliced(copiedUpTo));
    return body;
}

QString TextBody::withQuoteEntities(const QString &text)
{
    return replaced(text, {{u'\'', QLatin1String("&#39;")}, {u'"', QLatin1String("&#34;")}});
}

QString TextBody::mailText(const QString &text)
{
    return replaced(withQuoteEntities(text), {{u'\u2018', QLatin1String("&#39;")},
                                              {u'\u2019', QLatin1String("&#39;")},
                                              {u'\u201C', QLatin1String("&#34;")},
                                              {u'\u201D', QLatin1String("&#34;")},
                                              {u'\\', QLatin1String("&#92;")},
                                              {u'$', QLatin1String("&#36;")}});
}

int TextBody::textIndent(int indentFlag) { return indentFlag == 1 || indentFlag == 2 ? indentPixels : 0; }
