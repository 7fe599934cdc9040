#pragma once

#include <QVariantList>
#include <QWidget>

class QPushButton;
class QTableWidget;

// A list of the saved connection profiles with Choose and Delete: the
// settings sheet's own list and the one of its side panel. It reloads when a
// profile is added anywhere, keeping its selected row.
class SavedMailingListViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr int rowHeight = 80;
    static constexpr char listFontFamily[] = "Heiti TC";

    explicit SavedMailingListViewController(QWidget *parent = nullptr);

    QTableWidget *tableView() const { return tableView_; }
    QPushButton *chooseRecordButton() const { return chooseRecordButton_; }
    QPushButton *deleteRecordButton() const { return deleteRecordButton_; }
    const QVariantList &savedMailingListArray() const { return savedMailingListArray_; }

    // Makes the selected profile the current connection and posts
    // "contactUpdated"; nothing without a selected row.
    void chooseSavedRecord();
    // Deletes the selected profile; nothing without a selected row.
    void deleteSavedRecord();
    void refreshTableViewAfterDelete();
    void refreshTableViewAfterUpdate();

private:
    void reload();
    int selectedRow() const;

    QTableWidget *tableView_;
    QPushButton *chooseRecordButton_;
    QPushButton *deleteRecordButton_;
    QVariantList savedMailingListArray_;
};
