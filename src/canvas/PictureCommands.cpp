/*
 * Carries out the canvas's picture commands: placing galleries, slideshows and panels, filling
 * them from chosen files, and moving, deleting, linking or captioning single pictures. The
 * commands find their target through gallery(), table() or slideshow() and do nothing when it is
 * missing. The canvas holds the state they share: the selected grid, table or slideshow, and the
 * last touch point, which gallery and table edits use to find the picture meant. Edits of a grid's
 * pictures first open a GridPicturesUndo on the target, while link and caption edits register a
 * restore of the one picture.
 */
#include "PictureCommands.h"

#include "PropertyPopovers.h"
#include "QuibNSTextField.h"
#include "SKTGraphicView.h"

#include "canvas/commands/RecordRestore.h"
#include "canvas/factories/GalleryFactory.h"
#include "canvas/factories/GalleryImages.h"
#include "canvas/factories/GridPicturesUndo.h"
#include "canvas/factories/NavigationFactory.h"
#include "canvas/factories/PanelFactory.h"
#include "canvas/factories/PictureFile.h"
#include "canvas/factories/RecordedEdit.h"
#include "canvas/factories/SectionGuarantee.h"
#include "canvas/factories/SlideshowFactory.h"
#include "canvas/factories/SlideshowImages.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "platform/DialogService.h"

#include <QDebug>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Only decides whether the open panel allows several files. The fill itself does not check the
// number of paths, so another caller must limit them itself.
bool allowsOnePictureOnly(const SKTTable &table)
{
    return table.isGridType(NavigationFactory::NavbarFixedGridType) || table.isGridType(SKTTable::DropdownMenuGridType);
}

} // namespace

// An empty result means the predicate is not answered here, which differs from false: answered,
// and the command does not suit. The two slideshow questions also set the canvas's selected
// slideshow when they answer true.
std::optional<bool> PictureCommands::answers(CommandPredicate predicate)
{
    using P = CommandPredicate;
    switch (predicate) {
    case P::slideShowOptionsShown: return slideShowOptionsShown();
    case P::slideShowImageEditingOptionsShown: return slideShowImageEditingOptionsShown();
    case P::moveImageUpShown: return moveImageShown(Direction::Up);
    case P::moveImageDownShown: return moveImageShown(Direction::Down);
    case P::moveImageLeftShown: return moveImageShown(Direction::Left);
    case P::moveImageRightShown: return moveImageShown(Direction::Right);
    default: return std::nullopt;
    }
}

// --- Factories --------------------------------------------------------------------------------

void PictureCommands::addImageGallery()
{
    runCommand([this] { addImageGallery_drag(SectionGuarantee::menuPoint(canvas_)); });
}

void PictureCommands::addSlideshow()
{
    runCommand([this] { addSlideshow_drag(SectionGuarantee::menuPoint(canvas_)); });
}

// The new gallery becomes the target of later gallery commands, and the touch point moves to its
// top left corner, so a fill that follows does not use the point of an earlier click. When the
// factory returns null, both stay as they were.
void PictureCommands::addImageGallery_drag(const QPointF &point)
{
    if (SKTGalleryGrid *gallery = GalleryFactory(canvas_).addImageGallery_drag(point)) {
        canvas_.setSelectedGalleryGrid(gallery);
        canvas_.setLastTouchPoint(gallery->bounds().topLeft());
    }
}

void PictureCommands::addEnlargeablePhoto_drag(const QPointF &point)
{
    GalleryFactory(canvas_).addEnlargeablePhoto_drag(point);
}

// No touch point is set, unlike for a gallery: the slideshow edits work on the slideshow or its
// current slide and never read the point.
void PictureCommands::addSlideshow_drag(const QPointF &point)
{
    if (SKTSlideshow *slideshow = SlideshowFactory(canvas_).addSlideshow_drag(point))
        canvas_.setSelectedSlideshow(slideshow);
}

void PictureCommands::addCollapsibleTextPanel(const QPointF &point)
{
    PanelFactory(canvas_).addCollapsibleTextPanel(point);
}

void PictureCommands::addCollapsibleImagePanel(const QPointF &point)
{
    if (SKTTable *panel = PanelFactory(canvas_).addCollapsibleImagePanel(point)) {
        canvas_.assignNewSelectedTable(panel, QStringLiteral("addCollapsibleImagePanel"));
        // The touch point is the panel's corner plus a fixed offset, not the corner itself. The
        // next table fill hands this point on to tell where in the panel the picture goes.
        canvas_.setLastTouchPoint(panel->bounds().topLeft() + PanelFactory::PhotoTouchOffset);
    }
}

void PictureCommands::addPhoto_Hover_Caption(const QPointF &point)
{
    if (SKTTable *panel = PanelFactory(canvas_).addPhoto_Hover_Caption(point)) {
        canvas_.assignNewSelectedTable(panel, QStringLiteral("addPhoto_Hover_Caption"));
        canvas_.setLastTouchPoint(panel->bounds().topLeft() + PanelFactory::PhotoTouchOffset);
    }
}

// --- Filling ------------------------------------------------------------------------------------

// Each fill of a grid on the page is one that undo restores whole.

PictureFailures PictureCommands::proceedsToAddGalleryImages(const QStringList &paths)
{
    SKTGalleryGrid *target = gallery();
    if (!target)
        return {};
    // Needs a valid target, so it follows the null check, and it must stand before the fill. As a
    // local object it lives until the return value has been worked out, and so spans the whole
    // fill.
    const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
    return GalleryImages(canvas_).proceedsToAddGalleryImages(*target, canvas_.lastTouchPoint(), paths);
}

PictureFailures PictureCommands::proceedsToAddGalleryImagesToTable(const QStringList &paths)
{
    SKTTable *target = table();
    if (!target)
        return {};
    // Where tables hold no pictures, one placed in a table would never be
    // drawn, published or read back.
    if (!gTableCellImages) {
        // Only a real attempt counts as refused: with an empty list of paths the flag stays false.
        // This returns before an undo object is made, because the table is not touched.
        PictureFailures refused;
        refused.tablePicturesRefused = !paths.isEmpty();
        return refused;
    }
    const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
    return GalleryImages(canvas_).proceedsToAddGalleryImagesToTable(*target, canvas_.lastTouchPoint(), paths);
}

PictureFailures PictureCommands::proceedsToAddSlideshowImage(const QStringList &paths)
{
    SKTSlideshow *target = slideshow();
    if (!target) {
        qInfo().noquote() << NilSlideshowLog;
        return {};
    }
    const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
    return SlideshowImages(canvas_).proceedsToAddSlideshowImage(*target, paths);
}

std::optional<QStringList> PictureCommands::choosePictures(const QString &title, const QString &prompt,
                                                           bool multiple)
{
    OpenPanelRequest request;
    request.title = title;
    request.prompt = prompt;
    request.allowedExtensions = PictureFile::extensions();
    request.allowsMultipleSelection = multiple;
    std::optional<QStringList> chosen = canvas_.dialogs().runOpenPanel(request);
    // A choice without files becomes nullopt too, so callers need one test and a returned list
    // holds at least one path.
    if (chosen && chosen->isEmpty())
        return std::nullopt;
    return chosen;
}

void PictureCommands::addGalleryImage()
{
    runCommand([this] {
        // Checked before the panel opens, so that no files are asked for without a gallery to take
        // them. The fill looks the gallery up again once the panel has closed.
        if (!gallery())
            return;
        if (const std::optional<QStringList> paths = choosePictures(QString(GalleryPanelTitle), SelectPrompt, true))
            proceedsToAddGalleryImages(*paths).report(canvas_.dialogs());
    });
}

void PictureCommands::addGalleryImageToTable()
{
    runCommand([this] {
        // Used only to choose between single and multiple selection; the fill fetches the table
        // again for itself.
        const SKTTable *target = table();
        if (!target)
            return;
        if (const std::optional<QStringList> paths =
                choosePictures(QString(TablePanelTitle), SelectPrompt, !allowsOnePictureOnly(*target)))
            proceedsToAddGalleryImagesToTable(*paths).report(canvas_.dialogs());
    });
}

// Replacing is the ordinary gallery fill at the last touch point, with a panel that allows one
// file.
void PictureCommands::replaceGalleryImage()
{
    runCommand([this] {
        if (!gallery())
            return;
        const std::optional<QStringList> paths = choosePictures(QString(), SelectPrompt, false);
        if (!paths)
            return;
        PictureFailures failures;
        // Each path goes through a fill with its own undo object. The failures are merged, so the
        // user gets one report after the loop, not one for each file.
        for (const QString &path : *paths)
            failures.merge(proceedsToAddGalleryImages({path}));
        failures.report(canvas_.dialogs());
    });
}

void PictureCommands::addSlideshowImage()
{
    runCommand([this] {
        if (!slideshow())
            return;
        if (const std::optional<QStringList> paths = choosePictures(QString(SlideshowPanelTitle), SelectPrompt, true))
            proceedsToAddSlideshowImage(*paths).report(canvas_.dialogs());
    });
}

void PictureCommands::replaceSlide()
{
    runCommand([this] {
        SKTSlideshow *target = slideshow();
        if (!target)
            return;
        const std::optional<QStringList> paths = choosePictures(QString(), ReplaceSlidePrompt, false);
        if (!paths)
            return;
        // One undo object covers all the paths here. The inner braces end it before the failures
        // are reported, so it is not still open while a dialog may be showing.
        PictureFailures failures;
        {
            const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
            for (const QString &path : *paths)
                failures.merge(SlideshowImages(canvas_).replaceSlide(*target, path, canvas_.frameSize().width()));
        }
        failures.report(canvas_.dialogs());
    });
}

// --- Gallery edits --------------------------------------------------------------------------------

bool PictureCommands::moveImageShown(Direction direction) const
{
    const SKTGalleryGrid *target = gallery();
    return target && GalleryEditing::moveImageShown(*target, canvas_.lastTouchPoint(), direction);
}

void PictureCommands::moveImage(Direction direction)
{
    runCommand([this, direction] {
        if (SKTGalleryGrid *target = gallery()) {
            const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
            GalleryEditing::moveImage(*target, canvas_.lastTouchPoint(), direction);
        }
    });
}

void PictureCommands::moveImageUp() { moveImage(Direction::Up); }

void PictureCommands::moveImageDown() { moveImage(Direction::Down); }

void PictureCommands::moveImageLeft() { moveImage(Direction::Left); }

void PictureCommands::moveImageRight() { moveImage(Direction::Right); }

// The picture to delete is the one the last touch point indicates; the canvas's selection only
// names the gallery.
void PictureCommands::deleteGalleryImage()
{
    runCommand([this] {
        if (SKTGalleryGrid *target = gallery()) {
            const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
            GalleryEditing::deleteGalleryImage(*target, canvas_.lastTouchPoint());
        }
    });
}

void PictureCommands::deleteTableImage()
{
    runCommand([this] {
        if (SKTTable *target = table()) {
            const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
            GalleryEditing::deleteTableImage(*target, canvas_.lastTouchPoint());
        }
    });
}

void PictureCommands::refreshGalleryImage()
{
    runCommand([this] {
        if (SKTGalleryGrid *target = gallery()) {
            const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
            GalleryEditing::refreshGalleryImage(*target);
        }
    });
}

// The editor is not told which picture it edits. Saving finds the picture again from the selected
// gallery and the last touch point, so both must still indicate it when the save button is
// clicked.
void PictureCommands::configureGalleryImageCaption()
{
    runCommand([this] {
        const SKTGalleryGrid *target = gallery();
        const TransformViewPointer picture =
            target ? GalleryEditing::imageForCaption(*target, canvas_.lastTouchPoint()) : nullptr;
        if (!picture)
            return;
        auto *editor = new GalleryGridCaptionViewController;
        editor->captionTextField()->setText(picture->altText().value_or(QString()));
        editor->linkTextField()->setText(picture->link().value_or(QString()));
        connect(editor->saveButton(), &QPushButton::clicked, this, &PictureCommands::saveGalleryCaptions);
        // Kept for saveGalleryCaptions, which reads both text fields from it, and set before the
        // popover is shown so that a click on the save button finds it.
        galleryGridCaptionViewController_ = editor;
        // The popover is placed in view coordinates, so the gallery's bounds are converted from
        // canvas coordinates first.
        canvas_.quibPopOver().show(editor, &canvas_, canvas_.viewRectForCanvasRect(target->bounds()));
    });
}

void PictureCommands::saveGalleryCaptions()
{
    runCommand([this] {
        const SKTGalleryGrid *target = gallery();
        const TransformViewPointer picture =
            target ? GalleryEditing::pictureUnder(*target, canvas_.lastTouchPoint()) : nullptr;
        if (picture && galleryGridCaptionViewController_) {
            const QString link = galleryGridCaptionViewController_->linkTextField()->text();
            const QString caption = galleryGridCaptionViewController_->captionTextField()->text();
            // One changed text is enough to write both, under a single restore. When both equal
            // the stored ones, nothing is registered and the undo history gains no empty step.
            if (picture->link() != link || picture->altText() != caption) {
                // Registered ahead of the setters, while the picture still has its old link and
                // caption.
                RecordRestore::registerRestore(canvas_.document().undoManager(),
                                               [picture] { return RecordRestore::pictureLink(picture); });
                picture->setLink(link);
                picture->setAltText(caption);
            }
        }
        // Closes even when nothing was saved, for instance because no picture lies under the touch
        // point or the texts were unchanged.
        canvas_.quibPopOver().close();
    });
}

// --- Slideshow edits --------------------------------------------------------------------------------

void PictureCommands::deleteSlide()
{
    runCommand([this] {
        if (SKTSlideshow *target = slideshow()) {
            const GridPicturesUndo undo(canvas_.document().undoManager(), *target);
            SlideshowImages::deleteSlide(*target);
        }
    });
}

void PictureCommands::linkSlide()
{
    // More than a test: when it answers true it has also set the canvas's selected slideshow,
    // which is why the pointer can be used below without a null check.
    if (!slideShowImageEditingOptionsShown())
        return;
    PropertyPopovers &popovers = canvas_.propertyPopovers();
    // The popover is applied before its controller is asked for. The controller or the slide may
    // still be null, and then the text box is left as it is.
    popovers.applyLinkPopOver();
    const TransformViewPointer slide = canvas_.selectedSlideshow()->currentSlide();
    if (HyperLinkViewController *editor = popovers.hyperLinkViewController(); editor && slide)
        editor->linkTextbox()->setText(slide->link().value_or(QString()));
}

void PictureCommands::saveSlideLink(const QString &link)
{
    // The link is captured by reference, so this relies on runCommand calling the function before
    // it returns.
    runCommand([this, &link] {
        SKTSlideshow *target = slideshow();
        const TransformViewPointer slide = target ? target->currentSlide() : nullptr;
        if (!slide || slide->link() == link)
            return;
        RecordRestore::registerRestore(canvas_.document().undoManager(),
                                       [slide] { return RecordRestore::pictureLink(slide); });
        SlideshowImages::saveSlideLink(*target, link);
    });
    // Stands outside the command so that the early return for a missing slide or an unchanged link
    // still closes the popover.
    canvas_.quibPopOver().close();
}

// Automatic play is no undo key of the slideshow; recorded all the same, as
// the page writes it.
void PictureCommands::automateSlideShow()
{
    runCommand([this] {
        if (SKTSlideshow *target = slideshow()) {
            const RecordedEdit edit(canvas_.document());
            SlideshowImages::automateSlideShow(*target);
        }
    });
}

// Goes by the elements selected on the page, not by the slideshow the canvas remembers. With none
// or several selected, or one of another kind, the result is null.
SKTSlideshow *PictureCommands::soleSelectedSlideshow() const
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    return selected.size() == 1 ? qobject_cast<SKTSlideshow *>(selected.first()) : nullptr;
}

// A true answer makes the selected slideshow the one that slideshow() returns to the commands run
// from the menu. A false answer leaves the remembered one unchanged.
bool PictureCommands::slideShowOptionsShown()
{
    SKTSlideshow *selected = soleSelectedSlideshow();
    if (selected)
        canvas_.setSelectedSlideshow(selected);
    return selected;
}

bool PictureCommands::slideShowImageEditingOptionsShown()
{
    SKTSlideshow *selected = soleSelectedSlideshow();
    // A slideshow without pictures has no slide to edit, so it answers false and does not become
    // the remembered one.
    if (!selected || selected->imageArray().isEmpty())
        return false;
    canvas_.setSelectedSlideshow(selected);
    return true;
}

// Asked anew on each call and not stored here, so a command sees the canvas's present choice.
// Callers take null to mean there is nothing to act on.
SKTGalleryGrid *PictureCommands::gallery() const { return onPage(canvas_.selectedGalleryGrid()); }

SKTTable *PictureCommands::table() const { return onPage(canvas_.selectedTable()); }

SKTSlideshow *PictureCommands::slideshow() const { return onPage(canvas_.selectedSlideshow()); }
