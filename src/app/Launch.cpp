#include "Launch.h"

#include "PageWindow.h"
#include "ProgressWindowPresenter.h"

#include "canvas/SKTZoomingScrollView.h"

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"
#include "platform/KeyringSecretStore.h"
#include "platform/ui/WidgetDialogService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int Launch::run(QApplication &app)
{
    BundleInfo bundle = BundleInfo::load();

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption editionOption(QStringLiteral("edition"),
                                           QStringLiteral("Run as the edition with this display name."),
                                           QStringLiteral("NAME"));
    const QCommandLineOption quitOption(QStringLiteral("quit-after-launch"),
                                        QStringLiteral("Quit once start-up is complete."));
    parser.addOption(editionOption);
    parser.addOption(quitOption);
    parser.process(app);
    if (parser.isSet(editionOption))
        bundle.displayName = parser.value(editionOption);

    // The user defaults that the edition set-up reads live under this name.
    QApplication::setApplicationName(QStringLiteral("quib"));
    EditionSetup::runAppSpecificSetups(bundle);
    QApplication::setApplicationDisplayName(gAppDisplayName);
    QApplication::setApplicationVersion(gAppVersion);
    gZoomFactorList = SKTZoomingScrollView::zoomFactorLabels();

    WidgetDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);

    KeyringSecretStore secrets(QStringLiteral("quib"));
    ScopedSeam<SecretStore> secretSeam(&secrets);
    // Queued: the refusal comes from inside a keyring call.
    QObject::connect(
        &secrets, &KeyringSecretStore::keyringRefused, &app,
        [](const QString &reason) {
            DialogService::current().runAlert({QObject::tr("Passwords cannot be kept in the keyring"),
                                               QObject::tr("Passwords you enter are remembered until Quib "
                                                           "quits, and never written to disk.\n\n%1")
                                                   .arg(reason),
                                               {QObject::tr("OK")},
                                               AlertRequest::Style::Warning});
        },
        Qt::QueuedConnection);

    PageWindow window;
    ScopedSeam<WindowControllerServices> windowSeam(&window);
    ScopedSeam<DocumentWindowServices> documentWindowSeam(&window);
    ScopedSeam<GraphicViewWindowServices> canvasWindowSeam(&window);
    window.resize(1200, 800);
    window.show();

    ProgressWindowPresenter progress(&window);
    ScopedSeam<ProgressIndicatorServices> progressSeam(&progress);

    if (parser.isSet(quitOption))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
