#include "FormPasswordAlert.h"

#include "platform/DialogService.h"

namespace {

constexpr char kTextContext[] = "FormPasswordAlert";
constexpr char kPagePublish[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the form of “%1”, so nothing was published: the keyring "
                         "did not keep it since it was entered.");
constexpr char kPageExport[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the form of “%1”, so nothing was exported: the keyring "
                         "did not keep it since it was entered.");
constexpr char kPagesPublish[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the forms of these pages, so nothing was published: the "
                         "keyring did not keep them since they were entered.\n\n%1");
constexpr char kPagesExport[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the forms of these pages, so nothing was exported: the "
                         "keyring did not keep them since they were entered.\n\n%1");
constexpr char kEnterAgain[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "Enter it again in Form Settings; a password left empty there on purpose is kept as empty.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

bool FormPasswordAlert::show(Purpose purpose, const QStringList &pages, bool openPageAmong)
{
    const bool publish = purpose == Purpose::Publish;
    const QString what = pages.size() == 1 ? text(publish ? kPagePublish : kPageExport).arg(pages.first())
                                           : text(publish ? kPagesPublish : kPagesExport)
                                                 .arg(pages.join(QLatin1Char('\n')));
    const QStringList buttons{openPageAmong ? text(FormSettingsButton) : text(kOk)};
    const std::optional<int> answer = DialogService::current().runAlert(
        {text(Message), what + QStringLiteral("\n\n") + text(kEnterAgain), buttons, AlertRequest::Style::Warning});
    return openPageAmong && answer == 0;
}
