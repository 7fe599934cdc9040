#pragma once

#include "CodeTemplate.h"

#include <QString>
#include <QStringView>

#include <concepts>
#include <initializer_list>
#include <optional>

// One value of a code template: a text for "%@" or a number for "%d" and
// "%f". An unset text prints "(null)"; a real keeps the precision it came
// with, so a float prints as a float (0.3f * 100 prints "30.000002"). A text
// is viewed, not copied: it must outlive the call.
class CodeArg {
public:
    CodeArg(const QString &text) : kind_(Kind::Text), text_(text) {}
    CodeArg(QStringView text) : kind_(Kind::Text), text_(text) {}
    CodeArg(const char16_t *text) : kind_(Kind::Text), text_(text) {}
    CodeArg(const std::optional<QString> &text)
        : kind_(text ? Kind::Text : Kind::Unset), text_(text ? QStringView(*text) : QStringView())
    {
    }
    template <std::integral T>
    CodeArg(T number) : kind_(Kind::Integer), integer_(qint64(number))
    {
    }
    template <std::floating_point T>
    CodeArg(T number) : kind_(Kind::Real), real_(double(number))
    {
    }

    // "%@"
    QStringView text() const { return kind_ == Kind::Text ? text_ : otherText(); }
    // "%d": reals are truncated toward zero; out-of-range values saturate.
    int asInt() const
    {
        return kind_ == Kind::Integer && integer_ == qint64(int(integer_)) ? int(integer_) : otherInt();
    }
    // "%f"
    double asReal() const { return kind_ == Kind::Real ? real_ : otherReal(); }
    // The characters "%@" writes for the value; none for a number.
    qsizetype textLength() const
    {
        if (kind_ == Kind::Text)
            return text_.size();
        return kind_ == Kind::Unset ? otherText().size() : 0;
    }

private:
    enum class Kind { Text, Unset, Integer, Real };

    // The conversions of a value of another kind.
    QStringView otherText() const;
    int otherInt() const;
    double otherReal() const;

    // A rule takes a hundred values: each holds only what its kind reads.
    Kind kind_;
    union {
        QStringView text_;
        qint64 integer_;
        double real_;
    };
};

// Fills the printf-style code templates of generated pages: "%@" a text,
// "%v" a text written as a style declaration's value (nothing in it can end
// the declaration or its rule, HtmlEscape::declarationValue),
// "%d" a whole number, "%f" six decimals, "%0.2f" and "%.02f" two, "%%" a
// percent sign. Numbers are written the same in every locale (a point, no
// grouping). A "%" that starts none of these stands as it is.
class CodeFormat {
public:
    CodeFormat() = delete;

    static QString format(QStringView codeTemplate, std::initializer_list<CodeArg> args);
    static void appendFormat(QString &out, QStringView codeTemplate, std::initializer_list<CodeArg> args);
    // The same with the page pass (HtmlEscape::replaceSpecialCharacters)
    // over what it appends: a page passed as it is assembled needs no
    // second pass over the whole.
    static void appendPassedFormat(QString &out, QStringView codeTemplate, std::initializer_list<CodeArg> args);
    // The same with a template read once (templates filled for every
    // element of a page).
    static QString format(const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args);
    static void appendFormat(QString &out, const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args);
};
