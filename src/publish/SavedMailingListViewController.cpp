/*
 * Shows the saved profiles in a one-column table and applies Choose and Delete to the selected
 * one. reload() copies the profile list into savedMailingListArray_ and builds the rows from it,
 * so a table row number is also the index of its profile. Choosing and deleting pass that
 * profile's map to ConnectionProfiles and then save the settings at once. A savedFTPListUpdated
 * notification rebuilds the list too, but keeps the selected row.
 */
#include "SavedMailingListViewController.h"

#include "ConnectionProfiles.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SettingsAlert.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int listFontSize = 11;
constexpr int buttonFontSize = 12;
constexpr QSize buttonSize(100, 30);
} // namespace

SavedMailingListViewController::SavedMailingListViewController(QWidget *parent)
    : QWidget(parent),
      tableView_(new QTableWidget(0, 1, this)),
      chooseRecordButton_(new QPushButton(tr("Choose"), this)),
      deleteRecordButton_(new QPushButton(tr("Delete"), this))
{
    tableView_->horizontalHeader()->hide();
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setWordWrap(true);
    tableView_->setFont(QFont(QLatin1String(listFontFamily), listFontSize));

    for (QPushButton *button : {chooseRecordButton_, deleteRecordButton_}) {
        button->setFont(QFont(QLatin1String(listFontFamily), buttonFontSize));
        button->setFixedSize(buttonSize);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chooseRecordButton_);
    buttons->addWidget(deleteRecordButton_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tableView_);
    layout->addLayout(buttons);

    connect(chooseRecordButton_, &QPushButton::clicked, this, &SavedMailingListViewController::chooseSavedRecord);
    connect(deleteRecordButton_, &QPushButton::clicked, this, &SavedMailingListViewController::deleteSavedRecord);
    NotificationCenter::defaultCenter().addObserver(this, QLatin1String(NotificationNames::savedFTPListUpdated),
                                                    [this](const Notification &) { refreshTableViewAfterUpdate(); });
    reload();
}

// Single selection of whole rows means that the first selected item is enough to tell the row; -1
// stands for no selection.
int SavedMailingListViewController::selectedRow() const
{
    const QList<QTableWidgetItem *> selected = tableView_->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// Array and rows are replaced together, because the selected row is used directly as an index into
// the array.
void SavedMailingListViewController::reload()
{
    savedMailingListArray_ = ConnectionProfiles::savedMailingListArray();
    // This also drops the selection but leaves the row count as it was, so the count is set
    // separately.
    tableView_->clearContents();
    tableView_->setRowCount(int(savedMailingListArray_.size()));
    for (int row = 0; row < savedMailingListArray_.size(); ++row)
        tableView_->setItem(row, 0, new QTableWidgetItem(ConnectionProfiles::rowText(savedMailingListArray_[row].toMap())));
}

void SavedMailingListViewController::chooseSavedRecord()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The profile is applied and saved before the notification goes out, so observers that read
    // the settings find the new connection.
    ConnectionProfiles::chooseProfile(savedMailingListArray_.at(row).toMap());
    SettingsAlert::saveNow();
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::contactUpdated), this);
}

void SavedMailingListViewController::deleteSavedRecord()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    ConnectionProfiles::deleteProfile(savedMailingListArray_.at(row).toMap());
    SettingsAlert::saveNow();
    // The rebuilt list has no selection, so a second click on Delete does nothing until a row is
    // picked.
    refreshTableViewAfterDelete();
}

void SavedMailingListViewController::refreshTableViewAfterDelete()
{
    reload();
}

void SavedMailingListViewController::refreshTableViewAfterUpdate()
{
    // Read before reload(), which clears the selection. The row number is kept, not the profile:
    // with row 2 selected and two rows left, the test below fails and nothing is selected.
    const int row = selectedRow();
    reload();
    if (row >= 0 && row < tableView_->rowCount())
        tableView_->selectRow(row);
}
