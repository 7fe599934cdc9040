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
#include "platform/ui/ProgressIndicatorWindowController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Hidden in the site folder while a run lasts; the page list lists files.
constexpr char kEarlierCopiesFolder[] = ".personalized-earlier-XXXXXX";

QString text(const char *source) { return QCoreApplication::translate("PersonalizedPages", source); }

QString valueOrNull(const MergeRecord &record, const QString &key)
{
    return record.contains(key) ? record.value(key) : QStringLiteral("(null)");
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
    if (progress_)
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

void PersonalizedPages::cancel() { cancelled_ = true; }

void PersonalizedPages::proceedToGeneratePersonalizedLabels(const QString &sourceName)
{
    sourceName_ = sourceName;
    if (!window_->savePageBeingLeft()) {
        emit finished();
        deleteLater();
        return;
    }
    DataCentre::showProgressIndicator();
    progress_ = DataCentre::progressIndicatorController();
    if (progress_) {
        progress_->cancelButton()->show();
        connect(progress_->cancelButton(), &QPushButton::clicked, this, &PersonalizedPages::cancel);
    }
    hidden_ = std::make_unique<HiddenWindow>(window_);
    packing_ = std::make_unique<PagePackingQueue>();
    QTimer::singleShot(0, this, &PersonalizedPages::makeNextCopy);
}

// The last step of the bar is the site listed anew: the window stays until
// then.
void PersonalizedPages::showProgress(int done, const QString &text)
{
    DataCentre::updateProgressBar(done, int(records_.size()) + 1, text);
}

void PersonalizedPages::makeNextCopy()
{
    if (!window_ || !window_->document()) {
        finish();
        return;
    }
    if (index_ == records_.size() || cancelled_) {
        // The copies are listed (or taken back) from their packages: the
        // last ones are still being written.
        if (packing_->waitForDone(20))
            finish();
        else
            QTimer::singleShot(0, this, &PersonalizedPages::makeNextCopy);
        return;
    }
    const QString &copyName = copyNames_.at(index_);
    showProgress(index_, copyName);
    if (const QString reason = makeCopy(copyName, records_.at(index_)); !reason.isEmpty())
        failures_ << QStringLiteral("%1: %2").arg(copyName, reason);
    ++index_;
    QTimer::singleShot(0, this, &PersonalizedPages::makeNextCopy);
}

QString PersonalizedPages::makeCopy(const QString &copyName, const MergeRecord &record)
{
    if (!putAside(copyName))
        return text("the earlier copy could not be removed");
    written_.insert(copyName);
    const std::optional<SitePage> listed = placeCopy(copyName);
    if (!listed)
        return text("the copy could not be opened");
    SitePages &pages = window_->sitePages();
    if (const std::optional<qsizetype> earlier = pages.grabQuibButtonWithPageName(copyName))
        pages.siteIconArray()[*earlier] = *listed;
    else
        pages.siteIconArray().append(*listed);
    SKTDocument &document = *window_->document();
    document.setFileURL(QDir(window_->openWebsiteFolderPath()).filePath(copyName));
    if (!window_->reloadDocument())
        return text("the copy could not be opened");
    PersonalizedTags::replacePersonalizedTags(document, record);
    if (const OperationResult saved = document.askPageToSaveItself(packing_.get()); !saved)
        return saved.errorText();
    return {};
}

// Each copy costs the same however many came before: only the copy is
// placed where the window reads its pages, and the page list is shown anew
// once, at the end. The design's own placed files are the copy's package
// unpacked; where they cannot be taken, the package is copied and listed.
std::optional<SitePage> PersonalizedPages::placeCopy(const QString &copyName)
{
    SiteListing listing(window_->openWebsiteFolderPath(), window_->sitePages().openWebsiteFolderTempPath());
    if (!gResponsiveLayoutMode) {
        if (std::optional<SitePage> listed = listing.listCopy(sourceName_, copyName))
            return listed;
    }
    const QDir site(window_->openWebsiteFolderPath());
    const QString pageFileKind = QFileInfo(sourceName_).suffix() == QLatin1String(PackageArchive::formPageExtension)
                                     ? QStringLiteral("php")
                                     : QStringLiteral("html");
    if (!NewSitePage::duplicate(site.filePath(sourceName_), pageFileKind, site.filePath(copyName), false))
        return std::nullopt;
    const SitePage listed = listing.relistPage(copyName);
    if (listed.imagePath.isEmpty())
        return std::nullopt;
    return listed;
}

bool PersonalizedPages::putAside(const QString &targetName)
{
    const QString target = QDir(window_->openWebsiteFolderPath()).filePath(targetName);
    const QFileInfo info(target);
    // What this run wrote there itself is replaced.
    if (written_.contains(targetName))
        return !info.exists() || QFile::remove(target);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!earlierCopies_) {
        earlierCopies_ = std::make_unique<QTemporaryDir>(
            QDir(window_->openWebsiteFolderPath()).filePath(QLatin1String(kEarlierCopiesFolder)));
        if (!earlierCopies_->isValid()) {
            earlierCopies_.reset();
            return false;
        }
    }
    if (!QFile::rename(target, earlierCopies_->filePath(targetName)))
        return false;
    putAside_.insert(targetName);
    return true;
}

QStringList PersonalizedPages::takeBack()
{
    QStringList failures;
    const QDir site(window_->openWebsiteFolderPath());
    for (const QString &name : std::as_const(written_)) {
        const QString target = site.filePath(name);
        if (QFileInfo::exists(target) && !QFile::remove(target))
            failures << text("%1: the copy could not be removed").arg(name);
        else if (putAside_.contains(name) && !QFile::rename(earlierCopies_->filePath(name), target))
            failures << text("%1: the earlier copy could not be put back").arg(name);
    }
    return failures;
}

// The window comes back on the design page, listing every copy, or the
// site as it was when the run was stopped.
void PersonalizedPages::finish()
{
    if (packing_) {
        packing_->waitForDone(-1);
        failures_ << packing_->failures();
    }
    QStringList notTakenBack;
    if (window_ && cancelled_)
        notTakenBack = takeBack();
    // What could not be put back stays where it was put aside.
    if (earlierCopies_ && !notTakenBack.isEmpty())
        earlierCopies_->setAutoRemove(false);
    const QString keptAside = earlierCopies_ ? earlierCopies_->path() : QString();
    earlierCopies_.reset();
    if (window_ && window_->document()) {
        showProgress(int(records_.size()), QString());
        window_->document()->setFileURL(QDir(window_->openWebsiteFolderPath()).filePath(sourceName_));
        window_->siteList().refreshWebsite();
    }
    hidden_.reset();
    // The bar full takes the window away and brings the editor forward.
    showProgress(int(records_.size()) + 1, QString());
    DataCentre::dismissProgressIndicator();
    progress_ = nullptr;
    if (!notTakenBack.isEmpty())
        warn(text("The personalized designs could not all be taken back"),
             text("%1\n\nThe earlier copies are in “%2”.")
                 .arg(notTakenBack.join(u'\n'), QDir::toNativeSeparators(keptAside)));
    else if (!cancelled_ && !failures_.isEmpty())
        warn(text("Some personalized designs could not be made"), failures_.join(u'\n'));
    emit finished();
    deleteLater();
}
