#pragma once

#include "MailingLists.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The saved mailing lists: one row per list by its name, the shown list's
// texts and name to edit, Update, Delete, and Use, which makes the shown
// texts the recipients of the open sheets. Reloads when a list is saved
// anywhere.
class SavedMailingListWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowHeight = 50;

    explicit SavedMailingListWindowController(QWidget *parent = nullptr);

    QTableWidget *tableView() const { return tableView_; }
    QPlainTextEdit *toTextView() const { return toTextView_; }
    QPlainTextEdit *ccTextView() const { return ccTextView_; }
    QPlainTextEdit *bccTextView() const { return bccTextView_; }
    QLineEdit *listNameTextField() const { return listNameTextField_; }
    QPushButton *selectMailingListButton() const { return selectMailingListButton_; }
    QPushButton *updateMailingListButton() const { return updateMailingListButton_; }
    QPushButton *deleteRecordButton() const { return deleteRecordButton_; }
    const QList<MailingList> &savedMailingListArray() const { return savedMailingListArray_; }

    // Selects and shows the first list, if any.
    void showFirstList();
    // Shows the list of that row; a row outside the lists empties the fields.
    void updateMailingListTextViews(int row);
    // Replaces the selected list by the shown texts and name; nothing
    // without a selected row.
    void updateSavedMailListRecord();
    // Removes the selected list without asking; nothing without one.
    void deleteSavedMailListRecord();
    // Stores the shown texts as the default recipients and tells the sheets.
    void populateCurrentTrueMailingList();
    void refreshTableViewAfterUpdate();
    void refreshTableViewAfterDelete();

private:
    void reload();
    int selectedRow() const;

    QTableWidget *tableView_;
    QPlainTextEdit *toTextView_;
    QPlainTextEdit *ccTextView_;
    QPlainTextEdit *bccTextView_;
    QLineEdit *listNameTextField_;
    QPushButton *selectMailingListButton_;
    QPushButton *updateMailingListButton_;
    QPushButton *deleteRecordButton_;
    QList<MailingList> savedMailingListArray_;
};
