#pragma once

#include "platform/ContactsProvider.h"
#include "platform/VCard.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The contacts sheet of mail merge: the imported people and their postal
// addresses, of which several may be chosen; saving turns the choice into
// the merge records. Cancel is bound by whoever shows it.
class ContactViewController : public QDialog {
    Q_OBJECT

public:
    explicit ContactViewController(QWidget *parent = nullptr);
    explicit ContactViewController(ContactsProvider provider, QWidget *parent = nullptr);

    // One top-level row per person, a child row per postal address.
    QTreeWidget *peoplePickerView() const { return peoplePickerView_; }
    QPushButton *importButton() const { return importButton_; }
    QPushButton *saveContactsButton() const { return saveContactsButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QLabel *notesLabel() const { return notesLabel_; }

    // Asks for contact files, keeps those that read and lists their people;
    // the files that do not read are named in one alert.
    Q_INVOKABLE void importContacts();
    // Replaces the merge records with the chosen people's chosen addresses,
    // closes the sheet and offers to generate the personalised pages.
    Q_INVOKABLE void saveSelectedContacts();
    // Lists the kept contacts again.
    void reloadContacts();

private:
    ContactsProvider provider_;
    QList<VCard> people_;
    QTreeWidget *peoplePickerView_;
    QPushButton *importButton_;
    QPushButton *saveContactsButton_;
    QPushButton *cancelButton_;
    QLabel *notesLabel_;
};
