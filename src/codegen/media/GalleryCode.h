#pragma once

#include "codegen/core/CodeWidgetHelper.h"

struct PageGenerationRun;
class SKTGalleryGrid;

// The galleries stage: every gallery of the run, the back-most first and
// numbered from 0, writes its design rule and hands its pictures on to the
// images stage, stacked with their gallery. In the responsive layout each
// gallery also gives its published block, for the section cell it lies in
// or else the top level of the page.
//
// Generation stores back the gallery's template name without its extension
// (the main template name when that leaves none) and the gallery's z-index
// as its pictures' tags.
class GalleryCode {
public:
    GalleryCode() = delete;

    static void generateGalleryCode(PageGenerationRun &run);
    // The Bootstrap thumbnail grid of the published page: the pictures in
    // spot order, row by row, each opening a modal viewer with arrows to its
    // neighbours. Empty spots are passed over, and a gallery without
    // columns lists no thumbnail.
    static CodeWidgetHelper grabPhotoGalleryCode(const PageGenerationRun &run, const SKTGalleryGrid &gallery);
};
