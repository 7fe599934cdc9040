#pragma once

#include "document/CodeGenerationServices.h"

struct PageGenerationRun;

// The page generator: turns a page document's elements and settings into
// the design form of the page (and, in the responsive editions, the publish
// form) in gGeneratedSourceCode. A run goes through fixed steps: numbering,
// working lists, metas and width, the page colour, the element stages back
// to front, on a responsive form page the arrangement of the sections, the
// head, the design form, with the publish flag in the responsive layout the
// published page (PublishForm) in its place, then the final passes (profile
// blocks, entities, removal of media no longer used).
//
// Runs without a window: the page's colour and background picture are the
// document's own.
class PageGenerator : public CodeGenerationServices {
public:
    void generateSourceCode(SKTDocument *document, const QString &pageName, bool publish,
                            bool imagesChanged) override;
    // Galleries and tables are numbered from the back: the back-most is 0.
    // Gallery pictures take their gallery's shadow and backdrop.
    static void populateGalleryImageDimensions(SKTDocument &document);
    // Every slideshow lays its slides out for its bounds before it is
    // written.
    void populateSlideshowImageDimensions(SKTDocument *document) override;
    void populateTableNumbers(SKTDocument *document) override;

private:
    static void fillWorkingLists(PageGenerationRun &run);
    static void settlePageWidth(PageGenerationRun &run);
    static void settlePageColor(PageGenerationRun &run);
    static void renameProfilePage(SKTDocument &document);
};
