/*
 * Lets the user pick e-mail addresses from the contacts and appends them to a stored recipient
 * text. The three add buttons lead to one shared routine and differ in the defaults key and the
 * confirmation. That routine exchanges notifications with the open recipient sheets around the
 * change: one before the stored text is read, one after the new text is stored. The second column
 * of the tree is the source of the chosen addresses, so filling and reading the rows must agree on
 * it.
 */
#include "MailListWindowController.h"

#include "MailingLists.h"

#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SettingsAlert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Delegates with a default-made provider; the other constructor accepts one from the caller.
MailListWindowController::MailListWindowController(QWidget *parent) : MailListWindowController(ContactsProvider(), parent)
{
}

MailListWindowController::MailListWindowController(ContactsProvider provider, QWidget *parent)
    : QWidget(parent, Qt::Window), provider_(std::move(provider)), peoplePickerView_(new QTreeWidget(this)),
      toButton_(new QPushButton(tr("Add to To"), this)), ccButton_(new QPushButton(tr("Add to CC"), this)),
      bccButton_(new QPushButton(tr("Add to BCC"), this)), notesLabel_(new QLabel(this)),
      closeButton_(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Contacts"));
    peoplePickerView_->setHeaderLabels({tr("Name"), tr("E-mail")});
    peoplePickerView_->setRootIsDecorated(false);
    // Several rows can be chosen, so one click on an add button can store many addresses.
    peoplePickerView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    notesLabel_->setText(tr("Contacts are imported in the address book."));
    notesLabel_->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(closeButton_);
    buttons->addStretch();
    for (QPushButton *button : {toButton_, ccButton_, bccButton_})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(peoplePickerView_);
    layout->addWidget(notesLabel_);
    layout->addLayout(buttons);
    connect(toButton_, &QPushButton::clicked, this, &MailListWindowController::grabTOContacts);
    connect(ccButton_, &QPushButton::clicked, this, &MailListWindowController::grabCCContacts);
    connect(bccButton_, &QPushButton::clicked, this, &MailListWindowController::grabBCCContacts);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // Filled last, once the tree has its columns; later changes to the contacts need another call.
    reloadContacts();
}

// Clearing the tree also drops the user's selection.
void MailListWindowController::reloadContacts()
{
    peoplePickerView_->clear();
    // A person with two addresses gets two rows with the same name, so each address can be chosen
    // alone. An item made with the tree as its parent adds itself to it and is owned by it.
    for (const VCard &person : provider_.peopleWithEmailAddresses())
        for (const QString &address : person.emails)
            new QTreeWidgetItem(peoplePickerView_, {person.displayName(), address});
}

// Walks the rows from top to bottom instead of asking the tree for its selected items, whose order
// would not have to follow the rows.
QStringList MailListWindowController::selectedValues() const
{
    QStringList values;
    for (int row = 0; row < peoplePickerView_->topLevelItemCount(); ++row)
        if (const QTreeWidgetItem *item = peoplePickerView_->topLevelItem(row); item->isSelected())
            values << item->text(1);
    return values;
}

// Like its CC and BCC counterparts, it must pair the key with the matching confirmation, as the
// shared routine checks neither.
void MailListWindowController::grabTOContacts()
{
    grabContacts(MailingListKeys::toFieldArrayStringMail, tr("TO: mailing list saved"));
}

void MailListWindowController::grabCCContacts()
{
    grabContacts(MailingListKeys::ccFieldArrayStringMail, tr("CC: mailing list saved"));
}

void MailListWindowController::grabBCCContacts()
{
    grabContacts(MailingListKeys::bccFieldArrayStringMail, tr("BCC: mailing list saved"));
}

void MailListWindowController::grabContacts(const char *key, const QString &confirmation)
{
    // The selection is read before anything is posted or stored; with nothing chosen, the stored
    // text stays untouched and no sheet is notified.
    const QStringList values = selectedValues();
    if (values.isEmpty()) {
        DialogService::current().runAlert({tr("No email selected"),
                                           tr("Please select email addresses you wish to save into the mailing list"),
                                           {tr("OK")}});
        return;
    }
    NotificationCenter &center = NotificationCenter::defaultCenter();
    // The open sheets keep what they show before the stored text grows.
    center.post(QLatin1String(MailingListKeys::grabCurrentListAsShown), this);
    // Read only after the post above, so that text the sheets have stored by then is kept. With
    // "a,b" stored and "c" chosen, the result is "a,b,c,"; a key with nothing stored counts as
    // empty text.
    const QString joined = MailingLists::joinAddresses(MailingLists::defaultText(key).value_or(QString()), values);
    MailingLists::saveDefaultText(key, joined);
    // Posted after the new text is stored, so that an observer reading the defaults finds the
    // added addresses.
    center.post(QLatin1String(NotificationNames::contactUpdatedMail), this);
    // When saving fails, only the confirmation is left out: the new text stays in the defaults and
    // the notification has gone out.
    if (!SettingsAlert::saveNow())
        return;
    DialogService::current().runAlert(
        {tr("Selected contacts have been added"), confirmation, {tr("OK")}, AlertRequest::Style::Informational});
}
