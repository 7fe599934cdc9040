#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

// Renames the entries of the ready-made text-box palette: one row per
// entry, its label and an editable text in the entry's own look. Saved
// texts take effect at once and, through the edition set-up's keys, at
// later launches.
class CustomizeCategoriesWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 40;

    explicit CustomizeCategoriesWindowController(QWidget *parent = nullptr);

    QTableWidget *tableView() const { return tableView_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *resetButton() const { return resetButton_; }
    const QList<QLineEdit *> &categoryTextFieldMutableArray() const { return fields_; }

    // Each entry takes its field's text; the texts are stored with the
    // override on. Orders the window out.
    void saveCategories();
    // The override off; entries and fields go back to the texts in force
    // since the launch. Orders the window out.
    void resetCategories();

private:
    void windowDidLoad();
    QWidget *labelView(int row) const;
    QWidget *descriptionView(int row);

    QTableWidget *tableView_;
    QPushButton *saveButton_;
    QPushButton *resetButton_;
    QList<QLineEdit *> fields_;
};
