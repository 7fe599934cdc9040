/*
 * Converts between the field's text and a value of its format, and decides when typing counts as
 * an edit. Values shown by code pass through display, which records the text in shownText_; commit
 * compares the typed text with that record, then either restores it or shows the new value in
 * normal form and announces the edit.
 */
#include "NumberField.h"

#include <QLocale>

#include <cmath>

NumberField::NumberField(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &NumberField::commit);
}

void NumberField::endEditing()
{
    // Commits before the focus goes: a second commit caused by losing it finds the text unchanged
    // and announces nothing.
    commit();
    clearFocus();
}

void NumberField::setFormat(Format format)
{
    format_ = format;
    // The present text is read in the new format: "2.6" becomes "3" as Integer, and "abc" becomes
    // empty.
    display(formatted(controlValue()));
}

std::optional<double> NumberField::numberFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The C locale goes first, so "1.234" keeps its decimal point even where the user's locale
    // groups thousands with a dot.
    double number = QLocale::c().toDouble(trimmed, &ok);
    if (!ok)
        number = QLocale().toDouble(trimmed, &ok);
    // Words such as "inf" and "nan" may parse as numbers but are refused here.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QVariant NumberField::controlValue() const
{
    if (format_ == Format::Text)
        return text();
    const std::optional<double> number = numberFromText(text());
    if (!number)
        return {};
    if (format_ == Format::Integer)
        return int(std::lround(*number));
    return *number;
}

QString NumberField::formatted(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return {};
    if (format_ == Format::Text)
        return value.toString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return {};
    if (format_ == Format::Integer)
        return QString::number(std::llround(number));
    // Rounds to thousandths, then writes no needless zeros: 2.34567 becomes "2.346" and 2.5 stays
    // "2.5".
    return QLocale::c().toString(std::round(number * 1000) / 1000, 'g', QLocale::FloatingPointShortest);
}

void NumberField::display(const QString &text)
{
    shownText_ = text;
    setText(text);
}

void NumberField::setCellPlaceholder(const QString &placeholder)
{
    // A placeholder set by showPlaceholder stays until the next showValue.
    if (placeholderText() == cellPlaceholder_)
        setPlaceholderText(placeholder);
    cellPlaceholder_ = placeholder;
}

void NumberField::showValue(const QVariant &value)
{
    setPlaceholderText(cellPlaceholder_);
    display(formatted(value));
}

void NumberField::showPlaceholder(const QString &placeholder)
{
    setPlaceholderText(placeholder);
    display(QString());
}

void NumberField::commit()
{
    if (text() == shownText_)
        return;
    // An emptied number field is refused too, as no number can be read from it.
    if (format_ != Format::Text && !numberFromText(text())) {
        setText(shownText_);
        return;
    }
    // Must come before the signal, so that a listener reads the rounded value.
    display(formatted(controlValue()));
    emit editSignals()->edited();
}
