#pragma once

#include "PageLocation.h"

#include "platform/OperationResult.h"

#include <QString>

class SKTDocument;

// The files of an unpacked page n in its work folder F (tempSavePathLocal):
// the page file F/n.<pageFileExtension>, the thumbnails F/n.png and
// F/n@2x.png, and the asset folder F/n, which holds the style file and, in
// the responsive editions, the design form F/n/n.<pageFileExtension>.
class PageFiles {
public:
    static inline const QString FullStyleFile = QStringLiteral("full.css");
    static inline const QString MobileStyleFile = QStringLiteral("mobile.css");

    explicit PageFiles(const PageLocation &location);

    // F/n, the path the package is packed from.
    QString pageBase() const;
    QString pageFile() const;
    QString thumbnail() const;
    QString doubleThumbnail() const;
    QString assetFolder() const;
    QString designForm() const;
    // The file the page's design form is read from and compared with: in
    // the responsive editions the design form among the assets when there
    // is one (the page file there holds the published page), else the page
    // file at pagePath.
    QString storedDesignForm() const;
    QString styleFile(bool mobile) const;

    // Names the page when it has none (createFileName) and makes its asset
    // folder when missing, not the folders above it. Fails, naming the
    // folder, when the page has no work folder, its name is no plain file
    // name or the folder cannot be made.
    static OperationResult prepareAssetFolder(SKTDocument &document);
    // Fails, naming it, for a page name that is no plain file name.
    static OperationResult checkPageName(const QString &pageName);

private:
    PageLocation location_;
};
