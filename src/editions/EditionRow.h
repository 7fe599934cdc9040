#pragma once

#include <array>

// The sizes an edition starts with. A zero is a size the edition leaves
// unset (its canvas comes from a print template or label sheet instead).
struct EditionSizes {
    int canvasWidth;
    int canvasHeight;
    int snapshotWidth;
    int snapshotHeight;
    int screenshotWidth;
    float zoomFactor;
    float selectionOutlineWidth;
    int insertedImageMaxSize;
    int maxStoredImageSize;
    int defaultFontSize;
    int watermarkFontSize;
    int sidebarWidth;
    int pageListColumns;
    int templateIconWidth;
};

// One row of the edition table: an edition's identity, names and sizes. A
// null text is one the row does not set; an empty text is set empty.
struct EditionRow {
    int row;
    const char *title;   // null in the default row, which every other name selects
    const char *slug;    // names the row's logo, user guide, links and service settings
    const char *typeWord;
    const char *extension;
    const char *templatesFolder;
    const char *newSiteName;
    const char *pageBaseWord;
    std::array<const char *, 4> starterDocuments; // the first is the getting-started document
    const char *sampleDocument;
    EditionSizes sizes;
    const char *defaultLabelSheet;
};
