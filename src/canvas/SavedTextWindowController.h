#pragma once

#include "canvas/commands/SavedTextLibrary.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The window of the saved-text library: a table of the passages, and the
// title, passage and index of the one shown or being composed. The index
// field names the record shown; empty or the record count means a new one.
// Every change is written to the library at once and the window re-reads
// it. The choose button is the canvas's to connect.
class SavedTextWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *WindowTitle = QT_TRANSLATE_NOOP("SavedTextWindowController", "Saved Text Collection");
    static constexpr const char *CountLabel = QT_TRANSLATE_NOOP("SavedTextWindowController", "%d text saved");
    // The alert of a change to the library that the settings file could not
    // take.
    static constexpr const char *NotKeptMessage =
        QT_TRANSLATE_NOOP("SavedTextWindowController", "The Saved Text Could Not Be Written");
    static constexpr int RowHeight = 80;
    static constexpr QLatin1String RowFontFamily{"Heiti TC"};
    static constexpr int RowFontSize = 11;

    explicit SavedTextWindowController(SavedTextLibrary library, QWidget *parent = nullptr);

    // Appends the fields as a new record.
    void saveSavedTextRecord();
    // Replaces the record at the index with the fields; another index
    // appends.
    void updateSavedTextRecord(int index);
    // The save button: an empty index field stands for a new record.
    void updateCurrentTextRecord();
    // Removes the record the index field names (empty: the first).
    void deleteSavedTextRecord();
    // Empty fields for a new record, the title focused.
    void addNewSavedTextRecord();
    // Reads the library again and shows the record the index field names,
    // the first when it names none, nothing when the library is empty.
    void refreshTableView();
    void displayRecord(int index);
    void selectRow(int index);
    void resetRecords();

    QTableWidget *tableView() const { return tableView_; }
    QLineEdit *titleTextField() const { return titleTextField_; }
    QPlainTextEdit *textView() const { return textView_; }
    QLineEdit *savedTextRecordIndexTextField() const { return savedTextRecordIndexTextField_; }
    QLabel *savedTextLabel() const { return savedTextLabel_; }
    QPushButton *addButton() const { return addButton_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *deleteButton() const { return deleteButton_; }
    QPushButton *chooseButton() const { return chooseButton_; }
    const QList<SavedTextLibrary::Record> &savedTextMutableArray() const { return savedTextMutableArray_; }

private:
    int indexFieldValue() const;
    void showCount();
    void reportWrite(const OperationResult &written);

    SavedTextLibrary library_;
    QList<SavedTextLibrary::Record> savedTextMutableArray_;
    QTableWidget *tableView_;
    QLineEdit *titleTextField_;
    QPlainTextEdit *textView_;
    QLineEdit *savedTextRecordIndexTextField_;
    QLabel *savedTextLabel_;
    QPushButton *addButton_;
    QPushButton *saveButton_;
    QPushButton *deleteButton_;
    QPushButton *chooseButton_;
};
