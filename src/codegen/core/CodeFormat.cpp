#include "CodeFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const QString nullText = QStringLiteral("(null)");

int saturatedInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isNumberFlag(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

// The decimals of a conversion's flags ("0.2" and ".02" give 2); six
// without a point.
int decimalsOf(QStringView flags)
{
    const qsizetype point = flags.indexOf(u'.');
    if (point < 0)
        return 6;
    int decimals = 0;
    for (QChar c : flags.mid(point + 1))
        decimals = std::min(decimals * 10 + (c.unicode() - u'0'), 64);
    return decimals;
}

} // namespace

void CodeArg::appendText(QString &out) const
{
    switch (kind_) {
    case Kind::Text:
        out.append(text_);
        return;
    case Kind::Unset:
        out.append(nullText);
        return;
    case Kind::Integer:
    case Kind::Real:
        Q_ASSERT_X(false, "CodeArg", "a number given for a text");
        out.append(QString::number(asInt()));
        return;
    }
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

QString realText(double number, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString::number(number, 'f', decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString CodeFormat::format(QStringView codeTemplate, std::initializer_list<CodeArg> args)
{
    QString out;
    appendFormat(out, codeTemplate, args);
    return out;
}

void CodeFormat::appendFormat(QString &out, QStringView codeTemplate, std::initializer_list<CodeArg> args)
{
    out.reserve(out.size() + codeTemplate.size() + qsizetype(args.size()) * 8);
    const CodeArg *arg = args.begin();
    qsizetype copiedUpTo = 0;
    qsizetype i = 0;
    while (i < codeTemplate.size()) {
        if (codeTemplate.at(i) != u'%') {
            ++i;
            continue;
        }
        out.append(codeTemplate.mid(copiedUpTo, i - copiedUpTo));
        if (i + 1 < codeTemplate.size() && codeTemplate.at(i + 1) == u'%') {
            out.append(u'%');
            i += 2;
            copiedUpTo = i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < codeTemplate.size() && isNumberFlag(codeTemplate.at(end)))
            ++end;
        const QChar conversion = end < codeTemplate.size() ? codeTemplate.at(end) : QChar();
        if (conversion != u'@' && conversion != u'd' && conversion != u'f') {
            // A percent sign of the text itself.
            out.append(u'%');
            ++i;
            copiedUpTo = i;
            continue;
        }
        if (arg == args.end()) {
            Q_ASSERT_X(false, "CodeFormat", "fewer values than the template asks for");
        } else {
            if (conversion == u'@')
                arg->appendText(out);
            else if (conversion == u'd')
                out.append(QString::number(arg->asInt()));
            else
                out.append(realText(arg->asReal(), decimalsOf(codeTemplate.mid(i + 1, end - i - 1))));
            ++arg;
        }
        i = end + 1;
        copiedUpTo = i;
    }
    out.append(codeTemplate.mid(copiedUpTo));
    Q_ASSERT_X(arg == args.end(), "CodeFormat", "more values than the template asks for");
}
