/*
 * Lays out a read-only text above Cancel and Send, which are reached through accessors and have no
 * click handlers connected here.
 */
#include "ReviewMailDataWindowController.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::Window keeps this a top-level window even with a parent, which still owns and deletes it.
ReviewMailDataWindowController::ReviewMailDataWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), textView_(new QPlainTextEdit(this)), sendButton_(new QPushButton(tr("Send"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Review E-mail"));
    textView_->setReadOnly(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(sendButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textView_);
    layout->addLayout(buttons);
    resize(520, 420);
}
