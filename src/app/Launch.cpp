#include "Launch.h"

#include "platform/BundleInfo.h"
#include "platform/ui/WidgetDialogService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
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

    QApplication::setApplicationName(QStringLiteral("quib"));
    QApplication::setApplicationDisplayName(bundle.displayName);
    QApplication::setApplicationVersion(bundle.version);

    WidgetDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam(&dialogs);

    QMainWindow window;
    window.setWindowTitle(bundle.displayName);
    window.resize(1200, 800);
    window.show();

    if (parser.isSet(quitOption))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
