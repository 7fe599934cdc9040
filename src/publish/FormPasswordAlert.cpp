/*
 * Builds one warning from the page names and the purpose, shows it with a single button, and turns
 * the click into a yes only when that button leads to Form Settings.
 */
#include "FormPasswordAlert.h"

#include "platform/DialogService.h"

namespace {

constexpr char kTextContext[] = "FormPasswordAlert";
// %2 is what did not happen: kPublished or kExported.
constexpr char kOnePage[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the form of “%1”, so nothing was %2: the keyring did not "
                         "keep it since it was entered.");
constexpr char kSomePages[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "No mail password is stored for the forms of these pages, so nothing was %2: the keyring "
                         "did not keep them since they were entered.\n\n%1");
constexpr char kPublished[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "published");
constexpr char kExported[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "exported");
constexpr char kEnterAgain[] = QT_TRANSLATE_NOOP(
    "FormPasswordAlert", "Enter it again in Form Settings; a password left empty there on purpose is kept as empty.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("FormPasswordAlert", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

bool FormPasswordAlert::show(Purpose purpose, const QStringList &pages, bool openPageAmong)
{
    // The markers go by number, not position: %1 takes the names and %2 the verb, though both
    // texts place them differently. Only a count of exactly one selects the singular text, so the
    // list should hold at least one page.
    const QString what = text(pages.size() == 1 ? kOnePage : kSomePages)
                             .arg(pages.join(QLatin1Char('\n')),
                                  text(purpose == Purpose::Publish ? kPublished : kExported));
    const QStringList buttons{openPageAmong ? text(FormSettingsButton) : text(kOk)};
    const std::optional<int> answer = DialogService::current().runAlert(
        {text(Message), what + QStringLiteral("\n\n") + text(kEnterAgain), buttons, AlertRequest::Style::Warning});
    // OK has index 0 too, so the answer alone cannot tell the two buttons apart; openPageAmong
    // does.
    return openPageAmong && answer == 0;
}
