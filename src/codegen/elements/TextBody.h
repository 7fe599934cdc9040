#pragma once

#include "model/kinds/TableCellStyle.h"
#include "model/text/TextStyle.h"

#include <QString>

#include <optional>

class SKTText;
class myTextView;

// The text of a text element or cell as generated code writes it.
class TextBody {
public:
    TextBody() = delete;

    // The plain text: a cell's styled text, or its text view's when it has
    // none.
    static QString plainTextOf(SKTText &text);
    static QString plainTextOf(const myTextView &cell);
    // The style of the text's first character; none for an empty text.
    static std::optional<TextStyle> firstCharacterStyle(SKTText &text);
    // The font a cell's code gives its text: the one it is drawn in
    // (TableCellStyle::textFont), an empty cell the one it stores.
    static TableCellStyle::Font cellFont(const myTextView &cell);
    // The lines of the text joined with "<br>" (a CR LF pair is one break);
    // with escapeMarkup every "&", "<" and ">" is written as its entity
    // first, so the text shows and reads back as typed.
    static QString bodyText(const QString &plainText, bool escapeMarkup);
    // Apostrophes and double quotes as numeric entities.
    static QString withQuoteEntities(const QString &text);
    // A text for a form mail that PHP holds in a single- or double-quoted
    // string: quotes (curly ones too, which the page's last pass would make
    // straight), "$" and backslashes as numeric entities, so the text can
    // neither end the string nor be read as a variable.
    static QString mailText(const QString &text);
    // The first-line indent of an indent flag: 40 pixels for 1 or 2.
    static int textIndent(int indentFlag);
};
