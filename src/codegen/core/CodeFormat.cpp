#include "CodeFormat.h"

#include "CodeTemplate.h"

#include "platform/HtmlEscape.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>

namespace {

const QString nullText = QStringLiteral("(null)");

int saturatedInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QStringView CodeArg::otherText() const
{
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Unset:
        return nullText;
    case Kind::Integer:
    case Kind::Real:
        break;
    }
    Q_ASSERT_X(false, "CodeArg", "a number given for a text");
    return {};
}

int CodeArg::otherInt() const
{
    switch (kind_) {
    case Kind::Integer:
        return saturatedInt(integer_);
    case Kind::Real: {
        if (std::isnan(real_))
            return 0;
        const double truncated = std::trunc(real_);
        if (truncated <= double(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        if (truncated >= double(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        return int(truncated);
    }
    case Kind::Text:
    case Kind::Unset:
        break;
    }
    Q_ASSERT_X(false, "CodeArg", "a text given for a number");
    return 0;
}

double CodeArg::otherReal() const
{
    switch (kind_) {
    case Kind::Integer:
        return double(integer_);
    case Kind::Real:
        return real_;
    case Kind::Text:
    case Kind::Unset:
        break;
    }
    Q_ASSERT_X(false, "CodeArg", "a text given for a number");
    return 0;
}

namespace {

// Writes the characters of a number at the cursor, widened.
template <typename Write>
QChar *writeNumber(QChar *cursor, qsizetype longest, Write write)
{
    char digits[400];
    const qsizetype count = write(digits, digits + std::min<qsizetype>(longest, sizeof digits));
    for (qsizetype k = 0; k < count; ++k)
        *cursor++ = QLatin1Char(digits[k]);
    return cursor;
}

template <size_t Bytes>
void copyBytes(char *to, const char *from)
{
    std::memcpy(to, from, Bytes);
}

// Copies characters to the cursor. The runs of a template and the digits
// of a number are mostly a few dozen bytes: two overlapping copies of a
// fixed size take them without a call.
QChar *copyRun(QChar *cursor, const char16_t *from, qsizetype count)
{
    char *const to = reinterpret_cast<char *>(cursor);
    const char *const source = reinterpret_cast<const char *>(from);
    const size_t bytes = size_t(count) * sizeof(char16_t);
    if (bytes > 64) {
        std::memcpy(to, source, bytes);
    } else if (bytes >= 32) {
        copyBytes<32>(to, source);
        copyBytes<32>(to + bytes - 32, source + bytes - 32);
    } else if (bytes >= 16) {
        copyBytes<16>(to, source);
        copyBytes<16>(to + bytes - 16, source + bytes - 16);
    } else if (bytes >= 8) {
        copyBytes<8>(to, source);
        copyBytes<8>(to + bytes - 8, source + bytes - 8);
    } else if (bytes >= 4) {
        copyBytes<4>(to, source);
        copyBytes<4>(to + bytes - 4, source + bytes - 4);
    } else if (bytes == 2) {
        copyBytes<2>(to, source);
    }
    return cursor + count;
}

// The decimal digits of a whole number, as the conversion writes them (a
// minus sign, no leading zeros), straight into the text: most numbers of a
// page are a digit or two, and a rule holds dozens.
QChar *writeWhole(QChar *cursor, qint64 value)
{
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    if (value < 0)
        *cursor++ = u'-';
    if (magnitude < 10) {
        *cursor++ = QChar(char16_t(u'0' + magnitude));
        return cursor;
    }
    char16_t digits[20];
    char16_t *first = std::end(digits);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return copyRun(cursor, first, std::end(digits) - first);
}

// A point and the most decimals a conversion writes, all zeros.
constexpr std::array<char16_t, 65> pointAndZeros = [] {
    std::array<char16_t, 65> characters{};
    characters.fill(u'0');
    characters[0] = u'.';
    return characters;
}();

// Below this, a whole double is exactly its 64-bit integer.
constexpr double wholeWrittenAsInteger = 1e15;

constexpr int maximumScaledDecimals = 6;
constexpr quint64 decimalScales[maximumScaledDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// The magnitude in units of its last decimal, rounded to the nearest, when
// that can be told without the exact conversion: below 2^40 the product
// is off by at most 2^-13, so only values within a thousandth of halfway
// (and ties, which round to even) are left to the conversion.
std::optional<quint64> roundedScaled(double magnitude, int decimals)
{
    if (decimals > maximumScaledDecimals)
        return std::nullopt;
    const double scaled = magnitude * double(decimalScales[decimals]);
    if (!(scaled < 0x1p40))
        return std::nullopt;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (std::fabs(fraction - 0.5) < 1e-3)
        return std::nullopt;
    return quint64(below) + (fraction > 0.5 ? 1 : 0);
}

QChar *writeReal(QChar *cursor, double value, int decimals)
{
    // Most reals of a page are whole (flags, opacities of 1, angles of 0):
    // their integer and zero decimals are the digits the conversion below
    // writes, at a fraction of its cost. A negative zero keeps its sign there.
    if (std::fabs(value) < wholeWrittenAsInteger) {
        const qint64 whole = qint64(value);
        if (double(whole) == value && !(whole == 0 && std::signbit(value))) {
            cursor = writeWhole(cursor, whole);
            return decimals > 0 ? copyRun(cursor, pointAndZeros.data(), 1 + decimals) : cursor;
        }
    }
    if (const std::optional<quint64> scaled = roundedScaled(std::fabs(value), decimals)) {
        if (std::signbit(value))
            *cursor++ = u'-';
        const quint64 unit = decimalScales[decimals];
        cursor = writeWhole(cursor, qint64(*scaled / unit));
        if (decimals > 0) {
            char16_t digits[1 + maximumScaledDecimals] = {u'.'};
            quint64 fraction = *scaled % unit;
            for (int k = decimals; k > 0; --k, fraction /= 10)
                digits[k] = char16_t(u'0' + fraction % 10);
            cursor = copyRun(cursor, digits, 1 + decimals);
        }
        return cursor;
    }
    return writeNumber(cursor, CodeTemplate::longestReal(value, decimals), [value, decimals](char *first, char *last) {
        const auto result = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
        if (result.ec == std::errc())
            return qsizetype(result.ptr - first);
        const QByteArray text = QByteArray::number(value, 'f', decimals).left(last - first);
        std::copy(text.begin(), text.end(), first);
        return qsizetype(text.size());
    });
}

QChar *writeText(QChar *cursor, QStringView text)
{
    // An unset text has no data at all, and memcpy takes no null source.
    if (text.isEmpty())
        return cursor;
    return copyRun(cursor, text.utf16(), text.size());
}

// Makes the text `size` characters long, its room growing by doubling, so
// a stage that appends its rules one by one copies its text a bounded
// number of times.
void growTo(QString &out, qsizetype size)
{
    if (out.capacity() < size)
        out.reserve(std::max(size, 2 * out.capacity()));
    out.resize(size);
}

// Room kept for the texts of a fill appended to a text beyond what its
// template takes.
constexpr qsizetype spareRoom = 256;

// The page pass runs over what a fill writes a piece at a time: each piece
// is scanned up to its first replaced character, then what comes before it
// is copied at once while it is still in the cache (a copy that large
// writes whole cache lines without reading them first).
constexpr qsizetype passedPiece = 8192;

// Fills the segments of a template in one pass. The room of the template's
// own text and numbers is known beforehand; the texts (and numbers past
// 1e17) take theirs from a spare, which grows when they outrun it. A text
// filled from empty, which is often kept, gets the room of its values
// exactly; one appended to (a stage's rules, a hundred values a rule) gets
// a spare without a look at its values. With the page pass, the template's
// text and the texts are written passed; numbers need no pass.
template <bool PagePass, typename Segments>
void fill(QString &out, QStringView text, const Segments &segments, qsizetype templateRoom,
          std::initializer_list<CodeArg> args)
{
    using Conversion = CodeTemplate::Conversion;
    Q_ASSERT_X(std::count_if(segments.begin(), segments.end(),
                             [](const CodeTemplate::Segment &s) { return s.conversion != Conversion::None; })
                   == qsizetype(args.size()),
               "CodeFormat", "the template asks for another number of values");
    const qsizetype start = out.size();
    qsizetype spare = spareRoom;
    if (start == 0)
        spare = std::accumulate(args.begin(), args.end(), qsizetype(0),
                                [](qsizetype sum, const CodeArg &arg) { return sum + arg.textLength(); });
    qsizetype room = templateRoom + spare;
    growTo(out, start + room);
    QChar *first = out.data() + start;
    QChar *cursor = first;
    const auto takeSpare = [&](qsizetype needed) {
        if (needed > spare) {
            const qsizetype written = cursor - first;
            room += needed - spare + spareRoom;
            spare = needed + spareRoom;
            growTo(out, start + room);
            first = out.data() + start;
            cursor = first + written;
        }
        spare -= needed;
    };
    // A text whose room is kept already needs only what the pass adds.
    const auto writePassed = [&](QStringView passed, bool roomKept) {
        if (!roomKept)
            takeSpare(passed.size());
        while (!passed.isEmpty()) {
            const QStringView piece = passed.first(std::min(passedPiece, passed.size()));
            const qsizetype plain = HtmlEscape::unreplacedLength(piece);
            cursor = copyRun(cursor, piece.utf16(), plain);
            if (plain == piece.size()) {
                passed = passed.sliced(plain);
                continue;
            }
            const QStringView replacement = HtmlEscape::replacementOf(piece[plain]);
            takeSpare(replacement.size() - 1);
            cursor = copyRun(cursor, replacement.utf16(), replacement.size());
            passed = passed.sliced(plain + 1);
        }
    };
    const CodeArg *arg = args.begin();
    const char16_t *const characters = text.utf16();
    for (const CodeTemplate::Segment &segment : segments) {
        if constexpr (PagePass)
            writePassed(QStringView(characters + segment.literalFrom, segment.literalLength), true);
        else
            cursor = copyRun(cursor, characters + segment.literalFrom, segment.literalLength);
        if (segment.conversion == Conversion::None || arg == args.end())
            continue;
        if (segment.conversion == Conversion::Text || segment.conversion == Conversion::DeclarationValue) {
            // What a value holds that could end its declaration is dropped
            // (so it only shortens); an ordinary value is only looked at.
            QString kept;
            QStringView value = arg->text();
            if (segment.conversion == Conversion::DeclarationValue && !HtmlEscape::isDeclarationValue(value)) {
                kept = HtmlEscape::declarationValue(value);
                value = kept;
            }
            if constexpr (PagePass) {
                writePassed(value, false);
            } else {
                takeSpare(value.size());
                cursor = writeText(cursor, value);
            }
        } else if (segment.conversion == Conversion::Integer) {
            cursor = writeWhole(cursor, arg->asInt());
        } else {
            const double value = arg->asReal();
            const qsizetype longest = CodeTemplate::longestReal(value, segment.decimals);
            if (longest > CodeTemplate::longestReal(0, segment.decimals))
                takeSpare(longest);
            cursor = writeReal(cursor, value, segment.decimals);
        }
        ++arg;
    }
    out.resize(start + (cursor - first));
}

template <bool PagePass>
void parseAndFill(QString &out, QStringView codeTemplate, std::initializer_list<CodeArg> args)
{
    QVarLengthArray<CodeTemplate::Segment, 128> segments;
    CodeTemplate::parse(codeTemplate, [&segments](const CodeTemplate::Segment &segment) { segments.append(segment); });
    fill<PagePass>(out, codeTemplate, segments, CodeTemplate::roomOf(segments), args);
}

} // namespace

QString CodeFormat::format(QStringView codeTemplate, std::initializer_list<CodeArg> args)
{
    QString out;
    appendFormat(out, codeTemplate, args);
    return out;
}

QString CodeFormat::format(const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args)
{
    QString out;
    appendFormat(out, codeTemplate, args);
    return out;
}

void CodeFormat::appendFormat(QString &out, QStringView codeTemplate, std::initializer_list<CodeArg> args)
{
    parseAndFill<false>(out, codeTemplate, args);
}

void CodeFormat::appendFormat(QString &out, const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args)
{
    fill<false>(out, codeTemplate.text(), codeTemplate.segments(), codeTemplate.room(), args);
}

void CodeFormat::appendPassedFormat(QString &out, QStringView codeTemplate, std::initializer_list<CodeArg> args)
{
    parseAndFill<true>(out, codeTemplate, args);
}
