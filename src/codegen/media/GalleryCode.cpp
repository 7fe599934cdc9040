/*
 * Turns each gallery of the run into a design rule and, in the responsive layout, into a published
 * block. generateGalleryCode walks the galleries and writeGallery handles one: it appends the
 * rule, queues the pictures, then asks grabPhotoGalleryCode for the block and files it under a
 * section or the top level. Building the block changes neither the run nor the gallery. Its class,
 * modal id and script carry the same page name and stacking number, and that pair lets the script
 * find its own thumbnails and modal.
 */
#include "GalleryCode.h"

#include "GalleryTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/LookDeclarations.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PictureAddress.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "codegen/responsive/SectionArrangement.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/records/TransformView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <utility>

namespace T = GalleryTemplates;

namespace {

constexpr int gridColumns = 12;

// A gallery's opacity is 0 until the user sets one; its shadow has its own
// declaration.
const LookDeclarations galleryLook{0, "none", false};

int whole(double value) { return TextForms::truncateToInt(value); }

void writeGallery(PageGenerationRun &run, SKTGalleryGrid &gallery, int number)
{
    const QRectF bounds = gallery.bounds();
    const int zIndex = run.stacking.zIndex(gallery);
    const QString templateName =
        TemplateName::normaliseTemplateName(gallery, TemplateName::mainTemplateNameOf(run.document));
    // The values must keep the order of the placeholders in designRule, which takes the number
    // twice: in the selector and as galleryNumber.
    CodeFormat::appendFormat(
        run.parts.galleryRules, T::designRule,
        {number, PositionWord::of(gallery.scrollFlag()), whole(bounds.x()), whole(bounds.y()), zIndex, whole(bounds.width()), whole(bounds.height()),
         gallery.moveLock(), gallery.numOfGalleryRows(), gallery.numOfGalleryColumns(), gallery.groupNumber(),
         gallery.padding(), gallery.shadowFlag(), gallery.backdropLightingFlag(), templateName,
         gallery.manualLayerIndex(), number, gallery.sectionNumber(), gallery.sectionRowSpot(),
         gallery.sectionColumnSpot(), galleryLook.of(gallery)});
    // The queue receives bare pointers while the gallery keeps the pictures, so the gallery must
    // live as long as the queue is used.
    for (const TransformViewPointer &picture : gallery.imageArray()) {
        picture->setTag(zIndex);
        run.imageViewArray << picture.get();
    }
    if (!gResponsiveLayoutMode)
        return;
    const CodeWidgetHelper block = GalleryCode::grabPhotoGalleryCode(run, gallery);
    if (SectionArrangement::isGraphicInASection(run.document, gallery))
        run.sourceCodeArray << block;
    else
        run.topLevelBlocks << block;
}

// The gallery's pictures in spot order, row by row: the first in the list
// for each spot of the grid; empty spots and spots outside the grid give
// none. Sorting the pictures, not walking the spots, keeps a large grid of
// few pictures cheap.
QList<const TransformView *> picturesInSpotOrder(const SKTGalleryGrid &gallery)
{
    QList<const TransformView *> pictures;
    for (const TransformViewPointer &picture : gallery.imageArray())
        if (picture->rowSpot() >= 0 && picture->rowSpot() < gallery.numOfGalleryRows() && picture->columnSpot() >= 0
            && picture->columnSpot() < gallery.numOfGalleryColumns())
            pictures << picture.get();
    // Pairs compare the row first, so spot (0, 2) comes before (1, 0).
    const auto spotOrder = [](const TransformView *a, const TransformView *b) {
        return std::pair(a->rowSpot(), a->columnSpot()) < std::pair(b->rowSpot(), b->columnSpot());
    };
    // The sort must be stable: pictures on one spot keep their list order, so the erase below
    // leaves the first of them. A at (1, 0), B at (0, 1) and C at (1, 0) sort to B, A, C, and C is
    // dropped.
    std::stable_sort(pictures.begin(), pictures.end(), spotOrder);
    const auto sameSpot = [&spotOrder](const TransformView *a, const TransformView *b) {
        return !spotOrder(a, b) && !spotOrder(b, a);
    };
    pictures.erase(std::unique(pictures.begin(), pictures.end(), sameSpot), pictures.end());
    return pictures;
}

} // namespace

void GalleryCode::generateGalleryCode(PageGenerationRun &run)
{
    int number = 0;
    // Walking backwards gives the last gallery in the array number 0.
    for (auto it = run.galleryArray.crbegin(); it != run.galleryArray.crend(); ++it, ++number)
        writeGallery(run, **it, number);
}

CodeWidgetHelper GalleryCode::grabPhotoGalleryCode(const PageGenerationRun &run, const SKTGalleryGrid &gallery)
{
    const QString &p = run.document.location().pageName;
    const int k = run.stacking.stackingNumber(gallery);
    const QString c = CodeFormat::format(T::galleryClass, {p, k});

    CodeWidgetHelper block;
    block.headerString =
        CodeFormat::format(T::header, {c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c});
    const QString modal = CodeFormat::format(T::modal, {c, p, k, c, c, c});
    block.javaScriptString = CodeFormat::format(T::script, {p, k, p, k, p, k, p, k, p, k, p, k, p, k, p, k, p, k,
                                                            p, k, p, k, p, k, p, k});

    QString list = CodeFormat::format(T::listOpening, {p, k});
    // Guards the division below; without columns the list is opened and closed with nothing in it.
    if (gallery.numOfGalleryColumns() > 0) {
        // Integer division rounds down: 3 columns give width 4, while 5 give 2 and fill 10 of the
        // 12.
        const int width = gridColumns / gallery.numOfGalleryColumns();
        for (const TransformView *picture : picturesInSpotOrder(gallery)) {
            const OptionalText folder = picture->selectable() ? OptionalText(p) : picture->templateName();
            const PictureAddress file = PictureAddress::of(*picture);
            // Escaped because the source stands in a quoted attribute, from which the script
            // copies it into the modal.
            const QString source =
                HtmlEscape::escapeAttribute(CodeFormat::format(T::pictureSource, {folder, file.name, file.type}));
            const QString item = CodeFormat::format(T::item, {p, k, width, width, source});
            // The script finds pictures with nth-child, which counts from 1, so the list must hold
            // one li per picture and nothing else. The third thumbnail has index 2, and its arrows
            // start with the targets 4 and 2.
            list += u'\n' + CodeFormat::format(T::itemClosing, {item});
        }
    }
    list = CodeFormat::format(T::listClosing, {list});
    block.bodyString = CodeFormat::format(T::body, {QString(), list, modal});
    block.originY = whole(gallery.bounds().y());
    block.rect = gallery.bounds();
    return block;
}
