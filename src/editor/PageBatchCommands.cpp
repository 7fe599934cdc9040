#include "PageBatchCommands.h"

#include "PersonalizedPages.h"
#include "PhotoCatalogJob.h"
#include "SKTWindowController.h"

#include "editions/RuntimeState.h"
#include "features/AddPhotoSettingsWindowController.h"

#include <QWidget>

PageBatchCommands::PageBatchCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void PageBatchCommands::generatePhotoPages(QObject *sender)
{
    if (photoCatalogJob_ || gScannedMediaFiles.isEmpty() || !window_.document())
        return;
    const auto *button = qobject_cast<const QWidget *>(sender);
    const auto *settings = button ? qobject_cast<const AddPhotoSettingsWindowController *>(button->window()) : nullptr;
    photoCatalogJob_ =
        new PhotoCatalogJob(window_, gScannedMediaFiles, settings ? settings->options() : PhotoCaptionOptions());
    photoCatalogJob_->setParent(&window_);
    photoCatalogJob_->start();
}

void PageBatchCommands::populatePersonalizedDocuments(QObject *)
{
    if (!personalizedPages_)
        personalizedPages_ = PersonalizedPages::populatePersonalizedDocuments(window_, gSelectedContacts);
}

PersonalizedPages *PageBatchCommands::personalizedPages() const { return personalizedPages_; }
