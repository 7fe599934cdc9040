#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class ActionRouter;
class BundleInfo;
class CloudStorageSession;
class DocumentController;
class QMenu;
class WelcomeWindowController;

// What the sites being opened and the template chooser keep in the
// application rather than in one window.
struct SKTAppDelegateState {
    QStringList pageNameArray;
    QStringList pageTitleArray;
    QStringList fileTimeArray;
    QString mainTemplateName;
    QString categoryFolder;
    bool templateLaunchNewDirectoryFlag = false;
    int uploadCounter = 0;
    QString sendMailResults;
};

// The application itself: runs the launch in its order, owns the windows
// that belong to no site (the welcome window first) and the application
// menu, and answers the actions that reach the end of the responder chain.
// One lives for the whole run.
class SKTAppDelegate : public QObject {
    Q_OBJECT

public:
    static inline const QString kUploadOptionKey = QStringLiteral("uploadOption");
    static inline const QString kFtpUploadOption = QStringLiteral("ftp");

    SKTAppDelegate();
    ~SKTAppDelegate() override;

    ActionRouter &router() const { return *router_; }
    DocumentController &documentController() const { return *documentController_; }
    SKTAppDelegateState &state() { return state_; }
    QMenu *mainAppMenu() const { return mainAppMenu_.get(); }
    WelcomeWindowController *welcomeWindowController() const { return welcomeWindowController_; }
    // Pages are never saved behind the user's back: off from the launch on.
    bool autosaves() const { return autosaves_; }

    // Before the event loop: the start-up data, then the edition's menus,
    // then the cloud-storage session of editions that carry a key.
    void applicationWillFinishLaunching(const BundleInfo &bundle);
    // As the event loop starts: no autosaving, an empty received-pages
    // folder, the Update item of direct-download builds, the welcome window.
    void applicationDidFinishLaunching();
    // Shows the welcome window when no window of the application is visible.
    void applicationDidBecomeActive();

    // Opens the page documents (the command line's files), each in its
    // window; the welcome window goes once one of them is open.
    void openFiles(const QStringList &paths);

    // Orders a shown welcome window out and shows a newly made one.
    Q_INVOKABLE void showWelcomeWindow(QObject *sender = nullptr);
    Q_INVOKABLE void dismissWelcomeWindow(QObject *sender = nullptr);
    // Opens the edition's product web site.
    Q_INVOKABLE void launchAppURL(QObject *sender = nullptr);
    // Until sites and templates can be made, each of these opens a new page
    // in an editor window.
    Q_INVOKABLE void addNewWebsite(QObject *sender = nullptr);
    Q_INVOKABLE void showTemplateWebsite(QObject *sender = nullptr);
    Q_INVOKABLE void directlyLaunchSingleDocBlank(QObject *sender = nullptr);
    // File > Open (DocumentController::openDocument).
    Q_INVOKABLE void openDocument(QObject *sender = nullptr);
    // The image-storage choice of FTP for the images of e-mail pages.
    Q_INVOKABLE void selectedImageStorageFTPOption(QObject *sender = nullptr);
    Q_INVOKABLE void quit(QObject *sender = nullptr);

private:
    void buildMainAppMenu();
    void insertUpdateMenuItem();
    void startCloudStorageSession();
    void openUntitledPage();

    std::unique_ptr<ActionRouter> router_;
    std::unique_ptr<DocumentController> documentController_;
    std::unique_ptr<QMenu> mainAppMenu_;
    std::unique_ptr<CloudStorageSession> cloudSession_;
    QPointer<WelcomeWindowController> welcomeWindowController_;
    SKTAppDelegateState state_;
    bool autosaves_ = false;
};
