#pragma once

#include "recipients/MailListWindowController.h"
#include "recipients/MailingLists.h"
#include "recipients/PopOverViewController.h"
#include "recipients/SavedMailingListWindowController.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The recipient sheet of a page: To, CC and BCC as comma-separated texts, the
// subject, and the header, footer and tooltip texts of picture e-mails (not
// shown in the responsive editions, whose message is the page itself). It
// saves its texts as the defaults or as a named mailing list, and opens the
// saved lists and the contacts picker.
class MailRecipientWindowController : public QDialog {
    Q_OBJECT

public:
    explicit MailRecipientWindowController(QWidget *parent = nullptr);
    ~MailRecipientWindowController() override;

    QPlainTextEdit *toField() const { return toField_; }
    QPlainTextEdit *ccField() const { return ccField_; }
    QPlainTextEdit *bccField() const { return bccField_; }
    QLineEdit *subjectField() const { return subjectField_; }
    QPlainTextEdit *headerField() const { return headerField_; }
    QPlainTextEdit *footerField() const { return footerField_; }
    QPlainTextEdit *tooltipField() const { return tooltipField_; }
    QWidget *optionalTextContent() const { return optionalTextContent_; }
    QLabel *mailStorageOptionTextField() const { return mailStorageOptionTextField_; }
    QPushButton *saveAsDefaultButton() const { return saveAsDefaultButton_; }
    QPushButton *saveAsDefaultSettingsButton() const { return saveAsDefaultSettingsButton_; }
    QPushButton *savedListsButton() const { return savedListsButton_; }
    QPushButton *contactsButton() const { return contactsButton_; }
    QPushButton *sendButton() const { return sendButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    PopOverViewController *popOverViewController() const { return popOverViewController_; }
    SavedMailingListWindowController *savedMailingListViewController() const { return savedMailingListViewController_; }
    MailListWindowController *mailListTableViewController() const { return mailListTableViewController_; }

    // The storage line names where the pictures of the message are kept,
    // by the stored upload option.
    void showStorageOption(const QString &uploadOption);
    // The three recipient texts as shown.
    MailingList mailingList() const;
    // The stored default texts into the views; a text not stored leaves its
    // view as it is.
    void refreshRecipientList();
    // The save popover beside the save button, proposing the list's name.
    void showSaveMailingListPopoverAction();
    void saveMailingList();
    // The three texts as the default recipients, silently.
    void saveAsDefault();
    // The subject and the three texts as the defaults, confirmed.
    void saveAsDefaultSettings();
    void toggleSavedMailingListDrawer();
    void toggleMailingListDrawer();

private:
    QPlainTextEdit *toField_;
    QPlainTextEdit *ccField_;
    QPlainTextEdit *bccField_;
    QLineEdit *subjectField_;
    QPlainTextEdit *headerField_;
    QPlainTextEdit *footerField_;
    QPlainTextEdit *tooltipField_;
    QWidget *optionalTextContent_;
    QLabel *mailStorageOptionTextField_;
    QPushButton *saveAsDefaultButton_;
    QPushButton *saveAsDefaultSettingsButton_;
    QPushButton *savedListsButton_;
    QPushButton *contactsButton_;
    QPushButton *sendButton_;
    QPushButton *cancelButton_;
    QPointer<PopOverViewController> popOverViewController_;
    QPointer<SavedMailingListWindowController> savedMailingListViewController_;
    QPointer<MailListWindowController> mailListTableViewController_;
};
