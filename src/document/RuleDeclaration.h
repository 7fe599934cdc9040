#pragma once

#include "FlattenedRule.h"
#include "SharedTexts.h"

#include "model/core/AttributeValue.h"
#include "model/core/StyleValues.h"
#include "platform/TextForms.h"

#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <span>
#include <type_traits>

// The value of one declaration, read as its kind says.
struct RuleValue {
    enum class Kind {
        Text,
        Int,
        Float,
        // read as a float and truncated toward zero
        TruncatedFloat,
    };

    QString text;
    int integer = 0;
    double number = 0;

    static RuleValue read(Kind kind, QStringView value)
    {
        RuleValue result;
        switch (kind) {
        case Kind::Text:
            result.text = SharedTexts::text(value);
            break;
        case Kind::Int:
            result.integer = TextForms::intValue(value);
            break;
        case Kind::Float:
        case Kind::TruncatedFloat:
            // Within float range, so no value read from a page is infinite.
            result.number = std::clamp(TextForms::doubleValue(value), double(-FLT_MAX), double(FLT_MAX));
            result.integer = TextForms::truncateToInt(result.number);
            if (kind == Kind::TruncatedFloat)
                result.number = result.integer;
            break;
        }
        return result;
    }

    template <typename T>
    T as() const
    {
        if constexpr (std::is_same_v<T, bool>)
            return integer != 0;
        else if constexpr (std::is_same_v<T, int>)
            return integer;
        else if constexpr (std::is_same_v<T, float>)
            return float(number);
        else if constexpr (std::is_same_v<T, double>)
            return number;
        else
            return T(text);
    }
};

// One row of a rule kind's declaration table: the declaration's name, how
// its value is read, the value taken when it is absent (none: the record is
// left as it is) and what the value sets on the record. Declarations the
// page generator always writes are read like the others, with "" when
// missing, so they read 0.
template <typename Record>
struct RuleDeclaration {
    using Apply = void (*)(Record &, const RuleValue &);

    RuleDeclaration(FlattenedRule::Name name, RuleValue::Kind kind, const char *absent, Apply apply)
        : name(name), kind(kind), apply(apply)
    {
        if (absent)
            absentValue = RuleValue::read(kind, QString::fromLatin1(absent));
    }

    FlattenedRule::Name name;
    RuleValue::Kind kind;
    Apply apply;
    // The absent value as read, once for the table rather than for every
    // rule that lacks the declaration.
    std::optional<RuleValue> absentValue;

    // Reads every declaration of the table from the rule into the record.
    static void readAll(const FlattenedRule &rule, std::span<const RuleDeclaration> table, Record &record)
    {
        for (const RuleDeclaration &declaration : table) {
            const std::optional<QStringView> value = rule.value(declaration.name);
            if (value)
                declaration.apply(record, RuleValue::read(declaration.kind, *value));
            else if (declaration.absentValue)
                declaration.apply(record, *declaration.absentValue);
        }
    }
};

// The apply function of a row that hands the value to record setters, each
// getting it in its own type: set<&myTextView::setFormTag>.
template <typename T>
struct RecordSetter;
template <typename R, typename T>
struct RecordSetter<void (R::*)(const T &)> {
    using Record = R;
    using Value = T;
};

template <auto First, auto... Rest>
void set(typename RecordSetter<decltype(First)>::Record &record, const RuleValue &value)
{
    (record.*First)(value.as<typename RecordSetter<decltype(First)>::Value>());
    ((record.*Rest)(value.as<typename RecordSetter<decltype(Rest)>::Value>()), ...);
}

// The apply function of a row whose value goes through a check of
// StyleValues before the record takes it:
// checked<&LineView::setBorderStyle, StyleValues::borderStyle>.
template <auto Setter, auto Check>
void checked(typename RecordSetter<decltype(Setter)>::Record &record, const RuleValue &value)
{
    (record.*Setter)(Check(value.as<typename RecordSetter<decltype(Setter)>::Value>()));
}
