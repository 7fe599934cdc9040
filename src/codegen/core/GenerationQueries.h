#pragma once

#include "document/PageImage.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

class SKTDocument;
class SKTGalleryGrid;
class SKTImage;
class SKTSlideshow;

// Questions the generator asks about a page. They answer and change nothing.
class GenerationQueries {
public:
    GenerationQueries() = delete;

    // The page has a slideshow.
    static bool needJqueryScripts(const SKTDocument &document);
    // Some picture of the page, of a slideshow or of a gallery enlarges when
    // clicked.
    static bool needImagePopupScript(const SKTDocument &document);
    // The same of pictures, slideshows and galleries already gathered.
    static bool needImagePopupScript(const QList<SKTImage *> &pictures, const QList<SKTSlideshow *> &slideshows,
                                     const QList<SKTGalleryGrid *> &galleries);
    // The lines of a text: each line break (LF, CR, CR LF and the Unicode
    // line and paragraph separators) ends a line, and a last line without one
    // counts; an empty text has none.
    static int calculateNumOfLines(QStringView text);
    // The lines the page reader takes back after a snippet's marker: those
    // above, and the empty line a final line break ends.
    static int numOfMarkupLines(QStringView text);
    // The name of the page file without extension; for a page never saved
    // the main template's name without extension, else "untitled".
    static QString createFileName(const SKTDocument &document);
    // Whether a file of the page folder, by base name and extension, belongs
    // to a picture of the page (the extra pictures included) or to its
    // background.
    static bool isImageInUse(const SKTDocument &document, const QString &baseName, const QString &extension,
                             const QList<PageImage> &extraImages);
    // Whether a section of the page has the file as its background video.
    static bool isVideoInUse(const SKTDocument &document, const QString &fileName);
    // A link as generated code writes it: trimmed of white space and line
    // breaks, each blank written "%20", and cut at its first line feed. An
    // unset link stays unset.
    static std::optional<QString> verifyLink(const std::optional<QString> &link);
    // Whether a cleaned link leads anywhere: set, not empty and not the bare
    // "http://".
    static bool isLinkPresent(const std::optional<QString> &link);
    // A link or target for an unquoted attribute: cleaned, with its quotes
    // and angle brackets percent-encoded; an unset one is empty.
    static QString unquotedLink(const std::optional<QString> &link);
};

// The picture files a page uses, gathered once for many questions. The
// pictures are those that naming sees (PageImagePool): tables and panels
// count in every edition, so no file of a picture on the page is taken for
// unused.
class ImagesInUse {
public:
    ImagesInUse(const SKTDocument &document, const QList<PageImage> &extraImages);

    // A picture "imageN" of type T keeps "imageN.T", "imageNo.T",
    // "imageN@2x.T" and "imageN_mask" with any extension; a page with its own
    // background keeps "background", "background@2x" and "backgroundo" with
    // any extension. Names compare exactly.
    bool contains(const QString &baseName, const QString &extension) const;

private:
    void addPicture(const PageImage &picture);

    QSet<QString> fileNames_;
    QSet<QString> anyExtension_;
};
