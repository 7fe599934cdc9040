#include "PersonalizedPages.h"

#include "HiddenWindow.h"
#include "LabelSheetCommands.h"
#include "SKTWindowController.h"
#include "SiteListCommands.h"

#include "document/NewSitePage.h"
#include "document/PagePackingQueue.h"
#include "document/PersonalizedTags.h"
#include "document/SKTDocument.h"
#include "document/SiteListing.h"
#include "document/SitePages.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/DialogService.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

QString text(const char *source) { return QCoreApplication::translate("PersonalizedPages", source); }

QString valueOrNull(const MergeRecord &record, const QString &key)
{
    return record.contains(key) ? record.value(key) : QStringLiteral("(null)");
}

bool removeEarlierCopy(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QDir(path).removeRecursively();
    return !info.exists() || QFile::remove(path);
}

void warn(const QString &message, const QString &informative)
{
    DialogService::current().runAlert({message, informative, {text("OK")}, AlertRequest::Style::Warning});
}

} // namespace

PersonalizedPages::PersonalizedPages(SKTWindowController &window, QList<MergeRecord> records, QStringList copyNames)
    : QObject(&window), window_(&window), records_(std::move(records)), copyNames_(std::move(copyNames))
{
}

// A window closed under the run takes the run with it; the progress window
// goes too.
PersonalizedPages::~PersonalizedPages()
{
    if (hidden_)
        DataCentre::dismissProgressIndicator();
}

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
    return name.isEmpty() || !DataCentre::isPlainFileName(name) ? QStringLiteral("contact%1").arg(index) : name;
}

PersonalizedPages *PersonalizedPages::populatePersonalizedDocuments(SKTWindowController &window,
                                                                    const QList<MergeRecord> &records)
{
    SKTDocument *document = window.document();
    if (!document || !window.labelSheetCommands().isEditorInMultiDocMode())
        return nullptr;
    if (records.isEmpty()) {
        warn(text("Please define contact list"),
             text("You can add personalized tags to the design, then have this app automatically generate customized "
                  "designs selected from Contacts.\n\nSettings > Contacts > Define Contacts List"));
        return nullptr;
    }
    const QString source = QFileInfo(document->fileURL()).fileName();
    QStringList copyNames;
    for (int i = 0; i < records.size(); ++i)
        copyNames << baseNameFor(records.at(i), i) + QLatin1Char('.') + gDocumentExtension;
    // A copy as the source would be removed to be copied onto itself, and
    // its filled values would stand where the tags were.
    if (source.isEmpty() || copyNames.contains(source)) {
        warn(text("This page is a personalized copy"),
             text("Please open the design page that holds the personalized tags, then generate again."));
        return nullptr;
    }
    auto *run = new PersonalizedPages(window, records, copyNames);
    run->proceedToGeneratePersonalizedLabels(source);
    return run;
}

void PersonalizedPages::proceedToGeneratePersonalizedLabels(const QString &sourceName)
{
    sourceName_ = sourceName;
    if (!window_->savePageBeingLeft()) {
        emit finished();
        deleteLater();
        return;
    }
    DataCentre::showProgressIndicator();
    hidden_ = std::make_unique<HiddenWindow>(window_);
    packing_ = std::make_unique<PagePackingQueue>();
    QTimer::singleShot(0, this, &PersonalizedPages::makeNextCopy);
}

void PersonalizedPages::makeNextCopy()
{
    if (!window_ || !window_->document()) {
        finish();
        return;
    }
    if (index_ == records_.size()) {
        // The copies are listed from their packages: the last ones are
        // still being written.
        if (packing_->waitForDone(20))
            finish();
        else
            QTimer::singleShot(0, this, &PersonalizedPages::makeNextCopy);
        return;
    }
    const QString &copyName = copyNames_.at(index_);
    DataCentre::updateProgressBar(index_, int(records_.size()), copyName);
    if (const QString reason = makeCopy(copyName, records_.at(index_)); !reason.isEmpty())
        failures_ << QStringLiteral("%1: %2").arg(copyName, reason);
    ++index_;
    QTimer::singleShot(0, this, &PersonalizedPages::makeNextCopy);
}

QString PersonalizedPages::makeCopy(const QString &copyName, const MergeRecord &record)
{
    if (const QString reason = duplicateDocument(sourceName_, copyName); !reason.isEmpty())
        return reason;
    SKTDocument &document = *window_->document();
    const QString site = window_->openWebsiteFolderPath();
    // Listing the copy alone unpacks it where the window reads its pages, so
    // each copy costs the same however many came before; the page list is
    // shown anew once, at the end.
    SitePages &pages = window_->sitePages();
    const SitePage listed = SiteListing(site, pages.openWebsiteFolderTempPath()).relistPage(copyName);
    if (listed.imagePath.isEmpty())
        return text("the copy could not be opened");
    if (const std::optional<qsizetype> earlier = pages.grabQuibButtonWithPageName(copyName))
        pages.siteIconArray()[*earlier] = listed;
    else
        pages.siteIconArray().append(listed);
    document.setFileURL(QDir(site).filePath(copyName));
    if (!window_->reloadDocument())
        return text("the copy could not be opened");
    PersonalizedTags::replacePersonalizedTags(document, record);
    if (const OperationResult saved = document.askPageToSaveItself(packing_.get()); !saved)
        return saved.errorText();
    return {};
}

QString PersonalizedPages::duplicateDocument(const QString &sourceName, const QString &targetName) const
{
    const QDir site(window_->openWebsiteFolderPath());
    const QString target = site.filePath(targetName);
    if (!removeEarlierCopy(target))
        return text("the earlier copy could not be removed");
    const QString pageFileKind = QFileInfo(sourceName).suffix() == QLatin1String(PackageArchive::formPageExtension)
                                     ? QStringLiteral("php")
                                     : QStringLiteral("html");
    if (const OperationResult copied = NewSitePage::duplicate(site.filePath(sourceName), pageFileKind, target, false);
        !copied)
        return copied.errorText();
    return {};
}

// The window comes back on the design page, listing every copy.
void PersonalizedPages::finish()
{
    if (packing_) {
        packing_->waitForDone(-1);
        failures_ << packing_->failures();
    }
    if (window_ && window_->document()) {
        window_->document()->setFileURL(QDir(window_->openWebsiteFolderPath()).filePath(sourceName_));
        window_->siteList().refreshWebsite();
    }
    hidden_.reset();
    DataCentre::updateProgressBar(int(records_.size()), int(records_.size()), QString());
    DataCentre::dismissProgressIndicator();
    if (!failures_.isEmpty())
        warn(text("Some personalized designs could not be made"), failures_.join(u'\n'));
    emit finished();
    deleteLater();
}
