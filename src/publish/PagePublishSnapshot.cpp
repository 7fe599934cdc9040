/*
 * Copies what publishing needs of an open document into plain values, and on the way writes some
 * marks back into the document's pictures. take fills in the layout and upload flags first,
 * because imageOf reads them from the unfinished snapshot. The pictures follow group by group,
 * then the table videos, then the page's location and settings.
 */
#include "PagePublishSnapshot.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"

namespace {

// Both element images and picture records carry these fields.
template <typename Picture>
PagePublishSnapshot::Image imageOf(Picture &picture, const PagePublishSnapshot &snapshot)
{
    // In the responsive layout a picture counts as enlargeable whatever its own flag says, which
    // makes PagePublishList send its “o” file.
    PagePublishSnapshot::Image image{picture.imageName().value_or(QString()),
                                     picture.imageType().value_or(QString()),
                                     picture.templateName().value_or(QString()),
                                     picture.selectable(),
                                     picture.forceNonRetinaFlag(),
                                     picture.imageEnlargeFlag() == 1 || snapshot.responsive};
    // The mark is only ever set here, never cleared: an enlargeable picture, or a publish without
    // pictures, leaves it as it was.
    if (snapshot.uploadImages && !image.enlargeable)
        picture.setRetinaFlag(true);
    return image;
}

} // namespace

PagePublishSnapshot PagePublishSnapshot::take(SKTDocument &document)
{
    PagePublishSnapshot snapshot;
    snapshot.responsive = gResponsiveLayoutMode;
    snapshot.tableCellImages = gTableCellImages;
    snapshot.uploadImages = document.publishingState().uploadImageFlag;
    for (SKTImage *image : document.images())
        snapshot.images << imageOf(*image, snapshot);
    const auto slides = [&](const TransformViewList &pictures, bool selectable) {
        for (const TransformViewPointer &picture : pictures) {
            // Has to come before imageOf, which copies the value. In the absolute layout it
            // decides whether the slide is looked up in the page's folder or in the template's.
            picture->setSelectable(selectable);
            snapshot.images << imageOf(*picture, snapshot);
        }
    };
    for (SKTSlideshow *slideshow : document.slideshows())
        slides(slideshow->imageArray(), slideshow->selectable());
    for (SKTGalleryGrid *gallery : document.galleries())
        slides(gallery->imageArray(), gallery->selectable());
    const QList<SKTTable *> tables = document.tables();
    // Without table cell images neither the cells' pictures nor the backgrounds are listed; the
    // videos below are taken either way.
    if (snapshot.tableCellImages) {
        for (SKTTable *table : tables)
            for (const TransformViewPointer &picture : table->imageArray())
                snapshot.images << imageOf(*picture, snapshot);
        for (SKTTable *table : tables)
            if (const TransformViewPointer &background = table->tableBackgroundImage()) {
                background->setForceNonRetinaFlag(true);
                snapshot.images << imageOf(*background, snapshot);
            }
    }
    for (SKTTable *table : tables)
        if (const QString video = table->videoBackground().value_or(QString()); !video.isEmpty())
            snapshot.tableVideos << video;

    const PageLocation &location = document.location();
    const PageSettings &settings = document.pageSettings();
    snapshot.pageName = location.pageName;
    snapshot.publishExt = settings.publishExt;
    snapshot.pageFileExtension = location.pageFileExtension;
    snapshot.tempSavePathLocal = location.tempSavePathLocal;
    snapshot.openWebsiteFolderTempPath = location.openWebsiteFolderTempPath;
    snapshot.backgroundImageFlag = settings.backgroundImageFlag;
    snapshot.backgroundImageType = settings.backgroundImageType;
    snapshot.useBaseTemplateFlag = settings.useBaseTemplateFlag;
    return snapshot;
}
