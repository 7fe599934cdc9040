/*
 * Holds element values by key in one of two shapes, a pointer to a dictionary or a store of its
 * own, and answers lookups the same way for both. In its own store the values and their text forms
 * lie side by side in two vectors, and attribute numbers or other keys lead to a place in them.
 * Inserting fills both vectors together, finding hands out pointers into the first, and toMap()
 * turns the store back into a dictionary with the texts written out. Storing under a key again
 * overwrites in place, so a place once given stays good.
 */
#include "PropertyValues.h"

#include "SKTGraphic.h"

#include "platform/TextForms.h"

#include <algorithm>

namespace {

// Room for the values of a text element, the most any kind stores (about 80),
// so filling them moves none; and for its reals (about 10) and its values
// under keys of their own (3).
constexpr size_t kUsualCount = 96;
constexpr size_t kUsualReals = 16;
constexpr size_t kUsualNamed = 4;

} // namespace

PropertyValues::PropertyValues() : places_(size_t(SKTGraphic::attributeKeys().size()), 0)
{
    values_.reserve(kUsualCount);
    forms_.reserve(kUsualCount);
    reals_.reserve(kUsualReals);
    named_.reserve(kUsualNamed);
}

PropertyValues::PropertyValues(std::initializer_list<std::pair<QString, QVariant>> values) : PropertyValues()
{
    for (const auto &[key, value] : values)
        insert(key, value);
}

const QVariant *PropertyValues::own(int attribute) const
{
    // Places count from 1 here: the first value stored, say under attribute 5, lies in values_[0]
    // and leaves places_[5] at 1. The pointer given out lasts only until an insert makes the
    // vector grow.
    const std::uint32_t place = places_[size_t(attribute)];
    return place == 0 ? nullptr : &values_[place - 1];
}

const QVariant *PropertyValues::find(const QString &key) const
{
    // A view is asked first because its place table is empty, so own() must not be reached for it.
    if (dictionary_) {
        const auto found = dictionary_->constFind(key);
        return found == dictionary_->constEnd() ? nullptr : &found.value();
    }
    if (const std::optional<SKTGraphic::Attribute> attribute = SKTGraphic::attributeForKey(key))
        return own(int(*attribute));
    for (const auto &[name, place] : named_) {
        if (name == key)
            return &values_[size_t(place)];
    }
    return nullptr;
}

const QVariant *PropertyValues::find(int attribute, const QString &key) const
{
    return dictionary_ ? find(key) : own(attribute);
}

QVariant PropertyValues::value(const QString &key) const
{
    const QVariant *found = find(key);
    return found ? *found : QVariant();
}

void PropertyValues::insert(int attribute, QVariant value) { insert(attribute, std::move(value), TextForm::None); }

void PropertyValues::insertIntText(int attribute, int value) { insert(attribute, value, TextForm::Int); }

void PropertyValues::insertRealText(int attribute, double value)
{
    insert(attribute, TextForms::realFormValue(value), TextForm::Real);
    // Set by the insert above, so never 0 here. The real as given is kept by place, since toMap()
    // formats that one and not the value read back from its text.
    const std::uint32_t place = places_[size_t(attribute)] - 1;
    const auto kept = std::find_if(reals_.begin(), reals_.end(), [place](const auto &real) { return real.first == place; });
    if (kept != reals_.end())
        kept->second = value;
    else
        reals_.emplace_back(place, value);
}

// Rectangles whose text would not read back exactly keep the text.
void PropertyValues::insertRectText(int attribute, const QRectF &rect)
{
    if (TextForms::rectFormIsExact(rect))
        insert(attribute, rect, TextForm::Rect);
    else
        insert(attribute, TextForms::stringFromRect(rect));
}

void PropertyValues::insert(int attribute, QVariant value, TextForm form)
{
    Q_ASSERT(!dictionary_);
    std::uint32_t &place = places_[size_t(attribute)];
    // Replacing also changes the form: a real overwritten by a plain value leaves its entry in
    // reals_, which dictionaryForm() then no longer looks at.
    if (place != 0) {
        values_[place - 1] = std::move(value);
        forms_[place - 1] = form;
        return;
    }
    values_.push_back(std::move(value));
    forms_.push_back(form);
    place = std::uint32_t(values_.size());
}

void PropertyValues::insert(const QString &key, QVariant value)
{
    Q_ASSERT(!dictionary_);
    if (const std::optional<SKTGraphic::Attribute> attribute = SKTGraphic::attributeForKey(key)) {
        insert(int(*attribute), std::move(value));
        return;
    }
    for (const auto &[name, place] : named_) {
        if (name == key) {
            values_[size_t(place)] = std::move(value);
            return;
        }
    }
    // Unlike places_, this place counts from 0, so it has to be taken before the value is pushed.
    named_.emplace_back(key, qsizetype(values_.size()));
    values_.push_back(std::move(value));
    forms_.push_back(TextForm::None);
}

QVariant PropertyValues::dictionaryForm(size_t place) const
{
    const QVariant &value = values_[place];
    switch (forms_[place]) {
    case TextForm::None:
        break;
    case TextForm::Int:
        return TextForms::formatInt(value.toInt());
    case TextForm::Real:
        for (const auto &[realPlace, real] : reals_) {
            if (realPlace == place)
                return TextForms::formatReal(real);
        }
        break;
    case TextForm::Rect:
        return TextForms::stringFromRect(value.toRectF());
    }
    return value;
}

QVariantMap PropertyValues::toMap() const
{
    if (dictionary_)
        return *dictionary_;
    QVariantMap map;
    const QStringList &keys = SKTGraphic::attributeKeys();
    for (size_t attribute = 0; attribute < places_.size(); ++attribute) {
        if (places_[attribute] != 0)
            map.insert(keys.at(qsizetype(attribute)), dictionaryForm(places_[attribute] - 1));
    }
    for (const auto &[name, place] : named_)
        map.insert(name, dictionaryForm(size_t(place)));
    return map;
}
