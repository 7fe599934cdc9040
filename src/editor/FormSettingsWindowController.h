#pragma once

#include "document/FormSettings.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SecretStore;

// The preferences of a form page, an ordinary window: where the submitted
// form is mailed and through which mail account, the messages the visitor
// sees, and how the mailed form is laid out. The page's own settings (title,
// metadata, width, background) are the page settings sheet's alone. The
// page's opener fills it and connects Save.
class FormSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    // The layouts of the mailed form, as the columns of its option row.
    enum EmailDisplayOption { ByPositionOnPage = 0, InFormOrder = 1 };

    explicit FormSettingsWindowController(QWidget *parent = nullptr);

    // Shows the settings, and the mail password kept for their account
    // masked; the submit button's value only for reading.
    void showSettings(const FormSettings &settings, SecretStore &secrets);
    // The settings as edited over those shown from; the submit button's
    // value stays theirs, it is the form's button's own.
    FormSettings editedSettings(const FormSettings &shownFrom) const;
    // The password as typed, to be kept in the SecretStore, never in the page.
    QString editedPassword() const;

    QLineEdit *primaryResponseEmail() const { return primaryResponseEmail_; }
    QLineEdit *secondaryResponseEmail() const { return secondaryResponseEmail_; }
    QLineEdit *emailServerTextField() const { return emailServerTextField_; }
    QLineEdit *emailUsernameTextField() const { return emailUsernameTextField_; }
    QLineEdit *emailPasswordTextField() const { return emailPasswordTextField_; }
    QLineEdit *formSubmissionResponse() const { return formSubmissionResponse_; }
    QLineEdit *missingFieldResponse() const { return missingFieldResponse_; }
    QLineEdit *submitButtonValue() const { return submitButtonValue_; }
    QLineEdit *postSubmitURL() const { return postSubmitURL_; }
    QLineEdit *emailVerificationMsg() const { return emailVerificationMsg_; }
    QLineEdit *botCheckerMsg() const { return botCheckerMsg_; }
    QCheckBox *formSubmitterIPCheckbox() const { return formSubmitterIPCheckbox_; }
    QButtonGroup *emailDisplayOptionMatrix() const { return emailDisplayOptionMatrix_; }
    QPushButton *saveButton() const { return saveButton_; }

    QLabel *primaryResponseEmailLabel() const { return primaryResponseEmailLabel_; }
    QLabel *secondaryResponseEmailLabel() const { return secondaryResponseEmailLabel_; }
    QLabel *formSubmissionResponseLabel() const { return formSubmissionResponseLabel_; }
    QLabel *missingFieldResponseLabel() const { return missingFieldResponseLabel_; }
    QLabel *submitButtonValueLabel() const { return submitButtonValueLabel_; }
    QLabel *postSubmitURLLabel() const { return postSubmitURLLabel_; }
    QLabel *emailVerificationMsgLabel() const { return emailVerificationMsgLabel_; }
    QLabel *botCheckerMsgLabel() const { return botCheckerMsgLabel_; }

private:
    void windowDidLoad();

    QLineEdit *primaryResponseEmail_;
    QLineEdit *secondaryResponseEmail_;
    QLineEdit *emailServerTextField_;
    QLineEdit *emailUsernameTextField_;
    QLineEdit *emailPasswordTextField_;
    QLineEdit *formSubmissionResponse_;
    QLineEdit *missingFieldResponse_;
    QLineEdit *submitButtonValue_;
    QLineEdit *postSubmitURL_;
    QLineEdit *emailVerificationMsg_;
    QLineEdit *botCheckerMsg_;
    QCheckBox *formSubmitterIPCheckbox_;
    QButtonGroup *emailDisplayOptionMatrix_;
    QPushButton *saveButton_;

    QLabel *primaryResponseEmailLabel_;
    QLabel *secondaryResponseEmailLabel_;
    QLabel *formSubmissionResponseLabel_;
    QLabel *missingFieldResponseLabel_;
    QLabel *submitButtonValueLabel_;
    QLabel *postSubmitURLLabel_;
    QLabel *emailVerificationMsgLabel_;
    QLabel *botCheckerMsgLabel_;
};
