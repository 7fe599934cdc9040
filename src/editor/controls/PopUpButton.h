#pragma once

#include "BindableControl.h"
#include "FocusedWheel.h"

#include <QComboBox>

// A pop-up list of titled items; choosing an item is one edit. Adding an item
// whose title is already there replaces that item: the title moves to the
// end.
class PopUpButton : public FocusedWheel<QComboBox>, public BindableControl {
    Q_OBJECT

public:
    explicit PopUpButton(QWidget *parent = nullptr);

    void addItemWithTitle(const QString &title);
    void addItemsWithTitles(const QStringList &titles);
    int indexOfItemWithTitle(const QString &title) const { return findText(title, Qt::MatchExactly); }
    QString titleOfSelectedItem() const { return currentText(); }
    int indexOfSelectedItem() const { return currentIndex(); }
    // -1, or an index outside the items, chooses none.
    void selectItemAtIndex(int index);
    void selectItemWithTitle(const QString &title) { selectItemAtIndex(indexOfItemWithTitle(title)); }

    QWidget *widget() override { return this; }
    QVariant controlValue() const override { return currentIndex(); }
    void showValue(const QVariant &value) override;
    void showPlaceholder(const QString &placeholder) override;
    QStringList titles() const override;
};
