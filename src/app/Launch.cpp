/*
 * Brings the application up in a fixed order and then runs its event loop. The command line is
 * read first, as it can replace the edition's name; next come the services, then the delegate that
 * sets up the edition and opens the windows, and last the files named by the user. The objects
 * live on the stack of run(), so the order of their declarations is also, reversed, the order in
 * which they are destroyed once the loop ends.
 */
#include "Launch.h"

#include "ApplicationIcon.h"
#include "ApplicationNames.h"
#include "DocumentController.h"
#include "PageScriptingBus.h"
#include "ProgressWindowPresenter.h"
#include "SKTAppDelegate.h"
#include "WelcomeWindowController.h"

#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"
#include "editions/EditionSettings.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/SKTWindowController.h"
#include "platform/BundleInfo.h"
#include "platform/DesktopSharingService.h"
#include "platform/KeyringSecretStore.h"
#include "platform/ui/WidgetDialogService.h"
#include "print/WidgetPrintPanel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

namespace {

// A smoke run that never gets its window on screen fails instead of hanging.
constexpr int kExposureLimitMs = 30000;

// Quits the application, successfully, once the window is first on screen.
class QuitWhenExposed : public QObject {
public:
    explicit QuitWhenExposed(QWindow *window) : window_(window)
    {
        window->installEventFilter(this);
        // A window already on screen may send no further expose event. The exit goes through a
        // timer because exit() has no effect before the event loop runs.
        if (window->isExposed())
            QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
        // The timer is tied to this object and is dropped with it. A run that succeeds has left
        // the loop before the 30 seconds are over.
        QTimer::singleShot(kExposureLimitMs, this, [] {
            qCritical("The first window was not shown.");
            QCoreApplication::exit(1);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An expose event also arrives when a window stops being visible, so the state is asked as
        // well. The event is not consumed, and the window still handles it.
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed())
            QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow *window_;
};

} // namespace

int Launch::run(QApplication &app)
{
    BundleInfo bundle = BundleInfo::load();

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption editionOption(QStringLiteral("edition"),
                                           QStringLiteral("Run as the edition with this display name."),
                                           QStringLiteral("NAME"));
    const QCommandLineOption quitOption(QStringLiteral("quit-after-launch"),
                                        QStringLiteral("Quit once the first window is on screen."));
    parser.addOption(editionOption);
    parser.addOption(quitOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A page document to open."),
                                 QStringLiteral("[FILE...]"));
    // Ends the process here for --help or an unknown option, before any service is set up.
    parser.process(app);
    // Only the display name is replaced; the identifier given to the scripting bus below stays the
    // bundle's.
    if (parser.isSet(editionOption))
        bundle.displayName = parser.value(editionOption);

    // The user defaults and the working folders live under these names.
    ApplicationNames::apply();

    // Before the edition's set-up, which loads the catalogue and applies
    // the edition's default sheet.
    RulerPrintServices print;
    // Each seam is declared after the service it points to, so it is destroyed first. Keep this
    // order when adding a service.
    ScopedSeam<PrintServices> printSeam(&print);

    WidgetDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);
    WidgetPrintPanel printPanel;
    ScopedSeam<PrintPanel> printPanelSeam(&printPanel);
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);

    KeyringSecretStore secrets(QStringLiteral("quib"));
    ScopedSeam<SecretStore> secretSeam(&secrets);
    // Queued: the refusal comes from inside a keyring call.
    QObject::connect(
        &secrets, &KeyringSecretStore::keyringRefused, &app,
        [](const QString &reason) {
            // A refusal during start-up waits until events are next processed.
            DialogService::current().runAlert({QObject::tr("Passwords cannot be kept in the keyring"),
                                               QObject::tr("%1\n\nPasswords you enter are remembered until Quib "
                                                           "quits, and never written to disk.")
                                                   .arg(reason),
                                               {QObject::tr("OK")},
                                               AlertRequest::Style::Warning});
        },
        Qt::QueuedConnection);

    // Pictures handed to the mail composer wait in the user's own cache.
    DesktopSharingService sharing(
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("share")),
        DesktopSharingService::defaultMailProgram());
    ScopedSeam<SharingService> sharingSeam(&sharing);

    // Every editor window gets its formatting inspector.
    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam(&inspectors);

    // Declared after the services above, so they still exist while the delegate is being
    // destroyed.
    SKTAppDelegate delegate;
    // A function rather than a window, so that the main window is looked up when it is asked for.
    // It refers to the delegate, which is declared earlier and outlives the presenter.
    ProgressWindowPresenter progress(
        [&delegate]() -> QWidget * { return delegate.documentController().mainWindowController(); });
    ScopedSeam<ProgressIndicatorServices> progressSeam(&progress);

    // Comes before the lines that read gAppDisplayName and gAppVersion, which belong to the
    // edition being set up.
    delegate.applicationWillFinishLaunching(bundle);
    QApplication::setApplicationDisplayName(gAppDisplayName);
    QApplication::setApplicationVersion(gAppVersion);
    QApplication::setWindowIcon(ApplicationIcon::icon());
    // The desktop entry installed under this name gives the windows their
    // application's name and icon.
    QGuiApplication::setDesktopFileName(ApplicationNames::Application);
    delegate.applicationDidFinishLaunching();
    // Declared after the delegate, so it is gone before the document controller it was given.
    const PageScriptingBus scripting(delegate.documentController(), bundle.identifier);
    delegate.openFiles(parser.positionalArguments());

    std::unique_ptr<QuitWhenExposed> smokeRun;
    if (parser.isSet(quitOption)) {
        // With no editor window open, the welcome window is the one watched. This has to follow
        // the opening of the windows, because windowHandle() is null until a widget has its native
        // window.
        QWidget *first = delegate.documentController().mainWindowController();
        if (!first)
            first = delegate.welcomeWindowController();
        smokeRun = std::make_unique<QuitWhenExposed>(first->windowHandle());
    }
    // With the quit option the result is 0 once the window is exposed and 1 after the time limit.
    return app.exec();
}
