#include "ReadBackRules.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The class of every radio button and checkbox input of the page.
QSet<QString> optionButtonClasses(const QString &pageText)
{
    static const QRegularExpression input(QStringLiteral(R"re(<input class=([^\s>]+) type="(?:radio|checkbox)")re"));
    QSet<QString> classes;
    for (const QRegularExpressionMatch &match : input.globalMatch(pageText))
        classes.insert(match.captured(1));
    return classes;
}

// The declarations an option button's rule writes that reading gives by
// rule: the eight paddings and margins, the width that margins in percent
// leave, the line height and the border width.
QString withoutUnreadDeclarations(QString rule)
{
    static const QRegularExpression unread(QStringLiteral(
        R"((?<=[{;])(?:(?:padding|margin)-(?:top|bottom|left|right):-?\d+(?:%|px)|width:-?\d+%|)"
        R"(line-height:[\d.]+; !important|border-width:-?\d+px);)"));
    return rule.remove(unread);
}

} // namespace

QString ReadBackRules::withoutUnread(const QString &pageText)
{
    QString text = pageText;
    for (const QString &name : optionButtonClasses(pageText)) {
        const QRegularExpression rule(QStringLiteral(R"(\.%1\{[^}]*\})").arg(QRegularExpression::escape(name)));
        qsizetype from = 0;
        for (QRegularExpressionMatch match = rule.match(text, from); match.hasMatch(); match = rule.match(text, from)) {
            const QString kept = withoutUnreadDeclarations(match.captured());
            text.replace(match.capturedStart(), match.capturedLength(), kept);
            from = match.capturedStart() + kept.size();
        }
    }
    return text;
}
