#pragma once

#include <QString>

// Names of the files a generated page keeps in its page folder, and the name
// parts the generator compares file names with.
namespace PageFileNames {

inline const QString fullStyleFile = QStringLiteral("full.css");
inline const QString mobileStyleFile = QStringLiteral("mobile.css");

// The parts of a published responsive page kept beside it as fragment
// files: its rules, body, web-font link, custom header code and script.
inline constexpr QStringView fragmentHeader = u"header";
inline constexpr QStringView fragmentBody = u"body";
inline constexpr QStringView fragmentFont = u"font";
inline constexpr QStringView fragmentCustomHeaderCode = u"customHeaderCode";
inline constexpr QStringView fragmentJavascript = u"javascript";
inline constexpr QStringView fragmentParts[] = {fragmentHeader, fragmentBody, fragmentFont,
                                                fragmentCustomHeaderCode, fragmentJavascript};
// page name, part word
inline constexpr QStringView fragmentFile = u"%@_%@.txt";
// The site's pages whose parts every other page shows above and below its
// own.
inline const QString sharedHeaderPage = QStringLiteral("website_shared_header");
inline const QString sharedFooterPage = QStringLiteral("website_shared_footer");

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
