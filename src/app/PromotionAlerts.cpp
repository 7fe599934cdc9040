/*
 * Shows a promotion as an informational alert and opens the product's page when the first button
 * is chosen. The wording sits in constant records as untranslated source text. A record is picked
 * by promotion and edition name, and its strings are translated when the alert is shown, so the
 * translation installed at that moment applies.
 */
#include "PromotionAlerts.h"

#include "WelcomeEditions.h"

#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

struct PromotionText {
    const char *message;
    const char *informativeText;
    const char *learnMore;
    const char *slug; // names the product's page
};

// Has to equal the context given to QT_TRANSLATE_NOOP below; with another one the lookup finds no
// entry and the source text is shown.
constexpr char kContext[] = "PromotionAlerts";
constexpr char kCancel[] = QT_TRANSLATE_NOOP("PromotionAlerts", "Cancel");

constexpr PromotionText kWenlockVet{
    QT_TRANSLATE_NOOP("PromotionAlerts", "Wenlock Vet Edition"),
    QT_TRANSLATE_NOOP("PromotionAlerts", "Introducing Wenlock for Vet 2, create and manage pet profiles."),
    QT_TRANSLATE_NOOP("PromotionAlerts", "Learn More"), "wenlockvet2"};
constexpr PromotionText kWenlock2{
    QT_TRANSLATE_NOOP("PromotionAlerts", "Wenlock 2"),
    QT_TRANSLATE_NOOP("PromotionAlerts",
                      "Wenlock 2 is finally here!  We took your feedback and made over 100+ improvements, including "
                      "custom profile icons and the ability to format note font size and colors."),
    QT_TRANSLATE_NOOP("PromotionAlerts", "Learn more"), "wenlock2"};
constexpr PromotionText kAshvane2{
    QT_TRANSLATE_NOOP("PromotionAlerts", "Ashvane 2"),
    QT_TRANSLATE_NOOP("PromotionAlerts",
                      "Edition 2 introduces tons of improvements and new features: brand new drag and drop editor "
                      "with custom profile photos, custom font, colors, paragraph formatting options and more!"),
    QT_TRANSLATE_NOOP("PromotionAlerts", "Learn more"), "ashvane2"};
constexpr PromotionText kWenlockVet2{
    QT_TRANSLATE_NOOP("PromotionAlerts", "Wenlock Vet Edition 2"),
    QT_TRANSLATE_NOOP("PromotionAlerts", "Introducing Edition 2 with powerful new features including custom "
                                         "profile icons and style formatting panel."),
    QT_TRANSLATE_NOOP("PromotionAlerts", "Learn more"), "wenlockvet2"};

// The reference stays valid after the return, because the records are constants with static
// storage.
const PromotionText &textOf(PromotionAlerts::Promotion promotion, const QString &displayName)
{
    switch (promotion) {
    case PromotionAlerts::Promotion::WenlockVet:
        return kWenlockVet;
    case PromotionAlerts::Promotion::Wenlock2:
        // The comparison is exact and case-sensitive: "Ashvane" gets its own wording, while
        // another name, or an empty one, gets kWenlock2.
        return displayName == QLatin1String("Ashvane") ? kAshvane2 : kWenlock2;
    case PromotionAlerts::Promotion::WenlockVet2:
        // Leaves the switch for the return below it, which also gives the function a result on the
        // path the compiler sees after the switch.
        break;
    }
    return kWenlockVet2;
}

QString tr(const char *source) { return QCoreApplication::translate(kContext, source); }

} // namespace

void PromotionAlerts::show(Promotion promotion, const QString &displayName)
{
    const PromotionText &text = textOf(promotion, displayName);
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr(text.message), tr(text.informativeText), {tr(text.learnMore), tr(kCancel)},
         AlertRequest::Style::Informational});
    // The answer 0 stands for the first button. An alert that ends without an answer gives an
    // empty optional, which is unequal to 0, so no page is opened.
    if (answer == 0)
        QDesktopServices::openUrl(QUrl(WelcomeEditions::productPageAddress(QString::fromLatin1(text.slug))));
}
