#pragma once

#include "PictureFailures.h"
#include "PictureFile.h"

#include "model/records/TransformView.h"

#include <QString>
#include <QStringList>

class FactoryCanvas;
class SKTGraphic;
class SKTSlideshow;

// The edits of a slideshow's slides: new slides from picture files, the
// current slide replaced, deleted or linked, and automatic play. New
// pictures get the page's next picture name and their originals stored in
// the page folder. Files that cannot be read are skipped; the failures are
// answered for the command to tell once.
class SlideshowImages {
public:
    explicit SlideshowImages(FactoryCanvas &canvas) : canvas_(canvas) {}

    // One slide per readable file, in order, after the others; the last one
    // added is current.
    PictureFailures proceedsToAddSlideshowImage(SKTSlideshow &slideshow, const QStringList &paths);

    struct NewSlide {
        TransformViewPointer slide;
        std::optional<ImageFactory::StoreFailure> failure;
    };
    // A slide of the file's picture (type "JPG" or "PNG") for the current
    // one, sized for a canvas of the width, its original stored no wider
    // than the user's largest original ("PobbleMaxImageSize", 5000 below
    // 1), as the file's bytes where they qualify (OriginalBytes).
    NewSlide createNewSlideshowImage(const SKTSlideshow &slideshow, const PictureFile::Loaded &picture,
                                     const QString &type, double canvasWidth);
    // The picture of the file takes the current slide's place; the current
    // index stays. Nothing without a current slide.
    PictureFailures replaceSlide(SKTSlideshow &slideshow, const QString &path, double canvasWidth);

    // The current slide leaves; deleting the last slide makes the one
    // before current (-1 when none is left).
    static void deleteSlide(SKTSlideshow &slideshow);
    // The current slide's link; nothing without a current slide.
    static void saveSlideLink(SKTSlideshow &slideshow, const QString &link);
    static void automateSlideShow(SKTGraphic &slideshow);
    // The user's largest original, 5000 for a value below 1.
    static int maxImageSize();

private:
    FactoryCanvas &canvas_;
};
