/*
 * Runs the canvas's import commands along one path: check that there is a target, ask for files
 * through choose(), do the work inside an undo group, and report failures once that group has
 * ended. The selection is looked up again after a panel or a wait instead of being kept across it.
 * The crop dialog and the video window outlive the command that opens them, so croppedImage_ and
 * videoSection_ remember what they were opened for, as guarded pointers that turn null if the
 * element is deleted.
 */
#include "ImageImportCommands.h"

#include "CropImageDialog.h"
#include "SKTGraphicView.h"
#include "VideoBackgroundWindowController.h"

#include "canvas/factories/ImageImport.h"
#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/PictureFile.h"
#include "canvas/factories/PictureFileQueue.h"
#include "canvas/factories/RecordedEdit.h"
#include "canvas/factories/SectionVideoBackground.h"
#include "canvas/factories/TableBackgrounds.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "platform/DialogService.h"
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace {

const char *const kVideoFailedMessage =
    QT_TRANSLATE_NOOP("ImageImportCommands", "The background video could not be added");

const QStringList &videoExtensions()
{
    static const QStringList extensions{"mov", "MOV", "mp4", "MP4"};
    return extensions;
}

// The type of a picture that replaces another: "PNG" for any case of "png".
QString replacingType(const QString &path)
{
    // Any suffix but png gives the JPG type: "a.PNG" is stored as PNG, "a.gif" as JPG.
    return QFileInfo(path).suffix().toLower() == QLatin1String("png") ? QString(OriginalImageStore::PngType)
                                                                      : QString(OriginalImageStore::JpgType);
}

// A picture that replaces another is stored at its own size, not narrowed
// to the stored-width limit of pictures added.
PictureFile::Placing replacingPlacing(const QString &type)
{
    PictureFile::Placing placing = ImageImport::placing(type);
    placing.storedWidthLimit = std::numeric_limits<int>::max();
    return placing;
}

OpenPanelRequest panel(const QString &title, const QStringList &extensions, bool multiple)
{
    OpenPanelRequest request;
    request.title = title;
    request.prompt = ImageImportCommands::SelectPrompt;
    request.allowedExtensions = extensions;
    request.allowsMultipleSelection = multiple;
    return request;
}

} // namespace

ImageImportCommands::ImageImportCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

ImageImportCommands::~ImageImportCommands() = default;

// Null when nothing suitable is selected or the selected image has left the page, so callers test
// the result before opening any panel.
SKTImage *ImageImportCommands::image() const { return onPage(canvas_.selectedImage()); }

SKTTable *ImageImportCommands::table() const { return onPage(canvas_.selectedTable()); }

std::optional<QStringList> ImageImportCommands::choose(const OpenPanelRequest &request)
{
    // An accepted panel with no files counts as a cancelled one. Callers rely on this when they
    // call first() on the list without checking its size.
    std::optional<QStringList> chosen = canvas_.dialogs().runOpenPanel(request);
    if (chosen && chosen->isEmpty())
        return std::nullopt;
    return chosen;
}

void ImageImportCommands::alert(const QString &message, const QString &detail)
{
    canvas_.dialogs().runAlert({message, detail, {}, AlertRequest::Style::Informational});
}

void ImageImportCommands::alertUnreadable(const QString &path)
{
    PictureFile::alertUnreadable(canvas_.dialogs(), {path});
}

// --- New pictures -----------------------------------------------------------------------------

void ImageImportCommands::addNewImage_drag(const QPointF &point)
{
    if (!canvas_.boundDocument())
        return;
    const std::optional<QStringList> paths =
        choose(panel(QString(AddImageTitle), PictureFile::extensions(), !gResponsiveLayoutMode));
    if (!paths)
        return;
    // Declared outside the block so that it outlives the undo group: the group ends with the
    // block, and the report, which may wait for the user, comes after it.
    PictureFailures failures;
    {
        const UndoGroup group(canvas_.document().undoManager());
        failures = ImageImport(canvas_).addNewImage_drag(*paths, point);
    }
    failures.report(canvas_.dialogs());
}

void ImageImportCommands::addNewImage()
{
    if (!canvas_.boundDocument())
        return;
    const std::optional<QStringList> paths = choose(panel(QString(AddImagesTitle), PictureFile::extensions(), true));
    if (!paths)
        return;
    PictureFailures failures;
    {
        // One group around the whole list, so that undoing once takes back all the pictures added
        // by this call.
        const UndoGroup group(canvas_.document().undoManager());
        failures = ImageImport(canvas_).addNewImage(*paths);
    }
    failures.report(canvas_.dialogs());
}

void ImageImportCommands::addNewPDF_drag(const QPointF &point)
{
    if (!canvas_.boundDocument())
        return;
    const std::optional<QStringList> paths = choose(panel(QString(AddPdfTitle), {"pdf", "PDF"}, false));
    if (!paths)
        return;
    PictureFailures failures;
    {
        const UndoGroup group(canvas_.document().undoManager());
        // The panel allows a single file, and choose() never returns an empty list, so first() is
        // the file chosen.
        failures = ImageImport(canvas_).addNewPDF_drag(paths->first(), point);
    }
    failures.report(canvas_.dialogs());
}

// --- The selected picture ---------------------------------------------------------------------

void ImageImportCommands::launchReplaceImage()
{
    // Checked before the panel opens, so that the user is not asked for a file that has nowhere to
    // go; replaceImage() looks the image up again afterwards.
    if (!image())
        return;
    const std::optional<QStringList> paths = choose(panel(QString(), PictureFile::extensions(), false));
    if (!paths)
        return;
    // The panel allows one file, so this runs once. An empty result from the preparation means
    // that the file could not be used, and the present picture stays as it is.
    for (const QString &path : *paths) {
        // Read, decoded and its original made on a worker thread, as added
        // pictures are.
        const PictureFile::Placing placing = replacingPlacing(replacingType(path));
        if (const std::optional<PictureFile::Prepared> prepared =
                PictureFileQueue::prepareAside([&] { return PictureFile::prepare(path, placing); }))
            replaceImage(*prepared, placing.type);
        else
            alertUnreadable(path);
    }
}

void ImageImportCommands::replaceImage(const PictureFile::Prepared &picture, const QString &type)
{
    // Looked up afresh because the selection may have changed while the panel was open or the
    // picture was being prepared. With no image left, the prepared picture is dropped silently.
    SKTImage *target = image();
    if (!target)
        return;
    std::optional<ImageFactory::StoreFailure> failure;
    {
        const UndoGroup group(canvas_.document().undoManager());
        failure = ImageImport(canvas_).replaceImage(*target, picture, type);
    }
    if (failure)
        ImageFactory::alertStoreFailure(canvas_.dialogs(), *failure);
}

void ImageImportCommands::launchCropImagePanel()
{
    SKTImage *target = image();
    if (!target)
        return;
    // Made and connected only once; connecting at each opening would replace the picture several
    // times for one OK.
    if (!cropImageDialog_) {
        cropImageDialog_ = new CropImageDialog(canvas_.window());
        cropImageDialog_->setWindowModality(Qt::WindowModal);
        QObject::connect(cropImageDialog_, &QDialog::accepted, &canvas_, [this] {
            // open() returns at once, so this runs later, when the image may have been deleted or
            // taken off the page. In either case the cut is discarded.
            SKTImage *cropped = onPage(croppedImage_.data());
            if (!cropped)
                return;
            // replaceImage() works on the selected image, so the one the dialog was opened for has
            // to be selected again first.
            canvas_.setSelectedImage(cropped);
            // The image keeps its own type, an empty string if it has none; only the placing uses
            // the type that storedImageType() derives from it.
            const QString type = cropped->imageType().value_or(QString());
            replaceImage(PictureFile::prepareLoaded({cropImageDialog_->croppedImage(), {}},
                                                    replacingPlacing(OriginalImageStore::storedImageType(type))),
                         type);
        });
    }
    // Set at each opening, since the one dialog serves different images and its handler reads the
    // target from here, not from the selection.
    croppedImage_ = target;
    cropImageDialog_->setPicture(target->_contents());
    cropImageDialog_->open();
}

void ImageImportCommands::setClickToEnlarge(int backdrop)
{
    if (!canvas_.boundDocument())
        return;
    const UndoGroup group(canvas_.document().undoManager());
    // Declared after the group and therefore destroyed before it, so the recorded edit ends while
    // the undo group is still open. The same order is kept wherever both are used.
    const RecordedEdit edit(canvas_.document());
    ImageImport::setClickToEnlarge(canvas_.selectedGraphics(), backdrop);
}

void ImageImportCommands::setClickToEnlargeLight() { setClickToEnlarge(ImageImport::Light); }

void ImageImportCommands::setClickToEnlargeDark() { setClickToEnlarge(ImageImport::Dark); }

void ImageImportCommands::setClickToEnlargeClear() { setClickToEnlarge(ImageImport::Clear); }

void ImageImportCommands::disableClickToEnlarge()
{
    if (!canvas_.boundDocument())
        return;
    const UndoGroup group(canvas_.document().undoManager());
    const RecordedEdit edit(canvas_.document());
    ImageImport::disableClickToEnlarge(canvas_.selectedGraphics());
}

// --- Backgrounds ------------------------------------------------------------------------------

void ImageImportCommands::addSectionBackgroundImage()
{
    SKTTable *target = table();
    if (!target)
        return;
    {
        // The video is cleared in a group of its own before the panel opens. Cancelling the panel
        // therefore leaves the section without its video, and undo brings it back.
        const UndoGroup group(canvas_.document().undoManager());
        const RecordedEdit edit(canvas_.document());
        target->setVideoBackground(QString());
    }
    if (const std::optional<QStringList> paths =
            choose(panel(QString(SelectImageTitle), PictureFile::extensions(), false)))
        applySectionBackgroundImage(paths->first());
}

void ImageImportCommands::applySectionBackgroundImage(const QString &path)
{
    // Asks for the table again, because the selection may have changed while the panel was open.
    SKTTable *target = table();
    if (!target)
        return;
    std::optional<TableBackgrounds::Failure> failure;
    {
        const UndoGroup group(canvas_.document().undoManager());
        const RecordedEdit edit(canvas_.document());
        failure = TableBackgrounds(canvas_).applySectionBackgroundImage(*target, path);
    }
    // A failure carries either a store failure or the path of an unreadable file; the store
    // failure is tested first, and the path is used only without one.
    if (failure && failure->storeFailure)
        ImageFactory::alertStoreFailure(canvas_.dialogs(), *failure->storeFailure);
    else if (failure)
        alertUnreadable(failure->unreadablePath);
}

void ImageImportCommands::removeTableBackgroundImage()
{
    SKTTable *target = table();
    // Without a background picture no undo group is opened, so there is nothing added for the user
    // to undo.
    if (!target || !TableBackgrounds::hasBackgroundImage(*target))
        return;
    const UndoGroup group(canvas_.document().undoManager());
    TableBackgrounds(canvas_).removeTableBackgroundImage(*target);
}

bool ImageImportCommands::doesSelectedTableContainBackgroundPattern() const
{
    const SKTTable *target = table();
    return target && TableBackgrounds::hasBackgroundImage(*target);
}

// --- Background video -------------------------------------------------------------------------

void ImageImportCommands::launchVideoBackgroundWindowController()
{
    SKTTable *target = table();
    if (!target)
        return;
    // Building, connecting and centring happen on the first launch only. Later launches leave the
    // window where the user moved it and do not connect its buttons twice.
    if (!videoWindow_) {
        videoWindow_ = new VideoBackgroundWindowController(&canvas_);
        QObject::connect(videoWindow_->selectVideoButton(), &QPushButton::clicked, &canvas_,
                         [this] { addSectionBackgroundVideo(); });
        QObject::connect(videoWindow_->selectImageButton(), &QPushButton::clicked, &canvas_,
                         [this] { addSectionBackgroundImageForVideo(); });
        QObject::connect(videoWindow_->saveBackgroundButton(), &QPushButton::clicked, &canvas_,
                         [this] { dismissVideoBackgroundWindowController(); });
        videoWindow_->adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // Centres the window with its frame in the area free of docks and menu bars: a 400 by
            // 200 frame in a 1000 by 800 area at the origin goes to (300, 300).
            QRect frame = videoWindow_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            videoWindow_->move(frame.topLeft());
        }
    }
    // The window is shown without blocking, so the selection may change before the save; the
    // section is remembered here. reset() then clears the choices made for an earlier section.
    videoSection_ = target;
    videoWindow_->reset();
    videoWindow_->show();
    videoWindow_->raise();
}

void ImageImportCommands::addSectionBackgroundVideo()
{
    if (!videoWindow_)
        return;
    // Only hands the path to the window. The document is not changed until the save button is
    // clicked.
    if (const std::optional<QStringList> paths = choose(panel(QString(SelectVideoTitle), videoExtensions(), false)))
        for (const QString &path : *paths)
            videoWindow_->selectVideoBackground(path);
}

void ImageImportCommands::addSectionBackgroundImageForVideo()
{
    if (!videoWindow_)
        return;
    if (const std::optional<QStringList> paths =
            choose(panel(QString(SelectImageTitle), PictureFile::extensions(), false)))
        for (const QString &path : *paths)
            videoWindow_->selectImageBackground(path);
}

void ImageImportCommands::dismissVideoBackgroundWindowController()
{
    if (!videoWindow_)
        return;
    // A missing file ends the save with a message and leaves the window open, so that the user can
    // choose it and save again. With both missing, only the picture is asked for.
    if (videoWindow_->imagePath().isEmpty())
        return alert(QString(ImageMissingMessage), QString(ImageMissingDetail));
    if (videoWindow_->videoPath().isEmpty())
        return alert(QString(VideoMissingMessage), QString(VideoMissingDetail));
    // The section remembered at launch, not the one selected now. If it was deleted or is off the
    // page, the window closes without storing anything.
    SKTTable *section = onPage(videoSection_.data());
    if (!section) {
        videoWindow_->hide();
        return;
    }
    std::optional<QString> failure;
    {
        const UndoGroup group(canvas_.document().undoManager());
        const RecordedEdit edit(canvas_.document());
        failure = SectionVideoBackground(canvas_).apply(*section, videoWindow_->videoPath(), videoWindow_->imagePath());
    }
    // The window stays open after a failure with its chosen files still in place; it is hidden
    // only once the video and picture have been applied.
    if (failure) {
        canvas_.dialogs().runAlert({QCoreApplication::translate("ImageImportCommands", kVideoFailedMessage), *failure,
                                    {}, AlertRequest::Style::Warning});
        return;
    }
    videoWindow_->hide();
}
