#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QVariant>

// The text forms in which geometry and numbers are stored in properties
// dictionaries and page files. Reading is lenient in the way stored files
// rely on: leading white space is skipped, a number is read up to the first
// character that cannot continue it, and missing numbers read as 0.
class TextForms {
public:
    // "{{10, 20}, {100, 50.5}}", numbers in their shortest round-trip form.
    static QString stringFromRect(const QRectF &rect);
    static QString stringFromPoint(const QPointF &point);
    static QString stringFromSize(const QSizeF &size);
    static QRectF rectFromString(const QString &text);
    static QPointF pointFromString(const QString &text);
    static QSizeF sizeFromString(const QString &text);

    // The shortest decimal text that reads back as the same double.
    static QString shortestDecimal(double value);

    // "%f": six decimals, so 1.25 is "1.250000".
    static QString formatReal(double value);
    // What that text reads back as (doubleValue(formatReal(value))), found
    // without making the text.
    static double realFormValue(double value);
    // Whether stringFromRect's text reads back as the very same rectangle
    // (every part finite, none a negative zero).
    static bool rectFormIsExact(const QRectF &rect);
    // "%d".
    static QString formatInt(int value);

    // The leading integer of the text: white space skipped, optional sign,
    // digits up to the first other character; no digits gives 0; values
    // beyond the 32-bit range are clamped.
    static int intValue(const QString &text);
    static int intValue(QStringView text);
    // The leading decimal number of the text (optional fraction and
    // exponent); no digits gives 0.
    static double doubleValue(const QString &text);
    static double doubleValue(QStringView text);

    // The numeric value of whatever a stored value holds: a number, a
    // boolean or a text read as above; anything else gives 0.
    static double doubleValue(const QVariant &value);
    // As doubleValue, truncated towards zero; NaN gives 0 and values beyond
    // the 32-bit range are clamped.
    static int intValue(const QVariant &value);
    static int truncateToInt(double value);
};
