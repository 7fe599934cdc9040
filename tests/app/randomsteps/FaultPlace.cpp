#include "FaultPlace.h"

#include <QRegularExpression>

namespace {

// Element keys count the elements before them and positions move when
// steps go: numbers say nothing of the place.
QString withoutNumbers(QString text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    return text.replace(digits, QStringLiteral("#")).simplified();
}

// The last name before `=` or `:` in the text: the attribute or
// declaration the difference lies in.
QString lastNameIn(const QString &text)
{
    static const QRegularExpression named(QStringLiteral("([\\w-]+)\\s*[:=]"));
    QString name;
    for (const QRegularExpressionMatch &match : named.globalMatch(text))
        name = match.captured(1);
    return name;
}

// The style rule the difference lies in: the one open before it, or the
// one whose selector it lies in; -1 when it lies in none.
qsizetype ruleOpening(const QString &line, qsizetype at)
{
    const QString before = line.left(at);
    if (const qsizetype open = before.lastIndexOf(QLatin1Char('{')); open > before.lastIndexOf(QLatin1Char('}')))
        return open;
    static const QRegularExpression selectorEnd(QStringLiteral("^[^{};<>]*\\{"));
    const QRegularExpressionMatch selector = selectorEnd.match(line.mid(at));
    return selector.hasMatch() ? at + selector.capturedLength() - 1 : -1;
}

// The element the line holds where it reaches `at`, and what of it: the
// style rule with its declaration, or the tag begun last with its id or
// name and its attribute; else the line's beginning.
QString placeInLine(const QString &line, qsizetype at)
{
    if (const qsizetype open = ruleOpening(line, at); open >= 0) {
        const qsizetype from = line.left(open).lastIndexOf(QLatin1Char('}')) + 1;
        const QString declarations = open < at ? line.mid(open, at - open) : QString();
        return line.mid(from, open - from).trimmed() + QStringLiteral("{ ") + lastNameIn(declarations);
    }
    if (const qsizetype tag = line.left(at + 1).lastIndexOf(QLatin1Char('<')); tag >= 0) {
        static const QRegularExpression tagAndKey(
            QStringLiteral("^<\\s*/?\\s*([\\w-]+)(?:[^>]*?\\b(?:id|name)\\s*=\\s*[\"']([^\"']*))?"));
        const QRegularExpressionMatch match = tagAndKey.match(line.mid(tag));
        return QStringList{match.captured(1), match.captured(2), lastNameIn(line.mid(tag, at - tag))}.join(
            QLatin1Char(' '));
    }
    return line.left(40);
}

} // namespace

QString FaultPlace::ofDifference(const QString &expected, const QString &actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected.at(at) == actual.at(at))
        ++at;
    const auto placeIn = [at](const QString &text) {
        const qsizetype lineStart = at == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), at - 1) + 1;
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
        if (lineEnd < 0)
            lineEnd = text.size();
        return withoutNumbers(placeInLine(text.mid(lineStart, lineEnd - lineStart), at - lineStart));
    };
    // The text that goes on where the other ends; where its line is blank
    // (a script line one text has and the other lacks), the other's line.
    const bool expectedGoesOn = at < expected.size();
    const QString place = placeIn(expectedGoesOn ? expected : actual);
    return place.isEmpty() ? placeIn(expectedGoesOn ? actual : expected) : place;
}

QString FaultPlace::ofMessage(const QString &message)
{
    return withoutNumbers(message.section(QLatin1Char('\n'), 0, 0));
}
