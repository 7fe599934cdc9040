#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLineEdit;
class QPushButton;

// The mail account sheet: sender, SMTP server and login, the connection type
// as three segments ("STARTTLS", "SSL", "None"), one button per well-known
// provider and the Test, Save and Close and Cancel buttons, which whoever
// shows the sheet binds.
class MailSettingWindowController : public QDialog {
    Q_OBJECT

public:
    struct Provider {
        const char *title;
        const char *host;
        const char *port;
        bool storesSSL;
    };
    static const QList<Provider> &providers();

    explicit MailSettingWindowController(QWidget *parent = nullptr);

    QLineEdit *mailName() const { return mailName_; }
    QLineEdit *mailAddress() const { return mailAddress_; }
    QLineEdit *mailServer() const { return mailServer_; }
    QLineEdit *mailUsername() const { return mailUsername_; }
    QLineEdit *mailPassword() const { return mailPassword_; }
    QLineEdit *mailServerPortNumber() const { return mailServerPortNumber_; }
    QButtonGroup *connectionSegmentedControl() const { return connectionSegmentedControl_; }
    QButtonGroup *autoConfigureMatrix() const { return autoConfigureMatrix_; }
    QPushButton *testButton() const { return testButton_; }
    QPushButton *saveAndCloseButton() const { return saveAndCloseButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    int selectedSegment() const;
    void setSelectedSegment(int segment);

private:
    QLineEdit *mailName_;
    QLineEdit *mailAddress_;
    QLineEdit *mailServer_;
    QLineEdit *mailUsername_;
    QLineEdit *mailPassword_;
    QLineEdit *mailServerPortNumber_;
    QButtonGroup *connectionSegmentedControl_;
    QButtonGroup *autoConfigureMatrix_;
    QPushButton *testButton_;
    QPushButton *saveAndCloseButton_;
    QPushButton *cancelButton_;
};
