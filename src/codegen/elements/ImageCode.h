#pragma once

struct PageGenerationRun;

// The images stage: every picture of the run (elements, and the slides,
// gallery pictures and table pictures the earlier stages hand on), in the
// order of their numbers (image2 before image10), becomes its design rule,
// its double-resolution rule for the separate style file and, unless it is
// a slide or a table's, its markup; pictures that enlarge bring the window
// that shows them. In the responsive layout page and gallery pictures also
// give their blocks of the published page.
//
// The picture files are written only for pictures the user placed, when
// the run was told the pictures changed and no loop through the site is
// under way; masks are written every time. Afterwards a missing or empty
// file raises the page's alert.
//
// Generation stores back into the pictures what it settled: an empty alt
// text for none, the template name ("basetemplate" or the page's name),
// empty unit words for unset ones, "_self" for the target of a link
// without one.
class ImageCode {
public:
    ImageCode() = delete;

    static void generateImageCode(PageGenerationRun &run);
};
