#include "PersonalizedPages.h"

#include "SKTWindowController.h"

#include "document/NewSitePage.h"
#include "document/PersonalizedTags.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/ActionBinding.h"
#include "model/datacentre/DataCentre.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString text(const char *source) { return QCoreApplication::translate("PersonalizedPages", source); }

QString valueOrNull(const MergeRecord &record, const QString &key)
{
    return record.contains(key) ? record.value(key) : QStringLiteral("(null)");
}

bool removeExisting(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QDir(path).removeRecursively();
    return !info.exists() || QFile::remove(path);
}

} // namespace

QString PersonalizedPages::baseNameFor(const MergeRecord &record, int index)
{
    QString name = DataCentre::generateNewFileName(
        QStringLiteral("%1%2%3_%4")
            .arg(valueOrNull(record, QStringLiteral("[FIRST_NAME]")), valueOrNull(record, QStringLiteral("[LAST_NAME]")),
                 valueOrNull(record, QStringLiteral("[UNIQUE_CONTACT_ID]")),
                 valueOrNull(record, QStringLiteral("Address_Number"))));
    // A leading dot would hide the copy from the page list.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("contact%1").arg(index) : name;
}

bool PersonalizedPages::isEditorInMultiDocMode() const
{
    if (!window_.openWebsiteFolderPath().isEmpty())
        return true;
    const AlertRequest alert{
        text("Please launch editor in multi-document mode"),
        text("You're currently running in single document editor.  This feature requires the editor to be launched in "
             "multi-document mode:\nPlease choose \"Open in multi-document mode\" and select the \"directory\" "
             "(folder) containing saved files"),
        {text("Open in multi-document mode"), text("Dismiss")},
        AlertRequest::Style::Warning};
    if (DialogService::current().runAlert(alert) == 0) {
        window_.close();
        ActionBinding::current().sendAction(QStringLiteral("openWebsite"), nullptr);
    }
    return false;
}

void PersonalizedPages::populatePersonalizedDocuments(const QList<MergeRecord> &records)
{
    SKTDocument *document = window_.document();
    if (!document || !isEditorInMultiDocMode())
        return;
    if (records.isEmpty()) {
        DialogService::current().runAlert(
            {text("Please define contact list"),
             text("You can add personalized tags to the design, then have this app automatically generate customized "
                  "designs selected from Contacts.\n\nSettings > Contacts > Define Contacts List"),
             {text("OK")},
             AlertRequest::Style::Warning});
        return;
    }
    const QString source = QFileInfo(document->fileURL()).fileName();
    QStringList targets;
    for (int i = 0; i < records.size(); ++i)
        targets << baseNameFor(records.at(i), i) + QLatin1Char('.') + gDocumentExtension;
    // A copy as source would be copied onto itself and multiply its values.
    if (source.isEmpty() || targets.contains(source)) {
        DialogService::current().runAlert(
            {text("This page is a personalized copy"),
             text("Please open the design page that holds the personalized tags, then generate again."),
             {text("OK")},
             AlertRequest::Style::Warning});
        return;
    }
    if (!window_.saveCurrentPage())
        return;

    QStringList failures;
    DataCentre::showProgressIndicator();
    for (int i = 0; i < records.size(); ++i) {
        DataCentre::updateProgressBar(i, int(records.size()), targets.at(i));
        if (const QString reason = makeCopy(source, targets.at(i), records.at(i)); !reason.isEmpty())
            failures << QStringLiteral("%1: %2").arg(targets.at(i), reason);
    }
    DataCentre::updateProgressBar(int(records.size()), int(records.size()), QString());
    DataCentre::dismissProgressIndicator();
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), document);
    if (!failures.isEmpty())
        DialogService::current().runAlert({text("Some personalized designs could not be made"), failures.join(u'\n'),
                                           {text("OK")}, AlertRequest::Style::Warning});
}

QString PersonalizedPages::makeCopy(const QString &sourceName, const QString &targetName,
                                    const MergeRecord &record) const
{
    const QDir site(window_.openWebsiteFolderPath());
    const QString target = site.filePath(targetName);
    if (!removeExisting(target))
        return text("the earlier copy could not be removed");
    const QString pageFileKind = QFileInfo(sourceName).suffix() == QLatin1String(PackageArchive::formPageExtension)
                                     ? QStringLiteral("php")
                                     : QStringLiteral("html");
    if (const OperationResult copied = NewSitePage::duplicate(site.filePath(sourceName), pageFileKind, target, false);
        !copied)
        return copied.errorText();
    SKTDocument copy;
    copy.setFileURL(target);
    if (const OperationResult read = copy.refreshDocument(site.path()); !read)
        return read.errorText();
    PersonalizedTags::replacePersonalizedTags(copy, record);
    if (const OperationResult saved = copy.saveThisPage(target, false); !saved)
        return saved.errorText();
    return {};
}
