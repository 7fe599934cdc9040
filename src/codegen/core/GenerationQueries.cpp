/*
 * Answers what a page's scripts, links and picture files need, mostly by looking through the
 * document's graphics of one kind. The picture question goes through ImagesInUse, which gathers
 * the names in use from the image pool and the page background and then answers by lookup. Links
 * are cleaned by verifyLink before unquotedLink escapes them, and the line counts share one idea
 * of a line break.
 */
#include "GenerationQueries.h"

#include "PageFileNames.h"

#include "document/PageImagePool.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "platform/HtmlEscape.h"

#include <algorithm>

namespace {

const QString bareWebPrefix = QStringLiteral("http://");
const QString encodedBlank = QStringLiteral("%20");

bool isLineBreak(QChar c)
{
    // Most characters lie between the carriage return and the first break
    // above it: one comparison passes them.
    if (c > u'\r' && c < u'\u0085')
        return false;
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029' || c == u'\u0085';
}

// The page shows its own background picture: it is the base template, takes
// no background from it, or is responsive (whose pages always refer to their
// own picture).
bool hasOwnBackground(const SKTDocument &document)
{
    // Without a positive flag there is no background, whatever the page or layout mode.
    const PageSettings &settings = document.pageSettings();
    if (settings.backgroundImageFlag <= 0)
        return false;
    return document.location().pageName == PageFileNames::baseTemplatePage || settings.useBaseTemplateFlag == 0
           || gResponsiveLayoutMode;
}

} // namespace

bool GenerationQueries::needJqueryScripts(const SKTDocument &document)
{
    return !document.graphicsOfKind<SKTSlideshow>().isEmpty();
}

// Collects the three kinds from the document; a caller that already has these lists can pass them
// to the other overload and spare the walks.
bool GenerationQueries::needImagePopupScript(const SKTDocument &document)
{
    return needImagePopupScript(document.graphicsOfKind<SKTImage>(), document.graphicsOfKind<SKTSlideshow>(),
                                document.graphicsOfKind<SKTGalleryGrid>());
}

bool GenerationQueries::needImagePopupScript(const QList<SKTImage *> &pictures,
                                             const QList<SKTSlideshow *> &slideshows,
                                             const QList<SKTGalleryGrid *> &galleries)
{
    // A record may be null and is then passed over; only a flag of exactly 1 counts.
    const auto enlarges = [](const TransformViewList &records) {
        return std::any_of(records.begin(), records.end(),
                           [](const TransformViewPointer &record) { return record && record->imageEnlargeFlag() == 1; });
    };
    return std::any_of(pictures.begin(), pictures.end(),
                       [](const SKTImage *picture) { return picture->imageEnlargeFlag() == 1; })
           || std::any_of(slideshows.begin(), slideshows.end(),
                          [&enlarges](const SKTSlideshow *slideshow) { return enlarges(slideshow->imageArray()); })
           || std::any_of(galleries.begin(), galleries.end(),
                          [&enlarges](const SKTGalleryGrid *gallery) { return enlarges(gallery->imageArray()); });
}

// Counts the lines begun, so a final break ends its line without opening another: "a\nb" and
// "a\nb\n" both give 2, and an empty text gives 0.
int GenerationQueries::calculateNumOfLines(QStringView text)
{
    int lines = 0;
    qsizetype position = 0;
    while (position < text.size()) {
        while (position < text.size() && !isLineBreak(text.at(position)))
            ++position;
        if (position < text.size()) {
            // A carriage return with its line feed is one break; taken singly they would add an
            // empty line.
            const bool crlf = text.sliced(position).startsWith(u"\r\n");
            position += crlf ? 2 : 1;
        }
        ++lines;
    }
    return lines;
}

// Here a final break does open another line: "a\n" gives 2 where calculateNumOfLines gives 1. An
// empty text still gives 0, and the check for it must come before back(), which needs a character.
int GenerationQueries::numOfMarkupLines(QStringView text)
{
    return calculateNumOfLines(text) + (!text.isEmpty() && isLineBreak(text.back()) ? 1 : 0);
}

QString GenerationQueries::createFileName(const SKTDocument &document) { return document.createFileName(); }

// Builds the whole index for a single answer; to ask about many files, build one ImagesInUse and
// ask that.
bool GenerationQueries::isImageInUse(const SKTDocument &document, const QString &baseName, const QString &extension,
                                     const QList<PageImage> &extraImages)
{
    return ImagesInUse(document, extraImages).contains(baseName, extension);
}

bool GenerationQueries::isVideoInUse(const SKTDocument &document, const QString &fileName)
{
    const QList<SKTTable *> tables = document.graphicsOfKind<SKTTable>();
    return std::any_of(tables.begin(), tables.end(), [&fileName](const SKTTable *table) {
        const OptionalText video = table->videoBackground();
        // A table with an unset or empty video matches nothing, not even an empty file name.
        return video && !video->isEmpty() && *video == fileName;
    });
}

// An unset link stays unset. Trimming comes before the replacement, so outer blanks vanish while
// inner ones are encoded: " a b\nc " becomes "a%20b", since what follows the first line feed is
// dropped.
std::optional<QString> GenerationQueries::verifyLink(const std::optional<QString> &link)
{
    if (!link)
        return std::nullopt;
    QString cleaned = link->trimmed();
    cleaned.replace(u' ', encodedBlank);
    const qsizetype lineFeed = cleaned.indexOf(u'\n');
    if (lineFeed >= 0)
        cleaned.truncate(lineFeed);
    return cleaned;
}

// A link holding just the web prefix counts as none. The text is compared as it stands, without
// the cleaning of verifyLink.
bool GenerationQueries::isLinkPresent(const std::optional<QString> &link)
{
    return link && !link->isEmpty() && *link != bareWebPrefix;
}

QString GenerationQueries::unquotedLink(const std::optional<QString> &link)
{
    return HtmlEscape::escapeUnquotedHref(verifyLink(link).value_or(QString()));
}

ImagesInUse::ImagesInUse(const SKTDocument &document, const QList<PageImage> &extraImages)
{
    const PageImagePool pool(document, extraImages);
    for (const PageImage &picture : pool.images())
        addPicture(picture);
    if (hasOwnBackground(document)) {
        // The background is entered without its extension, so a file with one of these base names
        // counts as used whatever its type.
        const QString &background = PageFileNames::background;
        anyExtension_ << background << background + PageFileNames::doubleResolutionSuffix
                      << background + PageFileNames::originalSuffix;
    }
}

// A picture without a name adds nothing. One named "a" of type "png" adds "a.png" and the two
// suffixed variants with the same type; without a type, only its mask name is added.
void ImagesInUse::addPicture(const PageImage &picture)
{
    const std::optional<QString> &name = picture.imageName;
    if (!name)
        return;
    if (const std::optional<QString> &type = picture.imageType) {
        for (const QString &suffix : {QString(), PageFileNames::originalSuffix, PageFileNames::doubleResolutionSuffix})
            fileNames_ << *name + suffix + u'.' + *type;
    }
    // The mask is matched by base name alone, so it needs no type.
    anyExtension_ << *name + PageFileNames::maskSuffix;
}

// The extension comes without its point, which is put in here just as addPicture does; both must
// join the name the same way to match.
bool ImagesInUse::contains(const QString &baseName, const QString &extension) const
{
    return anyExtension_.contains(baseName) || fileNames_.contains(baseName + u'.' + extension);
}
