#include "CodeFormat.h"

#include "CodeTemplate.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const QString nullText = QStringLiteral("(null)");

int saturatedInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QStringView CodeArg::text() const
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

int CodeArg::asInt() const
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

double CodeArg::asReal() const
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

// The most characters "%d" writes: a sign and ten digits.
constexpr qsizetype longestInteger = 11;

// The most characters "%f" writes for the value: a sign, the digits before
// the point (309 at most), the point and the decimals (64 at most).
qsizetype longestReal(double value, int decimals)
{
    const bool small = !std::isfinite(value) || std::fabs(value) < 1e17;
    return (small ? 20 : 312) + decimals;
}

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

QChar *writeInteger(QChar *cursor, int value)
{
    return writeNumber(cursor, longestInteger,
                       [value](char *first, char *last) { return std::to_chars(first, last, value).ptr - first; });
}

// Below this, a whole double is exactly its 64-bit integer.
constexpr double wholeWrittenAsInteger = 1e15;

QChar *writeReal(QChar *cursor, double value, int decimals)
{
    // Most reals of a page are whole (flags, opacities of 1, angles of 0):
    // their integer and zero decimals are the digits the conversion below
    // writes, at a fraction of its cost. A negative zero keeps its sign there.
    const bool negativeZero = value == 0 && std::signbit(value);
    if (std::fabs(value) < wholeWrittenAsInteger && std::trunc(value) == value && !negativeZero) {
        cursor = writeNumber(cursor, longestReal(value, decimals), [value](char *first, char *last) {
            return std::to_chars(first, last, qint64(value)).ptr - first;
        });
        if (decimals > 0) {
            *cursor++ = u'.';
            cursor = std::fill_n(cursor, decimals, QChar(u'0'));
        }
        return cursor;
    }
    return writeNumber(cursor, longestReal(value, decimals), [value, decimals](char *first, char *last) {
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
// what was written.
template <typename Segments>
void fill(QString &out, QStringView text, const Segments &segments, std::initializer_list<CodeArg> args)
{
    using Conversion = CodeTemplate::Conversion;
    Q_ASSERT_X(std::count_if(segments.begin(), segments.end(),
                             [](const CodeTemplate::Segment &s) { return s.conversion != Conversion::None; })
                   == qsizetype(args.size()),
               "CodeFormat", "the template asks for another number of values");
    qsizetype longest = 0;
    const CodeArg *arg = args.begin();
    for (const CodeTemplate::Segment &segment : segments) {
        longest += segment.literalLength;
        if (segment.conversion == Conversion::None || arg == args.end())
            continue;
        if (segment.conversion == Conversion::Text)
            longest += arg->text().size();
        else if (segment.conversion == Conversion::Integer)
            longest += longestInteger;
        else
            longest += longestReal(arg->asReal(), segment.decimals);
        ++arg;
    }

    const qsizetype start = out.size();
    if (out.capacity() < start + longest)
        out.reserve(std::max(start + longest, 2 * out.capacity()));
    out.resize(start + longest);
    QChar *const first = out.data() + start;
    QChar *cursor = first;
    arg = args.begin();
    for (const CodeTemplate::Segment &segment : segments) {
        cursor = writeText(cursor, text.sliced(segment.literalFrom, segment.literalLength));
        if (segment.conversion == Conversion::None || arg == args.end())
            continue;
        if (segment.conversion == Conversion::Text)
            cursor = writeText(cursor, arg->text());
        else if (segment.conversion == Conversion::Integer)
            cursor = writeInteger(cursor, arg->asInt());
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
    fill(out, codeTemplate, segments, args);
}

void CodeFormat::appendFormat(QString &out, const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args)
{
    fill(out, codeTemplate.text(), codeTemplate.segments(), args);
}
