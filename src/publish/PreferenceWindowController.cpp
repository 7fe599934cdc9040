/*
 * Builds the connection settings dialog and keeps its controls and the stored settings in step. A
 * finished edit or a changed control is stored at once, and refreshSettings loads everything back.
 * Plain fields are tied to the user defaults by boundField, while the password goes through
 * ConnectionSettings. Server, port and protocol also feed the trusted server view, which
 * refreshTrustedServer updates after a change to one of them. Saved connections appear in a list
 * inside the dialog and in a second one that is created when the drawer is first opened.
 */
#include "PreferenceWindowController.h"

#include "ConnectionSettings.h"
#include "SavedMailingListViewController.h"
#include "TrustedServerView.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/UserDefaults.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// boundField runs here while later members are still unset, so it may use only the dialog itself
// as parent and its own argument. The password field is made without it, which keeps the password
// from being written to the user defaults.
PreferenceWindowController::PreferenceWindowController(QWidget *parent)
    : QDialog(parent),
      FTPServer_(boundField(ConnectionKeys::server)),
      FTPUsername_(boundField(ConnectionKeys::username)),
      FTPPassword_(new QLineEdit(this)),
      FTPWebsiteBaseURL_(boundField(ConnectionKeys::baseurl)),
      FTPServerPortNumber_(boundField(ConnectionKeys::portnumber)),
      FTPRemotePath_(boundField(ConnectionKeys::remotepath)),
      FTPTypeSegmentedControl_(new QButtonGroup(this)),
      FTPPassiveModeCheckbox_(new QCheckBox(tr("Passive Mode"), this)),
      showPasswordCheckbox_(new QCheckBox(tr("Show Password"), this)),
      saveAndCloseButton_(new QPushButton(tr("Save and Close"), this)),
      testButton_(new QPushButton(tr("Test"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)),
      FTPBookmarkButton_(new QPushButton(tr("Saved Connections"), this)),
      trustedServerView_(new TrustedServerView(this)),
      loginDetailsBox_(new QGroupBox(tr("Login Details"), this)),
      websiteBaseURLBox_(new QGroupBox(tr("Website"), this)),
      advancedSettingsBox_(new QGroupBox(tr("Advanced Settings"), this)),
      ownList_(new SavedMailingListViewController(this)),
      saveMailingListDrawer_(new QWidget(this))
{
    setWindowTitle(tr("FTP Settings"));
    setWindowModality(Qt::WindowModal);

    FTPPassword_->setEchoMode(QLineEdit::Password);
    connect(FTPPassword_, &QLineEdit::editingFinished, this,
            [this] { ConnectionSettings::setCurrentPassword(FTPPassword_->text()); });

    auto *login = new QFormLayout(loginDetailsBox_);
    login->addRow(tr("Server"), FTPServer_);
    login->addRow(tr("Username"), FTPUsername_);
    login->addRow(tr("Password"), FTPPassword_);
    login->addRow(QString(), showPasswordCheckbox_);
    auto *website = new QFormLayout(websiteBaseURLBox_);
    website->addRow(tr("Website Base URL"), FTPWebsiteBaseURL_);

    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    // The segment number doubles as the button's id, so checkedId and idClicked give it directly.
    // The label is the very word that is stored as the connection type, which is why it is not
    // translated.
    for (const int segment : {segmentFTP, segmentSFTP, segmentFTPS}) {
        auto *button = new QPushButton(connectionType(segment), this);
        button->setCheckable(true);
        FTPTypeSegmentedControl_->addButton(button, segment);
        segments->addWidget(button);
    }
    auto *advanced = new QFormLayout(advancedSettingsBox_);
    advanced->addRow(tr("Port"), FTPServerPortNumber_);
    advanced->addRow(tr("Remote Path"), FTPRemotePath_);
    advanced->addRow(tr("Protocol"), segments);
    advanced->addRow(QString(), FTPPassiveModeCheckbox_);
    advanced->addRow(QString(), trustedServerView_);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FTPBookmarkButton_);
    buttons->addStretch();
    buttons->addWidget(testButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveAndCloseButton_);
    saveAndCloseButton_->setDefault(true);

    auto *content = new QVBoxLayout;
    content->addWidget(loginDetailsBox_);
    content->addWidget(websiteBaseURLBox_);
    content->addWidget(advancedSettingsBox_);
    content->addWidget(ownList_, 1);
    content->addLayout(buttons);

    // The drawer starts hidden and empty; its layout exists already so that
    // setupSavedMailingListDrawer can add the list to it.
    saveMailingListDrawer_->setFixedSize(drawerSize);
    saveMailingListDrawer_->setLayout(new QVBoxLayout);
    saveMailingListDrawer_->layout()->setContentsMargins(0, 0, 0, 0);
    saveMailingListDrawer_->hide();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addWidget(saveMailingListDrawer_, 0, Qt::AlignTop);

    // idClicked comes only from a user's click, not from setChecked, so refreshSettings can select
    // a protocol without storing it again.
    connect(FTPTypeSegmentedControl_, &QButtonGroup::idClicked, this, &PreferenceWindowController::setFTPType);
    connect(FTPPassiveModeCheckbox_, &QCheckBox::toggled, this, &PreferenceWindowController::setFTPMode);
    connect(showPasswordCheckbox_, &QCheckBox::toggled, this, &PreferenceWindowController::showHidePassword);
    connect(FTPBookmarkButton_, &QPushButton::clicked, this, &PreferenceWindowController::toggleSavedMailingListDrawer);
    // The other text fields play no part in what the trusted server view is shown.
    for (QLineEdit *field : {FTPServer_, FTPServerPortNumber_})
        connect(field, &QLineEdit::editingFinished, this, &PreferenceWindowController::refreshTrustedServer);
    // Reloads all the fields, so text typed but not yet finished is replaced by the stored value.
    NotificationCenter::defaultCenter().addObserver(this, QLatin1String(NotificationNames::contactUpdated),
                                                    [this](const Notification &) { refreshSettings(); });
    refreshSettings();
}

// editingFinished comes when Enter is pressed or the field loses focus, so the value is stored
// once per edit and not at each keystroke. The lambda keeps its own copy of the key's name.
QLineEdit *PreferenceWindowController::boundField(const char *key)
{
    auto *field = new QLineEdit(this);
    const QString name = QLatin1String(key);
    connect(field, &QLineEdit::editingFinished, this,
            [field, name] { UserDefaults::standard().setObject(name, field->text()); });
    return field;
}

QTableWidget *PreferenceWindowController::tableView() const { return ownList_->tableView(); }
QPushButton *PreferenceWindowController::chooseRecordButton() const { return ownList_->chooseRecordButton(); }
QPushButton *PreferenceWindowController::deleteRecordButton() const { return ownList_->deleteRecordButton(); }

// Gives -1 while no button is checked, which connectionType then treats as FTP.
int PreferenceWindowController::selectedSegment() const { return FTPTypeSegmentedControl_->checkedId(); }

// Any number other than the SFTP and FTPS segments falls to FTP, so the answer is never empty for
// an unknown segment.
QString PreferenceWindowController::connectionType(int segment)
{
    switch (segment) {
    case segmentSFTP:
        return QLatin1String(ConnectionKeys::typeSFTP);
    case segmentFTPS:
        return QLatin1String(ConnectionKeys::typeFTPS);
    default:
        return QLatin1String(ConnectionKeys::typeFTP);
    }
}

// Loads the stored settings into the controls without writing them back: setText does not emit
// editingFinished.
void PreferenceWindowController::refreshSettings()
{
    const UserDefaults &defaults = UserDefaults::standard();
    const auto show = [&defaults](QLineEdit *field, const char *key) {
        field->setText(defaults.stringForKey(QLatin1String(key)));
    };
    show(FTPServer_, ConnectionKeys::server);
    show(FTPUsername_, ConnectionKeys::username);
    show(FTPWebsiteBaseURL_, ConnectionKeys::baseurl);
    show(FTPServerPortNumber_, ConnectionKeys::portnumber);
    show(FTPRemotePath_, ConnectionKeys::remotepath);
    // With no stored password the field is emptied, so one shown earlier does not linger.
    FTPPassword_->setText(ConnectionSettings::currentPassword().value_or(QString()));

    const QString type = defaults.stringForKey(QLatin1String(ConnectionKeys::connectiontype));
    // An unknown or missing type selects FTP, in line with the default in connectionType.
    const int segment = type == QLatin1String(ConnectionKeys::typeSFTP)   ? segmentSFTP
                        : type == QLatin1String(ConnectionKeys::typeFTPS) ? segmentFTPS
                                                                           : segmentFTP;
    FTPTypeSegmentedControl_->button(segment)->setChecked(true);
    // setChecked would emit toggled and so run setFTPMode, storing a mode the user never chose
    // just by opening the dialog.
    const QSignalBlocker blocker(FTPPassiveModeCheckbox_);
    // Only the stored active mode clears the box; a missing or unknown value counts as passive.
    FTPPassiveModeCheckbox_->setChecked(defaults.stringForKey(QLatin1String(ConnectionKeys::connectionmode)) !=
                                        QLatin1String(ConnectionKeys::modeActive));
    // Comes last because it reads the server, port and protocol from the controls filled in above.
    refreshTrustedServer();
}

void PreferenceWindowController::refreshTrustedServer()
{
    // An empty or non-numeric port is passed as 0, while “ 2222 ” gives 2222.
    trustedServerView_->showServer(connectionType(selectedSegment()), FTPServer_->text(),
                                   FTPServerPortNumber_->text().trimmed().toInt());
}

void PreferenceWindowController::setFTPType(int segment)
{
    // Stored straight from the clicked segment; the view is refreshed afterwards because the
    // protocol is part of what it shows.
    UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::connectiontype), connectionType(segment));
    refreshTrustedServer();
}

void PreferenceWindowController::setFTPMode(bool passive)
{
    UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::connectionmode),
                                       QLatin1String(passive ? ConnectionKeys::modePassive : ConnectionKeys::modeActive));
}

void PreferenceWindowController::showHidePassword()
{
    // Changes only how the text is drawn; the password itself is neither altered nor stored.
    FTPPassword_->setEchoMode(showPasswordCheckbox_->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void PreferenceWindowController::setupSavedMailingListDrawer()
{
    // Makes repeated calls harmless: the list is built once, belongs to the drawer and is kept
    // while the drawer is hidden.
    if (savedMailingListViewController_)
        return;
    savedMailingListViewController_ = new SavedMailingListViewController(saveMailingListDrawer_);
    saveMailingListDrawer_->layout()->addWidget(savedMailingListViewController_);
}

void PreferenceWindowController::toggleSavedMailingListDrawer()
{
    setupSavedMailingListDrawer();
    // isHidden tells the drawer's own state. isVisible would also be false while the dialog itself
    // is not on screen, and would then fail to close an open drawer.
    saveMailingListDrawer_->setVisible(saveMailingListDrawer_->isHidden());
}

// These three act on the list inside the dialog, not on the one in the drawer.
void PreferenceWindowController::chooseSavedRecord() { ownList_->chooseSavedRecord(); }
void PreferenceWindowController::deleteSavedRecord() { ownList_->deleteSavedRecord(); }
void PreferenceWindowController::refreshTableViewAfterDelete() { ownList_->refreshTableViewAfterDelete(); }
