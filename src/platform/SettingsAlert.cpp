#include "SettingsAlert.h"

#include "DialogService.h"
#include "UserDefaults.h"

#include <QCoreApplication>

namespace {

constexpr char kKept[] = QT_TRANSLATE_NOOP(
    "SettingsAlert", "%1\n\nThe settings file was left as it was. The change holds while the application runs and "
                     "is written with your next change of a setting, or when the application quits.");

QString text(const char *source) { return QCoreApplication::translate("SettingsAlert", source); }

} // namespace

bool SettingsAlert::saveNow(const QString &message) { return report(UserDefaults::standard().synchronize(), message); }

bool SettingsAlert::report(const OperationResult &written, const QString &message)
{
    if (written)
        return true;
    DialogService::current().runAlert({message.isEmpty() ? text(NotSavedMessage) : message,
                                       text(kKept).arg(written.errorText()),
                                       {},
                                       AlertRequest::Style::Warning});
    return false;
}
