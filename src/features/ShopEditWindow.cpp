/*
 * Builds the common frame of an edit window and carries out the steps that end a save.
 * applyLinkChanges walks the check box table and hands each toggled box to the caller's function;
 * finish announces the result and closes the window.
 */
#include "ShopEditWindow.h"

#include "ShopAlert.h"

#include "platform/NotificationCenter.h"

#include <QCheckBox>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShopEditWindow::ShopEditWindow(ShopLocation location, const QString &title, const QString &linksTitle, bool editing,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), location_(std::move(location)), form_(new QFormLayout),
      checkBoxTable_(new ShopCheckBoxTable), saveButton_(new QPushButton(tr("Save")))
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *buttons = new QHBoxLayout;
    if (editing) {
        deleteButton_ = new QPushButton(tr("Delete"));
        buttons->addWidget(deleteButton_);
    }
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    saveButton_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addWidget(new QLabel(linksTitle));
    layout->addWidget(checkBoxTable_, 1);
    layout->addLayout(buttons);
    resize(520, 640);
}

void ShopEditWindow::finish(const char *notificationName)
{
    // The post comes before close(), because WA_DeleteOnClose lets closing destroy the window that
    // is passed as sender.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(notificationName), this);
    close();
}

bool ShopEditWindow::applyLinkChanges(const std::function<OperationResult(int index, bool adding)> &change)
{
    for (int i = 0; i < checkBoxTable_->boxCount(); ++i) {
        const ShopCheckBoxTable::Change boxChange = checkBoxTable_->changeAt(i);
        if (boxChange == ShopCheckBoxTable::Change::None)
            continue;
        // Stopping here keeps the links already changed. If boxes 0 and 2 were toggled and box 2
        // fails, box 0 has its new tag, so the next attempt calls change for box 2 alone.
        if (!ShopAlert::confirm(change(i, boxChange == ShopCheckBoxTable::Change::Added)))
            return false;
        // The link now is as the box shows, so trying again changes it no more.
        QCheckBox *box = checkBoxTable_->box(i);
        box->setProperty(ShopCheckBoxTable::kTagProperty, box->isChecked() ? 1 : 0);
    }
    return true;
}
