/*
 * Lays out the mail account sheet and nothing more: it neither reads nor stores the account, and
 * whoever shows it fills the fields and binds the buttons. Two button groups carry the choices as
 * numbers. A segment's id is its place in the list of connection types, and a provider button's id
 * is its row in providers(), so a click can be traced back to its table entry.
 */
#include "MailSettingWindowController.h"

#include "MailAccount.h"

#include "platform/ui/LiteralTitle.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Fifteen providers at five to a line fill three lines of the grid.
constexpr int providerColumns = 5;
} // namespace

// Built once on first use, so the returned reference stays valid until the program ends. The order
// matters, because a row's index becomes its button's id. storesSSL cannot be derived from the
// port: one entry on 587 and one on 465 set it, while others on the same ports do not.
const QList<MailSettingWindowController::Provider> &MailSettingWindowController::providers()
{
    static const QList<Provider> table{
        {"GMX", "mail.gmx.com", "465", false},
        {"office365.com", "smtp.office365.com", "587", false},
        {"AT&T", "smtp.mail.att.net", "465", false},
        {"BT Internet", "mail.btinternet.com", "25", false},
        {"Orange", "smtp.orange.fr", "25", false},
        {"Orange.uk", "smtp.orange.net", "25", false},
        {"Wanadoo UK", "smtp.wanadoo.co.uk", "25", false},
        {"Comcast", "smtp.comcast.net", "587", false},
        {"Verizon", "smtp.verizon.net", "465", false},
        {"zoho Mail", "smtp.zoho.com", "465", false},
        {"aol.com", "smtp.aol.com", "587", false},
        {"Apple iCloud", "smtp.mail.me.com", "587", false},
        {"Hotmail", "smtp-mail.outlook.com", "587", true},
        {"Yahoo", "smtp.mail.yahoo.com", "465", true},
        {"gmail.com", "smtp.gmail.com", "587", false},
    };
    return table;
}

MailSettingWindowController::MailSettingWindowController(QWidget *parent)
    : QDialog(parent), mailName_(new QLineEdit(this)), mailAddress_(new QLineEdit(this)),
      mailServer_(new QLineEdit(this)), mailUsername_(new QLineEdit(this)), mailPassword_(new QLineEdit(this)),
      mailServerPortNumber_(new QLineEdit(this)), connectionSegmentedControl_(new QButtonGroup(this)),
      autoConfigureMatrix_(new QButtonGroup(this)), testButton_(new QPushButton(tr("Test"), this)),
      saveAndCloseButton_(new QPushButton(tr("Save and Close"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Sender Settings"));
    mailPassword_->setEchoMode(QLineEdit::Password);

    auto *segments = new QHBoxLayout;
    // This order fixes the segment numbers: 0 is STARTTLS, 1 is SSL and 2 is None. A new type also
    // needs the loop's limit raised.
    const char *types[] = {MailKeys::typeSTARTTLS, MailKeys::typeSSL, MailKeys::typeNone};
    for (int segment = 0; segment < 3; ++segment) {
        auto *button = new QPushButton(QLatin1String(types[segment]), this);
        // Button groups are exclusive by default, so checking one segment releases the others.
        // None is checked at first.
        button->setCheckable(true);
        // Otherwise Return would press the segment that has the focus instead of Save and Close.
        button->setAutoDefault(false);
        connectionSegmentedControl_->addButton(button, segment);
        segments->addWidget(button);
    }
    segments->addStretch();

    auto *matrix = new QGridLayout;
    for (int row = 0; row < providers().size(); ++row) {
        // Qt takes a single ampersand in a button's text as a shortcut mark, and one of the titles
        // contains one.
        auto *button = new QPushButton(LiteralTitle::of(QString::fromUtf8(providers()[row].title)), this);
        button->setAutoDefault(false);
        autoConfigureMatrix_->addButton(button, row);
        matrix->addWidget(button, row / providerColumns, row % providerColumns);
    }

    auto *fields = new QFormLayout;
    fields->addRow(tr("Name:"), mailName_);
    fields->addRow(tr("E-mail address:"), mailAddress_);
    fields->addRow(tr("SMTP server:"), mailServer_);
    fields->addRow(tr("User name:"), mailUsername_);
    fields->addRow(tr("Password:"), mailPassword_);
    fields->addRow(tr("Port:"), mailServerPortNumber_);
    fields->addRow(tr("Connection:"), segments);

    auto *buttons = new QHBoxLayout;
    testButton_->setAutoDefault(false);
    buttons->addWidget(testButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveAndCloseButton_);
    saveAndCloseButton_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Fill in the server of a well-known provider:"), this));
    layout->addLayout(matrix);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

// Gives -1 while no segment is checked, so test the result before using it as an index.
int MailSettingWindowController::selectedSegment() const { return connectionSegmentedControl_->checkedId(); }

// A number without a button, such as -1, leaves the selection as it is. Checking a button from
// code emits toggled but not clicked, so handlers bound to clicks stay quiet while the sheet is
// being filled.
void MailSettingWindowController::setSelectedSegment(int segment)
{
    if (QAbstractButton *button = connectionSegmentedControl_->button(segment))
        button->setChecked(true);
}
