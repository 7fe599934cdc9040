#pragma once

#include "platform/ContactsProvider.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

// The contacts picker of the recipient sheet: one row per e-mail address of
// the imported contacts; the chosen addresses are added to the stored To, CC
// or BCC recipients, which the open sheets then show.
class MailListWindowController : public QWidget {
    Q_OBJECT

public:
    explicit MailListWindowController(QWidget *parent = nullptr);
    explicit MailListWindowController(ContactsProvider provider, QWidget *parent = nullptr);

    QTreeWidget *peoplePickerView() const { return peoplePickerView_; }
    QPushButton *toButton() const { return toButton_; }
    QPushButton *ccButton() const { return ccButton_; }
    QPushButton *bccButton() const { return bccButton_; }
    QLabel *notesLabel() const { return notesLabel_; }
    QPushButton *closeButton() const { return closeButton_; }

    // The chosen addresses, in the picker's order.
    QStringList selectedValues() const;
    void grabTOContacts();
    void grabCCContacts();
    void grabBCCContacts();
    // Lists the kept contacts again.
    void reloadContacts();

private:
    void grabContacts(const char *key, const QString &confirmation);

    ContactsProvider provider_;
    QTreeWidget *peoplePickerView_;
    QPushButton *toButton_;
    QPushButton *ccButton_;
    QPushButton *bccButton_;
    QLabel *notesLabel_;
    QPushButton *closeButton_;
};
