/*
 * Keeps titles unique and maps the chosen item to an index. Showing a value or a placeholder
 * selects through selectItemAtIndex, which announces nothing.
 */
#include "PopUpButton.h"

PopUpButton::PopUpButton(QWidget *parent) : FocusedWheel<QComboBox>(parent)
{
    // Qt sends activated only for the user's choice, also of the current item, and not for
    // setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this] { emit editSignals()->edited(); });
}

void PopUpButton::addItemWithTitle(const QString &title)
{
    const int existing = indexOfItemWithTitle(title);
    if (existing >= 0)
        removeItem(existing);
    addItem(title);
}

void PopUpButton::addItemsWithTitles(const QStringList &titles)
{
    for (const QString &title : titles)
        addItemWithTitle(title);
}

void PopUpButton::selectItemAtIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void PopUpButton::showValue(const QVariant &value)
{
    bool isNumber = false;
    const int index = value.toInt(&isNumber);
    setPlaceholderText(QString());
    // A value that is no number converts to 0, which would choose the first item without this
    // test.
    selectItemAtIndex(isNumber ? index : -1);
}

void PopUpButton::showPlaceholder(const QString &placeholder)
{
    // A combo box shows its placeholder only while no item is chosen, hence the -1 below.
    setPlaceholderText(placeholder);
    selectItemAtIndex(-1);
}

QStringList PopUpButton::titles() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result << itemText(i);
    return result;
}
