#pragma once

#include <QString>

// Text put between the quotes of a generated PHP string literal. Settings,
// subjects and labels are the user's, so "$x", "${...}", quotes and
// backslashes in them must stay plain text. Both writers first apply the
// page pass (HtmlEscape::replaceSpecialCharacters), which runs over the whole
// page afterwards: a curly quote it would turn into a straight one is
// escaped here already.
class PhpLiteral {
public:
    PhpLiteral() = delete;

    // For "...": backslash, double quote and dollar escaped.
    static QString doubleQuoted(const QString &text);
    // For "...", kept exactly as typed apart from the escaped backslash,
    // double quote and dollar: a secret, which no page pass may change.
    static QString doubleQuotedAsTyped(const QString &text);
    // For '...': backslash and single quote escaped.
    static QString singleQuoted(const QString &text);
    // A value for a mail header: carriage returns and line feeds removed, so
    // it cannot start another header.
    static QString headerValue(const QString &text);
};
