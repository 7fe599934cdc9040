#include "PageBackgroundImage.h"

#include "ImageFactory.h"
#include "OriginalImageStore.h"
#include "PictureFile.h"

#include "codegen/core/PageFileNames.h"
#include "document/DocumentWindowServices.h"
#include "document/PageImageFiles.h"
#include "document/PageSettingsEdit.h"
#include "document/SKTDocument.h"
#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString undoName(const char *name) { return QCoreApplication::translate("UndoStrings", name); }

// The earlier background's files of either type go first: whichever is left
// would be read back as the page's background.
void removeBackgroundFiles(const QString &folder)
{
    const PageImageFiles files(folder);
    for (const QLatin1String type : {PageImageFiles::PngType, PageImageFiles::JpgType})
        for (const QLatin1String suffix : {QLatin1String(), PageImageFiles::OriginalSuffix})
            if (const std::optional<QString> path = files.filePath(PageFileNames::background, suffix, type))
                QFile::remove(*path);
}

// The page folder holds the background files of the page's picture only:
// the original of the picture it has, none when it has none. False, with
// the reason, when the original could not be stored.
bool placeBackgroundFiles(SKTDocument &page, QString *reason)
{
    const QString folder = page.pageFolderPath().value_or(QString());
    if (folder.isEmpty())
        return true;
    removeBackgroundFiles(folder);
    const PageSettings &settings = page.pageSettings();
    if (settings.backgroundImageFlag <= 0 || settings.backgroundImage.isNull())
        return true;
    return OriginalImageStore(folder)
        .saveOriginalImage(settings.backgroundImage, PageFileNames::background, settings.backgroundImageType,
                           settings.backgroundImage.size(), reason)
        .has_value();
}

// Undo and Redo give the folder the files of the picture they put back; a
// save writes an original that could not be stored.
void restoreBackgroundFiles(SKTDocument &page) { placeBackgroundFiles(page, nullptr); }

} // namespace

std::optional<QImage> PageBackgroundImage::newBackground()
{
    DocumentWindowServices::current().hideAllDocPanels(&document_);
    OpenPanelRequest request;
    request.prompt = SelectPrompt;
    request.allowedExtensions = PictureFile::extensions();
    const std::optional<QStringList> chosen = dialogs_.runOpenPanel(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QString path = chosen->first();
    const std::optional<QImage> picture = PictureFile::read(path);
    if (!picture) {
        PictureFile::alertUnreadable(dialogs_, {path});
        return std::nullopt;
    }

    const PageSettingsEdit edit(document_, undoName(NewBackgroundUndoName), &restoreBackgroundFiles);
    ++document_.savingState().documentChangedCounter;
    PageSettings &settings = document_.pageSettings();
    settings.backgroundImageType = PictureFile::pictureType(path);
    settings.backgroundImage = *picture;
    settings.backgroundImageFlag = HasBackgroundImage;
    // The picture is the page's colour now; no hex colour stands for it.
    settings.pageColorHexString.clear();

    QString reason;
    if (!placeBackgroundFiles(document_, &reason))
        ImageFactory::alertStoreFailure(dialogs_, {document_.pageFolderPath().value_or(QString()), reason});
    return picture;
}

void PageBackgroundImage::removeBackground()
{
    const PageSettingsEdit edit(document_, undoName(RemoveBackgroundUndoName), &restoreBackgroundFiles);
    PageSettings &settings = document_.pageSettings();
    settings.pageColor = Qt::white;
    settings.pageColorHexString = QStringLiteral("FFFFFF");
    settings.backgroundImageFlag = 0;
    settings.backgroundImage = QImage();
    ++document_.savingState().documentChangedCounter;
    placeBackgroundFiles(document_, nullptr);
}
