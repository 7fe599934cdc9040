#include "FormPasswordAlert.h"

#include "platform/DialogService.h"

#include <QCoreApplication>

namespace {

constexpr char kTextContext[] = "FormPasswordAlert";
constexpr char kNotPublished[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the form of these pages, so nothing was published: the "
                         "keyring did not keep it since it was entered.\n\n%1\n\nEnter it again in each page’s Form "
                         "Settings; a password left empty there is kept as empty.");
constexpr char kNotExported[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the form of these pages, so nothing was exported: the "
                         "keyring did not keep it since it was entered.\n\n%1\n\nEnter it again in each page’s Form "
                         "Settings; a password left empty there is kept as empty.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

bool FormPasswordAlert::show(Purpose purpose, const QStringList &pages, bool openPageAmong)
{
    const QString informative =
        text(purpose == Purpose::Publish ? kNotPublished : kNotExported).arg(pages.join(QLatin1Char('\n')));
    const QStringList buttons{openPageAmong ? text(FormSettingsButton) : text(kOk)};
    const std::optional<int> answer =
        DialogService::current().runAlert({text(Message), informative, buttons, AlertRequest::Style::Warning});
    return openPageAmong && answer == 0;
}
