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

// The progress window being shown, as the window services made it.
ProgressIndicatorWindowController *shownProgressWindow = nullptr;

} // namespace

void DataCentre::showProgressIndicator()
{
    if (queuedToMainThread(&DataCentre::showProgressIndicator))
        return;
    dismissProgressIndicator();
    shownProgressWindow =
        ProgressIndicatorServices::current().showProgressIndicator(gAppDisplayName == QLatin1String(frontmostProgressEdition));
}

void DataCentre::updateProgressBar(int done, int total, const QString &text)
{
    if (queuedToMainThread([done, total, text] { updateProgressBar(done, total, text); }))
        return;
    ProgressIndicatorServices::current().updateProgressBar(shownProgressWindow, done, total, text);
}

void DataCentre::dismissProgressIndicator()
{
    if (queuedToMainThread(&DataCentre::dismissProgressIndicator))
        return;
    if (shownProgressWindow)
        ProgressIndicatorServices::current().dismissProgressIndicator(shownProgressWindow);
    shownProgressWindow = nullptr;
}

ProgressIndicatorWindowController *DataCentre::progressIndicatorController() { return shownProgressWindow; }
