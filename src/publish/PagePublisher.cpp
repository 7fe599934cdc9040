#include "PagePublisher.h"

#include "ConnectionSettings.h"
#include "DocumentSharing.h"
#include "PageExporter.h"
#include "PagePublishConfirmation.h"
#include "PagePublishJob.h"

#include "codegen/core/GenerationQueries.h"
#include "document/PageSaving.h"
#include "document/SKTDocument.h"
#include "platform/DialogService.h"

#include <QCoreApplication>

namespace {

constexpr char kTextContext[] = "PagePublisher";
constexpr char kCheckFormText[] = QT_TRANSLATE_NOOP(
    "PagePublisher",
    "A valid response email is not identified, please update Primary Response Email (available under "
    "Settings).\n\nResponse email is important as form responses will be sent to this email.");
constexpr char kFormSettings[] = QT_TRANSLATE_NOOP("PagePublisher", "Form Settings");
constexpr char kProceed[] = QT_TRANSLATE_NOOP("PagePublisher", "Proceed");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("PagePublisher", "Cancel");
constexpr char kSave[] = QT_TRANSLATE_NOOP("PagePublisher", "Save");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

std::optional<int> alert(const QString &message, const QString &informative, const QStringList &buttons)
{
    return DialogService::current().runAlert({message, informative, buttons, AlertRequest::Style::Warning});
}

} // namespace

PagePublisher::PagePublisher(SKTDocument &document, DocumentSharing &sharing, QObject *parent)
    : QObject(parent), document_(document), sharing_(sharing)
{
}

PagePublisher::~PagePublisher()
{
    // A job still sending lives on until its transfer thread is done with it;
    // what it would report for a closed page is dropped.
    if (PagePublishJob *running = job_.release()) {
        running->disconnect(this);
        connect(running, &PagePublishJob::ended, running, &QObject::deleteLater);
    }
}

bool PagePublisher::prepforUpload(bool withImages)
{
    if (job_)
        return false;
    PublishingState &state = document_.publishingState();
    state.uploadImageFlag = withImages;
    state.uploadDocumentsFlag = false;
    state.uploadAllPagesFlag = false;
    if (!confirmed())
        return false;
    state.FTPUploadFlag = PageSaving::UploadFlag;
    PageLocation &location = document_.location();
    if (location.pageName.isEmpty())
        location.pageName = GenerationQueries::createFileName(document_);
    const OperationResult saved = PageSaving(document_).savePageFile(true);
    if (!saved) {
        alert(QString::fromLatin1(PagePublishJob::notPublishedMessage), saved.errorText(), {});
        return false;
    }
    job_ = std::make_unique<PagePublishJob>(document_);
    connect(job_.get(), &PagePublishJob::succeeded, this, [this](const QString &link) {
        if (!link.isEmpty())
            sharing_.showPublished(link);
    });
    connect(job_.get(), &PagePublishJob::ended, this, &PagePublisher::jobEnded, Qt::QueuedConnection);
    if (!job_->start()) {
        job_.reset();
        return false;
    }
    emit publishingChanged(true);
    return true;
}

bool PagePublisher::confirmed()
{
    if (PagePublishConfirmation::isFormPage(document_) && !PagePublishConfirmation::hasResponseAddress(document_)) {
        alert(checkFormMessage, text(kCheckFormText), {text(kFormSettings), text(kCancel)});
        return false;
    }
    if (document_.fileURL().isEmpty()) {
        if (alert(PageExporter::NotSavedMessage, PageExporter::NotSavedText, {text(kSave), text(kCancel)}) == 0)
            document_.saveDocumentAs([](bool) {});
        return false;
    }
    const QString informative = PagePublishConfirmation::text(document_, ConnectionSettings::current());
    return alert(confirmMessage, informative, {text(kProceed), text(kCancel)}) == 0;
}

void PagePublisher::jobEnded()
{
    job_.reset();
    emit publishingChanged(false);
}
