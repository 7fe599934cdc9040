#pragma once

#include "BindableControl.h"

#include <QLineEdit>

#include <optional>

// A text field, optionally with a number format, that commits what was typed
// on Return or when it loses focus: one edit per commit that changed the
// text. Text the format cannot read is refused: the field shows its earlier
// text again and announces nothing.
class NumberField : public QLineEdit, public BindableControl {
    Q_OBJECT

public:
    // Text: any text, as typed. Integer: whole numbers, rounded, without
    // grouping. Decimal: numbers with up to three decimals.
    enum class Format { Text, Integer, Decimal };

    explicit NumberField(QWidget *parent = nullptr);

    void setFormat(Format format);
    Format format() const { return format_; }
    // What an empty field shows while no placeholder of the selection
    // stands in for a value (a field's own hint, "http://").
    void setCellPlaceholder(const QString &placeholder);

    // Commits what was typed, as Return does, and lets go of the focus: a
    // button beside the field commits it without Return.
    void endEditing();

    // The number a text stands for, in either the C or the user's locale.
    static std::optional<double> numberFromText(const QString &text);

    QWidget *widget() override { return this; }
    // A text, an int (Integer) or a double (Decimal).
    QVariant controlValue() const override;
    // Empty for none (an invalid value), and for a format that cannot show
    // the value.
    void showValue(const QVariant &value) override;
    void showPlaceholder(const QString &placeholder) override;

private:
    void commit();
    QString formatted(const QVariant &value) const;
    void display(const QString &text);

    Format format_ = Format::Text;
    QString cellPlaceholder_;
    // What the field showed before the user typed: a refused text goes back
    // to it, and an unchanged one is no edit.
    QString shownText_;
};
