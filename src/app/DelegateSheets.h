#pragma once

#include <QObject>
#include <QPointer>

class ActionRouter;
class ContactViewController;
class ImageSettingsWindowController;
class QWidget;

// The application's sheets of mail merge and HTML e-mail: the contacts
// sheet and the image-storage sheet, each made on first use and kept, and
// the storage choices made in the latter.
class DelegateSheets : public QObject {
    Q_OBJECT

public:
    explicit DelegateSheets(ActionRouter &router, QObject *parent = nullptr);
    ~DelegateSheets() override;

    void launchContactList(QWidget *window);
    void cancelModalSheet();
    ContactViewController *contactViewController() const;

    // Shows the image-storage sheet on the window with the stored option
    // marked.
    void launchImageSettingsModalSheet(QWidget *window);
    void cancelImageSettingsModalSheet();
    ImageSettingsWindowController *imageSettingsWindowController() const;

    // Chooses FTP for e-mail images; its settings are those of the main
    // editor window, when the user asks for them.
    void selectedImageStorageFTPOption(QObject *mainWindowController);
    // Chooses cloud storage and links the account, which this build cannot:
    // the user is told so.
    void linkDropbox();

private:
    // Stores the option and marks it in the sheet, if one was made.
    void storeUploadOption(const QString &option);
    // Starts the sign-in; false, told to the user, when no account can be linked.
    static bool authenticate();

    ActionRouter &router_;
    QPointer<ContactViewController> contactViewController_;
    QPointer<ImageSettingsWindowController> imageSettingsWindowController_;
};
