#pragma once

#include "PropertyValues.h"
#include "SKTGraphic.h"

#include <QVariant>
#include <QVariantMap>

#include <span>

// How one attribute is stored under its key in the properties dictionary: the
// form the writer uses, the reader's conversion and the value the reader
// takes when the key is absent. The base element and each kind describe
// their keys as a list of rules.
struct PropertyRule {
    enum class Writing {
        No,             // supplied only by factories or by a kind's own writer
        Plain,          // by the attribute's type: int text ("%d"; flags "1"/"0"),
                        // real text ("%f"), the text itself (left out while unset),
                        // rect text, colour archive
        OneOrZero,      // "1" when the value is 1, else "0"
        Number,         // a number: a bool for flags, a double otherwise
        EmptyWhenClear, // "" for the clear colour, else the colour archive
        ZeroKept,       // as Plain, but 0 as keptZeroForm (for a ZeroAsAbsent key)
    };
    enum class Reading {
        No,
        Plain,        // the attribute's own conversion; a colour needs its archive
        IntegerPart,  // only the integer part of the number
        ZeroAsAbsent, // as Plain, but exactly 0 reads as the absent value, and
                      // keptZeroForm as 0
        NumberOnly,   // only a number is read; anything else or none keeps the value
    };

    SKTGraphic::Attribute attribute;
    Writing writing;
    Reading reading;
    QVariant absent = {};

    // Earlier versions wrote 0 for a value never set and read it as the
    // absent value, so files hold 0s that mean "unset". A 0 the user chose is
    // stored instead as the smallest amount six decimals hold, which every
    // reader takes for next to nothing and this one for 0.
    static constexpr double KeptZero = 0.000001;
    static double keptZeroForm(double value) { return value == 0 ? KeptZero : value; }
    static double fromKeptZeroForm(double stored, double absent);

    static void writeAll(const SKTGraphic &graphic, std::span<const PropertyRule> rules, QVariantMap &properties);
    static void readAll(SKTGraphic &graphic, std::span<const PropertyRule> rules, const PropertyValues &properties);
};
