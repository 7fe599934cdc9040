/*
 * Shows the library's records in a table beside editable fields and writes the fields back. A
 * save, update or delete follows one path: the library is changed, the outcome is reported, and
 * refreshTableView reloads the local copy, rebuilds the table and picks a row. The index field
 * links these steps, as it tells the Save and Delete buttons which record is meant and the refresh
 * which row to show, so it must be right before the refresh runs. The table's signals are blocked
 * while code rebuilds it or selects a row, which leaves them to the user's own row changes.
 */
#include "SavedTextWindowController.h"

#include "platform/SettingsAlert.h"
#include "platform/TextForms.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

SavedTextWindowController::SavedTextWindowController(SavedTextLibrary library, QWidget *parent)
    : QWidget(parent, Qt::Window),
      library_(std::move(library)),
      tableView_(new QTableWidget(0, 1, this)),
      titleTextField_(new QLineEdit(this)),
      textView_(new QPlainTextEdit(this)),
      savedTextRecordIndexTextField_(new QLineEdit(this)),
      savedTextLabel_(new QLabel(this)),
      addButton_(new QPushButton(tr("New"), this)),
      saveButton_(new QPushButton(tr("Save"), this)),
      deleteButton_(new QPushButton(tr("Delete"), this)),
      chooseButton_(new QPushButton(tr("Insert into Text Box"), this))
{
    setObjectName(QStringLiteral("SavedTextWindowController"));
    setWindowTitle(QCoreApplication::translate("SavedTextWindowController", WindowTitle));
    tableView_->horizontalHeader()->hide();
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView_->verticalHeader()->setDefaultSectionSize(RowHeight);
    tableView_->setWordWrap(true);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A family the system lacks is drawn in the fallback font at that size.
    tableView_->setFont(QFont(RowFontFamily, RowFontSize));
    // The row is -1 when the table has no current cell; the fields then keep what they hold.
    connect(tableView_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            displayRecord(row);
    });
    savedTextRecordIndexTextField_->setReadOnly(true);
    connect(addButton_, &QPushButton::clicked, this, &SavedTextWindowController::addNewSavedTextRecord);
    connect(saveButton_, &QPushButton::clicked, this, &SavedTextWindowController::updateCurrentTextRecord);
    connect(deleteButton_, &QPushButton::clicked, this, &SavedTextWindowController::deleteSavedTextRecord);

    auto *fields = new QVBoxLayout;
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(titleTextField_, 1);
    titleRow->addWidget(savedTextRecordIndexTextField_);
    savedTextRecordIndexTextField_->setMaximumWidth(60);
    fields->addLayout(titleRow);
    fields->addWidget(textView_, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {addButton_, saveButton_, deleteButton_, chooseButton_})
        buttons->addWidget(button);
    fields->addLayout(buttons);
    auto *list = new QVBoxLayout;
    list->addWidget(tableView_, 1);
    list->addWidget(savedTextLabel_);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(list, 2);
    layout->addLayout(fields, 3);
    resize(760, 480);

    savedTextMutableArray_ = library_.records();
    showCount();
    refreshTableView();
}

int SavedTextWindowController::indexFieldValue() const
{
    return TextForms::intValue(savedTextRecordIndexTextField_->text());
}

void SavedTextWindowController::showCount()
{
    // The number is put in after translation, so a translation may place %d anywhere: 3 records
    // give "3 text saved".
    savedTextLabel_->setText(QCoreApplication::translate("SavedTextWindowController", CountLabel)
                                 .replace(QLatin1String("%d"), QString::number(savedTextMutableArray_.size())));
}

// The index field plays no part in the write, only in the row the refresh selects; a caller sets
// it to the old record count to have the new record shown.
void SavedTextWindowController::saveSavedTextRecord()
{
    reportWrite(library_.append({titleTextField_->text(), textView_->toPlainText()}));
    refreshTableView();
}

// The refresh goes by the index field, not by this index, so a caller passing another number sees
// the field's record selected.
void SavedTextWindowController::updateSavedTextRecord(int index)
{
    reportWrite(library_.replace(index, {titleTextField_->text(), textView_->toPlainText()}));
    refreshTableView();
}

// The library shows the change either way: it holds while the application
// runs, and saving the record again writes it once there is room.
void SavedTextWindowController::reportWrite(const OperationResult &written)
{
    SettingsAlert::report(written, QCoreApplication::translate("SavedTextWindowController", NotKeptMessage));
}

void SavedTextWindowController::updateCurrentTextRecord()
{
    // The count lies one past the last index, so the replace turns into an append: with 4 records
    // the field becomes 4, and the refresh finds the new record there.
    if (savedTextRecordIndexTextField_->text().isEmpty())
        savedTextRecordIndexTextField_->setText(QString::number(library_.count()));
    updateSavedTextRecord(indexFieldValue());
}

void SavedTextWindowController::deleteSavedTextRecord()
{
    // The field keeps its number, so the next record moves up into view: of 3 records, deleting 1
    // shows the former 2, while deleting 2 leaves no row 2 and shows the first.
    reportWrite(library_.remove(indexFieldValue()));
    refreshTableView();
}

void SavedTextWindowController::addNewSavedTextRecord()
{
    titleTextField_->clear();
    textView_->clear();
    // Nothing is written yet; this index, one past the end, makes Save append.
    savedTextRecordIndexTextField_->setText(QString::number(library_.count()));
    titleTextField_->setFocus();
}

void SavedTextWindowController::refreshTableView()
{
    int index = indexFieldValue();
    savedTextMutableArray_ = library_.records();
    {
        // Unblocked, the rebuild could report a current-cell change and overwrite the fields
        // midway.
        const QSignalBlocker quiet(tableView_);
        tableView_->clearContents();
        tableView_->setRowCount(int(savedTextMutableArray_.size()));
        for (int row = 0; row < savedTextMutableArray_.size(); ++row)
            tableView_->setItem(row, 0, new QTableWidgetItem(SavedTextLibrary::rowText(savedTextMutableArray_.at(row))));
    }
    showCount();
    if (index < 0 || index >= savedTextMutableArray_.size()) {
        if (savedTextMutableArray_.isEmpty()) {
            // With no record left the index field is emptied too, so the next Save adds a first
            // record.
            resetRecords();
            return;
        }
        index = 0;
    }
    selectRow(index);
}

void SavedTextWindowController::displayRecord(int index)
{
    if (index < 0 || index >= savedTextMutableArray_.size())
        return;
    const SavedTextLibrary::Record &record = savedTextMutableArray_.at(index);
    titleTextField_->setText(record.title);
    textView_->setPlainText(record.textContent);
    savedTextRecordIndexTextField_->setText(QString::number(index));
}

void SavedTextWindowController::selectRow(int index)
{
    if (index < 0 || index >= savedTextMutableArray_.size())
        return;
    {
        // displayRecord is called directly below, which also fills the fields when the row was
        // already current and no signal would come.
        const QSignalBlocker quiet(tableView_);
        tableView_->setCurrentCell(index, 0);
        tableView_->selectRow(index);
    }
    displayRecord(index);
}

void SavedTextWindowController::resetRecords()
{
    titleTextField_->clear();
    textView_->clear();
    savedTextRecordIndexTextField_->clear();
}
