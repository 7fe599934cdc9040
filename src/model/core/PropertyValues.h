#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// The values an element's reader takes, by key: either a view of a
// properties dictionary, or values of their own that the page reader fills
// without building a dictionary. Both answer every key alike: a key holds
// the value last stored under it, or nothing.
//
// Values of their own are kept by attribute number (the element attributes'
// keys) in a table the size of the attributes, the other keys beside it, so
// the attributes are found without comparing texts.
class PropertyValues {
public:
    // A view of the dictionary, which must outlive it; implicit, so every
    // reader takes a dictionary as it stands.
    PropertyValues(const QVariantMap &dictionary) : dictionary_(&dictionary) {}
    // Values of their own, none yet.
    PropertyValues();
    // Values of their own, as a dictionary written out in place lists them.
    PropertyValues(std::initializer_list<std::pair<QString, QVariant>> values);

    // The value under the key or the attribute's key; none when absent. The
    // attribute is given by number with its key.
    const QVariant *find(const QString &key) const;
    const QVariant *find(int attribute, const QString &key) const;
    // The value under the key, an invalid QVariant when absent.
    QVariant value(const QString &key) const;

    // Stores a value of their own (not on a view): under the attribute of
    // that number, or under a key of any kind.
    void insert(int attribute, QVariant value);
    void insert(const QString &key, QVariant value);
    // Stores a value whose dictionary form is a text: a whole number ("%d"),
    // a real ("%f") or a rectangle (TextForms::stringFromRect). Readers are
    // handed what that text reads back as, without the text being written
    // and read again; toMap() writes the text.
    void insertIntText(int attribute, int value);
    void insertRealText(int attribute, double value);
    void insertRectText(int attribute, const QRectF &rect);

    // The values as a dictionary.
    QVariantMap toMap() const;

private:
    // The text form a value of their own takes in the dictionary; None
    // stores the value itself.
    enum class TextForm : std::uint8_t { None, Int, Real, Rect };

    const QVariant *own(int attribute) const;
    void insert(int attribute, QVariant value, TextForm form);
    QVariant dictionaryForm(size_t place) const;

    const QVariantMap *dictionary_ = nullptr;
    std::vector<QVariant> values_;
    // Beside each value of values_, in a byte: a page's dictionaries are all
    // held at once.
    std::vector<TextForm> forms_;
    // The reals before they were read back from their texts, by place.
    std::vector<std::pair<std::uint32_t, double>> reals_;
    // Per attribute number, 1 + its value's place in values_; 0 for none.
    std::vector<std::uint32_t> places_;
    // The other keys, with their value's place.
    std::vector<std::pair<QString, qsizetype>> named_;
};
