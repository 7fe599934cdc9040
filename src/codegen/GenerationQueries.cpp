/*
 * Answers questions about a document for page generation: which scripts it needs, how far its
 * elements reach, what its file is called and which picture and video files it uses. The graphics
 * are told apart by qobject_cast, and the document is only read. ImagesInUse gathers the picture
 * names once, in its constructor, after which contains merely looks them up; isImageInUse wraps
 * both steps for a single question.
 */
#include "GenerationQueries.h"

#include "PageFileNames.h"

#include "document/SKTDocument.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "editions/EditionSettings.h"

#include <QFileInfo>

namespace {

// The number an image carries while it belongs to no slideshow or gallery; findMaxScreenWidth
// tests membership against it.
constexpr int noneNumber = -99;
constexpr int widthWithoutElements = 200;
const QString untitled = QStringLiteral("untitled");

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029' || c == u'\u0085';
}

// The pointers are borrowed from the document and keep its order. A graphic of a class derived
// from Kind is found too.
template <typename Kind>
QList<Kind *> graphicsOfKind(const SKTDocument &document)
{
    QList<Kind *> found;
    for (const SKTDocument::GraphicPtr &graphic : document.graphics())
        if (auto *kind = qobject_cast<Kind *>(graphic.get()))
            found << kind;
    return found;
}

// Drops the folder and only the last extension: "/site/shop.en.html" gives "shop.en".
QString withoutExtension(const QString &fileName) { return QFileInfo(fileName).completeBaseName(); }

// The page shows its own background picture: it is the base template, takes
// no background from it, or is responsive (whose pages always refer to their
// own picture).
bool hasOwnBackground(const SKTDocument &document)
{
    const PageSettings &settings = document.pageSettings();
    if (settings.backgroundImageFlag <= 0)
        return false;
    return document.location().pageName == PageFileNames::baseTemplatePage || settings.useBaseTemplateFlag == 0
           || gResponsiveLayoutMode;
}

} // namespace

bool GenerationQueries::needJqueryScripts(const SKTDocument &document)
{
    return !graphicsOfKind<SKTSlideshow>(document).isEmpty();
}

bool GenerationQueries::needImagePopupScript(const SKTDocument &document)
{
    const auto enlarges = [](const auto &records) {
        return std::any_of(records.begin(), records.end(),
                           [](const TransformViewPointer &record) { return record->imageEnlargeFlag() == 1; });
    };
    // An image is asked for its own flag, a slideshow or gallery for those of its records; the
    // first hit ends the search.
    for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
        if (qobject_cast<SKTImage *>(graphic.get()) && graphic->imageEnlargeFlag() == 1)
            return true;
        const auto *slideshow = qobject_cast<const SKTSlideshow *>(graphic.get());
        if (slideshow && enlarges(slideshow->imageArray()))
            return true;
        const auto *gallery = qobject_cast<const SKTGalleryGrid *>(graphic.get());
        if (gallery && enlarges(gallery->imageArray()))
            return true;
    }
    return false;
}

// Counts one line for each break, and one more for text after the last break: "a\nb" gives 2,
// "a\n" gives 1 and an empty text 0.
int GenerationQueries::calculateNumOfLines(QStringView text)
{
    int lines = 0;
    qsizetype position = 0;
    while (position < text.size()) {
        while (position < text.size() && !isLineBreak(text.at(position)))
            ++position;
        if (position < text.size()) {
            // CR LF has to be skipped as a pair. Stepping by one would count the LF as an empty
            // line of its own, and "a\r\nb" would give 3 instead of 2.
            const bool crlf = text.sliced(position).startsWith(u"\r\n");
            position += crlf ? 2 : 1;
        }
        ++lines;
    }
    return lines;
}

int GenerationQueries::findMaxScreenWidth(const SKTDocument &document)
{
    // Stays empty until an element counts, so the fallback width applies only when none does. A
    // single element ending at -5 yields -5, not the fallback.
    std::optional<int> widest;
    for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
        if (qobject_cast<SKTImage *>(graphic.get())
            && (graphic->slideShowNumber() != noneNumber || graphic->galleryNumber() != noneNumber))
            continue;
        if (qobject_cast<SKTText *>(graphic.get()) && graphic->matchScreenFlag())
            continue;
        const QRectF bounds = graphic->bounds();
        // Position and width are truncated separately: x 10.6 and width 20.6 give 30, not 31.
        const int right = int(bounds.x()) + int(bounds.width());
        widest = std::max(widest.value_or(right), right);
    }
    return widest.value_or(widthWithoutElements);
}

QString GenerationQueries::createFileName(const SKTDocument &document)
{
    const PageLocation &location = document.location();
    // The page's own path wins over the template's name, and the fixed name is left for a document
    // that has neither.
    if (!location.pagePath.isEmpty())
        return withoutExtension(location.pagePath);
    if (!location.mainTemplateName.isEmpty())
        return withoutExtension(location.mainTemplateName);
    return untitled;
}

bool GenerationQueries::isImageInUse(const SKTDocument &document, const QString &baseName, const QString &extension,
                                     const QList<GraphicCodeView> &extraImages)
{
    // The names are collected anew on each call. To check many files of one document, build one
    // ImagesInUse and ask it repeatedly.
    return ImagesInUse(document, extraImages).contains(baseName, extension);
}

bool GenerationQueries::isVideoInUse(const SKTDocument &document, const QString &fileName)
{
    const QList<SKTTable *> tables = graphicsOfKind<SKTTable>(document);
    return std::any_of(tables.begin(), tables.end(), [&fileName](const SKTTable *table) {
        const OptionalText video = table->videoBackground();
        // The whole name must match exactly. An empty background never matches, not even when
        // fileName is empty.
        return video && !video->isEmpty() && *video == fileName;
    });
}

ImagesInUse::ImagesInUse(const SKTDocument &document, const QList<GraphicCodeView> &extraImages)
{
    const auto addRecords = [this](const QList<TransformViewPointer> &records) {
        for (const TransformViewPointer &record : records)
            if (record)
                addPicture(*record);
    };
    for (const SKTImage *image : graphicsOfKind<SKTImage>(document))
        addPicture(*image);
    for (const GraphicCodeView &picture : extraImages)
        addPicture(picture);
    for (const SKTGalleryGrid *gallery : graphicsOfKind<SKTGalleryGrid>(document))
        addRecords(gallery->imageArray());
    for (const SKTSlideshow *slideshow : graphicsOfKind<SKTSlideshow>(document))
        addRecords(slideshow->imageArray());
    // With this switch off, a picture that appears only in a table does not count as in use.
    if (gTableCellImages) {
        for (const SKTTable *table : graphicsOfKind<SKTTable>(document)) {
            if (table->tableBackgroundImage())
                addPicture(*table->tableBackgroundImage());
            for (const TransformViewPointer &record : table->imageArray())
                if (record && record->imageName())
                    addPicture(*record);
        }
    }
    if (hasOwnBackground(document)) {
        // Recorded without a file type, so these three names match whatever extension is asked
        // for.
        const QString background = PageFileNames::background;
        anyExtension_ << background << background + PageFileNames::doubleResolutionSuffix
                      << background + PageFileNames::originalSuffix;
    }
}

void ImagesInUse::addPicture(const GraphicCodeView &picture)
{
    const OptionalText name = picture.imageName();
    if (!name)
        return;
    // For the name "pic" and the type "png" this records "pic.png" and the same name with each
    // suffix ahead of the dot. A picture without a type skips this and leaves only its mask name.
    if (const OptionalText type = picture.imageType()) {
        for (const QString &suffix : {QString(), PageFileNames::originalSuffix, PageFileNames::doubleResolutionSuffix})
            fileNames_ << *name + suffix + u'.' + *type;
    }
    // The mask's name does not depend on the picture's type, so it is matched with any extension.
    anyExtension_ << *name + PageFileNames::maskSuffix;
}

bool ImagesInUse::contains(const QString &baseName, const QString &extension) const
{
    // The extension is expected without its dot, which is added here just as addPicture does.
    return anyExtension_.contains(baseName) || fileNames_.contains(baseName + u'.' + extension);
}
