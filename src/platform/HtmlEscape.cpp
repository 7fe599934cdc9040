#include "HtmlEscape.h"

#include <QStringView>
#include <QVarLengthArray>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

struct Replacement {
    char16_t character;
    QStringView text;
};

// The page pass, in the order it was defined. No replacement text holds a
// character of the table, so one pass over the text gives the same result
// as one replacement after the other.
constexpr Replacement pageReplacements[] = {
    {u'\u00A9', u"&copy;"}, {u'\u00AE', u"&reg;"},  {u'\u2019', u"'"},      {u'\u2014', u"-"},
    {u'\u2018', u"'"},      {u'\u201C', u"\""},     {u'\u201D', u"\""},     {u'\u00A3', u"&pound;"},
    {u'\u00A2', u"&cent;"}, {u'\u00A5', u"&yen;"},  {u'\u20AC', u"&euro;"}, {u'\u00BF', u"&iquest;"},
};

// What the page pass writes as named entities.
constexpr Replacement pageEntities[] = {
    {u'\u00A9', u"&copy;"}, {u'\u00AE', u"&reg;"},  {u'\u00A3', u"&pound;"},  {u'\u00A2', u"&cent;"},
    {u'\u00A5', u"&yen;"},  {u'\u20AC', u"&euro;"}, {u'\u00BF', u"&iquest;"},
};

constexpr Replacement attributeEntities[] = {
    {u'&', u"&amp;"},   {u'<', u"&lt;"},         {u'>', u"&gt;"},
    {u'"', u"&quot;"},  {u'\u201C', u"&quot;"},  {u'\u201D', u"&quot;"},
};

constexpr Replacement attributeDecodings[] = {
    {u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'"', u"&quot;"},
};

// The UTF-8 bytes of each character, percent-encoded.
constexpr Replacement hrefEncodings[] = {
    {u'"', u"%22"},           {u'\'', u"%27"},          {u'<', u"%3C"},           {u'>', u"%3E"},
    {u'\u201C', u"%E2%80%9C"}, {u'\u201D', u"%E2%80%9D"}, {u'\u2018', u"%E2%80%98"}, {u'\u2019', u"%E2%80%99"},
};
// Blanks, line ends and the other control characters end or bend an
// unquoted value in one parser or another, and a back quote is taken as a
// quote by some browsers. Written percent-encoded (their UTF-8 bytes), which
// means the same link to a browser, and read back as written: a "%20" the
// user typed stays.
bool isWrittenEncoded(QChar c) { return c == u' ' || c == u'`' || c.category() == QChar::Other_Control; }

QString encodeWritten(const QString &link)
{
    if (std::none_of(link.cbegin(), link.cend(), isWrittenEncoded))
        return link;
    QString result;
    result.reserve(link.size() + 8);
    for (const QChar c : link) {
        if (isWrittenEncoded(c))
            result += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
        else
            result += c;
    }
    return result;
}

const Replacement *findCharacter(std::span<const Replacement> table, QChar c)
{
    for (const Replacement &r : table)
        if (r.character == c.unicode())
            return &r;
    return nullptr;
}

// Characters to pass over at once when none of them is beyond ASCII.
constexpr qsizetype asciiBlock = 32;

// Whether the block of characters at `characters` is all ASCII: its words
// are joined, and a character at or above 0x80 sets a bit of 0xFF80.
bool isAsciiBlock(const char16_t *characters)
{
    constexpr std::uint64_t beyondAscii = 0xFF80FF80FF80FF80ull;
    constexpr qsizetype words = asciiBlock * qsizetype(sizeof(char16_t)) / qsizetype(sizeof(std::uint64_t));
    std::uint64_t joined = 0;
    for (qsizetype k = 0; k < words; ++k) {
        std::uint64_t word;
        std::memcpy(&word, characters + k * qsizetype(sizeof word / sizeof(char16_t)), sizeof word);
        joined |= word;
    }
    return (joined & beyondAscii) == 0;
}

// Finds the characters of a table in a text. Characters below the table's
// lowest one are passed over without a look at the table: whole pages go
// through here. When the table holds no ASCII, whole blocks of ASCII are
// passed over at once.
class ReplacedFinder {
public:
    ReplacedFinder(std::span<const Replacement> table, QStringView text)
        : table_(table), characters_(text.utf16()), size_(text.size()),
          lowest_(std::min_element(table.begin(), table.end(), [](const Replacement &a, const Replacement &b) {
                      return a.character < b.character;
                  })->character)
    {
    }

    // The position of the first character of the table at or after `from`,
    // or the text's size.
    qsizetype next(qsizetype from) const
    {
        while (from < size_) {
            if (lowest_ >= 0x80)
                while (from + asciiBlock <= size_ && isAsciiBlock(characters_ + from))
                    from += asciiBlock;
            for (const qsizetype end = std::min(size_, from + asciiBlock); from < end; ++from)
                if (characters_[from] >= lowest_ && findCharacter(table_, QChar(characters_[from])))
                    return from;
        }
        return size_;
    }
    const Replacement &at(qsizetype i) const { return *findCharacter(table_, QChar(characters_[i])); }

private:
    std::span<const Replacement> table_;
    const char16_t *characters_;
    qsizetype size_;
    char16_t lowest_;
};

QString replaceCharacters(QString text, std::span<const Replacement> table)
{
    const qsizetype size = text.size();
    const ReplacedFinder finder(table, text);
    const qsizetype first = finder.next(0);
    if (first == size)
        return text;

    // The text grows in place, filled from its end, so no character is
    // overwritten before it has moved.
    struct Found {
        qsizetype at;
        const Replacement *replacement;
    };
    std::vector<Found> found;
    qsizetype growth = 0;
    for (qsizetype i = first; i < size; i = finder.next(i + 1)) {
        const Replacement *r = &finder.at(i);
        found.push_back({i, r});
        growth += r->text.size() - 1;
    }
    qsizetype end = size;
    text.resize(end + growth);
    QChar *const data = text.data();
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const qsizetype after = it->at + 1;
        if (growth != 0)
            std::memmove(static_cast<void *>(data + after + growth), data + after,
                         size_t(end - after) * sizeof(QChar));
        growth -= it->replacement->text.size() - 1;
        std::copy(it->replacement->text.begin(), it->replacement->text.end(), data + it->at + growth);
        end = it->at;
    }
    return text;
}

// One left-to-right pass: at each position the first table entry whose text
// starts there (case-sensitive unless told otherwise) is replaced by its
// character.
QString replaceTexts(const QString &text, std::initializer_list<std::span<const Replacement>> tables, QChar lead,
                     Qt::CaseSensitivity cs)
{
    if (!text.contains(lead))
        return text;
    QString result;
    result.reserve(text.size());
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size()) {
        const Replacement *found = nullptr;
        if (view.at(i) == lead) {
            for (std::span<const Replacement> table : tables) {
                for (const Replacement &r : table) {
                    if (view.mid(i).startsWith(r.text, cs)) {
                        found = &r;
                        break;
                    }
                }
                if (found)
                    break;
            }
        }
        if (found) {
            result.append(QChar(found->character));
            i += found->text.size();
        } else {
            result.append(view.at(i));
            ++i;
        }
    }
    return result;
}

// Whether a character stands as it is in a style value: letters and digits
// of any script, and the ASCII punctuation given.
bool keptInStyle(char32_t c, QLatin1String punctuation)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               punctuation.contains(QLatin1Char(char(c)));
    return QChar::isLetterOrNumber(c);
}

QString cssEscaped(const QString &value, QLatin1String punctuation)
{
    // Ordinary values (every rule holds several) are only looked at.
    const auto plain = [&](QChar c) { return !c.isSurrogate() && keptInStyle(c.unicode(), punctuation); };
    if (std::all_of(value.begin(), value.end(), plain))
        return value;
    QString escaped;
    escaped.reserve(value.size() + 8);
    for (const char32_t c : value.toUcs4()) {
        if (keptInStyle(c, punctuation))
            escaped.append(QString::fromUcs4(&c, 1));
        else // six digits end the escape without a blank after it
            escaped.append(u'\\').append(QString::number(uint(c), 16).rightJustified(6, u'0'));
    }
    return escaped;
}

// How the declaration writer takes each ASCII character. Every stored text
// written into a page's style rules is looked at, mostly letters and digits,
// so those are passed over with one look-up each.
enum class InDeclaration : unsigned char {
    Plain,
    // Ends the value, its declaration, rule or attribute.
    Ends,
    // Plain unless it opens a comment ("/*") or leaves a bracket unpaired.
    Paired,
};

constexpr std::array<InDeclaration, 0x80> asciiInDeclarations = [] {
    std::array<InDeclaration, 0x80> kinds{};
    // A single quote opens a text that runs to the line's end, and ends a
    // style attribute written in single quotes; a style attribute would read
    // an entity ("&") as any character at all.
    for (const char c : {';', '{', '}', ':', '=', '"', '#', '<', '>', '\\', '\'', '&'})
        kinds[std::size_t(c)] = InDeclaration::Ends;
    // The control characters.
    for (std::size_t c = 0; c < 0x20; ++c)
        kinds[c] = InDeclaration::Ends;
    kinds[0x7F] = InDeclaration::Ends;
    for (const char c : {'(', ')', '[', ']', '/', '*'})
        kinds[std::size_t(c)] = InDeclaration::Paired;
    return kinds;
}();

bool endsDeclarationValues(QChar c)
{
    if (c.unicode() < 0x80)
        return asciiInDeclarations[c.unicode()] == InDeclaration::Ends;
    switch (c.unicode()) {
    // The page pass writes the curly quotes straight.
    case u'\u2018':
    case u'\u2019':
    case u'\u201C':
    case u'\u201D':
        return true;
    default: {
        // The page pass writes these as entities, whose ";" would end it.
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph || findCharacter(pageEntities, c) != nullptr;
    }
    }
}

bool isBracket(QChar c) { return c == u'(' || c == u')' || c == u'[' || c == u']'; }

// Follows the brackets of a value: an open one runs on over the declarations
// and rules after it, so they must close what they open.
class BracketPairing {
public:
    // False once a bracket closes what is not open.
    bool take(QChar c)
    {
        if (c == u'(' || c == u'[') {
            open_.append(c);
        } else if (c == u')' || c == u']') {
            if (open_.isEmpty() || open_.back() != (c == u')' ? u'(' : u'['))
                return false;
            open_.removeLast();
        }
        return true;
    }
    bool allClosed() const { return open_.isEmpty(); }

private:
    QVarLengthArray<QChar, 8> open_;
};

bool bracketsPaired(QStringView value)
{
    BracketPairing pairing;
    return std::all_of(value.begin(), value.end(), [&pairing](QChar c) { return pairing.take(c); })
           && pairing.allClosed();
}

// The rest of a value from its first character that is not plain ASCII (no
// bracket or "/" comes before it). Kept out of line: few values get here.
Q_NEVER_INLINE bool restIsDeclarationValue(QStringView rest)
{
    BracketPairing pairing;
    QChar previous;
    for (const QChar c : rest) {
        const bool ascii = c.unicode() < 0x80;
        const InDeclaration kind = ascii ? asciiInDeclarations[c.unicode()] : InDeclaration::Ends;
        if (kind == InDeclaration::Paired) {
            // A "/" followed by a "*" opens a comment.
            if ((c == u'*' && previous == u'/') || !pairing.take(c))
                return false;
        } else if (kind == InDeclaration::Ends && (ascii || endsDeclarationValues(c))) {
            return false;
        }
        previous = c;
    }
    return pairing.allClosed();
}

constexpr QLatin1String cssIdentifierPunctuation{"_-()"};

} // namespace

QString HtmlEscape::replaceSpecialCharacters(QString text) { return replaceCharacters(std::move(text), pageReplacements); }

qsizetype HtmlEscape::unreplacedLength(QStringView piece)
{
    return ReplacedFinder(pageReplacements, piece).next(0);
}

QStringView HtmlEscape::replacementOf(QChar c)
{
    const Replacement *replacement = findCharacter(pageReplacements, c);
    return replacement ? replacement->text : QStringView();
}

QString HtmlEscape::decodeSpecialCharacters(const QString &text)
{
    return replaceTexts(text, {pageEntities}, u'&', Qt::CaseSensitive);
}

QString HtmlEscape::escapeAttribute(const QString &value) { return replaceCharacters(value, attributeEntities); }

QString HtmlEscape::decodeAttribute(const QString &value)
{
    return replaceTexts(value, {attributeDecodings, pageEntities}, u'&', Qt::CaseSensitive);
}

QString HtmlEscape::escapeUnquotedHref(const QString &link)
{
    return encodeWritten(replaceCharacters(link, hrefEncodings));
}

QString HtmlEscape::decodeUnquotedHref(const QString &link)
{
    return replaceTexts(decodeSpecialCharacters(link), {hrefEncodings}, u'%', Qt::CaseInsensitive);
}

QString HtmlEscape::escapeCssIdentifier(const QString &value) { return cssEscaped(value, cssIdentifierPunctuation); }

QString HtmlEscape::escapeUrlSegment(const QString &value)
{
    // Parentheses stay, as in the "(null)" of a picture without a name.
    const QByteArray encoded = QUrl::toPercentEncoding(value, QByteArrayLiteral("()"));
    // An ordinary name comes back as it was, its text shared.
    return encoded.size() == value.size() && QLatin1String(encoded) == value ? value : QString::fromLatin1(encoded);
}

// The declaration writer asks this of every value it writes: the plain
// ASCII characters that start it (as a rule, all of them) are passed over
// first, and only a value with others is looked at closer.
bool HtmlEscape::isDeclarationValue(QStringView value)
{
    const auto plain = std::find_if(value.begin(), value.end(), [](QChar c) {
        return c.unicode() >= 0x80 || asciiInDeclarations[c.unicode()] != InDeclaration::Plain;
    });
    return plain == value.end() || restIsDeclarationValue(QStringView(plain, value.end()));
}

QString HtmlEscape::declarationValue(QStringView value)
{
    if (isDeclarationValue(value))
        return value.toString();
    QString kept;
    kept.reserve(value.size());
    for (const QChar c : value) {
        // A "/" followed by a "*" would open a comment over what follows.
        if (!endsDeclarationValues(c) && !(c == u'*' && kept.endsWith(u'/')))
            kept.append(c);
    }
    if (!bracketsPaired(kept))
        kept.removeIf(isBracket);
    return kept;
}

std::optional<QString> HtmlEscape::escapeCssIdentifier(const std::optional<QString> &value)
{
    return value ? std::optional<QString>(escapeCssIdentifier(*value)) : std::nullopt;
}

std::optional<QString> HtmlEscape::escapeUrlSegment(const std::optional<QString> &value)
{
    return value ? std::optional<QString>(escapeUrlSegment(*value)) : std::nullopt;
}
