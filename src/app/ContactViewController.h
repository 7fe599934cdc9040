#pragma once

#include "platform/ContactsProvider.h"
#include "platform/VCard.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QThread>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

// The contacts sheet of mail merge: the imported people and their postal
// addresses, of which several may be chosen; saving turns the choice into
// the merge records. Contact files are read and imported on a worker
// thread, one job after another; the list changes when a job is done.
// Cancel is bound by whoever shows it.
class ContactViewController : public QDialog {
    Q_OBJECT

public:
    explicit ContactViewController(QWidget *parent = nullptr);
    explicit ContactViewController(ContactsProvider provider, QWidget *parent = nullptr);
    ~ContactViewController() override;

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
    // No job is under way.
    bool isIdle() const { return !running_; }

signals:
    // A job is done and its contacts are listed.
    void contactsListed();

private:
    // The kept people after a job, and the files it could not import.
    struct Listing {
        QList<VCard> people;
        QStringList failures;
    };
    // Queues the job; it runs on the worker once those before it are done.
    void runJob(std::function<Listing()> job);
    void startNextJob();
    void list(const Listing &listing);

    ContactsProvider provider_;
    QList<VCard> people_;
    QPointer<QThread> worker_;
    bool running_ = false;
    QList<std::function<Listing()>> jobs_;
    QTreeWidget *peoplePickerView_;
    QPushButton *importButton_;
    QPushButton *saveContactsButton_;
    QPushButton *cancelButton_;
    QLabel *notesLabel_;
};
