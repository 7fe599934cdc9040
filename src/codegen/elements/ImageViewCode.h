#pragma once

#include "codegen/core/CodeWidgetHelper.h"
#include "codegen/core/PageGenerationRun.h"

// A picture on the published page: its rule with the page-prefixed class
// (inline spacing on e-mail pages), its markup (plain, linked, or opening a
// window with the full-size picture and its caption) and the script that
// keeps enlarged pictures within the window. A record's opacity is its
// alpha, so table pictures read theirs like any other record.
//
// Generation stores back into the picture what it settled: "%" for unset
// units (and "px" for the top and bottom margins in the responsive
// layout), "transparent" and "none" for an empty border colour and style,
// "_self" for the target of a link without one.
class ImageViewCode {
public:
    ImageViewCode() = delete;

    static CodeWidgetHelper generateImageCode(const PageGenerationRun &run, const ImageEntry &image, bool publish);
};
