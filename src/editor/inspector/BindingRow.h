#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class BindableControl;
class InspectorControls;

// One binding of an inspector control to a key of the main window's
// selection. The table of all of them is data; what a binding name, a key
// type and an option set mean is said once, here, for every control.
struct BindingRow {
    // value: the key's value itself (a checkbox: on for non-zero, writes 1
    // or 0). selectedIndex: the index of the chosen segment or item.
    // selectedValue, selectedLabel: the title of the chosen item or segment,
    // the key's value as text.
    enum class Name { Value, SelectedIndex, SelectedValue, SelectedLabel };
    // FontSize: a whole number of at least 1, read from the start of a text
    // ("14 pt" writes 14); anything else is refused. Count: a table's row or
    // column count, a whole number from 1 to the most a page keeps;
    // anything else is refused.
    enum class Type { Int, Double, Float, String, FontSize, Count };
    // None: the usual placeholders. Empty: blank for a mixed or empty
    // selection. Link, AltText: their text for a mixed, empty or unset
    // value. Stepper: the usual placeholders, and the control hides and
    // disables itself unless the selection shares one value.
    enum class Options { None, Empty, Link, AltText, Stepper };

    struct Placeholders {
        QString multiple;
        QString noSelection;
        // Shown for an unset value; none shows the value (blank).
        std::optional<QString> null;
    };

    // The rows in the order restoreBinding makes them.
    static const QList<BindingRow> &table();
    // The rows bound to each key.
    static const QList<int> &rowsForKey(const QString &key);
    // The texts shown for a link or a tooltip that is not there.
    static QString linkPlaceholder();
    static QString altTextPlaceholder();

    BindableControl *(*control)(const InspectorControls &);
    const char *controlName;
    Name name;
    const char *key;
    Type type;
    Options options;

    // What the control shows for a value of the key.
    QVariant shownValue(const BindableControl &control, const QVariant &keyValue) const;
    // The value of the key the control's state writes; none when the state
    // cannot be written (text the type cannot read, no item chosen).
    std::optional<QVariant> writtenValue(const BindableControl &control) const;
    Placeholders placeholders() const;
    QString keyName() const { return QString::fromLatin1(key); }
};
