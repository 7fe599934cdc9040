#pragma once

#include <QString>

#include <optional>

// Escaping of text that goes into a generated page, and its reverse for the
// page reader. Each writer has its reader beside it, so a value survives
// being written and read back.
//
// - The page pass: the last step of every generated page turns a few
//   typographic characters into entities or plain ASCII (the copyright and
//   currency signs into named entities, curly quotes and the em dash into
//   their ASCII forms); nothing else is touched.
// - Attributes: a value put between double quotes has its quotes (straight
//   and curly) and "&", "<", ">" written as entities, so the page pass can
//   never end the value early.
// - Unquoted links: an href or target written without quotes has its
//   quotes, back quote, angle brackets, blanks and line ends
//   percent-encoded, so nothing can end or split the value; the reader
//   decodes the quotes and brackets, and keeps the rest as written.
//
// - Style values: a name in a style rule (a picture's class) is written as
//   a CSS identifier with every character that could end it, the rule, the
//   style block or an attribute as a six-digit CSS escape ("\00003c"), so
//   no name can become markup; the page pass finds nothing to change in it
//   either.
// - Address parts: a name that becomes part of an address (a picture's
//   name and type) is percent-encoded as UTF-8 but for the unreserved
//   characters and parentheses.
// - Declaration values: a text written as the value of a declaration in
//   a style rule or a style attribute (a show or hide name, a template name,
//   a unit word, a font family, a colour) is written without the characters
//   that end a value, a declaration, a rule or an attribute, or that the
//   page reader takes for a separator (";", "{", "}", ":", "=", quotes,
//   "#", "<", ">", "&", back slash, line breaks and the other control
//   characters, and those the page pass writes as entities), without a
//   comment's opening, and without its brackets when they are not paired (an
//   open one runs on over the declarations and rules after it).
//
// Ordinary values pass every writer unchanged.
class HtmlEscape {
public:
    HtmlEscape() = delete;

    // The page pass over a whole page text. A text handed over (moved) is
    // rewritten where it lies, with no second page-sized buffer.
    static QString replaceSpecialCharacters(QString text);
    // The page pass for a writer that passes the page as it assembles it:
    // the pass of a whole is the passes of its pieces one after the other.
    // A piece is copied as it stands up to its first character the pass
    // replaces (how many characters come before it is answered, the
    // piece's size when there is none), and that character is written as
    // its replacement.
    static qsizetype unreplacedLength(QStringView piece);
    // What the pass writes for a character it replaces (the one that ends
    // an unreplaced length); an empty text for any other.
    static QStringView replacementOf(QChar c);
    // The named entities the page pass writes ("&copy;", "&reg;", "&pound;",
    // "&cent;", "&yen;", "&euro;", "&iquest;") back into their characters;
    // every other text stays as it is.
    static QString decodeSpecialCharacters(const QString &text);

    // A value for a double-quoted attribute.
    static QString escapeAttribute(const QString &value);
    // Reverses escapeAttribute() and the page pass: "&quot;", "&amp;",
    // "&lt;", "&gt;" and the page pass's entities, in one pass (so
    // "&amp;lt;" reads as "&lt;").
    static QString decodeAttribute(const QString &value);

    // A link for an unquoted href: quotes (straight, curly and back), angle
    // brackets, blanks and every control character percent-encoded.
    static QString escapeUnquotedHref(const QString &link);
    // Reverses escapeUnquotedHref() and the page pass, but for the blanks,
    // line ends and back quote, which read back percent-encoded.
    static QString decodeUnquotedHref(const QString &link);

    // A CSS identifier (a keyword, a colour's hex digits, a class name):
    // letters, digits, "_", "-" and the parentheses of "(null)" kept.
    static QString escapeCssIdentifier(const QString &value);
    // A declaration value (above); a value that holds none of what it
    // drops comes back as it is.
    static QString declarationValue(QStringView value);
    static bool isDeclarationValue(QStringView value);
    // One part of an address's path (no "/" stays one).
    static QString escapeUrlSegment(const QString &value);
    // The same for a value that may be unset: unset stays unset.
    static std::optional<QString> escapeCssIdentifier(const std::optional<QString> &value);
    static std::optional<QString> escapeUrlSegment(const std::optional<QString> &value);
};
