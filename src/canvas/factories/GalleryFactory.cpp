/*
 * Creates gallery elements and puts them on top of the page. Both kinds go through the same
 * insertion: a rectangle is settled with the table placement rules, a properties dictionary is
 * built from it, and the element made from that is tied to a section in the responsive layout
 * before the document takes it. The three-column kind is then filled with placeholder pictures, so
 * its placeholder file has to exist first.
 */
#include "GalleryFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "GalleryImages.h"
#include "InsertionPoints.h"
#include "SamplePictures.h"
#include "SectionEngine.h"
#include "TableBuilder.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "platform/TextForms.h"

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;
using GalleryKind = GalleryFactory::Kind;

// The click-to-enlarge backdrops: dark for galleries, clear for the photo.
constexpr int kGalleryDarkBackdrop = 1;
constexpr int kPhotoClearBackdrop = 2;
constexpr int kGalleryPadding = 5;

} // namespace

// A gallery gets 3 columns, 1 row, no shadow and the dark backdrop; a photo gets 1 column, 1 row,
// a shadow and the clear backdrop. Both start with an empty picture array.
QVariantMap GalleryFactory::galleryProperties(GalleryKind kind, const QRectF &bounds)
{
    const bool gallery = kind == GalleryKind::Gallery;
    return {
        {P::key(A::Bounds), TextForms::stringFromRect(bounds)},
        {SKTGalleryGrid::NumOfGalleryColumnsKey, TextForms::formatInt(gallery ? 3 : 1)},
        {SKTGalleryGrid::NumOfGalleryRowsKey, TextForms::formatInt(1)},
        {SKTGalleryGrid::PaddingKey, TextForms::formatInt(kGalleryPadding)},
        {P::key(A::ShadowFlag), TextForms::formatInt(gallery ? 0 : 1)},
        {SKTGalleryGrid::ImageArrayKey, QVariantList()},
        {P::key(A::BackdropLightingFlag), TextForms::formatInt(gallery ? kGalleryDarkBackdrop : kPhotoClearBackdrop)},
    };
}

SKTGalleryGrid *GalleryFactory::addImageGallery_drag(const QPointF &point)
{
    // The placeholder is written before anything is inserted, so a failure can return without
    // leaving an empty gallery on the page.
    QString reason;
    const std::optional<QString> placeholder = SamplePictures::writeToWorkFolder(
        SamplePictures::photoPlaceholder(), QString(SamplePictures::PhotoPlaceholderFileName), &reason);
    if (!placeholder) {
        SamplePictures::alertWriteFailure(canvas_.dialogs(), reason);
        return nullptr;
    }
    SKTGalleryGrid *gallery = insert(GalleryKind::Gallery, point);
    // The same file is listed three times, one for each spot of the single three-column row.
    const QStringList paths(PlaceholderCount, *placeholder);
    // Filling starts from the gallery's own corner, not from the point given, because the
    // placement may have put the gallery elsewhere.
    GalleryImages(canvas_).proceedsToAddGalleryImages(*gallery, gallery->bounds().topLeft(), paths)
        .report(canvas_.dialogs());
    return gallery;
}

SKTGalleryGrid *GalleryFactory::addEnlargeablePhoto_drag(const QPointF &point)
{
    return insert(GalleryKind::EnlargeablePhoto, point);
}

SKTGalleryGrid *GalleryFactory::insert(GalleryKind kind, const QPointF &point)
{
    const bool gallery = kind == GalleryKind::Gallery;
    const QRectF requested(InsertionPoints::wholePoint(point), gallery ? GallerySize : EnlargeablePhotoSize);
    const TableBuilder::Room room = gallery ? TableBuilder::Room::Made : TableBuilder::Room::Left;
    const QRectF bounds = TableBuilder(canvas_).placement(point, requested, requested, room);
    std::shared_ptr<SKTGalleryGrid> made = SKTGalleryGrid::initWithProperties(galleryProperties(kind, bounds));
    if (gResponsiveLayoutMode)
        canvas_.sections().applySection(bounds.topLeft(), made.get());
    canvas_.document().insertGraphic(made, 0);
    // The local shared pointer ends here, so the plain pointer is good for as long as the document
    // keeps the gallery.
    return made.get();
}
