#pragma once

#include "DesignFormParts.h"
#include "StackingOrder.h"

#include <QList>
#include <QString>

class SKTDocument;
class SKTGalleryGrid;
class SKTImage;
class SKTLine;
class SKTSlideshow;
class SKTTable;
class SKTText;

// The state of one generation run: its arguments, the page's elements sorted
// into working lists (each in the page's order, front-most first), the
// stacking numbers and what the stages wrote. Nothing of it outlives the
// run; a later run starts from empty lists.
struct PageGenerationRun {
    PageGenerationRun(SKTDocument &document, const QString &pageName, bool publish, bool imagesChanged);

    SKTDocument &document;
    const QString pageName;
    const bool publish;
    const bool imagesChanged;
    const StackingOrder stacking;

    // Texts whose type is "Text", and HTML snippets.
    QList<SKTText *> textViewArray;
    QList<SKTText *> htmlSnippetArray;
    QList<SKTImage *> imageViewArray;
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
};
