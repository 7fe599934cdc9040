#pragma once

#include "document/CodeGenerationServices.h"

struct PageGenerationRun;

// The page generator: turns a prepared page document's elements and
// settings into the design form of the page (and, in the responsive
// editions, the publish form). A run goes through fixed steps: working
// lists, metas, the page colour, the element stages back to front, on a
// responsive form page the arrangement of the sections, the head, the design
// form, for the published form in the responsive layout the published page
// (PublishForm) in its place, then the profile blocks. The page pass
// (entities) runs as the page is assembled. The run only reads; what it settles in the document is stored
// by prepare() before it, and the files it wants are written by
// writeFiles().
//
// Runs without a window: the page's colour and background picture are the
// document's own.
class PageGenerator : public CodeGenerationServices {
public:
    // Numbers the galleries, slideshows and tables, hands galleries' settings
    // down to their pictures, settles the page's width, background flag,
    // header code, submit text and (profile editions) name, and stores the
    // element stages' fallbacks.
    void prepare(SKTDocument &document, const GenerationOptions &options) override;
    GeneratedPage generate(const SKTDocument &document, const GenerationOptions &options) override;
    // The pictures and masks, the local framework copies, the style file and
    // background picture; then the page's folder loses the media it no longer
    // uses.
    void writeFiles(SKTDocument &document, const GeneratedPage &page) override;
    void giveBack(GeneratedPage &&page) override;

    // Galleries and tables are numbered from the back: the back-most is 0.
    // Gallery pictures take their gallery's shadow, backdrop and what
    // drawing hands down.
    static void populateGalleryImageDimensions(SKTDocument &document);
    // Every slideshow lays its slides out for its bounds before it is
    // written.
    static void populateSlideshowImageDimensions(SKTDocument &document);
    static void populateTableNumbers(SKTDocument &document);

private:
    static void storeStageFallbacks(SKTDocument &document, const GenerationOptions &options);
    static void settlePageColor(PageGenerationRun &run);
    static void renameProfilePage(SKTDocument &document);
};
