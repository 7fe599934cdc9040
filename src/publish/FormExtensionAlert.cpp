/*
 * Decides whether form pages may go out under their file names, and asks the user only when one of
 * them would lose the PHP extension. The check of a single document turns it into a list of one
 * page and hands that to the list check, which collects the exposed pages, words the alert for one
 * or for several and turns the clicked button into yes or no. Nothing is remembered between calls,
 * so the question comes up again each time.
 */
#include "FormExtensionAlert.h"

#include "PagePublishConfirmation.h"

#include "document/OutgoingPageCopy.h"
#include "document/SKTDocument.h"
#include "platform/DialogService.h"

#include <QFileInfo>

namespace {

// Must equal the context named in each QT_TRANSLATE_NOOP: the lookup goes by context and source
// text, and a mismatch would show the untranslated source.
constexpr char kTextContext[] = "FormExtensionAlert";
// %1 the page, %2 its file as it goes out, %3 its extension, %4 kPublished or
// kExported.
constexpr char kOnePage[] = QT_TRANSLATE_NOOP(
    "FormExtensionAlert", "The form page “%1” will be %4 as “%2”. Unless your server runs PHP for “.%3” files, it "
                          "hands the file out as it is: every visitor can read the form’s PHP code, its mail "
                          "password included, and the form sends no mail.\n\nThe default extension of a form "
                          "page is “php” (Page Settings).");
// %1 the list of pages and their files, %2 kPublished or kExported.
constexpr char kSomePages[] = QT_TRANSLATE_NOOP(
    "FormExtensionAlert", "These form pages will be %2 under an extension other than “php”:\n\n%1\n\nUnless your "
                          "server runs PHP for those extensions, it hands the files out as they are: every visitor "
                          "can read the forms’ PHP code, their mail passwords included, and the forms send no "
                          "mail.\n\nThe default extension of a form page is “php” (Page Settings).");
constexpr char kListedPage[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "“%1” as “%2”");
constexpr char kPublished[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "published");
constexpr char kExported[] = QT_TRANSLATE_NOOP("FormExtensionAlert", "exported");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

bool FormExtensionAlert::allows(Purpose purpose, const SKTDocument &document)
{
    if (!PagePublishConfirmation::isFormPage(document))
        return true;
    const PageLocation &location = document.location();
    const QString published = PagePublishConfirmation::publishedFileName(document);
    // A document without a file URL has no file name to show, so the published name stands in.
    const QString name = document.fileURL().isEmpty() ? published : QFileInfo(document.fileURL()).fileName();
    return allows(purpose, {{name, location.pageName + u'.' + location.pageFileExtension, published}});
}

bool FormExtensionAlert::allows(Purpose purpose, const QList<Page> &pages)
{
    QList<Page> exposed;
    // suffix() is what follows the last dot, so “contact.v2.html” is judged by “html”.
    for (const Page &page : pages)
        if (isFormPage(page) && !OutgoingPageCopy::isPhpExtension(QFileInfo(page.publishFileName).suffix()))
            exposed << page;
    if (exposed.isEmpty())
        return true;
    const QString what = text(purpose == Purpose::Publish ? kPublished : kExported);
    QString informative;
    if (exposed.size() == 1) {
        const Page &page = exposed.first();
        // One arg() call fills the markers in a single pass, so a “%1” typed into a page name
        // stays as it is. For “contact.html”, %2 becomes the whole name and %3 “html”.
        informative = text(kOnePage).arg(page.documentName, page.publishFileName,
                                         QFileInfo(page.publishFileName).suffix(), what);
    } else {
        QStringList listed;
        for (const Page &page : std::as_const(exposed))
            listed << text(kListedPage).arg(page.documentName, page.publishFileName);
        informative = text(kSomePages).arg(listed.join(u'\n'), what);
    }
    const QStringList buttons{text(CancelButton), text(purpose == Purpose::Publish ? PublishButton : ExportButton)};
    // Index 1 is the button that goes on, 0 is Cancel. An empty answer is unequal to 1 and so
    // counts as a refusal; the order of the buttons and this number must change together.
    return DialogService::current().runAlert({text(Message), informative, buttons, AlertRequest::Style::Warning}) == 1;
}

bool FormExtensionAlert::isFormPage(const Page &page)
{
    return PagePublishConfirmation::isFormPage(QFileInfo(page.documentName).suffix(),
                                               QFileInfo(page.pageFileName).suffix());
}

