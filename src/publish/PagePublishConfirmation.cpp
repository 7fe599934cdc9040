/*
 * Builds the confirmation texts as plain strings; nothing here shows a dialog or changes the
 * document. Each public text function picks a template by what is being published and whether a
 * server is set, then fills its numbered places from the document and the connection settings. The
 * numbering differs between templates, so the order of the arguments must be kept in step with the
 * template chosen.
 */
#include "PagePublishConfirmation.h"

#include "ConnectionSettings.h"

#include "document/FormSettings.h"
#include "document/SKTDocument.h"

#include <QCoreApplication>

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below: the lookup at run time goes
// by this string, and a mismatch would show the untranslated source text.
constexpr char kTextContext[] = "PagePublishConfirmation";
constexpr char kFormWithSettings[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "This form (%1) will be published.\n\nResponse will be sent to %2 (can be updated under Settings > Form "
    "Preferences).\n\nCurrent FTP Settings:\nServer: %3\nUsername: %4\nRemote Path: %5\nBase URL: %6");
constexpr char kForm[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "This form (%1) will be published.\n\nResponse will be sent to %2 (can be updated under Settings > Form "
    "Preferences).");
// Without recipients the connection fields start at %2 here, against %3 in the form text and %1 in
// the site texts.
constexpr char kPageWithSettings[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "%1 and related files will be uploaded, this will update files with the same names on the server.\n\nCurrent "
    "FTP Settings:\nServer: %2\nUsername: %3\nRemote Path: %4\nBase URL: %5");
constexpr char kQuickRefreshWithSettings[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "Quick Refresh Mode selected, only text and layout changes will be updated.\n\nProceed will upload %1. This "
    "will update files with the same names on the server.\n\nCurrent FTP Settings:\nServer: %2\nUsername: "
    "%3\nRemote Path: %4\nBase URL: %5");
constexpr char kPage[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "%1 and related files will be uploaded, this will update files with the same names on the server.");
constexpr char kSiteWithSettings[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "Proceed will upload all files. This will update files with the same names on the server.\n\nCurrent FTP "
    "Settings:\nServer: %1\nUsername: %2\nRemote Path: %3\nBase URL: %4");
constexpr char kQuickRefreshSiteWithSettings[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "Quick Refresh Mode selected, only text and layout changes will be updated.\n\nProceed will upload all files. "
    "This will update files with the same names on the server.\n\nCurrent FTP Settings:\nServer: %1\nUsername: "
    "%2\nRemote Path: %3\nBase URL: %4");
constexpr char kSite[] = "Proceed will upload all files. This will update files with the same names on the server.";
constexpr char kChosenFilesWithServer[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "FTP server: %1.  This will update files with the same names on the server.\n\nFiles will be uploaded into "
    "folder: %2");
constexpr char kChosenFiles[] = QT_TRANSLATE_NOOP(
    "PagePublishConfirmation",
    "This will update files with the same names on the server.\n\nFiles will be uploaded into folder: %1");
constexpr char kTwoRecipients[] = QT_TRANSLATE_NOOP("PagePublishConfirmation", "%1 and %2");

// The class has a member of the same name, which hides this function inside the members; they
// reach it as ::text.
QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

QString recipients(const FormSettings &form)
{
    // With a copy address the result joins both, "A and B"; otherwise the main address stands
    // alone.
    if (form.siteCCFeedbackEmail.isEmpty())
        return form.siteFeedbackEmail;
    return text(kTwoRecipients).arg(form.siteFeedbackEmail, form.siteCCFeedbackEmail);
}

} // namespace

bool PagePublishConfirmation::isFormPage(const SKTDocument &document)
{
    const PageLocation &location = document.location();
    return isFormPage(location.pageFileType, location.pageFileExtension);
}

bool PagePublishConfirmation::isFormPage(const QString &pageFileType, const QString &pageFileExtension)
{
    // Either condition is enough. The comparison is exact, so "php" matches but "PHP" and ".php"
    // do not. The page file's own extension counts here, not the publish extension.
    return pageFileType == QLatin1String("calvent") || pageFileExtension == QLatin1String("php");
}

QString PagePublishConfirmation::publishedFileName(const SKTDocument &document)
{
    const QString &extension = document.pageSettings().publishExt;
    const PageLocation &location = document.location();
    // A page "index" with page file extension "html" gives "index.html" while the publish
    // extension is empty, and "index.php" once that is "php".
    return location.pageName + u'.' + (extension.isEmpty() ? location.pageFileExtension : extension);
}

bool PagePublishConfirmation::hasResponseAddress(const SKTDocument &document)
{
    // An empty field fails, and a copy address alone does not make up for it.
    return document.formSettings().siteFeedbackEmail.contains(QLatin1Char('@'));
}

QString PagePublishConfirmation::text(const SKTDocument &document, const ConnectionSettings &settings)
{
    // The server name alone decides whether settings are listed; an empty user name or path then
    // simply leaves its label blank.
    const bool hasServer = !settings.server.isEmpty();
    const QString file = publishedFileName(document);
    if (isFormPage(document)) {
        const QString to = recipients(document.formSettings());
        // One arg() call with all values fills the places in a single pass, so a "%2" inside a
        // file or user name is left as it is. Chained calls could replace it.
        return hasServer ? ::text(kFormWithSettings)
                               .arg(file, to, settings.server, settings.username, settings.remotepath, settings.baseurl)
                         : ::text(kForm).arg(file, to);
    }
    if (!hasServer)
        return ::text(kPage).arg(file);
    // Reached for pages that are not forms and have a server; both templates take the same five
    // values in the same order.
    const char *source = document.publishingState().uploadImageFlag ? kPageWithSettings : kQuickRefreshWithSettings;
    return ::text(source).arg(file, settings.server, settings.username, settings.remotepath, settings.baseurl);
}

QString PagePublishConfirmation::siteText(bool withImages, const ConnectionSettings &settings)
{
    if (settings.server.isEmpty())
        return QString::fromLatin1(kSite);
    return ::text(withImages ? kSiteWithSettings : kQuickRefreshSiteWithSettings)
        .arg(settings.server, settings.username, settings.remotepath, settings.baseurl);
}

QString PagePublishConfirmation::chosenFilesText(const QString &folder, const ConnectionSettings &settings)
{
    if (settings.server.isEmpty())
        return ::text(kChosenFiles).arg(folder);
    return ::text(kChosenFilesWithServer).arg(settings.server, folder);
}
