#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SavedMailingListViewController;
class TrustedServerView;

// The publishing connection sheet: the six connection fields, the protocol
// and passive-mode choices (stored as soon as they change), the saved
// profiles, and a side panel with a second list of them. Each field writes
// its text back to the user defaults (the password to the keyring) when an
// edit is committed. Save and Close, Test and Cancel are handled by its owner.
class PreferenceWindowController : public QDialog {
    Q_OBJECT

public:
    enum Segment { segmentFTP = 0, segmentSFTP = 1, segmentFTPS = 2 };
    static constexpr QSize drawerSize{250, 500};

    explicit PreferenceWindowController(QWidget *parent = nullptr);

    QLineEdit *FTPServer() const { return FTPServer_; }
    QLineEdit *FTPUsername() const { return FTPUsername_; }
    QLineEdit *FTPPassword() const { return FTPPassword_; }
    QLineEdit *FTPWebsiteBaseURL() const { return FTPWebsiteBaseURL_; }
    QLineEdit *FTPServerPortNumber() const { return FTPServerPortNumber_; }
    QLineEdit *FTPRemotePath() const { return FTPRemotePath_; }
    QButtonGroup *FTPTypeSegmentedControl() const { return FTPTypeSegmentedControl_; }
    QCheckBox *FTPPassiveModeCheckbox() const { return FTPPassiveModeCheckbox_; }
    QCheckBox *showPasswordCheckbox() const { return showPasswordCheckbox_; }
    QPushButton *saveAndCloseButton() const { return saveAndCloseButton_; }
    QPushButton *testButton() const { return testButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *FTPBookmarkButton() const { return FTPBookmarkButton_; }
    QGroupBox *loginDetailsBox() const { return loginDetailsBox_; }
    QGroupBox *websiteBaseURLBox() const { return websiteBaseURLBox_; }
    QGroupBox *advancedSettingsBox() const { return advancedSettingsBox_; }
    TrustedServerView *trustedServerView() const { return trustedServerView_; }
    QTableWidget *tableView() const;
    QPushButton *chooseRecordButton() const;
    QPushButton *deleteRecordButton() const;
    // The side panel and its list (made at its first opening).
    QWidget *saveMailingListDrawer() const { return saveMailingListDrawer_; }
    SavedMailingListViewController *savedMailingListViewController() const { return savedMailingListViewController_; }

    int selectedSegment() const;
    // The connection type a segment stands for.
    static QString connectionType(int segment);

    // Shows the stored settings in the fields, the segment and the box.
    void refreshSettings();
    void setFTPType(int segment);
    void setFTPMode(bool passive);
    void showHidePassword();
    void setupSavedMailingListDrawer();
    void toggleSavedMailingListDrawer();
    void chooseSavedRecord();
    void deleteSavedRecord();
    void refreshTableViewAfterDelete();
    // Shows what is trusted for the server the fields name.
    void refreshTrustedServer();

private:
    QLineEdit *boundField(const char *key);

    QLineEdit *FTPServer_;
    QLineEdit *FTPUsername_;
    QLineEdit *FTPPassword_;
    QLineEdit *FTPWebsiteBaseURL_;
    QLineEdit *FTPServerPortNumber_;
    QLineEdit *FTPRemotePath_;
    QButtonGroup *FTPTypeSegmentedControl_;
    QCheckBox *FTPPassiveModeCheckbox_;
    QCheckBox *showPasswordCheckbox_;
    QPushButton *saveAndCloseButton_;
    QPushButton *testButton_;
    QPushButton *cancelButton_;
    QPushButton *FTPBookmarkButton_;
    TrustedServerView *trustedServerView_;
    QGroupBox *loginDetailsBox_;
    QGroupBox *websiteBaseURLBox_;
    QGroupBox *advancedSettingsBox_;
    SavedMailingListViewController *ownList_;
    QWidget *saveMailingListDrawer_;
    SavedMailingListViewController *savedMailingListViewController_ = nullptr;
};
