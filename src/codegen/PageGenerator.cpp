#include "PageGenerator.h"

#include "DesignForm.h"
#include "DesignFormTemplates.h"
#include "FinalPasses.h"
#include "FormMailer.h"
#include "FrameworkLinks.h"
#include "MediaHousekeeping.h"
#include "PageBackground.h"
#include "PublishForm.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageFileNames.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/ImageCode.h"
#include "codegen/elements/LineCode.h"
#include "codegen/elements/SnippetCode.h"
#include "codegen/elements/TextCode.h"
#include "codegen/grids/TableCode.h"
#include "codegen/media/GalleryCode.h"
#include "codegen/media/SlideshowCode.h"
#include "codegen/responsive/ResponsivePasses.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/HtmlEscape.h"

namespace T = DesignFormTemplates;

namespace {

const QString white = QStringLiteral("FFFFFF");
const QString clearColour = QStringLiteral("CLEAR0");
const QString labelEdition = QStringLiteral("Kestrane Label Maker");

// The profile editions title a page with fields of its profile, joined by
// blanks.
struct ProfileTitle {
    QStringList editions;
    QStringList fields;
};

const ProfileTitle profileTitles[] = {
    {{QStringLiteral("Wenlock Vet Edition"), QStringLiteral("Wenlock Vet Edition 2")},
     {QStringLiteral("Owner First Name"), QStringLiteral("Owner Last Name"), QStringLiteral("Pet Name"),
      QStringLiteral("Pet Breed")}},
    {{QStringLiteral("Wenlock"), QStringLiteral("Wenlock 2"), QStringLiteral("Ashvane"), QStringLiteral("Ashvane 2")},
     {QStringLiteral("Owner First Name"), QStringLiteral("Owner Last Name"), QStringLiteral("Pet Chart Number")}},
};

// The background picture is saved when the page shows its own: always in the
// label edition, otherwise when the page does not take the base template's,
// is the base template, or is responsive.
bool savesBackgroundImage(const SKTDocument &document)
{
    const PageSettings &settings = document.pageSettings();
    if (settings.backgroundImageFlag <= 0)
        return false;
    return gAppDisplayName == labelEdition || settings.useBaseTemplateFlag == 0
           || document.location().pageName == PageFileNames::baseTemplatePage || gResponsiveLayoutMode;
}

// The element stages in the order they run: each walks its kind from the
// back-most element and writes its design rules, markup and, in the
// responsive layout, its published blocks.
using Stage = void (*)(PageGenerationRun &);
constexpr Stage elementStages[] = {
    &SlideshowCode::generateSlideshowCode,
    &GalleryCode::generateGalleryCode,
    &TableCode::generateTableRules,
    &SnippetCode::generateSnippetCode,
    &LineCode::generateLineRules,
    &ImageCode::generateImageCode,
    &TextCode::generateTextCode,
};

} // namespace

void PageGenerator::generateSourceCode(SKTDocument *document, const QString &pageName, bool publish,
                                       bool imagesChanged)
{
    Q_ASSERT(document);
    populateGalleryImageDimensions(*document);
    populateSlideshowImageDimensions(document);
    populateTableNumbers(document);

    DataCentre::prepCustomFont();
    PageGenerationRun run(*document, pageName, publish, imagesChanged);
    PageSettings &settings = document->pageSettings();
    run.metaText = CodeFormat::format(T::metaText, {HtmlEscape::escapeAttribute(settings.metaKeywords),
                                                    HtmlEscape::escapeAttribute(settings.metaDescription)});
    settlePageWidth(run);
    if (settings.centreFlag != 0)
        run.centringRule = CodeFormat::format(T::centringRule, {settings.webPageWidth});
    fillWorkingLists(run);
    settlePageColor(run);

    for (Stage stage : elementStages)
        stage(run);
    // The form mailer takes its fields' parts from the arranged sections.
    if (gResponsiveLayoutMode && document->isFormPage())
        ResponsivePasses::arrangeSections(run);
    run.parts.formCode = FormMailer::generateFormCode(run);

    // A route alone does not prove the CDN reachable; the preview links the
    // copies it writes beside the page.
    const bool localFrameworks = gPreviewGenerationPass;
    const DesignHeadPieces pieces = DesignForm::headPieces(run, localFrameworks);
    FrameworkLinks::transferJquery(document->location().tempSavePathLocal);
    if (gSeparateCssFile) {
        document->savingState().fullCSSString = DesignForm::styleFile(run, pieces);
        DesignForm::writeStyleFile(run, document->savingState().fullCSSString);
    }

    const QString head = DesignForm::head(run, pieces);
    renameProfilePage(*document);
    if (gAppDisplayName == labelEdition && settings.backgroundImageFlag > 0)
        settings.useBaseTemplateFlag = 0;
    QString page = DesignForm::page(run, head);
    if (savesBackgroundImage(*document))
        PageBackground::saveBackgroundImage(*document);
    if (publish && gResponsiveLayoutMode)
        page = PublishForm::page(run, pieces, FrameworkLinks::frameworkLinks(localFrameworks));

    page += FinalPasses::profileBlocks(*document);
    gGeneratedSourceCode = HtmlEscape::replaceSpecialCharacters(page);

    QList<PageImage> runImages;
    for (const ImageEntry &image : std::as_const(run.imageViewArray))
        runImages << std::visit([](const auto *picture) { return PageImage::of(*picture); }, image);
    MediaHousekeeping::removeUnusedMedia(*document, runImages);
}

void PageGenerator::populateGalleryImageDimensions(SKTDocument &document)
{
    const QList<SKTGalleryGrid *> galleries = document.graphicsOfKind<SKTGalleryGrid>();
    for (qsizetype i = 0; i < galleries.size(); ++i) {
        const SKTGalleryGrid &gallery = *galleries.at(i);
        for (const TransformViewPointer &picture : gallery.imageArray()) {
            picture->setGalleryNumber(int(galleries.size() - 1 - i));
            picture->setShadowFlag(gallery.shadowFlag() != 0);
            picture->setBackdropLightingFlag(gallery.backdropLightingFlag());
        }
    }
}

void PageGenerator::populateSlideshowImageDimensions(SKTDocument *document)
{
    for (SKTSlideshow *slideshow : document->graphicsOfKind<SKTSlideshow>()) {
        slideshow->grabTransformViewBounds();
        slideshow->numberSlides();
    }
}

void PageGenerator::populateTableNumbers(SKTDocument *document)
{
    const QList<SKTTable *> tables = document->graphicsOfKind<SKTTable>();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const SKTTable &table = *tables.at(i);
        const int number = int(tables.size() - 1 - i);
        if (table.tableBackgroundImage())
            table.tableBackgroundImage()->setTableNumber(number);
        for (const myTextViewPointer &cell : table.cellHelperArray())
            cell->setTableNumber(number);
        if (gTableCellImages) {
            for (const TransformViewPointer &picture : table.imageArray())
                picture->setTableNumber(number);
        }
    }
}

void PageGenerator::fillWorkingLists(PageGenerationRun &run)
{
    for (const SKTDocument::GraphicPtr &graphic : run.document.graphics()) {
        SKTGraphic *element = graphic.get();
        if (auto *text = qobject_cast<SKTText *>(element)) {
            if (text->textType() == TextTypes::Text)
                run.textViewArray << text;
            else if (text->textType() == TextTypes::HTMLSnippet)
                run.htmlSnippetArray << text;
        } else if (auto *image = qobject_cast<SKTImage *>(element)) {
            run.imageViewArray << image;
        } else if (auto *slideshow = qobject_cast<SKTSlideshow *>(element)) {
            run.slideshowArray << slideshow;
        } else if (auto *gallery = qobject_cast<SKTGalleryGrid *>(element)) {
            run.galleryArray << gallery;
        } else if (auto *table = qobject_cast<SKTTable *>(element)) {
            run.tableArray << table;
        } else if (auto *line = qobject_cast<SKTLine *>(element)) {
            run.lineArray << line;
        }
    }
}

void PageGenerator::settlePageWidth(PageGenerationRun &run)
{
    PageSettings &settings = run.document.pageSettings();
    if (settings.webPageWidthManualFlag)
        run.metaText += T::manualViewportComment;
    else
        settings.webPageWidth = run.document.findMaxScreenWidth();
}

// The page's own colour and picture, which its window shows: a page without
// a picture has no background image.
void PageGenerator::settlePageColor(PageGenerationRun &run)
{
    PageSettings &settings = run.document.pageSettings();
    if (settings.backgroundImage.isNull())
        settings.backgroundImageFlag = 0;
    const QString &hex = settings.pageColorHexString;
    if (settings.backgroundImageFlag != 0 || hex.isEmpty() || (hex == clearColour && !gTransparentPageColor))
        run.pageColor = white;
    else
        run.pageColor = hex;
}

void PageGenerator::renameProfilePage(SKTDocument &document)
{
    PageSettings &settings = document.pageSettings();
    for (const ProfileTitle &profile : profileTitles) {
        if (!profile.editions.contains(gAppDisplayName))
            continue;
        QStringList values;
        for (const QString &field : profile.fields)
            values << settings.profileDictionary.value(field);
        settings.pageOfficialName = values.join(u' ');
        return;
    }
}
