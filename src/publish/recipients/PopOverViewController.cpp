/*
 * Builds a small popup with a name field, a save button and a "Saved!" label that starts hidden.
 * It connects no signals itself; its owner reaches the widgets through the accessors.
 */
#include "PopOverViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PopOverViewController::PopOverViewController(QWidget *parent)
    : QWidget(parent, Qt::Popup), mailingListTitleTextField_(new QLineEdit(this)),
      saveMailingListButton_(new QPushButton(tr("Save Mailing List"), this)), savedLabel_(new QLabel(tr("Saved!"), this))
{
    // Closing deletes the popover, so a pointer kept beyond that must be a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    // The list is named after the moment of saving; the name is renamed in
    // the saved-lists window.
    mailingListTitleTextField_->setReadOnly(true);
    savedLabel_->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(savedLabel_);
    row->addStretch();
    row->addWidget(saveMailingListButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mailingListTitleTextField_);
    layout->addLayout(row);
}

void PopOverViewController::showRelativeTo(const QWidget *anchor)
{
    // The size must be settled first, as the height is used to centre the popover. For an anchor
    // 40 high and a popover 60 high, the top lies at 19 - 30 = -11 in the anchor's coordinates,
    // which are then mapped to the screen.
    adjustSize();
    const QRect frame = anchor->rect();
    move(anchor->mapToGlobal(QPoint(frame.right(), frame.center().y() - height() / 2)));
    show();
}
