/*
 * Fills a one-column table with check boxes and later tells which of them the user toggled.
 * setBoxes must run first: it stores every box's opening state on the box itself, and changeAt
 * compares that with the current state.
 */
#include "ShopCheckBoxTable.h"

#include "platform/ui/LiteralTitle.h"

#include <QCheckBox>
#include <QHeaderView>

ShopCheckBoxTable::ShopCheckBoxTable(QWidget *parent) : QTableWidget(0, 1, parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ShopCheckBoxTable::setBoxes(const QList<Box> &boxes)
{
    clearContents();
    boxes_.clear();
    setRowCount(int(boxes.size()));
    for (int row = 0; row < boxes.size(); ++row) {
        auto *checkBox = new QCheckBox(LiteralTitle::of(boxes.at(row).title));
        checkBox->setChecked(boxes.at(row).checked);
        checkBox->setProperty(kTagProperty, boxes.at(row).checked ? 1 : 0);
        // The table takes ownership of the box; boxes_ keeps a plain pointer in row order, so a
        // box's index is also its row.
        setCellWidget(row, 0, checkBox);
        boxes_.append(checkBox);
    }
}

// QList::value gives null for an index out of range.
QCheckBox *ShopCheckBoxTable::box(int index) const { return boxes_.value(index); }

ShopCheckBoxTable::Change ShopCheckBoxTable::changeAt(int index) const
{
    const QCheckBox *checkBox = boxes_.value(index);
    if (!checkBox)
        return Change::None;
    const bool wasChecked = checkBox->property(kTagProperty).toInt() == 1;
    if (checkBox->isChecked() && !wasChecked)
        return Change::Added;
    if (!checkBox->isChecked() && wasChecked)
        return Change::Removed;
    return Change::None;
}
