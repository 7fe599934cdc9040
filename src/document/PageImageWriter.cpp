#include "PageImageWriter.h"

#include "PageImagePool.h"
#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTSlideshow.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The encoder's best quality, as the originals are kept.
constexpr float kJpegCompressionFactor = 1.0f;

} // namespace

PageImageWriter::PageImageWriter(SKTDocument &document) : document_(document) {}

PageImageFiles PageImageWriter::files() const
{
    const PageLocation &location = document_.location();
    if (location.tempSavePathLocal.isEmpty() || !PageImageFiles::isSafeImageName(location.pageName))
        return PageImageFiles(QString());
    return PageImageFiles(QDir(location.tempSavePathLocal).filePath(location.pageName));
}

// The e-mail editions' markup points at the retina copies, so they write
// them although their layout is responsive.
bool PageImageWriter::writesImageFiles() const
{
    return !(gResponsiveLayoutMode || gNoSeparateImageFiles) || gEmailCodeMode;
}

// The path of one of the picture's files; none for a refused name or type
// (the picture's own, also for its mask), or without a page folder.
std::optional<QString> PageImageWriter::request(const PageImageSource &image, QLatin1String suffix,
                                                const QString &type) const
{
    if (!PageImageFiles::isSafeImageType(image.imageType()))
        return std::nullopt;
    return files().filePath(image.imageName(), suffix, type);
}

// JPEG data for "JPG" only; every other type, "JPEG" too, is PNG data. The
// file is noted for the check only when there is a picture to write: a
// picture without pixels is one the page names without bytes, which the
// save reports by its names.
bool PageImageWriter::write(const QString &path, const QImage &picture, bool jpeg, DataCentre::PngEffort effort)
{
    if (picture.isNull())
        return false;
    if (!requestedFiles_.contains(path))
        requestedFiles_.append(path);
    const std::optional<QByteArray> data = jpeg ? DataCentre::JPEGRepresentationOfImage(picture, kJpegCompressionFactor)
                                                : DataCentre::PNGRepresentationOfImage(picture, effort);
    if (data)
        return writeBytes(path, *data);
    qWarning().noquote() << "The picture file" << path << "could not be encoded.";
    return false;
}

PictureFileRecord &PageImageWriter::made() { return document_.savingState().madePictureFiles; }

// Removes a regular file; anything else stays.
void PageImageWriter::removeFile(const std::optional<QString> &path)
{
    if (!path)
        return;
    made().forget(*path);
    if (QFileInfo(*path).isFile())
        QFile::remove(*path);
}

// Whether the file there was made from that and is as it was written: it
// is kept, and counted among the run's files as if written.
bool PageImageWriter::isCurrent(const QString &path, const QByteArray &madeFrom)
{
    if (!made().isCurrent(path, madeFrom))
        return false;
    if (!requestedFiles_.contains(path))
        requestedFiles_.append(path);
    return true;
}

// Notes the file as made from that when it was written, else forgets it: a
// write that failed may have left an earlier file there.
void PageImageWriter::noteWritten(const QString &path, const QByteArray &madeFrom, bool written)
{
    if (written)
        made().noteMade(path, madeFrom);
    else
        made().forget(path);
}

bool PageImageWriter::writeBytes(const QString &path, const QByteArray &bytes)
{
    if (!requestedFiles_.contains(path))
        requestedFiles_.append(path);
    if (AtomicFile::writeWorkFile(path, bytes))
        return true;
    qWarning().noquote() << "The picture file" << path << "could not be written.";
    return false;
}

void PageImageWriter::saveImage(const PageImageSource &image)
{
    PageLocation &location = document_.location();
    if (location.pageName.isEmpty())
        location.pageName = document_.createFileName();
    const PageImageFiles folder = files();
    if (folder.folder().isEmpty())
        return;
    QDir(location.tempSavePathLocal).mkdir(location.pageName);
    // Written on adding alone, an original that a save took away while the
    // picture was undone would stay lost after Redo; so would the original
    // of a picture a script made. It comes first: the retina copy is the
    // original itself where that is the smaller file.
    checkAndSaveOriginalImage(image);

    if (writesImageFiles()) {
        if (image.isEnlargeable())
            removeFile(folder.filePath(image.imageName(), PageImageFiles::RetinaSuffix, image.imageType()));
        else
            createRetinaVersion(image);
        if (image.slideShowNumber() == SKTGraphic::NoMembership && image.forceNonRetinaFlag())
            createNonRetinaVersion(image);
        else
            removeFile(folder.filePath(image.imageName(), QLatin1String(), image.imageType()));
    }
}

// The copies are remade only for pictures added or changed since they were
// made: each save would otherwise redraw and encode every picture of the
// page again.
QByteArray PageImageWriter::retinaMadeFrom(const PageImageSource &image) const
{
    QByteArray madeFrom = image.copiesMadeFrom();
    QDataStream out(&madeFrom, QIODevice::Append);
    out << image.contentSize() << slideshowHeight(image);
    // Where the original is the smaller file it stands in for the copy.
    const std::optional<QString> original =
        files().filePath(image.imageName(), PageImageFiles::OriginalSuffix, image.imageType());
    out << (original ? DataCentre::grabFileSize(*original) : qint64(0));
    return madeFrom;
}

void PageImageWriter::keepFilesAsRead()
{
    const auto keep = [this](const std::optional<QString> &path, const QByteArray &madeFrom) {
        if (path)
            made().noteMade(*path, madeFrom);
    };
    const bool copies = writesImageFiles();
    const PageImagePool pool(document_);
    for (const PageImageSource &image : pool.sources()) {
        if (copies && !image.isEnlargeable())
            keep(request(image, PageImageFiles::RetinaSuffix, image.imageType()), retinaMadeFrom(image));
        if (copies && image.slideShowNumber() == SKTGraphic::NoMembership && image.forceNonRetinaFlag())
            keep(request(image, QLatin1String(), image.imageType()), image.copiesMadeFrom());
        if (!image.maskImage().isNull())
            keep(request(image, PageImageFiles::MaskSuffix, QString(PageImageFiles::MaskType)), image.maskMadeFrom());
        // A picture read from its original holds that file's bytes.
        if (image.originalBytes())
            keep(request(image, PageImageFiles::OriginalSuffix, image.imageType()), image.originalMadeFrom());
    }
}

void PageImageWriter::createRetinaVersion(const PageImageSource &image)
{
    const std::optional<QString> path = request(image, PageImageFiles::RetinaSuffix, image.imageType());
    if (!path)
        return;
    const QByteArray madeFrom = retinaMadeFrom(image);
    if (isCurrent(*path, madeFrom))
        return;
    const QSizeF content = image.contentSize();
    std::optional<QImage> retina = DataCentre::imageWithImage(image.drawnImage(), content * 2);
    if (!retina)
        return;
    // A responsive slide shows only its slideshow's height of the picture.
    if (gResponsiveLayoutMode && image.slideShowNumber() != SKTGraphic::NoMembership) {
        if (const int height = slideshowHeight(image); height > 0) {
            const QSizeF size = retina->deviceIndependentSize();
            retina = DataCentre::cropImage(*retina, QRectF(0, size.height() - height, size.width(), height),
                                           QRectF(0, 0, size.width(), height));
        }
    }
    const bool jpeg = image.imageType() == PageImageFiles::JpgType;
    const bool written = write(*path, *retina, jpeg);
    noteWritten(*path, madeFrom, written);
    if (!written)
        return;
    // An original smaller than the redrawn copy serves better, unless the
    // copy draws a reflection the original lacks.
    const std::optional<QString> original =
        files().filePath(image.imageName(), PageImageFiles::OriginalSuffix, image.imageType());
    const qint64 originalSize = original && !image.drawsAReflection() ? DataCentre::grabFileSize(*original) : 0;
    if (originalSize > 0 && originalSize < DataCentre::grabFileSize(*path)) {
        QFile file(*original);
        // Failing that, the redrawn copy stays.
        if (file.open(QIODevice::ReadOnly) && AtomicFile::writeWorkFile(*path, file.readAll()))
            made().noteMade(*path, madeFrom);
    }
}

void PageImageWriter::createNonRetinaVersion(const PageImageSource &image)
{
    const std::optional<QString> path = request(image, QLatin1String(), image.imageType());
    const QByteArray madeFrom = image.copiesMadeFrom();
    if (path && !isCurrent(*path, madeFrom))
        noteWritten(*path, madeFrom, write(*path, image.drawnImage(), image.imageType() == PageImageFiles::JpgType));
}

void PageImageWriter::checkAndSaveOriginalImage(const PageImageSource &image)
{
    const std::optional<QString> path = request(image, PageImageFiles::OriginalSuffix, image.imageType());
    if (!path)
        return;
    // The bytes it was stored or read as, so that it comes back as it was,
    // not at another quality or depth. They are also what the file must
    // hold: Undo of a replaced picture brings back the picture, not the
    // file the replacement wrote under its name.
    if (const std::optional<QByteArray> bytes = image.originalBytes()) {
        const QByteArray madeFrom = image.originalMadeFrom();
        if (isCurrent(*path, madeFrom))
            return;
        if (holdsBytes(*path, *bytes)) {
            made().noteMade(*path, madeFrom);
            return;
        }
        noteWritten(*path, madeFrom, writeBytes(*path, *bytes));
        return;
    }
    if (DataCentre::grabFileSize(*path) > 0)
        return;
    // Else the whole picture as placed, encoded at the quick effort, as
    // placing a picture does.
    write(*path, image.originalImage(), image.imageType() == PageImageFiles::JpgType, DataCentre::PngEffort::Quickest);
}

// Whether the file there holds just those bytes; sizes tell most apart
// unread.
bool PageImageWriter::holdsBytes(const QString &path, const QByteArray &bytes)
{
    if (DataCentre::grabFileSize(path) != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

void PageImageWriter::saveMaskImage(const PageImageSource &image)
{
    // Masks are written on every run, also before any other file of the
    // page: the folder may not be there yet.
    const PageLocation &location = document_.location();
    if (!files().folder().isEmpty())
        QDir(location.tempSavePathLocal).mkdir(location.pageName);
    const auto path = request(image, PageImageFiles::MaskSuffix, QString(PageImageFiles::MaskType));
    const QByteArray madeFrom = image.maskMadeFrom();
    if (path && !isCurrent(*path, madeFrom))
        noteWritten(*path, madeFrom, write(*path, image.maskImage(), false));
}

void PageImageWriter::checkToMakeSureOriginalImagesAreSavedProperly()
{
    const bool allWritten = std::all_of(requestedFiles_.begin(), requestedFiles_.end(), [](const QString &path) {
        return QFileInfo(path).isFile() && DataCentre::grabFileSize(path) > 0;
    });
    if (allWritten)
        return;
    AlertRequest alert;
    alert.message = AlertMessage;
    alert.informativeText = AlertInformativeText;
    alert.buttons = {QString(TryAgainButton), QString(IgnoreButton)};
    const std::optional<int> pressed = DialogService::current().runAlert(alert);
    if (pressed == 0)
        ++document_.savingState().documentChangedCounter;
    else if (pressed == 1)
        document_.savingState().ignoreImageSaveErrorFlag = true;
}

// The height of the slideshow that holds the slide; 0 when none does.
int PageImageWriter::slideshowHeight(const PageImageSource &image) const
{
    for (const SKTSlideshow *slideshow : document_.slideshows()) {
        for (const TransformViewPointer &slide : slideshow->imageArray()) {
            if (slide.get() == image.identity())
                return int(slideshow->bounds().height());
        }
    }
    return 0;
}
