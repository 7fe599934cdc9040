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
#include "codegen/core/ScratchText.h"
#include "codegen/elements/ImageCode.h"
#include "codegen/elements/LineCode.h"
#include "codegen/elements/SnippetCode.h"
#include "codegen/elements/TextCode.h"
#include "codegen/grids/TableCode.h"
#include "codegen/media/GalleryCode.h"
#include "codegen/media/SlideshowCode.h"
#include "codegen/responsive/ResponsivePasses.h"
#include "document/PageImageWriter.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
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

void PageGenerator::prepare(SKTDocument &document, const GenerationOptions &options)
{
    populateGalleryImageDimensions(document);
    populateSlideshowImageDimensions(document);
    populateTableNumbers(document);
    // Texts, cells and table pictures are written as the canvas would draw
    // them now, whether or not it has drawn them since they changed.
    for (const auto &graphic : document.graphics())
        graphic->settleForWriting();

    PageSettings &settings = document.pageSettings();
    if (!settings.webPageWidthManualFlag)
        settings.webPageWidth = document.findMaxScreenWidth();
    // A page without a picture has no background image.
    if (settings.backgroundImage.isNull())
        settings.backgroundImageFlag = 0;
    if (gAppDisplayName == labelEdition && settings.backgroundImageFlag > 0)
        settings.useBaseTemplateFlag = 0;
    renameProfilePage(document);
    DesignForm::prepare(document);
    // Table backgrounds join the pictures a run writes.
    document.savingState().storeImageNowFlag = true;
    storeStageFallbacks(document, options);
    FormMailer::prepare(document);
}

// The element stages store their fallbacks into the elements they write
// (a clear colour written as black, a missing link target, the numbers of
// slides and cells); one run whose text is dropped stores them all, so the
// runs after it find them and change nothing.
void PageGenerator::storeStageFallbacks(SKTDocument &document, const GenerationOptions &options)
{
    DataCentre::prepCustomFont();
    PageGenerationRun run(document, options.pageName, options.publishedForm(), false);
    run.storesFallbacksOnly = true;
    run.fillWorkingLists();
    for (Stage stage : elementStages)
        stage(run);
    if (run.submitButtonValue)
        document.formSettings().formSubmitButtonValue = *run.submitButtonValue;
}

GeneratedPage PageGenerator::generate(const SKTDocument &document, const GenerationOptions &options)
{
    DataCentre::prepCustomFont();
    const bool publish = options.publishedForm();
    PageGenerationRun run(document, options.pageName, publish, options.picturesChanged);
    const PageSettings &settings = document.pageSettings();
    run.metaText = CodeFormat::format(T::metaText, {HtmlEscape::escapeAttribute(settings.metaKeywords),
                                                    HtmlEscape::escapeAttribute(settings.metaDescription)});
    if (settings.webPageWidthManualFlag)
        run.metaText += T::manualViewportComment;
    if (settings.centreFlag != 0)
        run.centringRule = CodeFormat::format(T::centringRule, {settings.webPageWidth});
    run.fillWorkingLists();
    settlePageColor(run);

    for (Stage stage : elementStages)
        stage(run);
    // The form mailer takes its fields' parts from the arranged sections.
    if (gResponsiveLayoutMode && document.isFormPage())
        ResponsivePasses::arrangeSections(run);
    run.parts.formCode = FormMailer::generateFormCode(run);

    // A route alone does not prove the CDN reachable; the preview links the
    // copies it writes beside the page.
    const bool localFrameworks = options.purpose == GenerationOptions::Purpose::Preview;
    const DesignHeadPieces pieces = DesignForm::headPieces(run, localFrameworks);
    GeneratedPage generated;
    generated.frameworkFolder = document.location().tempSavePathLocal;
    if (gSeparateCssFile)
        generated.styleSheet = DesignForm::styleFile(run, pieces);

    // The responsive editions publish a page of their own, not the design form.
    QString page = run.publishesOwnPage()
                       ? PublishForm::page(run, pieces, FrameworkLinks::frameworkLinks(localFrameworks))
                       : DesignForm::page(run, pieces);
    generated.backgroundPicture = savesBackgroundImage(document);

    page += HtmlEscape::replaceSpecialCharacters(FinalPasses::profileBlocks(document));
    generated.pageText = std::move(page);

    generated.mediaInUse = std::move(run.mediaInUse);
    generated.picturesToWrite = run.picturesToWrite;
    generated.masksToWrite = run.masksToWrite;
    return generated;
}

void PageGenerator::writeFiles(SKTDocument &document, const GeneratedPage &page)
{
    PageImageWriter pictures(document);
    for (const PageImageSource &picture : page.picturesToWrite)
        pictures.saveImage(picture);
    for (const PageImageSource &mask : page.masksToWrite)
        pictures.saveMaskImage(mask);
    if (!page.mediaInUse.isEmpty() && !document.savingState().ignoreImageSaveErrorFlag)
        pictures.checkToMakeSureOriginalImagesAreSavedProperly();
    FrameworkLinks::transferJquery(page.frameworkFolder);
    if (page.styleSheet)
        DesignForm::writeStyleFile(document, *page.styleSheet);
    if (page.backgroundPicture)
        PageBackground::saveBackgroundImage(document);
    MediaHousekeeping::removeUnusedMedia(document, page.mediaInUse);
}

void PageGenerator::giveBack(GeneratedPage &&page)
{
    ScratchText::giveBack(std::move(page.pageText));
}

void PageGenerator::populateGalleryImageDimensions(SKTDocument &document)
{
    const QList<SKTGalleryGrid *> galleries = document.graphicsOfKind<SKTGalleryGrid>();
    for (qsizetype i = 0; i < galleries.size(); ++i) {
        const SKTGalleryGrid &gallery = *galleries.at(i);
        gallery.layOutPictures();
        for (const TransformViewPointer &picture : gallery.imageArray()) {
            picture->setGalleryNumber(int(galleries.size() - 1 - i));
            picture->setShadowFlag(gallery.shadowFlag() != 0);
            picture->setBackdropLightingFlag(gallery.backdropLightingFlag());
        }
    }
}

void PageGenerator::populateSlideshowImageDimensions(SKTDocument &document)
{
    for (SKTSlideshow *slideshow : document.graphicsOfKind<SKTSlideshow>()) {
        slideshow->grabTransformViewBounds();
        slideshow->numberSlides();
    }
}

void PageGenerator::populateTableNumbers(SKTDocument &document)
{
    const QList<SKTTable *> tables = document.graphicsOfKind<SKTTable>();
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

// The page's own colour, which its window shows; white under a background
// picture.
void PageGenerator::settlePageColor(PageGenerationRun &run)
{
    const PageSettings &settings = run.document.pageSettings();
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
