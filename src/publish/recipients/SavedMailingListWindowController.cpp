/*
 * Lists the saved mailing lists in a table and shows the chosen one in editable fields, from which
 * it can be updated, deleted or made the default recipients. Row i of the table stands for entry i
 * of the list array, and reload() fills both together from the user defaults. Changes go into the
 * array first, then the whole array is stored, and then the table and fields are refreshed from
 * what was stored. Edits in the fields reach the saved list only through the update button.
 */
#include "SavedMailingListWindowController.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SettingsAlert.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

SavedMailingListWindowController::SavedMailingListWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), tableView_(new QTableWidget(0, 1, this)), toTextView_(new QPlainTextEdit(this)),
      ccTextView_(new QPlainTextEdit(this)), bccTextView_(new QPlainTextEdit(this)),
      listNameTextField_(new QLineEdit(this)), selectMailingListButton_(new QPushButton(tr("Use This List"), this)),
      updateMailingListButton_(new QPushButton(tr("Update"), this)),
      deleteRecordButton_(new QPushButton(tr("Delete"), this))
{
    setWindowTitle(tr("Saved Mailing Lists"));
    tableView_->horizontalHeader()->hide();
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names are edited in the name field, not in the table, so the table never holds a change the
    // array lacks.
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The signal also carries the column and the previous cell; the lambda takes just the new row.
    connect(tableView_, &QTableWidget::currentCellChanged, this,
            [this](int row) { updateMailingListTextViews(row); });
    // Tab moves on to the next field instead of adding a tab character to the addresses.
    for (QPlainTextEdit *view : {toTextView_, ccTextView_, bccTextView_})
        view->setTabChangesFocus(true);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Name:"), listNameTextField_);
    fields->addRow(tr("To:"), toTextView_);
    fields->addRow(tr("CC:"), ccTextView_);
    fields->addRow(tr("BCC:"), bccTextView_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(deleteRecordButton_);
    buttons->addStretch();
    buttons->addWidget(updateMailingListButton_);
    buttons->addWidget(selectMailingListButton_);
    auto *shown = new QVBoxLayout;
    shown->addLayout(fields);
    shown->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(tableView_, 1);
    layout->addLayout(shown, 2);
    connect(selectMailingListButton_, &QPushButton::clicked, this,
            &SavedMailingListWindowController::populateCurrentTrueMailingList);
    connect(updateMailingListButton_, &QPushButton::clicked, this,
            &SavedMailingListWindowController::updateSavedMailListRecord);
    connect(deleteRecordButton_, &QPushButton::clicked, this,
            &SavedMailingListWindowController::deleteSavedMailListRecord);
    // Catches lists saved elsewhere through MailingLists::saveMailingList(). Updating and deleting
    // here do not post this notification, so those methods refresh the table themselves.
    NotificationCenter::defaultCenter().addObserver(this, QLatin1String(MailingListKeys::mailingListUpdatedMail),
                                                    [this](const Notification &) { refreshTableViewAfterUpdate(); });
    reload();
}

// Leaves the fields alone; the callers that change the lists fill or empty them afterwards.
void SavedMailingListWindowController::reload()
{
    // Keeps the table from reporting cell changes while it and the array are being replaced, which
    // would refill the fields midway.
    const QSignalBlocker quiet(tableView_);
    savedMailingListArray_ = MailingLists::savedLists();
    tableView_->clearContents();
    tableView_->setRowCount(int(savedMailingListArray_.size()));
    for (int row = 0; row < savedMailingListArray_.size(); ++row)
        tableView_->setItem(row, 0, new QTableWidgetItem(savedMailingListArray_[row].title));
}

// Gives -1 without a selection; the callers check the range before they index the array.
int SavedMailingListWindowController::selectedRow() const
{
    const QList<QTableWidgetItem *> selected = tableView_->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void SavedMailingListWindowController::showFirstList()
{
    if (!savedMailingListArray_.isEmpty())
        tableView_->selectRow(0);
    // Called directly because selecting a row that is already current reports no change. Without
    // any lists, row 0 is out of range and the fields are emptied.
    updateMailingListTextViews(0);
}

void SavedMailingListWindowController::updateMailingListTextViews(int row)
{
    // A row outside the array, such as -1, yields an empty list, which is how the callers clear
    // the fields.
    const MailingList shown = row >= 0 && row < savedMailingListArray_.size() ? savedMailingListArray_[row] : MailingList{};
    toTextView_->setPlainText(shown.to);
    ccTextView_->setPlainText(shown.cc);
    bccTextView_->setPlainText(shown.bcc);
    listNameTextField_->setText(shown.title);
}

// Replaces the entry at the same position, so the order of the lists stays as it was. The name is
// taken from its field, so this is also how a list is renamed.
void SavedMailingListWindowController::updateSavedMailListRecord()
{
    const int row = selectedRow();
    if (row < 0 || row >= savedMailingListArray_.size())
        return;
    savedMailingListArray_[row] = {toTextView_->toPlainText(), ccTextView_->toPlainText(), bccTextView_->toPlainText(),
                                   listNameTextField_->text()};
    // Must come before the refresh, which reads the lists back from the defaults and would
    // otherwise bring the old entry back.
    MailingLists::storeSavedLists(savedMailingListArray_);
    SettingsAlert::saveNow();
    refreshTableViewAfterUpdate();
}

void SavedMailingListWindowController::deleteSavedMailListRecord()
{
    const int row = selectedRow();
    if (row < 0 || row >= savedMailingListArray_.size())
        return;
    // Later entries move up by one: after row 1 of three is removed, the former row 2 is row 1.
    // The table is out of step with the array until the refresh below.
    savedMailingListArray_.removeAt(row);
    MailingLists::storeSavedLists(savedMailingListArray_);
    SettingsAlert::saveNow();
    refreshTableViewAfterDelete();
}

// Takes the texts as they stand in the fields, including edits not stored in the list, and
// replaces the default recipients instead of adding to them. The title stays empty because
// saveAsDefault() does not use it.
void SavedMailingListWindowController::populateCurrentTrueMailingList()
{
    MailingLists::saveAsDefault({toTextView_->toPlainText(), ccTextView_->toPlainText(), bccTextView_->toPlainText(), {}});
    SettingsAlert::saveNow();
    // Posted once the defaults hold the new recipients, and regardless of whether the save
    // succeeded.
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::contactUpdatedMail), this);
}

void SavedMailingListWindowController::refreshTableViewAfterUpdate()
{
    // Read before reload() replaces the table's items, since the selection is looked up through
    // them. New lists are appended, so the same row still means the same list afterwards.
    const int row = selectedRow();
    reload();
    if (row >= 0 && row < savedMailingListArray_.size()) {
        // The selection is restored silently and the fields are filled once by the explicit call,
        // whether or not the current row changed.
        const QSignalBlocker quiet(tableView_);
        tableView_->selectRow(row);
        updateMailingListTextViews(row);
    } else {
        updateMailingListTextViews(-1);
    }
}

void SavedMailingListWindowController::refreshTableViewAfterDelete()
{
    reload();
    // The fields are emptied instead of showing the list that moved into the deleted one's place.
    updateMailingListTextViews(-1);
}
