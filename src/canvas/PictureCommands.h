#pragma once

#include "CanvasCommandFamily.h"
#include "GalleryGridCaptionViewController.h"

#include "canvas/factories/GalleryEditing.h"
#include "canvas/factories/PictureFailures.h"

#include <QPointer>
#include <QPointF>
#include <QStringList>

class SKTGalleryGrid;
class SKTSlideshow;
class SKTTable;

// The canvas's commands on galleries, slideshows and panels: their
// factories, followed by what they leave held for the commands after them,
// the filling of their spots and slides from picture files, the open
// panels that choose the files, and the edits of the picture or slide under
// the last touch point. A gallery, table or slideshow the canvas holds acts
// only while it is still on the page: an undo step may keep a removed one
// alive. Each command is one undo group on the bound page; the factories
// and fillings join the command that calls them.
class PictureCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    using Direction = GalleryEditing::Direction;

    static constexpr QLatin1String SelectPrompt{"Select"};
    static constexpr QLatin1String ReplaceSlidePrompt{"Add New"};
    static constexpr QLatin1String GalleryPanelTitle{"Add one or more images to gallery"};
    static constexpr QLatin1String TablePanelTitle{"Add one or more images"};
    static constexpr QLatin1String SlideshowPanelTitle{"Add one or more images to slideshow"};
    static constexpr QLatin1String NilSlideshowLog{"selected slideshow is nil"};

    explicit PictureCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

    // --- Factories -------------------------------------------------------------------
    // A gallery becomes the selected gallery, the touch point its origin; a
    // slideshow the selected slideshow; a photo panel the selected table,
    // the touch point in its photo.
    void addImageGallery_drag(const QPointF &point);
    void addEnlargeablePhoto_drag(const QPointF &point);
    void addSlideshow_drag(const QPointF &point);
    void addCollapsibleTextPanel(const QPointF &point);
    void addCollapsibleImagePanel(const QPointF &point);
    void addPhoto_Hover_Caption(const QPointF &point);

    // --- Filling ---------------------------------------------------------------------
    // Into the held gallery or table from the spot under the touch point, or
    // as slides of the held slideshow; nothing when none is held.
    PictureFailures proceedsToAddGalleryImages(const QStringList &paths);
    PictureFailures proceedsToAddGalleryImagesToTable(const QStringList &paths);
    PictureFailures proceedsToAddSlideshowImage(const QStringList &paths);

    // Whether the gallery's picture under the touch point can move one spot
    // that way.
    bool moveImageShown(Direction direction) const;
    GalleryGridCaptionViewController *galleryGridCaptionViewController() const
    {
        return galleryGridCaptionViewController_;
    }
    // The link popover's save: the current slide takes the link, and the
    // popover closes.
    void saveSlideLink(const QString &link);
    // One element is selected and it is a slideshow (with slides), which
    // the slideshow commands then act on.
    bool slideShowOptionsShown();
    bool slideShowImageEditingOptionsShown();

    // The held element still on the page; none.
    SKTGalleryGrid *gallery() const;
    SKTTable *table() const;
    SKTSlideshow *slideshow() const;

public slots:
    // A gallery or a slideshow where menu commands insert.
    void addImageGallery();
    void addSlideshow();
    // Open panels; what they add is told to the user once.
    void addGalleryImage();
    void addGalleryImageToTable();
    void replaceGalleryImage();
    void addSlideshowImage();
    void replaceSlide();

    // --- Gallery edits ------------------------------------------------------------------
    void moveImageUp();
    void moveImageDown();
    void moveImageLeft();
    void moveImageRight();
    void deleteGalleryImage();
    void deleteTableImage();
    // Drops the pictures outside the gallery's counts.
    void refreshGalleryImage();
    // Shows the caption editor of the picture under the touch point in the
    // canvas's popover, beside the gallery; the picture's empty caption and
    // link are set at once.
    void configureGalleryImageCaption();
    // The editor's fields become the picture's link and caption, and the
    // popover closes.
    void saveGalleryCaptions();

    // --- Slideshow edits -----------------------------------------------------------------
    void deleteSlide();
    // The current slide's link in the link popover.
    void linkSlide();
    void automateSlideShow();

private:
    void moveImage(Direction direction);
    std::optional<QStringList> choosePictures(const QString &title, const QString &prompt, bool multiple);
    SKTSlideshow *soleSelectedSlideshow() const;

    QPointer<GalleryGridCaptionViewController> galleryGridCaptionViewController_;
};
