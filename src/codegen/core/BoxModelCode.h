#pragma once

#include "model/core/AttributeValue.h"

#include <QString>

#include <array>

// The box model as generated code writes it: the eight amounts and their
// unit words in the order top, bottom, left, right padding, then top,
// bottom, left, right margin. Elements and their records (text and picture
// records) are read alike.
struct BoxModelCode {
    static constexpr int Count = 8;
    std::array<int, Count> amounts{};
    std::array<OptionalText, Count> types;

    template <typename Boxed>
    static BoxModelCode of(const Boxed &boxed)
    {
        return {{boxed.topPadding(), boxed.bottomPadding(), boxed.leftPadding(), boxed.rightPadding(),
                 boxed.topMargin(), boxed.bottomMargin(), boxed.leftMargin(), boxed.rightMargin()},
                {boxed.topPaddingType(), boxed.bottomPaddingType(), boxed.leftPaddingType(), boxed.rightPaddingType(),
                 boxed.topMarginType(), boxed.bottomMarginType(), boxed.leftMarginType(), boxed.rightMarginType()}};
    }

    // The unit word "pixel" as CSS writes it, "px", throughout the text.
    static QString cssUnits(QString text) { return text.replace(QLatin1String("pixel"), QLatin1String("px")); }

    // Gives every unit word that is unset, empty or "(null)" the value "%",
    // stored back, and answers the object.
    template <typename Boxed>
    static Boxed &populateTextViewMarginType(Boxed &boxed)
    {
        setTypes(boxed, [](const OptionalText &type) -> OptionalText {
            return isUnsetWord(type) || type->isEmpty() ? OptionalText(QStringLiteral("%")) : type;
        });
        return boxed;
    }

    // Writes the empty word for every unit word that is unset or "(null)".
    template <typename Boxed>
    static void clearUnsetTypes(Boxed &boxed)
    {
        setTypes(boxed, [](const OptionalText &type) -> OptionalText {
            return isUnsetWord(type) ? OptionalText(QString()) : type;
        });
    }

    // Gives every unit word the value.
    template <typename Boxed>
    static void setAllTypes(Boxed &boxed, const QString &word)
    {
        setTypes(boxed, [&word](const OptionalText &) -> OptionalText { return word; });
    }

private:
    static bool isUnsetWord(const OptionalText &type) { return !type || *type == QLatin1String("(null)"); }

    // Each word is set only when the rule changes it: every run passes here,
    // and a watched element announces even a value it already holds.
    template <typename Boxed, typename Rule>
    static void setTypes(Boxed &boxed, Rule rule)
    {
        const auto settle = [&boxed, &rule](auto get, auto set) {
            const OptionalText type = (boxed.*get)();
            if (OptionalText settled = rule(type); settled != type)
                (boxed.*set)(settled);
        };
        settle(&Boxed::topPaddingType, &Boxed::setTopPaddingType);
        settle(&Boxed::bottomPaddingType, &Boxed::setBottomPaddingType);
        settle(&Boxed::leftPaddingType, &Boxed::setLeftPaddingType);
        settle(&Boxed::rightPaddingType, &Boxed::setRightPaddingType);
        settle(&Boxed::topMarginType, &Boxed::setTopMarginType);
        settle(&Boxed::bottomMarginType, &Boxed::setBottomMarginType);
        settle(&Boxed::leftMarginType, &Boxed::setLeftMarginType);
        settle(&Boxed::rightMarginType, &Boxed::setRightMarginType);
    }
};
