/*
 * Copies element attributes to and from a properties dictionary, driven by a table of rules. Each
 * rule names an attribute, how it is written, how it is read and the value that stands for a
 * missing key; the key, kind, getter and setter come from the element's attribute information.
 * Writing turns values into their stored forms, and reading picks the stored or the absent value
 * before converting it. The two modes of a rule are chosen separately, so a change to a written
 * form must be matched by the reading mode of the same attribute.
 */
#include "PropertyRule.h"

#include "ColorArchive.h"
#include "StyleValues.h"

#include "platform/TextForms.h"

#include <cmath>

namespace {

// Goes by the stored type and not by whether the value converts, so a text such as "12" is no
// number here.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Numbers go through the text formatters and colours become archives. A truth value is written
// through its integer, 1 or 0; texts, dates and paths pass unchanged.
QVariant plainForm(AttributeKind kind, const QVariant &value)
{
    switch (kind) {
    case AttributeKind::Int:
    case AttributeKind::Bool:
        return TextForms::formatInt(value.toInt());
    case AttributeKind::Float:
    case AttributeKind::Double:
        return TextForms::formatReal(value.toDouble());
    case AttributeKind::Text:
        return value;
    case AttributeKind::Rect:
        return TextForms::stringFromRect(value.toRectF());
    case AttributeKind::Color:
        return ColorArchive::archive(value.value<QColor>());
    case AttributeKind::Date:
    case AttributeKind::Path:
        break;
    }
    return value;
}

QVariant numberForm(AttributeKind kind, const QVariant &value)
{
    if (kind == AttributeKind::Bool)
        return value.toBool();
    return value.toDouble();
}

// A colour under a colour key: its archive, or the absent value for anything
// else (the writer's "" for the clear fill included).
QVariant archivedColor(const QVariant &value, const QVariant &absent)
{
    // An archive that does not decode also falls through to the absent value, so the setter gets
    // no half-read colour. An archived unset colour does decode, and is returned as an unset
    // colour.
    if (value.typeId() == QMetaType::QByteArray) {
        if (const std::optional<QColor> color = ColorArchive::unarchive(value.toByteArray()))
            return *color;
    }
    return absent;
}

} // namespace

double PropertyRule::fromKeptZeroForm(double stored, double absent)
{
    // A bare zero means that nothing was set: with an absent value of 12, a stored 0 reads as 12.
    // A real zero is told apart by being stored near KeptZero.
    if (stored == 0)
        return absent;
    // Read through a float on some paths: within half a unit of the form.
    return std::abs(stored - KeptZero) < KeptZero / 2 ? 0 : stored;
}

void PropertyRule::writeAll(const SKTGraphic &graphic, std::span<const PropertyRule> rules, QVariantMap &properties)
{
    for (const PropertyRule &rule : rules) {
        const SKTGraphic::AttributeInfo &info = SKTGraphic::attributeInfo(rule.attribute);
        if (rule.writing == Writing::No)
            continue;
        const QVariant value = info.get(graphic);
        switch (rule.writing) {
        case Writing::No:
            break;
        case Writing::Plain:
            if (value.isValid()) // an unset text is left out
                properties.insert(info.key, plainForm(info.kind, value));
            break;
        case Writing::OneOrZero:
            // Only exactly 1 counts as on: an attribute holding 2 is written as 0.
            properties.insert(info.key, TextForms::formatInt(value.toInt() == 1 ? 1 : 0));
            break;
        case Writing::Number:
            properties.insert(info.key, numberForm(info.kind, value));
            break;
        case Writing::ZeroKept:
            // A zero has to be written in its kept form, because the ZeroAsAbsent reading would
            // take a bare zero for a missing value.
            properties.insert(info.key, plainForm(info.kind, keptZeroForm(value.toDouble())));
            break;
        // The clear colour becomes an empty text instead of an archive. Since that is no byte
        // array, a Plain reading gives the rule's absent colour for it.
        case Writing::EmptyWhenClear: {
            const QColor color = value.value<QColor>();
            properties.insert(info.key, SKTGraphic::isClearColor(color) ? QVariant(QString())
                                                                        : plainForm(info.kind, value));
            break;
        }
        }
    }
}

void PropertyRule::readAll(SKTGraphic &graphic, std::span<const PropertyRule> rules, const PropertyValues &properties)
{
    for (const PropertyRule &rule : rules) {
        const SKTGraphic::AttributeInfo &info = SKTGraphic::attributeInfo(rule.attribute);
        const QVariant *found = properties.find(int(rule.attribute), info.key);
        const bool present = found != nullptr;
        // Bound by reference to avoid a copy. A missing key is replaced by the absent value here,
        // so most readings below reset the attribute rather than leave it alone.
        const QVariant &value = present ? *found : rule.absent;
        switch (rule.reading) {
        case Reading::No:
            break;
        case Reading::Plain:
            // A colour is converted; a style value goes through its check;
            // any other value is handed on as it is, not copied.
            if (info.kind == AttributeKind::Color)
                info.set(graphic, archivedColor(value, rule.absent));
            else if (info.kind == AttributeKind::Text || info.kind == AttributeKind::Int)
                info.set(graphic, StyleValues::asRead(rule.attribute, value, rule.absent));
            else
                info.set(graphic, value);
            break;
        case Reading::IntegerPart:
            info.set(graphic, double(TextForms::intValue(value)));
            break;
        case Reading::ZeroAsAbsent:
            // A missing key arrives here as the absent value itself, and a zero is replaced by
            // that same value, so both cases end alike.
            info.set(graphic, fromKeptZeroForm(TextForms::doubleValue(value), rule.absent.toDouble()));
            break;
        case Reading::NumberOnly:
            // Unlike the other readings that set something, this one leaves the attribute
            // untouched when the key is missing or its value is no number; the rule's absent value
            // is not used.
            if (present && isNumber(value))
                info.set(graphic, value);
            break;
        }
    }
}
