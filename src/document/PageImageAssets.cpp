/*
 * Writes the files of a page's pictures into its asset folder and checks afterwards that they
 * arrived. Picture::of() reduces an element or a record to the same plain values, from which
 * saveImage() decides which copies to write and which to delete; masks go separately through
 * saveMaskImage(). Encoded pictures pass through writePicture(), which notes the path in
 * askedFiles_. The final check reads that set, so it must be called on the object that did the
 * saving, after the saving.
 */
#include "PageImageAssets.h"

#include "PageImagePool.h"
#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/core/BoxModel.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/records/TransformView.h"
#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr QLatin1String jpgType{"JPG"};
constexpr QLatin1String pngType{"PNG"};
constexpr QLatin1String jpegType{"JPEG"};
constexpr QLatin1String doubleResolutionSuffix{"@2x"};
constexpr QLatin1String originalSuffix{"o"};
constexpr QLatin1String maskSuffix{"_mask"};
constexpr QLatin1String maskType{"png"};
constexpr QLatin1String noSuffix{""};
// The responsive edition that keeps its pictures' files.
constexpr QLatin1String responsiveMailEdition{"Brask Responsive Email Zezuvavi"};
constexpr float bestJpegQuality = 1.0f;
// The answers are positions in the button list given to runAlert(), so they must change together
// with its order.
constexpr int tryAgain = 0;
constexpr int ignore = 1;

// Bounds of 200 by 100 with 10 left and right, 5 above and below and a border of 2 leave 200 - 20
// - 4 = 176 by 100 - 10 - 4 = 86.
QSizeF contentBox(const QRectF &bounds, double left, double right, double top, double bottom, int border)
{
    return {bounds.width() - left - right - 2.0 * border, bounds.height() - top - bottom - 2.0 * border};
}

// translate() needs a null-terminated string, which a QLatin1String does not promise; pass only
// ones made from literals.
QString translated(QLatin1String text) { return QCoreApplication::translate("PageImageAssets", text.data()); }

bool removeIfPresent(const QString &path) { return !QFileInfo::exists(path) || QFile::remove(path); }

// QFileInfo gives 0 for a file that does not exist, so 0 means "missing or empty" to the callers.
qint64 fileSize(const QString &path) { return QFileInfo(path).size(); }

std::optional<QByteArray> readData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Writes the whole data or, on any failure, keeps what was there.
bool writeData(const QString &path, const std::optional<QByteArray> &data)
{
    QSaveFile file(path);
    // The chain stops at the first failure, and without commit() QSaveFile discards its temporary
    // file. Absent data fails before anything is opened, while a present but empty array is
    // written as an empty file.
    const bool written = data && file.open(QIODevice::WriteOnly) && file.write(*data) == data->size() && file.commit();
    if (!written)
        qWarning().noquote() << "The picture file could not be written:" << path;
    return written;
}

} // namespace

PageImageAssets::Picture PageImageAssets::Picture::of(const SKTImage &image)
{
    Picture picture;
    picture.imageName = image.imageName();
    picture.imageType = image.imageType();
    picture.image = image._contents();
    picture.maskImage = image.maskImage();
    const BoxModel::Sides margins = BoxModel::marginsInPx(image);
    const BoxModel::Sides paddings = BoxModel::paddingsInPx(image);
    // slideshowHeight stays unset for an element, so createRetinaVersion() crops only pictures
    // that come from records.
    picture.contentSize = contentBox(image.bounds(), margins.left + paddings.left, margins.right + paddings.right,
                                      margins.top + paddings.top, margins.bottom + paddings.bottom,
                                      image.borderWidth());
    picture.enlargeable = image.imageEnlargeFlag() == 1;
    picture.forceNonRetina = image.forceNonRetinaFlag();
    picture.isSlide = image.slideShowNumber() != SKTGraphic::NoMembership;
    return picture;
}

PageImageAssets::Picture PageImageAssets::Picture::of(const TransformView &record, const SKTDocument &document)
{
    Picture picture;
    picture.imageName = record.imageName();
    picture.imageType = record.imageType();
    picture.image = record.image();
    picture.maskImage = record.maskImage();
    picture.contentSize = contentBox(QRectF(QPointF(), record.frame().size()),
                                      record.leftMargin() + record.leftPadding(),
                                      record.rightMargin() + record.rightPadding(),
                                      record.topMargin() + record.topPadding(),
                                      record.bottomMargin() + record.bottomPadding(), record.borderWidth());
    picture.enlargeable = record.imageEnlargeFlag() == 1;
    picture.forceNonRetina = record.forceNonRetinaFlag();
    picture.isSlide = record.slideShowNumber() != SKTGraphic::NoMembership;
    const QList<SKTSlideshow *> slideshows = document.slideshows();
    // The slideshow number serves as a zero-based index into the document's slideshows. One
    // outside the list leaves the height unset, and the copy is then not cropped.
    if (picture.isSlide && record.slideShowNumber() >= 0 && record.slideShowNumber() < slideshows.size())
        picture.slideshowHeight = slideshows.at(record.slideShowNumber())->bounds().height();
    return picture;
}

PageImageAssets::PageImageAssets(SKTDocument &document) : document_(document) {}

QString PageImageAssets::assetFolder() const
{
    const PageLocation &location = document_.location();
    // The page name becomes a folder name, so one that is not plain gets no folder; callers take
    // the empty string as a refusal.
    if (location.tempSavePathLocal.isEmpty() || !DataCentre::isPlainFileName(location.pageName))
        return {};
    return QDir(location.tempSavePathLocal).filePath(location.pageName);
}

bool PageImageAssets::isStorableImage(const OptionalText &imageName, const OptionalText &imageType)
{
    // The comparison is case-sensitive: "PNG" is accepted, "png" refused. The optionals are tested
    // before they are read.
    return imageName && PageImagePool::isImageFileName(*imageName) && imageType
           && (*imageType == pngType || *imageType == jpgType || *imageType == jpegType);
}

std::optional<QString> PageImageAssets::filePath(const Picture &picture, QLatin1String suffix) const
{
    const QString folder = assetFolder();
    if (folder.isEmpty() || !isStorableImage(picture.imageName, picture.imageType))
        return std::nullopt;
    return QDir(folder).filePath(*picture.imageName + suffix + u'.' + *picture.imageType);
}

bool PageImageAssets::isWritingEdition() const
{
    return !(gResponsiveLayoutMode || gNoSeparateImageFiles) || gAppDisplayName == responsiveMailEdition;
}

bool PageImageAssets::prepareFolder()
{
    const QString folder = assetFolder();
    // mkpath(".") creates missing parent folders as well and succeeds when the folder is there
    // already. The savers ignore the result, since a missing folder shows up as failed writes.
    return !folder.isEmpty() && QDir(folder).mkpath(QStringLiteral("."));
}

bool PageImageAssets::writePicture(const QString &path, const QImage &image, const QString &type)
{
    // Noted before encoding, so that a picture that fails to encode or write is still found by the
    // final check.
    askedFiles_.insert(path);
    // A null image yields no data, which writeData() refuses, leaving an existing file as it was.
    const std::optional<QByteArray> data = image.isNull() ? std::nullopt
                                           : type == jpgType
                                               ? DataCentre::JPEGRepresentationOfImage(image, bestJpegQuality)
                                               : DataCentre::PNGRepresentationOfImage(image);
    return writeData(path, data);
}

void PageImageAssets::saveImage(const Picture &picture)
{
    if (!isWritingEdition() || !isStorableImage(picture.imageName, picture.imageType))
        return;
    prepareFolder();
    if (picture.enlargeable) {
        if (const std::optional<QString> retina = filePath(picture, doubleResolutionSuffix))
            removeIfPresent(*retina);
    } else {
        // Runs before the original is saved, so the size comparison inside only sees an original
        // that was already in the folder.
        createRetinaVersion(picture);
    }
    // Deleted first in every case, so that no outdated plain copy remains when the picture is no
    // longer forced to standard resolution.
    if (const std::optional<QString> plain = filePath(picture, noSuffix))
        removeIfPresent(*plain);
    if (!picture.isSlide && picture.forceNonRetina)
        createNonRetinaVersion(picture);
    checkAndSaveOriginalImage(picture);
}

void PageImageAssets::createRetinaVersion(const Picture &picture)
{
    const std::optional<QString> path = filePath(picture, doubleResolutionSuffix);
    if (!path)
        return;
    // A content box of 150 by 100 gives a copy of 300 by 200.
    std::optional<QImage> copy = DataCentre::imageWithImage(picture.image, 2 * picture.contentSize);
    // For a copy 600 wide and 500 high and a slideshow height of 400, the source rectangle starts
    // at y = 500 - 400 = 100 and the result is 600 by 400.
    if (copy && gResponsiveLayoutMode && picture.isSlide && picture.slideshowHeight) {
        const double width = copy->width();
        const double height = copy->height();
        const double kept = *picture.slideshowHeight;
        copy = DataCentre::cropImage(*copy, QRectF(0, height - kept, width, kept), QRectF(0, 0, width, kept));
    }
    // When scaling or cropping gave nothing, a null image is passed on deliberately: the write
    // fails, but the path is noted and the final check reports it.
    if (!writePicture(*path, copy.value_or(QImage()), *picture.imageType))
        return;
    const std::optional<QString> original = filePath(picture, originalSuffix);
    // Compares encoded bytes, not pixels: an original of 40 KB replaces a copy of 90 KB. If the
    // original cannot be read, writeData() gets no data and the copy just written stays.
    if (original && fileSize(*original) > 0 && fileSize(*original) < fileSize(*path))
        writeData(*path, readData(*original));
}

void PageImageAssets::createNonRetinaVersion(const Picture &picture)
{
    if (const std::optional<QString> path = filePath(picture, noSuffix))
        writePicture(*path, picture.image, *picture.imageType);
}

void PageImageAssets::checkAndSaveOriginalImage(const Picture &picture)
{
    const std::optional<QString> path = filePath(picture, originalSuffix);
    if (!path)
        return;
    // Noted even when nothing needs writing, so the check also covers an original saved earlier. A
    // non-empty original is never overwritten here.
    askedFiles_.insert(*path);
    if (fileSize(*path) == 0)
        writePicture(*path, picture.image, *picture.imageType);
}

void PageImageAssets::saveMaskImage(const Picture &picture)
{
    const QString folder = assetFolder();
    if (folder.isEmpty() || !picture.imageName || !PageImagePool::isImageFileName(*picture.imageName))
        return;
    prepareFolder();
    // The name alone is checked, as the picture's own type plays no part in the mask's path. The
    // type passed on only selects PNG encoding.
    writePicture(QDir(folder).filePath(*picture.imageName + maskSuffix + u'.' + maskType), picture.maskImage,
                 QString(pngType));
}

bool PageImageAssets::checkToMakeSureOriginalImagesAreSavedProperly()
{
    // The set is never emptied, so it covers all files asked for since this object was made.
    bool missing = std::any_of(askedFiles_.begin(), askedFiles_.end(),
                               [](const QString &path) { return fileSize(path) == 0; });
    const QString folder = assetFolder();
    if (!missing && !folder.isEmpty()) {
        // The patterns are case-sensitive, so masks ("_mask.png") and "JPEG" files are not
        // counted.
        const QFileInfoList pictures = QDir(folder).entryInfoList(
            {QStringLiteral("*.") + pngType, QStringLiteral("*.") + jpgType}, QDir::Files | QDir::CaseSensitive);
        qint64 total = 0;
        for (const QFileInfo &file : pictures)
            total += file.size();
        // A folder without such pictures is in order, and a single non-empty one is enough: sizes
        // 0, 0 and 12 pass.
        missing = !pictures.isEmpty() && total == 0;
    }
    if (!missing)
        return true;
    const std::optional<int> answer = DialogService::current().runAlert(
        {translated(NotSavedMessage), translated(NotSavedInformation),
         {translated(TryAgainButton), translated(IgnoreButton)}, AlertRequest::Style::Warning});
    // An alert that returns no answer changes neither value. The flag is only set here, not
    // tested, so honouring it is up to the caller.
    if (answer == tryAgain)
        ++document_.savingState().documentChangedCounter;
    else if (answer == ignore)
        document_.savingState().ignoreImageSaveErrorFlag = true;
    return false;
}
