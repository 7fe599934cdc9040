/*
 * Answers whether a drag would be taken at a point of the page, and carries the drop out inside
 * one undo group. The offer read when the drag enters is kept in offer_, answers the moves that
 * follow and is used up by concludeDragOperation, which branches on its type. Listed items go in
 * order through the palette router; picture files it does not take go to the element under the
 * point or become new pictures, and new pictures from files and from drag data both end in
 * addPicture. Files for a gallery or table wait in filesForGrid_ until sendFilesToGrid is called.
 * Failures gather in failures_ and are reported after the undo group has closed.
 */
#include "DropTarget.h"

#include "PageQueries.h"
#include "SKTGraphicView.h"
#include "SectionLayoutEngine.h"

#include "canvas/factories/DropFactories.h"
#include "canvas/factories/ElementCodes.h"
#include "canvas/factories/ImageFactory.h"
#include "canvas/factories/ImageImport.h"
#include "canvas/factories/InsertionPoints.h"
#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/PaletteRouter.h"
#include "canvas/factories/PictureFile.h"
#include "canvas/factories/PictureFileQueue.h"
#include "canvas/factories/SectionGuarantee.h"
#include "editions/EditionSettings.h"
#include "model/core/BoxModel.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "platform/DialogService.h"
#include "platform/DrawablePixels.h"
#include "platform/UndoManager.h"
#include "UndoStrings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMimeData>

#include <algorithm>
#include <utility>

namespace {

// What a dragged item may be called, while kMenuGridTypes lists what a table already on the page
// may be. A new kind of menu needs an entry in both, or it is not refused, or does not cause
// refusal.
constexpr QLatin1String kMenuCodes[] = {ElementCodes::Navbar, ElementCodes::DropdownMenu, ElementCodes::NavbarCentered,
                                        ElementCodes::NavbarFixed, ElementCodes::NavbarFixedCentered};
// Searched as a set, so the order need not match kMenuCodes: a table of one kind of menu blocks
// the codes of the other kinds too.
constexpr QLatin1String kMenuGridTypes[] = {QLatin1String("navbar"), QLatin1String("dropdownmenu"),
                                            QLatin1String("navbar_centered"), QLatin1String("navbar_fixed"),
                                            QLatin1String("navbar_fixed_centered")};
// Of the page's section width: the middle nine tenths take drops outside
// every section.
constexpr double kSectionSideShare = 0.05;
// With a section width of 1000 the band runs from 50 up to, but not including, 950.
constexpr double kSectionMiddleShare = 0.9;
const char *const kDraggedPicture = QT_TRANSLATE_NOOP("DropTarget", "the dragged picture");

// Left and top edges in, right and bottom edges out.
bool holds(const QRectF &rect, const QPointF &point)
{
    // A point on the edge shared by two neighbouring rectangles thus belongs to one of them only,
    // and a rectangle without width or height holds no point. QRectF::contains would count the far
    // edges in.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
           && point.y() < rect.bottom();
}

// The section search takes an area, so the point becomes the top left corner of a one by one
// rectangle.
QRectF unitRect(const QPointF &point) { return QRectF(point, QSizeF(1, 1)); }

// Computed afresh: a section that was never drawn has no content
// rectangle stored yet.
QRectF contentRectOf(const SKTGraphic &section) { return BoxModel::of(section).contentRect; }

// A null element gives false, since qobject_cast passes null through.
bool takesPictures(const SKTGraphic *graphic)
{
    return qobject_cast<const SKTGalleryGrid *>(graphic) || qobject_cast<const SKTTable *>(graphic)
           || qobject_cast<const SKTSlideshow *>(graphic);
}

// Pictures, galleries and slideshows show pictures, which a change of
// proportions would squash.
bool keepsProportions(const SKTGraphic *graphic)
{
    return qobject_cast<const SKTImage *>(graphic) || qobject_cast<const SKTGalleryGrid *>(graphic)
           || qobject_cast<const SKTSlideshow *>(graphic);
}

// No larger than the page: by one scale where the proportions are kept, else
// side by side.
QSizeF fittedSize(const SKTGraphic *graphic, const QSizeF &size, const QSizeF &page)
{
    // On a page of 800 by 600, a picture of 1600 by 600 becomes 800 by 300, while an element that
    // need not keep its proportions becomes 800 by 600.
    if (size.width() <= page.width() && size.height() <= page.height())
        return size;
    // An empty size has no proportions to keep: QSizeF::scaled would answer a zero side with the
    // whole page size, so such sizes are only cut below.
    if (keepsProportions(graphic) && !size.isEmpty())
        return size.scaled(page, Qt::KeepAspectRatio);
    return size.boundedTo(page);
}

// The picture data of a drag: the bytes of an image type, read with the
// checks of picture files; else a picture handed over within this program,
// without bytes.
// A picture another program offers, taken from its data on the page's
// thread and decoded on any: the bytes of each picture format, the first
// that decodes; else its pixels alone.
struct PastedPicture {
    QList<QByteArray> formats;
    QImage pixels;

    // Copies everything needed out of the mime data, so that decoded() no longer touches it.
    static PastedPicture of(const QMimeData &data)
    {
        PastedPicture offered;
        for (const QString &format : data.formats())
            if (format.startsWith(QLatin1String("image/")))
                if (QByteArray bytes = data.data(format); !bytes.isEmpty())
                    offered.formats << std::move(bytes);
        // The ready pixels are asked for only when no format gave bytes; without image data the
        // cast leaves a null image, which decoded() turns into no picture.
        if (offered.formats.isEmpty())
            offered.pixels = qvariant_cast<QImage>(data.imageData());
        return offered;
    }

    std::optional<PictureFile::Loaded> decoded() const
    {
        // The order is that in which the data listed its formats; bytes that fail to decode are
        // passed over for the next.
        for (const QByteArray &bytes : formats)
            if (std::optional<QImage> picture = PictureFile::readData(bytes))
                return PictureFile::Loaded{std::move(*picture), bytes};
        // The product is taken in 64 bits: 50000 by 50000 is 2,500,000,000, more than a 32-bit int
        // holds. Pixels are also null here when there were bytes but none of them decoded.
        if (pixels.isNull() || qint64(pixels.width()) * pixels.height() > PictureFile::MaxPixels)
            return std::nullopt;
        return PictureFile::Loaded{DrawablePixels::of(pixels), {}};
    }
};

// The elements added to a page while it lives, as the page announces them.
class InsertedGraphics {
public:
    // The handler holds this object's address and the document's, so the document must outlive the
    // object and the destructor has to cut the connection.
    explicit InsertedGraphics(SKTDocument &document)
        : connection_(QObject::connect(&document, &SKTDocument::graphicsInserted,
                                       [this, &document](const SKTDocument::IndexSet &indexes) {
                                           // Indexes are turned into elements at once, since a
                                           // later insertion or removal may shift them.
                                           for (const int index : indexes)
                                               graphics_.insert(document.graphicAt(index));
                                       }))
    {
    }
    ~InsertedGraphics() { QObject::disconnect(connection_); }
    // A copy would share the connection, but the handler would go on filling the first object's
    // set.
    InsertedGraphics(const InsertedGraphics &) = delete;
    InsertedGraphics &operator=(const InsertedGraphics &) = delete;

    // The set itself, not a snapshot: a caller that keeps the reference sees elements added later.
    const QSet<const SKTGraphic *> &graphics() const { return graphics_; }

private:
    // Nothing is taken out when an element leaves the page, so these pointers serve for comparison
    // only and must not be followed.
    QSet<const SKTGraphic *> graphics_;
    QMetaObject::Connection connection_;
};

} // namespace

// Everything but the section measures comes in as arguments, so the answer needs no DropTarget.
// The order of the tests matters: each one relies on the cases settled before it.
DropTarget::DragOperation DropTarget::dragOperationForDraggingInfo(DragOffer::Type type, const QString &firstItem,
                                                                   bool responsiveLayout, const QPointF &point,
                                                                   const PageQueries &page,
                                                                   const SectionLayoutEngine &sections)
{
    switch (type) {
    case DragOffer::Type::None: return DragOperation::None;
    // Taken anywhere, because addPicture itself finds a place in a section when the layout needs
    // one.
    case DragOffer::Type::Image: return DragOperation::Copy;
    case DragOffer::Type::Color: return page.graphicUnderPoint(point) ? DragOperation::Generic : DragOperation::None;
    case DragOffer::Type::FileNames: break;
    }
    // Only the first item decides for the whole list.
    if (!responsiveLayout || PaletteRouter::isSectionCode(firstItem))
        return DragOperation::Copy;
    const SKTTable *section = sections.grabOverLappingSection(unitRect(point));
    // A point can lie in the section yet outside its content rectangle; such a point counts as
    // inside the section but takes nothing that needs the content.
    const bool inContent = section && holds(contentRectOf(*section), point);
    const auto copyWhen = [](bool taken) { return taken ? DragOperation::Copy : DragOperation::None; };
    // Asked before the search for an element under the point, so an element lying there does not
    // keep a background out.
    if (PaletteRouter::isBackgroundCode(firstItem))
        return copyWhen(inContent);
    // The rectangle starts at the point's own y, so for a positive section height only the
    // horizontal band decides.
    if (!section)
        return copyWhen(holds(QRectF(kSectionSideShare * gSectionWidth, point.y(), kSectionMiddleShare * gSectionWidth,
                                     gSectionHeight),
                              point));
    // Over an element only a picture file is taken, and only by a gallery, table or slideshow.
    if (const SKTGraphic *under = sections.grabOverlappingGraphic(point))
        return copyWhen(PictureFile::hasPictureExtension(firstItem) && takesPictures(under));
    return copyWhen(inContent);
}

DropTarget::DragOperation DropTarget::draggingEntered(const QMimeData &data, const QPointF &point)
{
    offer_ = DragOffer::fromMimeData(data);
    return draggingUpdated(point);
}

DropTarget::DragOperation DropTarget::draggingUpdated(const QPointF &point)
{
    // There is no offer before a drag enters, after it leaves or once it was dropped.
    if (!offer_ || !canvas_.boundDocument())
        return DragOperation::None;
    return dragOperationForDraggingInfo(offer_->type, offer_->firstItem(), gResponsiveLayoutMode, point,
                                        canvas_.queries(), canvas_.sections());
}

void DropTarget::concludeDragOperation(const QMimeData &data, const QPointF &point)
{
    // What was offered while the drag moved is what the drop carries out.
    const DragOffer offer = offer_ ? *offer_ : DragOffer::fromMimeData(data);
    // Cleared after the copy was made, so a later drop without a drag that entered reads its own
    // data.
    offer_.reset();
    SKTDocument *document = canvas_.boundDocument();
    if (!document)
        return;
    // The public picture methods also write here, so what an earlier call left must not be
    // reported with this drop.
    failures_ = {};
    {
        // The inner braces end the group before reportFailures, so no alert runs while the group
        // is open.
        const UndoGroup group(document->undoManager());
        switch (offer.type) {
        case DragOffer::Type::None: break;
        case DragOffer::Type::Image: makeNewImageFromPasteboard(data, point); break;
        case DragOffer::Type::Color:
            if (const std::optional<PageQueries::Hit> hit = canvas_.queries().graphicUnderPoint(point)) {
                QColor color = offer.color;
                // The fill is opaque even when the dragged colour was translucent.
                color.setAlphaF(1);
                hit->graphic->setColor(color);
            }
            break;
        case DragOffer::Type::FileNames: dropItems(offer.items, point); break;
        }
        document->undoManager().setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Drop")));
    }
    reportFailures();
}

// Takes the items in order. The point in drop may move into a section on the way, and the items
// after it start from the moved point.
void DropTarget::dropItems(const QStringList &items, QPointF point)
{
    const QSizeF canvasSize(canvas_.document().pageSettings().defaultCanvasWidth(), gCanvasDefaultHeight);
    PaletteDrop drop{point, canvas_.zoomFactor(), canvasSize,
                     QDateTime::currentDateTime()};
    PaletteRouter router(factories_);
    // Pictures of one drop go side by side, not onto what the drop added.
    const InsertedGraphics added(*canvas_.boundDocument());
    // The index counts all items, not just pictures: files at positions 0, 1 and 2 get free points
    // 0, 50 and 100 to the right, and a palette code in between leaves a gap.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        // Files gathered so far go first, so that the page gets the items in the order of the
        // list.
        if (!PictureFile::hasPictureExtension(item))
            sendFilesToGrid();
        // Asked anew for each item, since the items before it may have changed the page. A refused
        // menu ends the drop; what was added before it stays.
        if (isThereAlreadyAMenu(item)) {
            canvas_.dialogs().runAlert({QCoreApplication::translate("DropTarget", MenuAlertMessage.data()),
                                        QCoreApplication::translate("DropTarget", MenuAlertDetail.data()),
                                        {},
                                        AlertRequest::Style::Warning});
            return;
        }
        if (gResponsiveLayoutMode)
            drop.point = guaranteeSection(item, drop.point);
        // An item that the router does not take and that is no picture file is passed over
        // silently.
        if (router.route(item, drop) || !PictureFile::hasPictureExtension(item))
            continue;
        // The unshifted point picks the element that takes the file, so all files of a drop can
        // reach the same gallery; the shifted one serves only a file that becomes a picture of its
        // own.
        addPictureFile(item, drop.point, drop.point + QPointF(PictureSpacing * double(i), 0), added.graphics());
    }
    // The last batch has no following item to send it, and it must be on the page before the
    // fitting below.
    sendFilesToGrid();
    fitInsidePage(added.graphics());
}

void DropTarget::fitInsidePage(const QSet<const SKTGraphic *> &addedByDrop)
{
    const QRectF page(QPointF(), canvas_.document().canvasSize());
    // An empty page would shrink every added element to nothing.
    if (gResponsiveLayoutMode || page.isEmpty())
        return;
    SKTDocument &document = canvas_.document();
    // Walks the document rather than the set, so elements that have left the page since are not
    // touched.
    for (int index = 0; index < document.graphicsCount(); ++index) {
        SKTGraphic *graphic = document.graphicAt(index);
        if (!addedByDrop.contains(graphic))
            continue;
        QRectF fitted = graphic->bounds();
        // The size comes first: std::clamp needs its lower limit not above its upper one, which
        // holds only once the element is no larger than the page.
        fitted.setSize(fittedSize(graphic, fitted.size(), page.size()));
        // On a page 800 wide, an element 300 wide at 700 moves to 500, and one at -20 moves to 0.
        fitted.moveLeft(std::clamp(fitted.left(), page.left(), page.right() - fitted.width()));
        fitted.moveTop(std::clamp(fitted.top(), page.top(), page.bottom() - fitted.height()));
        if (fitted != graphic->bounds())
            graphic->setBounds(fitted);
    }
}

QPointF DropTarget::guaranteeSection(const QString &item, const QPointF &point)
{
    // A section needs no section around it, and a background is meant for the one already there,
    // so neither may cause a new one.
    if (PaletteRouter::isSectionCode(item) || PaletteRouter::isBackgroundCode(item))
        return point;
    return SectionGuarantee::guaranteeSection(
        canvas_, point, [this](const QPointF &at) { factories_.addSection({QStringLiteral("12")}, 1, at); });
}

void DropTarget::addPictureFile(const QString &path, const QPointF &point, const QPointF &freePoint,
                                const QSet<const SKTGraphic *> &addedByDrop)
{
    SKTGraphic *under = canvas_.sections().grabOverlappingGraphic(point);
    // Otherwise a gallery or table brought by this drop would swallow the picture files listed
    // after it.
    if (addedByDrop.contains(under))
        under = nullptr;
    if (!under) {
        sendFilesToGrid();
        makeNewImageFromContentsOfFile(path, freePoint);
    } else if (qobject_cast<SKTGalleryGrid *>(under) || qobject_cast<SKTTable *>(under)) {
        // A batch is for one element at one point; a change of either sends the old batch before a
        // new one starts.
        if (filesForGrid_.grid != under || filesForGrid_.point != point) {
            sendFilesToGrid();
            filesForGrid_ = {under, point, {}};
        }
        filesForGrid_.paths << path;
    } else if (auto *slideshow = qobject_cast<SKTSlideshow *>(under)) {
        sendFilesToGrid();
        // The factory call receives only the path and learns the slideshow from the selection, so
        // the selection has to come first.
        canvas_.setSelectedSlideshow(slideshow);
        failures_.merge(factories_.proceedsToAddSlideshowImage({path}));
    }
}

void DropTarget::sendFilesToGrid()
{
    if (!filesForGrid_.grid)
        return;
    // The field is emptied before the factories run, so the batch cannot be sent twice.
    const FilesForGrid files = std::exchange(filesForGrid_, {});
    if (auto *gallery = qobject_cast<SKTGalleryGrid *>(files.grid)) {
        // Selection and touch point tell the factory where the pictures go, as the call itself
        // carries only the paths.
        canvas_.setSelectedGalleryGrid(gallery);
        canvas_.setLastTouchPoint(files.point);
        failures_.merge(factories_.proceedsToAddGalleryImages(files.paths));
    } else if (auto *table = qobject_cast<SKTTable *>(files.grid)) {
        canvas_.assignNewSelectedTable(table, QStringLiteral("concludeDragOperation"));
        canvas_.setLastTouchPoint(files.point);
        failures_.merge(factories_.proceedsToAddGalleryImagesToTable(files.paths));
    }
}

bool DropTarget::isThereAlreadyAMenu(const QString &code) const
{
    // Codes that are no menu are answered without looking through the page's tables.
    if (std::find(std::begin(kMenuCodes), std::end(kMenuCodes), code) == std::end(kMenuCodes))
        return false;
    const QList<SKTTable *> tables = canvas_.tables();
    return std::any_of(tables.begin(), tables.end(), [](const SKTTable *table) {
        return std::any_of(std::begin(kMenuGridTypes), std::end(kMenuGridTypes),
                           [table](QLatin1String type) { return table->isGridType(type); });
    });
}

bool DropTarget::makeNewImageFromContentsOfFile(const QString &path, const QPointF &point)
{
    if (!PictureFile::hasPictureExtension(path) || !canvas_.boundDocument())
        return false;
    canvas_.setTempImagePath(path);
    // Read, decoded and its original made on a worker thread, as files
    // chosen with the Image command are.
    const PictureFile::Placing placing = ImageImport::placing(PictureFile::pictureType(path));
    // The lambda may hold references to path and placing because the call returns only with the
    // result.
    const std::optional<PictureFile::Prepared> prepared =
        PictureFileQueue::prepareAside([&] { return PictureFile::prepare(path, placing); });
    if (!prepared) {
        // Only noted here; the user hears of it when reportFailures is called.
        failures_.unreadable << path;
        return false;
    }
    return addPicture(*prepared, placing.type, point, point);
}

bool DropTarget::makeNewImageFromPasteboard(const QMimeData &data, const QPointF &point)
{
    if (!canvas_.boundDocument())
        return false;
    const PictureFile::Placing placing = ImageImport::placing(QString(OriginalImageStore::PngType));
    // The capture is made on the calling thread, so the mime data is read here and the worker gets
    // only copies.
    const std::optional<PictureFile::Prepared> picture = PictureFileQueue::prepareAside(
        [offered = PastedPicture::of(data), &placing]() -> std::optional<PictureFile::Prepared> {
            if (const std::optional<PictureFile::Loaded> loaded = offered.decoded())
                return PictureFile::prepareLoaded(*loaded, placing);
            return std::nullopt;
        });
    if (!picture) {
        // Data without a picture fails silently; only a picture that was offered but could not be
        // read is named.
        if (DragOffer::hasPicture(data))
            failures_.unreadable << QCoreApplication::translate("DropTarget", kDraggedPicture);
        return false;
    }
    // The origin comes from the visible area, not from the drop; the point still sets the frame
    // unless addPicture has to move both into a section.
    const QPointF origin =
        InsertionPoints::fromVisibleArea(canvas_, QPointF(PictureInViewOffset, PictureInViewOffset));
    return addPicture(*picture, placing.type, origin, point);
}

// The origin decides whether a section must be found, and the point gives the frame's corner. When
// the origin lies outside every section in the responsive layout, both become the same point
// inside one.
bool DropTarget::addPicture(const PictureFile::Prepared &prepared, const QString &type, QPointF origin,
                            QPointF point)
{
    // A picture dragged from another program, or pasted, lands where no
    // drop point was made sure of.
    if (gResponsiveLayoutMode && !SectionGuarantee::isInsideSection(canvas_, origin))
        point = origin = SectionGuarantee::intoSection(canvas_, origin);
    const QSizeF size = prepared.picture.size();
    ImageArguments arguments;
    arguments.picture = prepared.picture.shownPixels();
    arguments.prepared = prepared;
    arguments.type = type;
    arguments.origin = origin;
    arguments.imageSize = size;
    arguments.aspectSize = size;
    arguments.borderStyle = FactoryProperties::NoBorder;
    arguments.borderColor = FactoryProperties::WhiteHex;
    // At the whole drop point, as every dropped kind: the page file keeps
    // whole points.
    arguments.frame = QRectF(InsertionPoints::wholePoint(point), ImageFactory::insertedImageSize(size));
    const ImageFactory::Result result = ImageFactory(canvas_).addImageIntoArray(arguments);
    // The first failure to store is kept; later pictures of the same drop do not overwrite it.
    if (!failures_.storeFailure)
        failures_.storeFailure = result.failure;
    return result.image != nullptr;
}

void DropTarget::reportFailures()
{
    failures_.report(canvas_.dialogs());
    // Emptied so that a second call does not name the same files again.
    failures_ = {};
}
