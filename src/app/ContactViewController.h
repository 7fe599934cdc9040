#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// The contacts sheet of mail merge: the people and the addresses chosen to
// personalise a design. Only the sheet's frame so far: the picker lists
// nobody and saving is not offered until contacts can be read. Cancel is
// bound by whoever shows it.
class ContactViewController : public QDialog {
    Q_OBJECT

public:
    explicit ContactViewController(QWidget *parent = nullptr);

    // One top-level row per person, a child row per postal address; several
    // may be chosen.
    QTreeWidget *peoplePickerView() const { return peoplePickerView_; }
    QPushButton *saveContactsButton() const { return saveContactsButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QLabel *notesLabel() const { return notesLabel_; }

private:
    QTreeWidget *peoplePickerView_;
    QPushButton *saveContactsButton_;
    QPushButton *cancelButton_;
    QLabel *notesLabel_;
};
