#pragma once

#include <QString>

// One page of an open site as the page list knows it: read from the page
// document in the site folder and from its page file unpacked into the
// site's temporary folder. A page whose package or page file cannot be read
// keeps the empty values.
struct SitePage {
    // The page document's file name in the site folder, with its extension:
    // the name pages are looked up by and written to the page-order file.
    QString documentName;
    // The same name (the page list keeps both).
    QString pageName;
    // The page's thumbnail in the temporary folder; "" when there is none.
    QString imagePath;
    // 1 when the page file carries the marker, else 0.
    int useBaseTemplateFlag = 0;
    int inheritMetadataFlag = 0;
    int inheritCustomHeaderCodeFlag = 0;
    // The page's file name once published, and its page file's name in the
    // temporary folder.
    QString pagePublishFileName;
    QString pageLocalFileName;
    QString pageTitle;
    // The width of the page file's viewport line; "" when it has none.
    QString pageWidth;
    // The page document's modification time as shown under its tile.
    QString fileTime;
    // The page file carried the old profile block, which was converted.
    bool oldVrelprofileFlag = false;
    // The order key taken from the page-order file.
    int pageNumber = 0;
};
