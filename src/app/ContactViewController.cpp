#include "ContactViewController.h"

#include "ActionsToCome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ContactViewController::ContactViewController(QWidget *parent)
    : QDialog(parent), peoplePickerView_(new QTreeWidget(this)),
      saveContactsButton_(new QPushButton(tr("Save"), this)), cancelButton_(new QPushButton(tr("Cancel"), this)),
      notesLabel_(new QLabel(tr("Reading contacts is not available yet in this version."), this))
{
    setWindowTitle(QString());
    peoplePickerView_->setHeaderLabels({tr("Name"), tr("Address")});
    peoplePickerView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    saveContactsButton_->setEnabled(false);
    saveContactsButton_->setToolTip(ActionsToCome::toolTip());
    notesLabel_->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveContactsButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(peoplePickerView_);
    layout->addWidget(notesLabel_);
    layout->addLayout(buttons);
}
