/*
 * Sends the user on to a sibling editor, or to its product page when it is not found. Each
 * sibling's ids and wording sit in one constant table, so both share a single path through the
 * code. The desktop id comes from the user defaults or the table, and a matching desktop entry
 * decides which of two alerts runs. Only the first button of either alert acts: it sends the save
 * action through the router, or opens the web page.
 */
#include "SiblingHandOff.h"

#include "ActionRouter.h"
#include "WelcomeEditions.h"

#include "platform/DialogService.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The messages and the button label are kept as untranslated source text, which lets the tables be
// constexpr; they go through text() when an alert is built. The setting key, id and slug are used
// as they stand.
struct SiblingTexts {
    const char *idSetting;
    const char *defaultId;
    const char *slug;
    const char *howToMessage;
    const char *launchLine;
    const char *missingMessage;
    const char *missingText;
    const char *learnButton;
};

constexpr SiblingTexts kBraskRED{
    "BraskREDDesktopId",
    "example.quib.BraskRED",
    "braskresponsiveemail",
    QT_TRANSLATE_NOOP("SiblingHandOff", "How to edit this template in Brask RED"),
    QT_TRANSLATE_NOOP("SiblingHandOff", "2. Launch Brask RED and go to File Menu > Open"),
    QT_TRANSLATE_NOOP("SiblingHandOff", "Brask RED Not Installed"),
    QT_TRANSLATE_NOOP("SiblingHandOff",
                      "Please install Brask Responsive Email Zezuvavi to edit this template in drag and drop mode.\n"
                      "Brask Responsive Email Zezuvavi makes it easy to create and send mobile-friendly emails, zero "
                      "coding required."),
    QT_TRANSLATE_NOOP("SiblingHandOff", "Learn about Brask RED"),
};

constexpr SiblingTexts kTarnel{
    "TarnelDesktopId",
    "example.quib.Tarnel",
    "tarnel",
    QT_TRANSLATE_NOOP("SiblingHandOff", "Edit in Tarnel Website Zezuvavi"),
    QT_TRANSLATE_NOOP("SiblingHandOff", "2. Launch Tarnel and go to File Menu > Open"),
    QT_TRANSLATE_NOOP("SiblingHandOff", "Tarnel Not Installed"),
    QT_TRANSLATE_NOOP("SiblingHandOff",
                      "Please install Tarnel Website Zezuvavi to edit this template in drag and drop mode.\n"
                      "Build beautiful, responsive websites with Tarnel, zero coding required."),
    QT_TRANSLATE_NOOP("SiblingHandOff", "Learn about Tarnel"),
};

const SiblingTexts &textsOf(SiblingHandOff::Sibling sibling)
{
    // Every value other than BraskRED gets the Tarnel table, so a further sibling needs its own
    // case here.
    return sibling == SiblingHandOff::Sibling::BraskRED ? kBraskRED : kTarnel;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the source text.
QString text(const char *source) { return QCoreApplication::translate("SiblingHandOff", source); }

} // namespace

QString SiblingHandOff::desktopId(Sibling sibling)
{
    const SiblingTexts &texts = textsOf(sibling);
    // Trimming makes a setting of nothing but spaces count as unset, so the default id applies.
    const QString configured = UserDefaults::standard().stringForKey(QString::fromLatin1(texts.idSetting)).trimmed();
    return configured.isEmpty() ? QString::fromLatin1(texts.defaultId) : configured;
}

bool SiblingHandOff::isInstalled(Sibling sibling)
{
    const QString id = desktopId(sibling);
    // A configured id is a file name, never a path into another folder.
    if (id.contains(QLatin1Char('/')))
        return false;
    // locate() searches the user's and the system's application folders and returns an empty
    // string when none holds the file; an id of a.b looks for a.b.desktop.
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id + QStringLiteral(".desktop")).isEmpty();
}

void SiblingHandOff::offer(Sibling sibling, const ActionRouter &router)
{
    const SiblingTexts &texts = textsOf(sibling);
    DialogService &dialogs = DialogService::current();
    if (isInstalled(sibling)) {
        const QStringList steps{text(QT_TRANSLATE_NOOP("SiblingHandOff", "1. Choose \"Save Template\"")),
                                text(texts.launchLine),
                                text(QT_TRANSLATE_NOOP("SiblingHandOff", "3. Select to open template saved in step 1")),
                                text(QT_TRANSLATE_NOOP("SiblingHandOff",
                                                       "4. Edit to customize text, photos and layouts"))};
        const std::optional<int> answer = dialogs.runAlert(
            {text(texts.howToMessage), steps.join(QLatin1Char('\n')),
             {text(QT_TRANSLATE_NOOP("SiblingHandOff", "Save Template")),
              text(QT_TRANSLATE_NOOP("SiblingHandOff", "Cancel"))},
             AlertRequest::Style::Informational});
        // Answers count from zero in button order, so 0 is Save Template. An empty optional never
        // equals 0, so no answer has the same effect as Cancel.
        if (answer == 0)
            router.sendAction(QStringLiteral("saveDocumentAs"));
        return;
    }
    const std::optional<int> answer = dialogs.runAlert(
        {text(texts.missingMessage), text(texts.missingText),
         {text(texts.learnButton), text(QT_TRANSLATE_NOOP("SiblingHandOff", "Cancel"))},
         AlertRequest::Style::Informational});
    if (answer == 0)
        QDesktopServices::openUrl(QUrl(WelcomeEditions::productPageAddress(QString::fromLatin1(texts.slug))));
}
