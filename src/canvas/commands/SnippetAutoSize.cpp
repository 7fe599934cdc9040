/*
 * Rewrites the size in a snippet by plain text search, without parsing the HTML: it finds the
 * first width and height attributes, cuts out each as a token, and replaces that token's text
 * wherever it occurs.
 */
#include "SnippetAutoSize.h"

#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/TextForms.h"

namespace {

constexpr QLatin1String WidthAttribute{"width="};
constexpr QLatin1String HeightAttribute{"height="};

// The attribute with its value from where the attribute starts.
QString tokenAt(const QString &code, qsizetype start, qsizetype nameLength)
{
    const qsizetype value = start + nameLength;
    qsizetype end = value;
    // A quoted value ends at the next quote of the same kind, or at the end of the code if there
    // is none. In width="560" height=315> the tokens are width="560" and height=315.
    if (value < code.size() && (code.at(value) == u'"' || code.at(value) == u'\'')) {
        const qsizetype closing = code.indexOf(code.at(value), value + 1);
        end = closing < 0 ? code.size() : closing + 1;
    } else {
        while (end < code.size() && !code.at(end).isSpace() && code.at(end) != u'>')
            ++end;
    }
    return code.mid(start, end - start);
}

QString newToken(QLatin1String attribute, double length)
{
    return attribute + QString::number(TextForms::truncateToInt(length));
}

} // namespace

std::optional<QString> SnippetAutoSize::resizedCode(const QString &code, const QSizeF &size)
{
    const qsizetype width = code.indexOf(WidthAttribute);
    const qsizetype height = code.indexOf(HeightAttribute);
    if (width < 0 || height < 0)
        return std::nullopt;
    // Both tokens are cut out before either is replaced, because the positions found above belong
    // to the unchanged code.
    const QString oldWidth = tokenAt(code, width, WidthAttribute.size());
    const QString oldHeight = tokenAt(code, height, HeightAttribute.size());
    QString resized = code;
    // For a 400 x 300 box, width="560" becomes width=400. A later width attribute with another
    // value does not match the token and stays.
    resized.replace(oldWidth, newToken(WidthAttribute, size.width()));
    resized.replace(oldHeight, newToken(HeightAttribute, size.height()));
    return resized;
}

void SnippetAutoSize::autoAdjustSnippetSize(SKTText &snippet)
{
    if (const std::optional<QString> resized = resizedCode(snippet.contents().string(), snippet.bounds().size()))
        snippet.setScriptingContents(*resized);
}
