#include "CodeFormat.h"

#include "CodeTemplate.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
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
    const qsizetype count = std::end(digits) - first;
    std::memcpy(static_cast<void *>(cursor), first, size_t(count) * sizeof(char16_t));
    return cursor + count;
}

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
    const bool negativeZero = value == 0 && std::signbit(value);
    if (std::fabs(value) < wholeWrittenAsInteger && std::trunc(value) == value && !negativeZero) {
        cursor = writeWhole(cursor, qint64(value));
        if (decimals > 0) {
            *cursor++ = u'.';
            cursor = std::fill_n(cursor, decimals, QChar(u'0'));
        }
        return cursor;
    }
    if (const std::optional<quint64> scaled = roundedScaled(std::fabs(value), decimals)) {
        if (std::signbit(value))
            *cursor++ = u'-';
        const quint64 unit = decimalScales[decimals];
        cursor = writeWhole(cursor, qint64(*scaled / unit));
        if (decimals > 0) {
            *cursor++ = u'.';
            char16_t digits[maximumScaledDecimals];
            quint64 fraction = *scaled % unit;
            for (int k = decimals - 1; k >= 0; --k, fraction /= 10)
                digits[k] = char16_t(u'0' + fraction % 10);
            std::memcpy(static_cast<void *>(cursor), digits, size_t(decimals) * sizeof(char16_t));
            cursor += decimals;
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
    std::memcpy(static_cast<void *>(cursor), text.data(), size_t(text.size()) * sizeof(QChar));
    return cursor + text.size();
}

// Fills the segments of a template in one pass: the text first grows by
// the most the values can take (doubling, so a stage that appends its
// rules one by one copies its text a bounded number of times), then keeps
// what was written. The room of the template's own text and numbers is
// known beforehand; only the values are looked at for theirs.
template <typename Segments>
void fill(QString &out, QStringView text, const Segments &segments, qsizetype templateRoom,
          std::initializer_list<CodeArg> args)
{
    using Conversion = CodeTemplate::Conversion;
    Q_ASSERT_X(std::count_if(segments.begin(), segments.end(),
                             [](const CodeTemplate::Segment &s) { return s.conversion != Conversion::None; })
                   == qsizetype(args.size()),
               "CodeFormat", "the template asks for another number of values");
    qsizetype longest = templateRoom;
    for (const CodeArg &arg : args)
        longest += arg.extraRoom();

    const qsizetype start = out.size();
    if (out.capacity() < start + longest)
        out.reserve(std::max(start + longest, 2 * out.capacity()));
    out.resize(start + longest);
    QChar *const first = out.data() + start;
    QChar *cursor = first;
    const CodeArg *arg = args.begin();
    const char16_t *const characters = text.utf16();
    for (const CodeTemplate::Segment &segment : segments) {
        if (segment.literalLength != 0) {
            std::memcpy(static_cast<void *>(cursor), characters + segment.literalFrom,
                        size_t(segment.literalLength) * sizeof(char16_t));
            cursor += segment.literalLength;
        }
        if (segment.conversion == Conversion::None || arg == args.end())
            continue;
        if (segment.conversion == Conversion::Text)
            cursor = writeText(cursor, arg->text());
        else if (segment.conversion == Conversion::Integer)
            cursor = writeWhole(cursor, arg->asInt());
        else
            cursor = writeReal(cursor, arg->asReal(), segment.decimals);
        ++arg;
    }
    out.resize(start + (cursor - first));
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
    QVarLengthArray<CodeTemplate::Segment, 128> segments;
    CodeTemplate::parse(codeTemplate, [&segments](const CodeTemplate::Segment &segment) { segments.append(segment); });
    fill(out, codeTemplate, segments, CodeTemplate::roomOf(segments), args);
}

void CodeFormat::appendFormat(QString &out, const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args)
{
    fill(out, codeTemplate.text(), codeTemplate.segments(), codeTemplate.room(), args);
}
