/*
 * Builds the recipient sheet and connects its buttons to the mailing-list storage and the two list
 * windows. Typed addresses leave through mailingList, which each of the save methods uses, and
 * stored defaults come back through refreshRecipientList. The popover and the list windows are
 * made on first need and held by guarded pointers, as they may be gone before the sheet is. The
 * constructor neither loads the defaults nor connects Send and Cancel; that is left to whoever
 * shows the sheet.
 */
#include "MailRecipientWindowController.h"

#include "ImageHost.h"
#include "recipients/MailListWindowController.h"
#include "recipients/PopOverViewController.h"
#include "recipients/SavedMailingListWindowController.h"

#include "editions/EditionSettings.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsAlert.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Text lines visible in each of the multi-line boxes, the header, footer and tooltip included.
constexpr int addressRows = 3;
} // namespace

MailRecipientWindowController::MailRecipientWindowController(QWidget *parent)
    : QDialog(parent), toField_(new QPlainTextEdit(this)), ccField_(new QPlainTextEdit(this)),
      bccField_(new QPlainTextEdit(this)), subjectField_(new QLineEdit(this)), headerField_(new QPlainTextEdit(this)),
      footerField_(new QPlainTextEdit(this)), tooltipField_(new QPlainTextEdit(this)),
      optionalTextContent_(new QWidget(this)), mailStorageOptionTextField_(new QLabel(this)),
      saveAsDefaultButton_(new QPushButton(tr("Save"), this)),
      saveAsDefaultSettingsButton_(new QPushButton(tr("Save as Default"), this)),
      savedListsButton_(new QPushButton(tr("Saved Lists..."), this)),
      contactsButton_(new QPushButton(tr("Contacts..."), this)), sendButton_(new QPushButton(tr("Send"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Recipients"));
    for (QPlainTextEdit *field : {toField_, ccField_, bccField_, headerField_, footerField_, tooltipField_}) {
        // Tab moves on to the next field instead of putting a tab character into an address text.
        field->setTabChangesFocus(true);
        // The height follows the font: with a line spacing of 16 pixels a box is 16 * 3 + 12 = 60
        // pixels high.
        field->setFixedHeight(field->fontMetrics().lineSpacing() * addressRows + 12);
    }
    // Any edit of the addresses takes back the "Saved!" title, since the list on screen may no
    // longer match the saved one. The subject is not watched, as it is not part of a mailing list.
    for (QPlainTextEdit *field : {toField_, ccField_, bccField_})
        connect(field, &QPlainTextEdit::textChanged, this, [this] { saveAsDefaultButton_->setText(tr("Save")); });
    auto *fields = new QFormLayout;
    fields->addRow(tr("To:"), toField_);
    fields->addRow(tr("CC:"), ccField_);
    fields->addRow(tr("BCC:"), bccField_);
    fields->addRow(tr("Subject:"), subjectField_);
    // These rows live in a container of their own, so hiding it takes the labels away together
    // with the fields. Its margins are zero because the outer layout already adds some.
    auto *optionalFields = new QFormLayout(optionalTextContent_);
    optionalFields->setContentsMargins({});
    optionalFields->addRow(tr("Header:"), headerField_);
    optionalFields->addRow(tr("Footer:"), footerField_);
    optionalFields->addRow(tr("Tooltip:"), tooltipField_);
    // The responsive message is the page itself: no texts around a picture.
    optionalTextContent_->setVisible(!gResponsiveLayoutMode);
    auto *lists = new QHBoxLayout;
    lists->addWidget(contactsButton_);
    lists->addWidget(savedListsButton_);
    lists->addStretch();
    lists->addWidget(saveAsDefaultSettingsButton_);
    lists->addWidget(saveAsDefaultButton_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(sendButton_);
    // Return in the subject line presses Send; in the multi-line boxes it starts a new line.
    sendButton_->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(lists);
    layout->addWidget(optionalTextContent_);
    layout->addWidget(mailStorageOptionTextField_);
    layout->addLayout(buttons);
    connect(saveAsDefaultButton_, &QPushButton::clicked, this,
            &MailRecipientWindowController::showSaveMailingListPopoverAction);
    connect(saveAsDefaultSettingsButton_, &QPushButton::clicked, this,
            &MailRecipientWindowController::saveAsDefaultSettings);
    connect(savedListsButton_, &QPushButton::clicked, this,
            &MailRecipientWindowController::toggleSavedMailingListDrawer);
    connect(contactsButton_, &QPushButton::clicked, this, &MailRecipientWindowController::toggleMailingListDrawer);
    // The sender of this notification needs no pointer to the sheet. It runs the silent save, so
    // no confirmation appears over another window.
    NotificationCenter::defaultCenter().addObserver(this, QLatin1String(MailingListKeys::grabCurrentListAsShown),
                                                    [this](const Notification &) { saveAsDefault(); });
}

MailRecipientWindowController::~MailRecipientWindowController()
{
    // Both windows are created without a parent, so nothing else in this class frees them. If one
    // is already gone its pointer is null and the delete does nothing. The popover is missing here
    // because it is a child of the sheet.
    delete savedMailingListViewController_;
    delete mailListTableViewController_;
}

MailingList MailRecipientWindowController::mailingList() const
{
    // The texts go out as typed, neither split nor trimmed, and the last member is left empty.
    return {toField_->toPlainText(), ccField_->toPlainText(), bccField_->toPlainText(), {}};
}

void MailRecipientWindowController::showStorageOption(const QString &uploadOption)
{
    // An empty or unknown option reads as Attachment, matching the fallback of ImageMailer, which
    // then picks no host.
    const QString shown = uploadOption == ImageHost::ftpOption       ? tr("FTP")
                          : uploadOption == ImageHost::dropboxOption ? tr("Dropbox")
                                                                     : tr("Attachment");
    mailStorageOptionTextField_->setText(tr("Mail Storage Option Selected: %1").arg(shown));
}

void MailRecipientWindowController::refreshRecipientList()
{
    const std::pair<const char *, QPlainTextEdit *> views[] = {
        {MailingListKeys::toFieldArrayStringMail, toField_},
        {MailingListKeys::ccFieldArrayStringMail, ccField_},
        {MailingListKeys::bccFieldArrayStringMail, bccField_},
    };
    for (const auto &[key, view] : views)
        if (const std::optional<QString> stored = MailingLists::defaultText(key))
            view->setPlainText(*stored);
}

void MailRecipientWindowController::showSaveMailingListPopoverAction()
{
    // Each call makes a new popover with its own save button to connect; the pointer follows the
    // newest one.
    popOverViewController_ = new PopOverViewController(this);
    popOverViewController_->mailingListTitleTextField()->setText(MailingLists::createMailingListName());
    connect(popOverViewController_->saveMailingListButton(), &QPushButton::clicked, this,
            &MailRecipientWindowController::saveMailingList);
    popOverViewController_->showRelativeTo(saveAsDefaultButton_);
}

void MailRecipientWindowController::saveMailingList()
{
    MailingLists::saveMailingList(mailingList(), this);
    // When the settings could not be saved, neither the button nor the popover claims success.
    if (!SettingsAlert::saveNow())
        return;
    saveAsDefaultButton_->setText(tr("Saved!"));
    // The popover may have been destroyed by now, in which case the guarded pointer is null.
    if (popOverViewController_)
        popOverViewController_->savedLabel()->show();
}

void MailRecipientWindowController::saveAsDefault()
{
    MailingLists::saveAsDefault(mailingList());
    SettingsAlert::saveNow();
}

// The header, footer and tooltip texts are not among these defaults.
void MailRecipientWindowController::saveAsDefaultSettings()
{
    MailingLists::saveAsDefaultSettings(subjectField_->text(), mailingList());
    if (!SettingsAlert::saveNow())
        return;
    DialogService::current().runAlert(
        {tr("Settings Saved"),
         tr("This information has been saved as the default values for the mail information screen.  You may update "
            "these values at any time and re-save to modify the default values."),
         {tr("OK")}, AlertRequest::Style::Informational});
}

void MailRecipientWindowController::toggleSavedMailingListDrawer()
{
    // The window is kept between clicks, and despite the method's name a further click does not
    // hide it but brings it forward and calls showFirstList again.
    if (!savedMailingListViewController_)
        savedMailingListViewController_ = new SavedMailingListWindowController;
    savedMailingListViewController_->show();
    savedMailingListViewController_->raise();
    savedMailingListViewController_->showFirstList();
}

void MailRecipientWindowController::toggleMailingListDrawer()
{
    // Only a window kept from an earlier click is reloaded, as the contacts may have changed since
    // it was filled.
    if (!mailListTableViewController_)
        mailListTableViewController_ = new MailListWindowController;
    else
        mailListTableViewController_->reloadContacts();
    mailListTableViewController_->show();
    mailListTableViewController_->raise();
}
