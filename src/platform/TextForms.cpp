#include "TextForms.h"

#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Reads up to `count` numbers from a brace text such as "{{1, 2}, {3, 4}}";
// whatever is missing stays 0.
template <size_t N>
std::array<double, N> scanNumbers(const QString &text)
{
    std::array<double, N> values{};
    const QByteArray bytes = text.toLatin1();
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    size_t found = 0;
    while (p < end && found < N) {
        const bool startsNumber = (*p >= '0' && *p <= '9') || *p == '.' ||
                                  ((*p == '-' || *p == '+') && p + 1 < end &&
                                   ((p[1] >= '0' && p[1] <= '9') || p[1] == '.'));
        if (!startsNumber) {
            ++p;
            continue;
        }
        char *stop = nullptr;
        const double v = std::strtod(p, &stop);
        if (stop == p) {
            ++p;
            continue;
        }
        values[found++] = v;
        p = stop;
    }
    return values;
}

} // namespace

QString TextForms::shortestDecimal(double value)
{
    if (value == 0)
        value = 0; // "-0" is not a form anyone stores
    std::array<char, 32> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer.data(), ptr - buffer.data());
}

QString TextForms::stringFromRect(const QRectF &r)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(shortestDecimal(r.x()), shortestDecimal(r.y()), shortestDecimal(r.width()),
             shortestDecimal(r.height()));
}

QString TextForms::stringFromPoint(const QPointF &p)
{
    return QStringLiteral("{%1, %2}").arg(shortestDecimal(p.x()), shortestDecimal(p.y()));
}

QString TextForms::stringFromSize(const QSizeF &s)
{
    return QStringLiteral("{%1, %2}").arg(shortestDecimal(s.width()), shortestDecimal(s.height()));
}

QRectF TextForms::rectFromString(const QString &text)
{
    const auto v = scanNumbers<4>(text);
    return {v[0], v[1], v[2], v[3]};
}

QPointF TextForms::pointFromString(const QString &text)
{
    const auto v = scanNumbers<2>(text);
    return {v[0], v[1]};
}

QSizeF TextForms::sizeFromString(const QString &text)
{
    const auto v = scanNumbers<2>(text);
    return {v[0], v[1]};
}

namespace {

// The "%f" text of the value written into the buffer; none where only Qt's
// own formatting writes it as "%f" does. Below this size to_chars writes the
// same correctly rounded digits as "%f" does, without a format to parse each
// time, except for a value exactly halfway between two sixth decimals (an
// odd number of 128ths): Qt rounds that away from zero, to_chars to even.
// Qt's "%f" also writes a negative zero unsigned (though not a negative
// number rounded to zero).
std::optional<std::string_view> sixDecimals(double value, std::array<char, 32> &buffer)
{
    const double in128ths = value * 128;
    const bool halfway = std::trunc(in128ths) == in128ths && std::fmod(in128ths, 2) != 0;
    if (!std::isfinite(value) || std::abs(value) >= 1e15 || halfway)
        return std::nullopt;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value,
                                            std::chars_format::fixed, 6);
    if (error != std::errc())
        return std::nullopt;
    return std::string_view(buffer.data(), size_t(end - buffer.data()));
}

} // namespace

QString TextForms::formatReal(double value)
{
    std::array<char, 32> buffer{};
    if (const std::optional<std::string_view> text = sixDecimals(value, buffer))
        return QString::fromLatin1(text->data(), qsizetype(text->size()));
    return QString::asprintf("%f", value);
}

double TextForms::realFormValue(double value)
{
    // A whole number's text is its digits and six zeros (a negative zero's
    // unsigned), which read back as the number.
    if (std::abs(value) < 1e15 && std::trunc(value) == value)
        return value == 0 ? 0.0 : value;
    std::array<char, 32> buffer{};
    if (const std::optional<std::string_view> text = sixDecimals(value, buffer)) {
        double read = 0;
        if (const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), read);
            error == std::errc() && end == text->data() + text->size())
            return read;
    }
    return doubleValue(formatReal(value));
}

bool TextForms::rectFormIsExact(const QRectF &rect)
{
    for (const double part : {rect.x(), rect.y(), rect.width(), rect.height()}) {
        if (!std::isfinite(part) || (part == 0 && std::signbit(part)))
            return false;
    }
    return true;
}

QString TextForms::formatInt(int value) { return QString::number(value); }

int TextForms::intValue(const QString &text) { return intValue(QStringView(text)); }

int TextForms::intValue(QStringView text)
{
    const QStringView number = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < number.size() && (number[i] == u'+' || number[i] == u'-'))
        negative = number[i++] == u'-';
    long long magnitude = 0;
    for (; i < number.size() && number[i] >= u'0' && number[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (number[i].unicode() - u'0');
        if (magnitude > std::numeric_limits<int>::max() + 1LL)
            magnitude = std::numeric_limits<int>::max() + 1LL; // clamp, keep scanning
    }
    const long long v = negative ? -magnitude : magnitude;
    return int(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double TextForms::doubleValue(const QString &text) { return doubleValue(QStringView(text)); }

double TextForms::doubleValue(QStringView text)
{
    const QStringView number = text.trimmed();
    const auto isDigit = [&number](qsizetype i) { return i < number.size() && number[i] >= u'0' && number[i] <= u'9'; };
    const auto is = [&number](qsizetype i, char16_t c) { return i < number.size() && number[i] == c; };
    // Only plain decimal forms: strtod would also take "inf", "nan" and hex.
    qsizetype q = 0;
    if (is(q, u'+') || is(q, u'-'))
        ++q;
    if (!(isDigit(q) || (is(q, u'.') && isDigit(q + 1))))
        return 0;
    while (isDigit(q))
        ++q;
    if (is(q, u'.')) {
        ++q;
        while (isDigit(q))
            ++q;
    }
    if (is(q, u'e') || is(q, u'E')) {
        qsizetype e = q + 1;
        if (is(e, u'+') || is(e, u'-'))
            ++e;
        if (isDigit(e)) {
            while (isDigit(e))
                ++e;
            q = e;
        }
    }
    // Only ASCII is left: its bytes are read without a copy on the heap.
    QVarLengthArray<char, 64> bytes(q + 1);
    for (qsizetype i = 0; i < q; ++i)
        bytes[i] = char(number[i].unicode());
    bytes[q] = '\0';
    // from_chars rounds correctly as strtod does, several times faster; it
    // takes no plus sign, and leaves what lies beyond a double's range (an
    // overflow or underflow) to strtod, which answers it.
    const char *first = bytes.data() + (bytes[0] == '+' ? 1 : 0);
    double value = 0;
    if (const auto [end, error] = std::from_chars(first, bytes.data() + q, value);
        error == std::errc() && end == bytes.data() + q)
        return value;
    return std::strtod(bytes.data(), nullptr);
}

double TextForms::doubleValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return doubleValue(*static_cast<const QString *>(value.constData()));
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    case QMetaType::QByteArray:
        return doubleValue(QString::fromLatin1(value.toByteArray()));
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return 0;
    }
}

// The common kinds are read in place, without QVariant's conversions.
int TextForms::intValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return intValue(*static_cast<const QString *>(value.constData()));
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    default:
        return truncateToInt(doubleValue(value));
    }
}

int TextForms::truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}
