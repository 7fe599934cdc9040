#include "DataCentre.h"

#include "editions/EditionSettings.h"
#include "platform/ProgressIndicatorServices.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// The one edition whose progress window is also brought to the front.
constexpr char frontmostProgressEdition[] = "Kestrane Label Maker";

// Queues call to the main thread when made on another thread; false when the
// caller is on the main thread already (or there is no application to queue to).
bool queuedToMainThread(const std::function<void()> &call)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return false;
    QMetaObject::invokeMethod(app, call, Qt::QueuedConnection);
    return true;
}

// The progress window being shown and the window services that made it: a
// window is only ever handed back to its own services (services installed
// since then know nothing of it).
struct ShownWindow {
    ProgressIndicatorServices *services = nullptr;
    ProgressIndicatorWindowController *window = nullptr;
};
ShownWindow shown;

ProgressIndicatorWindowController *shownWindow()
{
    if (shown.services != &ProgressIndicatorServices::current())
        shown = {};
    return shown.window;
}

} // namespace

void DataCentre::showProgressIndicator()
{
    if (queuedToMainThread(&DataCentre::showProgressIndicator))
        return;
    dismissProgressIndicator();
    ProgressIndicatorServices &services = ProgressIndicatorServices::current();
    shown = {&services, services.showProgressIndicator(gAppDisplayName == QLatin1String(frontmostProgressEdition))};
}

void DataCentre::updateProgressBar(int done, int total, const QString &text)
{
    if (queuedToMainThread([done, total, text] { updateProgressBar(done, total, text); }))
        return;
    ProgressIndicatorServices::current().updateProgressBar(shownWindow(), done, total, text);
}

void DataCentre::dismissProgressIndicator()
{
    if (queuedToMainThread(&DataCentre::dismissProgressIndicator))
        return;
    if (ProgressIndicatorWindowController *window = shownWindow())
        ProgressIndicatorServices::current().dismissProgressIndicator(window);
    shown = {};
}

ProgressIndicatorWindowController *DataCentre::progressIndicatorController() { return shownWindow(); }
