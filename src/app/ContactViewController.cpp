/*
 * Runs the contacts dialog, with reading and importing done by jobs on a worker thread that each
 * return a Listing. Requests pass through runJob into jobs_, startNextJob takes the oldest, and
 * its callback hands the result to list and looks for more work. list writes people_ and the tree
 * rows together, and saveSelectedContacts relies on their common order to get from a row back to
 * its person. Saving leaves the records in gSelectedContacts before it sends an action.
 */
#include "ContactViewController.h"

#include "editor/ActionBinding.h"
#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"
#include "platform/MergeRecords.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

ContactViewController::ContactViewController(QWidget *parent) : ContactViewController(ContactsProvider(), parent) {}

ContactViewController::ContactViewController(ContactsProvider provider, QWidget *parent)
    : QDialog(parent), provider_(std::move(provider)), peoplePickerView_(new QTreeWidget(this)),
      importButton_(new QPushButton(tr("Import..."), this)), saveContactsButton_(new QPushButton(tr("Save"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)),
      notesLabel_(new QLabel(tr("Import contact (.vcf) files, then choose the people and the addresses to "
                                "personalise the design with."),
                             this))
{
    setWindowTitle(QString());
    peoplePickerView_->setHeaderLabels({tr("Name"), tr("Address")});
    peoplePickerView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    notesLabel_->setWordWrap(true);
    connect(importButton_, &QPushButton::clicked, this, &ContactViewController::importContacts);
    connect(saveContactsButton_, &QPushButton::clicked, this, &ContactViewController::saveSelectedContacts);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(importButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveContactsButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(peoplePickerView_);
    layout->addWidget(notesLabel_);
    layout->addLayout(buttons);
    // Comes last because starting a job disables the import and save buttons, which must exist by
    // then.
    reloadContacts();
}

ContactViewController::~ContactViewController()
{
    // Dropping the queued jobs first means that only the job already running is waited for.
    // worker_ is a QPointer, so it reads null once its thread object has been deleted.
    jobs_.clear();
    if (worker_)
        worker_->wait();
}

void ContactViewController::reloadContacts()
{
    // The job works on its own copy of provider_ and so never touches the dialog's members from
    // the worker thread.
    runJob([provider = provider_] { return Listing{provider.people(), {}}; });
}

void ContactViewController::importContacts()
{
    const std::optional<QStringList> paths = DialogService::current().runOpenPanel(
        {tr("Import Contacts"), tr("Import"), QString(), {QStringLiteral("vcf")}, false, true});
    // Without a value from the panel nothing is queued, and the list and buttons stay as they are.
    if (!paths)
        return;
    runJob([provider = provider_, paths = *paths] {
        QStringList failures;
        // A file that fails adds its error text and the loop goes on. With three files of which
        // the second fails, the listing carries one failure and the people the provider holds
        // after the other two.
        for (const QString &path : paths)
            if (const OperationResult imported = provider.importFile(path); !imported)
                failures << imported.errorText();
        return Listing{provider.people(), failures};
    });
}

void ContactViewController::runJob(std::function<Listing()> job)
{
    jobs_.append(std::move(job));
    if (!running_)
        startNextJob();
}

void ContactViewController::startNextJob()
{
    if (jobs_.isEmpty())
        return;
    running_ = true;
    importButton_->setEnabled(false);
    saveContactsButton_->setEnabled(false);
    // The callback may arrive when the dialog is gone; the QPointer is null then and the result is
    // dropped.
    const QPointer<ContactViewController> self(this);
    worker_ = BackgroundJob::run<Listing>(jobs_.takeFirst(), [self](const Listing &listing) {
        if (!self)
            return;
        self->running_ = false;
        self->list(listing);
        // With jobs still queued, this disables again the buttons that list has just enabled.
        self->startNextJob();
    });
}

void ContactViewController::list(const Listing &listing)
{
    people_ = listing.people;
    peoplePickerView_->clear();
    // Top-level row i stands for people_[i], and its child a for that person's address a. Sorting
    // or filtering the rows would make saveSelectedContacts pick the wrong people.
    for (const VCard &person : std::as_const(people_)) {
        auto *row = new QTreeWidgetItem(peoplePickerView_, {person.displayName()});
        for (const VCardAddress &address : person.addresses)
            new QTreeWidgetItem(row, {QString(), address.singleLine()});
    }
    peoplePickerView_->expandAll();
    importButton_->setEnabled(true);
    saveContactsButton_->setEnabled(!people_.isEmpty());
    if (!listing.failures.isEmpty())
        DialogService::current().runAlert({tr("Some contact files could not be imported"),
                                           listing.failures.join(u'\n'), {tr("OK")}, AlertRequest::Style::Warning});
    emit contactsListed();
}

void ContactViewController::saveSelectedContacts()
{
    // Cleared before anything is checked, so a save that ends in the "No contact selected" alert
    // leaves no earlier choice behind.
    gSelectedContacts.clear();
    QList<MergeRecord> records;
    bool anyPerson = false;
    for (int i = 0; i < peoplePickerView_->topLevelItemCount() && i < people_.size(); ++i) {
        const QTreeWidgetItem *row = peoplePickerView_->topLevelItem(i);
        QList<int> addresses;
        for (int a = 0; a < row->childCount(); ++a)
            if (row->child(a)->isSelected())
                addresses << a;
        // A person counts when the row itself or one of its addresses is selected. Selecting only
        // the second and third addresses gives {1, 2}; selecting only the person's row passes an
        // empty list to MergeRecords::records.
        if (!row->isSelected() && addresses.isEmpty())
            continue;
        anyPerson = true;
        records << MergeRecords::records(people_.at(i), addresses);
    }
    // Tests whether somebody was chosen, not whether records came out of the choice.
    if (!anyPerson) {
        DialogService::current().runAlert({tr("No contact selected"), tr("Please select contacts you wish to save"),
                                           {tr("OK")}, AlertRequest::Style::Warning});
        return;
    }
    gSelectedContacts = records;
    ActionBinding::current().sendAction(QStringLiteral("cancelModalSheet"), this);
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("%1 records selected").arg(records.size()),
         tr("Now ready to generate personalized designs.\n\nPlease note large selections of contacts may take several "
            "minutes to complete."),
         {tr("Generate"), tr("Dismiss")},
         AlertRequest::Style::Warning});
    // The answer is the index of the button: 0 is Generate and 1 is Dismiss. No answer compares
    // unequal to 0 and so acts like Dismiss; the records stay in gSelectedContacts either way.
    if (answer == 0)
        ActionBinding::current().sendAction(QStringLiteral("populatePersonalizedDocuments"), this);
}
