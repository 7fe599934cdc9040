#pragma once

#include "CodeWidgetHelper.h"
#include "DesignFormParts.h"
#include "FormPairingIndex.h"
#include "FormSortHelper.h"
#include "StackingOrder.h"

#include "document/PageImage.h"
#include "document/PageImageSource.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

class SKTDocument;
class SKTGalleryGrid;
class SKTImage;
class SKTLine;
class SKTSlideshow;
class SKTTable;
class SKTText;
class TransformView;
class myTextView;

// What the texts stage writes: a text element, or the cell record of a
// table that the tables stage hands on.
using TextEntry = std::variant<SKTText *, myTextView *>;
// What the images stage writes: a picture element, or the record of a
// slide, gallery picture or table picture that an earlier stage hands on.
using ImageEntry = std::variant<SKTImage *, TransformView *>;

// The state of one generation run: its arguments, the page's elements sorted
// into working lists (each in the page's order, front-most first), the
// stacking numbers and what the stages wrote. Nothing of it outlives the
// run; a later run starts from empty lists. The run reads the document; what
// it would store back is stored by the preparation before it.
struct PageGenerationRun {
    PageGenerationRun(const SKTDocument &document, const QString &pageName, bool publish, bool imagesChanged);
    // Hands the parts' buffers on to the thread's next run.
    ~PageGenerationRun();
    PageGenerationRun(const PageGenerationRun &) = delete;
    PageGenerationRun &operator=(const PageGenerationRun &) = delete;

    // Sorts the page's elements into the working lists below.
    void fillWorkingLists();

    const SKTDocument &document;
    const QString pageName;
    const bool publish;
    const bool imagesChanged;
    const StackingOrder stacking;
    // The choice groups of the page, found when a published block first asks:
    // the design form never does.
    const FormPairingIndex &formPairing() const;
    // Some picture, slide or gallery picture of the working lists enlarges
    // when clicked: GenerationQueries::needImagePopupScript of the page,
    // answered without walking all of it again.
    bool needsImagePopupScript() const;
    // The preparation's run, which only stores the stages' fallbacks into
    // the elements: the stages that can skip writing what it would drop.
    bool storesFallbacksOnly = false;
    // The responsive editions publish a page of their own rather than the
    // design form.
    bool publishesOwnPage() const;
    // Whether anything takes the design rules of texts and pictures: the
    // design form's page and the separate style file do; the responsive
    // editions' own published page and the preparation's run do not.
    bool writesDesignRules() const;

    // Texts whose type is "Text", and HTML snippets; the tables stage adds
    // its cells to the first in the absolute layout, to the second in the
    // responsive one.
    QList<TextEntry> textViewArray;
    QList<TextEntry> htmlSnippetArray;
    QList<ImageEntry> imageViewArray;
    QList<SKTSlideshow *> slideshowArray;
    QList<SKTGalleryGrid *> galleryArray;
    QList<SKTTable *> tableArray;
    QList<SKTLine *> lineArray;

    // Keywords and description metas.
    QString metaText;
    QString centringRule;
    // Six hex digits, or "CLEAR0" where the edition keeps a clear page.
    QString pageColor;
    DesignFormParts parts;
    // The blocks of the published page of the responsive editions, in the
    // order the stages make them; the arrangement of the sections sorts
    // them by their top edge.
    QList<CodeWidgetHelper> sourceCodeArray;
    // The blocks the published page joins: one per section, and those the
    // stages give that lie in no section (galleries, widgets). Sorted by
    // their top edge once the sections are arranged.
    QList<CodeWidgetHelper> topLevelBlocks;
    // Every section is arranged once per run: by the form pass of a form
    // page, else by the publish pass.
    bool sectionsArranged = false;
    // The height of the first row of a navigation bar fixed to the top,
    // which the tables stage sets (the last such bar counts); the published
    // page's body is padded by it.
    std::optional<int> fixedNavigationBarHeight;
    // For the form mailer: the PHP lines that read the fields' values, and
    // the mail's entries, both in the order the texts stage walks.
    QString captureLines;
    QList<FormSortHelper> formEntries;
    // The text of the form's submit button, which the texts stage finds and
    // the form mailer takes; the preparation stores it in the page. Noted
    // also by the published blocks, which are written from a const run.
    mutable std::optional<QString> submitButtonValue;
    // The picture files and masks the page wants written; saving writes them.
    QList<PageImageSource> picturesToWrite;
    QList<PageImageSource> masksToWrite;
    // The pictures the page uses, in the order of the pictures' list: the
    // images stage notes each as it reads its name.
    QList<PageImage> mediaInUse;

private:
    mutable std::optional<FormPairingIndex> formPairing_;
};
