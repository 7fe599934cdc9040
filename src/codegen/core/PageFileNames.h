#pragma once

#include <QString>

// Names of the files a generated page keeps in its page folder, and the name
// parts the generator compares file names with.
namespace PageFileNames {

inline const QString fullStyleFile = QStringLiteral("full.css");
inline const QString mobileStyleFile = QStringLiteral("mobile.css");

// The page's fragment files, by page name.
inline constexpr QStringView fragmentFiles[] = {
    u"%@_header.txt", u"%@_body.txt", u"%@_font.txt", u"%@_customHeaderCode.txt", u"%@_javascript.txt",
};

// The page that gives the others of a site their background.
inline const QString baseTemplatePage = QStringLiteral("basetemplate");

// Picture types and the variants of a picture file: "image3.PNG", the
// original "image3o.PNG", the double-resolution "image3@2x.PNG" and the mask
// "image3_mask.png".
inline const QString jpegType = QStringLiteral("JPG");
inline const QString pngType = QStringLiteral("PNG");
inline const QString originalSuffix = QStringLiteral("o");
inline const QString doubleResolutionSuffix = QStringLiteral("@2x");
inline const QString maskSuffix = QStringLiteral("_mask");

// The page background: the reduced copy "background.PNG", the full one
// "backgroundo.PNG" (same rule for "JPG").
inline const QString background = QStringLiteral("background");

// Section background videos.
inline constexpr QStringView videoExtensions[] = {u"mov", u"mp4"};

} // namespace PageFileNames
