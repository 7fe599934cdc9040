#pragma once

#include "codegen/core/CodeWidgetHelper.h"

#include <optional>

struct PageGenerationRun;
class SKTSlideshow;

// The slideshows stage: every slideshow of the run, the back-most first and
// numbered from 0, writes its design rule, the rules of its frame and
// buttons, its script (a small slider that steps one slide width at a time
// and, when the slideshow plays by itself, advances every five seconds) and
// its markup, the slides from the last to the first; its slides go on to
// the images stage. With the publish flag in the responsive layout each
// slideshow also gives its carousel block.
//
// Generation stores back the main template name where a slideshow has
// none, and into every slide its slideshow number, a free image name where
// it has none, an empty alternative text where it has none, its cleaned
// link and "_self" as the target of a link without one.
class SlideshowCode {
public:
    SlideshowCode() = delete;

    static void generateSlideshowCode(PageGenerationRun &run);
    // The Bootstrap carousel of the published page, its slides from the
    // first to the last; none for a slideshow without slides.
    static std::optional<CodeWidgetHelper> generateCarousel(const PageGenerationRun &run,
                                                            const SKTSlideshow &slideshow);
};
