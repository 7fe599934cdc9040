/*
 * Collects the pictures of a page into lists once, in the constructor, and answers from them which
 * name a new picture can take and whether a name is already shared. Which kinds of element hold
 * pictures is decided in holdersOf() alone, and both the constructor and picturesOf() go through
 * it, so that they agree. The lists aren't refreshed afterwards: a picture placed later needs a
 * new pool to be counted.
 */
#include "PageImagePool.h"

#include "SKTDocument.h"

#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"

#include <algorithm>

namespace {

// More digits than this are read as this many: the next number must not
// overflow.
constexpr int kMaxDigits = 18;

// QChar::isDigit() would also accept digits of other scripts, for which subtracting u'0' in
// imageNumber() gives no digit value.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

PageImagePool::PageImagePool(const SKTDocument &document, const QList<PageImage> &furtherImages)
    : isBaseTemplate_(document.location().pageName == SKTGraphic::BaseTemplateName),
      files_(document.existingPageFolderPath().value_or(QString())), takenOff_(document.picturesTakenOff())
{
    for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
        const PictureHolders holders = holdersOf(*graphic);
        if (holders.image) {
            // The two lists grow in step, so an index means the same picture in both, up to the
            // further images, which have no source.
            images_ << PageImage::of(*holders.image);
            sources_ << PageImageSource(*holders.image);
        }
        for (const TransformView *record : holders.records) {
            images_ << PageImage::of(*record);
            sources_ << PageImageSource(*record);
        }
    }
    images_ << furtherImages;
}

// The records come back as plain pointers that keep nothing alive: the graphic must outlive their
// use. An element of another kind yields empty holders. Null records are dropped here, so callers
// dereference without a check.
PageImagePool::PictureHolders PageImagePool::holdersOf(const SKTGraphic &graphic)
{
    PictureHolders holders;
    const auto addRecords = [&holders](const QList<TransformViewPointer> &records) {
        for (const TransformViewPointer &record : records)
            if (record)
                holders.records << record.get();
    };
    if (const auto *image = qobject_cast<const SKTImage *>(&graphic)) {
        holders.image = image;
    } else if (const auto *slideshow = qobject_cast<const SKTSlideshow *>(&graphic)) {
        addRecords(slideshow->imageArray());
    } else if (const auto *gallery = qobject_cast<const SKTGalleryGrid *>(&graphic)) {
        addRecords(gallery->imageArray());
    } else if (const auto *table = qobject_cast<const SKTTable *>(&graphic)) {
        addRecords({table->tableBackgroundImage()});
        addRecords(table->imageArray());
    }
    return holders;
}

QList<PageImage> PageImagePool::picturesOf(const SKTGraphic &graphic)
{
    const PictureHolders holders = holdersOf(graphic);
    QList<PageImage> images;
    if (holders.image)
        images << PageImage::of(*holders.image);
    for (const TransformView *record : holders.records)
        images << PageImage::of(*record);
    return images;
}

QString PageImagePool::nextImageName() const
{
    qint64 number = isBaseTemplate_ ? FirstBaseTemplateImageNumber : 0;
    // The base template's 10000 counts only while the pool is empty: with image3 as its one
    // picture the next number is 4, there too.
    if (!images_.isEmpty()) {
        qint64 highest = 0;
        for (const PageImage &image : images_)
            highest = std::max(highest, imageNumber(image.imageName));
        number = highest + 1;
    }
    // Files of a name no picture on the page has are a deleted picture's,
    // which Undo brings back with its name: a new picture's files would
    // take their place. So is a name of a picture taken off the page whose
    // files a generation since cleared away: the files the new picture
    // writes would be those the one brought back reads.
    QString name = ImageNamePrefix + QString::number(number);
    // With image7 as the highest, the search starts at image8; if the folder holds files of image8
    // and image9 was taken off, the result is image10.
    while (files_.holdsFilesOf(name) || takenOff_.contains(name))
        name = ImageNamePrefix + QString::number(++number);
    return name;
}

bool PageImagePool::isNameInUse(const PageImage &image) const
{
    if (!image.imageName)
        return false;
    // The picture itself may be in the pool, so it is left out by identity, not by name.
    return std::any_of(images_.begin(), images_.end(), [&image](const PageImage &other) {
        return other.identity != image.identity && other.imageName == image.imageName;
    });
}

qint64 PageImagePool::imageNumber(const std::optional<QString> &imageName)
{
    // The prefix is only measured, not compared: "photo12" gives 12, and "image12b" gives 12 as
    // well.
    if (!imageName || imageName->size() <= ImageNamePrefix.size())
        return 0;
    qint64 number = 0;
    int digits = 0;
    for (qsizetype i = ImageNamePrefix.size(); i < imageName->size() && isAsciiDigit(imageName->at(i)); ++i) {
        // Eighteen nines still fit a qint64 with one added; a nineteenth digit could overflow.
        if (++digits > kMaxDigits)
            break;
        number = number * 10 + (imageName->at(i).unicode() - u'0');
    }
    return number;
}

bool PageImagePool::isImageFileName(const QString &imageName)
{
    // The bare prefix needs its own test, since std::all_of is true for an empty range.
    if (!imageName.startsWith(ImageNamePrefix) || imageName.size() == ImageNamePrefix.size())
        return false;
    return std::all_of(imageName.begin() + ImageNamePrefix.size(), imageName.end(), isAsciiDigit);
}
