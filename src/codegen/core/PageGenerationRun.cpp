/*
 * Sets up the state of one generation run and answers questions about it. The constructor numbers
 * the stacking and takes the thread's kept part buffers, fillWorkingLists sorts the elements by
 * kind, and the destructor hands the buffers back. The answers come from the run's flags and
 * lists, the global edition settings and an index built on demand.
 */
#include "PageGenerationRun.h"

#include "GenerationQueries.h"
#include "ScratchText.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

PageGenerationRun::PageGenerationRun(const SKTDocument &document, const QString &pageName, bool publish,
                                     bool imagesChanged)
    : document(document), pageName(pageName), publish(publish), imagesChanged(imagesChanged), stacking(document),
      parts(ScratchText::takeParts())
{
}

PageGenerationRun::~PageGenerationRun() { ScratchText::giveBack(std::move(parts)); }

// Appends without clearing, so a second call on the same run would enter the elements twice.
void PageGenerationRun::fillWorkingLists()
{
    for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
        // The lists borrow this pointer; the document keeps the ownership.
        SKTGraphic *element = graphic.get();
        if (auto *text = qobject_cast<SKTText *>(element)) {
            // A text of neither type enters no list, and so does an element of a kind not tested
            // below.
            if (text->textType() == TextTypes::Text)
                textViewArray << text;
            else if (text->textType() == TextTypes::HTMLSnippet)
                htmlSnippetArray << text;
        } else if (auto *image = qobject_cast<SKTImage *>(element)) {
            imageViewArray << image;
        } else if (auto *slideshow = qobject_cast<SKTSlideshow *>(element)) {
            slideshowArray << slideshow;
        } else if (auto *gallery = qobject_cast<SKTGalleryGrid *>(element)) {
            galleryArray << gallery;
        } else if (auto *table = qobject_cast<SKTTable *>(element)) {
            tableArray << table;
        } else if (auto *line = qobject_cast<SKTLine *>(element)) {
            lineArray << line;
        }
    }
}

bool PageGenerationRun::publishesOwnPage() const { return publish && gResponsiveLayoutMode; }

bool PageGenerationRun::writesDesignRules() const
{
    // A published responsive page gives true only with gSeparateCssFile set, and
    // storesFallbacksOnly gives false whatever the other flags say.
    return !storesFallbacksOnly && (!publishesOwnPage() || gSeparateCssFile);
}

const FormPairingIndex &PageGenerationRun::formPairing() const
{
    // Built at the first call and then kept, so later callers share one index; the member is
    // mutable because the asking run is const.
    if (!formPairing_)
        formPairing_.emplace(document);
    return *formPairing_;
}

bool PageGenerationRun::needsImagePopupScript() const
{
    // The stages add slides, gallery and table pictures to the pictures'
    // list as records; the page's own pictures are the elements in it.
    QList<SKTImage *> pictures;
    for (const ImageEntry &entry : imageViewArray) {
        // A record yields null here and is passed over; slideshows and galleries are asked through
        // their own lists.
        if (const auto *picture = std::get_if<SKTImage *>(&entry))
            pictures << *picture;
    }
    return GenerationQueries::needImagePopupScript(pictures, slideshowArray, galleryArray);
}
