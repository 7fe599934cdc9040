#include "PageBackgroundImage.h"

#include "ImageFactory.h"
#include "OriginalImageStore.h"
#include "PictureFile.h"

#include "codegen/core/PageFileNames.h"
#include "document/DocumentWindowServices.h"
#include "document/PageImageFiles.h"
#include "document/SKTDocument.h"
#include "platform/DialogService.h"

#include <QFile>

namespace {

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

    ++document_.savingState().documentChangedCounter;
    PageSettings &settings = document_.pageSettings();
    settings.backgroundImageType = PictureFile::pictureType(path);
    settings.backgroundImage = *picture;
    settings.backgroundImageFlag = HasBackgroundImage;
    // The picture is the page's colour now; no hex colour stands for it.
    settings.pageColorHexString.clear();

    const QString folder = document_.pageFolderPath().value_or(QString());
    removeBackgroundFiles(folder);
    QString reason;
    if (!OriginalImageStore(folder).saveOriginalImage(*picture, PageFileNames::background,
                                                      settings.backgroundImageType, picture->size(), &reason))
        ImageFactory::alertStoreFailure(dialogs_, {folder, reason});
    return picture;
}

void PageBackgroundImage::removeBackground()
{
    PageSettings &settings = document_.pageSettings();
    settings.pageColor = Qt::white;
    settings.pageColorHexString = QStringLiteral("FFFFFF");
    settings.backgroundImageFlag = 0;
    settings.backgroundImage = QImage();
    ++document_.savingState().documentChangedCounter;
    if (const std::optional<QString> folder = document_.pageFolderPath())
        removeBackgroundFiles(*folder);
}
