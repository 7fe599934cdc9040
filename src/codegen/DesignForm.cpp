/*
 * Builds the text of a design-form page and of its separate style file from one generation run.
 * prepare settles the header code and publish extension in the document first, because headPieces
 * and page read them back from its settings. headPieces turns settings and run data into strings,
 * which page and styleFile drop into fixed templates by position, so each value list must follow
 * its template's order of placeholders. page fills one buffer in file order: password line,
 * doctype, head, then the body with its marker lines. writeStyleFile puts the style text on disk.
 */
#include "DesignForm.h"

#include "DesignFormTemplates.h"
#include "FormMailer.h"
#include "FrameworkLinks.h"
#include "PageBackground.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageFileNames.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PageHeadTemplates.h"
#include "codegen/core/ScratchText.h"
#include "codegen/core/WebFonts.h"
#include "document/SKTDocument.h"
#include "document/UploadTextEncoder.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/HtmlEscape.h"

#include <QDebug>
#include <QDir>

namespace T = DesignFormTemplates;
namespace H = PageHeadTemplates;

namespace {

const QString styleFileFailedMessage = QStringLiteral("The style file could not be written:");

// Separator_Space takes in the no-break space and other Unicode blanks; line and paragraph
// separators have categories of their own and do not match.
bool isBlankOrTab(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// Blanks and tabs go at both ends; line breaks stay.
QString trimmedBlanksAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrTab(text.at(begin)))
        ++begin;
    // For text of blanks only, begin has already reached end, so this loop does not run and mid
    // returns an empty string.
    while (end > begin && isBlankOrTab(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// The folder part of the rule is the base template's name when the page uses one, else the page's
// own name. Responsive mode ignores the base template here.
QString backgroundImageRule(const PageGenerationRun &run)
{
    const PageSettings &settings = run.document.pageSettings();
    const QString folder = settings.useBaseTemplateFlag != 0 && !gResponsiveLayoutMode
                               ? PageFileNames::baseTemplatePage
                               : run.pageName;
    return CodeFormat::format(settings.centreFlag != 0 ? H::centredBackgroundImageRule : H::backgroundImageRule,
                              {folder, PageBackground::fileName(settings.backgroundImageType, gResponsiveLayoutMode)});
}

// An absent marker gives an empty string; the line feed stands in the skeleton, so the markers
// after it keep their places.
QString marker(bool present, QStringView text) { return present ? text.toString() : QString(); }

// No value of a label template can end its marker or stand as another
// marker; the reader decodes it back as it was.
QString labelValue(const QString &value) { return PageMarkers::encodeMarkerValue(value); }

QString backgroundMarkers(const SKTDocument &document)
{
    // A quality of 0 is written as 1, so the marker reads 1.00; 0.5 gives 0.50.
    const float quality = PageBackground::backgroundQuality();
    const QString background = CodeFormat::format(T::backgroundMarker, {quality == 0 ? 1.0f : quality});
    if (document.pageSettings().labelSheetName.isEmpty())
        return background;
    // A sheet name without a label object still writes the three label markers, filled from a
    // default-constructed label instead of through a null pointer.
    const LabelTemplatePointer &printTemplate = document.pageSettings().labelTemplateHelper;
    const LabelTemplateHelper label = printTemplate ? *printTemplate : LabelTemplateHelper();
    return CodeFormat::format(T::backgroundWithLabelMarkers,
                              {background, CodeFormat::format(T::labelBrandMarker, {labelValue(label.brand)}),
                               CodeFormat::format(T::labelTemplateNumberMarker, {labelValue(label.templateNumber)}),
                               CodeFormat::format(T::labelDescriptionMarker, {labelValue(label.templateDescription)})});
}

// The size markers are written only for a fixed canvas: flag 0 gives a single line holding 0,
// while flag 1 with 600 by 800 gives three lines holding 1, 600 and 800.
QString canvasMarkers(const PageSettings &settings)
{
    const bool fixed = settings.docSpecificFixedCanvasFlag != 0;
    const QString fixedCanvas = CodeFormat::format(T::fixedCanvasMarker, {fixed ? 1 : 0});
    if (!fixed)
        return fixedCanvas;
    return CodeFormat::format(T::fixedCanvasWithSize,
                              {fixedCanvas, CodeFormat::format(T::canvasWidthMarker, {settings.docSpecificPageWidth}),
                               CodeFormat::format(T::canvasHeightMarker, {settings.docSpecificPageHeight})});
}

// What the page's parts and head pieces take, with room for the templates
// and marker lines around them: the page is reserved once, so the rules and
// markup are copied into it once.
qsizetype sizeHint(const PageGenerationRun &run, const DesignHeadPieces &pieces)
{
    constexpr qsizetype templatesAndMarkers = 16 * 1024;
    const DesignFormParts &p = run.parts;
    qsizetype size = templatesAndMarkers + run.centringRule.size();
    // The high-resolution rules are absent because they go only into the style file. On a form
    // page the form code counts twice, here and within customHeaderCode; the sum is only a
    // reservation, so a wrong estimate does not change the text.
    for (const QString *text :
         {&p.slideshowRules, &p.slideButtonRules, &p.slideshowScripts, &p.slideshowMarkup, &p.galleryRules,
          &p.tableRules, &p.snippetRules, &p.snippetMarkup, &p.lineRules, &p.imageRules, &p.imageMarkup,
          &p.textRules, &p.textMarkup, &p.formCode, &pieces.title, &pieces.viewportMeta, &pieces.generatorMeta,
          &pieces.metaBlock, &pieces.baseTemplateHeaderCode, &pieces.customHeaderCode, &pieces.webFontLink,
          &pieces.imageViewerScript, &pieces.backgroundRule, &pieces.galleryCaptionRules})
        size += text->size();
    return size;
}

// Rules for the page's style block. Their values went through the escaper
// of their place; one that none took (a template name, a kind word) still
// cannot end the block or start markup: no "<" stands in it.
QString styleBlockRules(const QString &rules)
{
    // The CSS escape has the full six hex digits, so a following character cannot be read as part
    // of it: with the sign between a and b the result is a\00003cb, where b stays a letter of its
    // own.
    return rules.contains(u'<') ? QString(rules).replace(u'<', QLatin1String("\\00003c")) : rules;
}

// Both templates take thirty values in the same order up to the snippet rules. After them the
// gallery, table and line rules sit one place earlier with a background image than without, which
// the conditional values at the end of the list provide. The rules of the page's parts pass
// through styleBlockRules first; the slideshow scripts do not, as they stand outside the style
// block.
void appendHead(QString &page, const PageGenerationRun &run, const DesignHeadPieces &pieces)
{
    const DesignFormParts &parts = run.parts;
    const QString none;
    const bool image = pieces.hasBackgroundImage;
    const QString textRules = styleBlockRules(parts.textRules);
    const QString slideshowRules = styleBlockRules(parts.slideshowRules);
    const QString slideButtonRules = styleBlockRules(parts.slideButtonRules);
    const QString imageRules = styleBlockRules(parts.imageRules);
    const QString snippetRules = styleBlockRules(parts.snippetRules);
    const QString galleryRules = styleBlockRules(parts.galleryRules);
    const QString tableRules = styleBlockRules(parts.tableRules);
    const QString lineRules = styleBlockRules(parts.lineRules);
    CodeFormat::appendPassedFormat(
        page, image ? T::headWithBackgroundImage : T::headWithoutBackgroundImage,
        {pieces.title, pieces.viewportMeta, pieces.generatorMeta, pieces.metaBlock, none, none, none,
         parts.slideshowScripts, pieces.baseTemplateHeaderCount, pieces.baseTemplateHeaderCode,
         pieces.customHeaderCount, pieces.customHeaderCode, pieces.webFontLink, pieces.imageViewerScript,
         run.centringRule, pieces.backgroundRule, T::tabRule, textRules, slideshowRules, slideButtonRules,
         imageRules, T::tableCellRule, pieces.galleryCaptionRules, snippetRules, none, image ? galleryRules : none,
         image ? tableRules : galleryRules, image ? lineRules : tableRules, image ? none : lineRules, none});
}

} // namespace

void DesignForm::prepare(SKTDocument &document)
{
    PageSettings &settings = document.pageSettings();
    if (settings.inheritCustomHeaderCodeFlag == 0)
        settings.baseTemplateCustomHeaderCode.clear();
    // Form pages too take the trimmed code, so a second run writes the text
    // of the first.
    settings.customHeaderCode = trimmedBlanksAndTabs(settings.customHeaderCode);
    // An extension already chosen wins; the page file's extension only fills an empty setting,
    // which the publish extension marker later records.
    if (settings.publishExt.isEmpty())
        settings.publishExt = document.location().pageFileExtension;
}

DesignHeadPieces DesignForm::headPieces(const PageGenerationRun &run, bool localFrameworks)
{
    const PageSettings &settings = run.document.pageSettings();
    DesignHeadPieces pieces;
    pieces.title = HtmlEscape::escapeAttribute(settings.pageOfficialName);
    // A width of 0 or less leaves viewportMeta empty, and the head then has a blank line in its
    // place.
    if (settings.webPageWidth > 0)
        pieces.viewportMeta = CodeFormat::format(H::viewportMeta, {settings.webPageWidth});
    pieces.generatorMeta = CodeFormat::format(H::generatorMeta, {gAppDisplayName, gAppVersion});
    const QString contentType = CodeFormat::format(
        H::contentTypeMeta, {HtmlEscape::escapeAttribute(UploadTextEncoder::charsetOf(settings.encodingType))});
    pieces.metaBlock =
        CodeFormat::format(T::metaBlock, {run.metaText, contentType, FrameworkLinks::frameworkLinks(localFrameworks)});

    pieces.baseTemplateHeaderCode = settings.baseTemplateCustomHeaderCode;
    pieces.baseTemplateHeaderCount = GenerationQueries::calculateNumOfLines(pieces.baseTemplateHeaderCode);

    // The count written before the custom code covers that code alone. On a form page the form
    // code is appended after it without being counted.
    pieces.customHeaderCount = GenerationQueries::calculateNumOfLines(settings.customHeaderCode);
    if (run.document.isFormPage())
        pieces.customHeaderCode =
            CodeFormat::format(T::customHeaderWithFormCode, {settings.customHeaderCode, run.parts.formCode});
    else
        pieces.customHeaderCode = settings.customHeaderCode;

    pieces.webFontLink = WebFonts::webFontLink();
    const bool popups = run.needsImagePopupScript();
    if (popups) {
        pieces.imageViewerScript = H::imageViewerScript;
        pieces.galleryCaptionRules = T::galleryCaptionRules;
    }
    pieces.hasBackgroundImage = settings.backgroundImageFlag > 0;
    pieces.backgroundImageRule = backgroundImageRule(run);
    // A backgroundImageFlag of 0 or less puts the colour rule with the run's page colour in the
    // head.
    pieces.backgroundRule = pieces.hasBackgroundImage ? pieces.backgroundImageRule
                                                      : CodeFormat::format(H::backgroundColourRule, {run.pageColor});
    return pieces;
}

// Mirrors the head's style block for a page with a background image, whatever the page has, and
// puts the high-resolution block where the head leaves an empty value. The media query is written
// even around empty rules.
QString DesignForm::styleFile(const PageGenerationRun &run, const DesignHeadPieces &pieces)
{
    const DesignFormParts &parts = run.parts;
    const QString highResolutionBlock =
        T::highResolutionBlockOpening + parts.highResolutionRules + T::highResolutionBlockClosing;
    return CodeFormat::format(T::styleFile,
                              {run.centringRule, pieces.backgroundImageRule, T::tabRule, parts.textRules,
                               parts.slideshowRules, parts.slideButtonRules, parts.imageRules, T::tableCellRule,
                               pieces.galleryCaptionRules, parts.snippetRules, highResolutionBlock, parts.galleryRules,
                               parts.tableRules, parts.lineRules, u"", u""});
}

QString DesignForm::page(const PageGenerationRun &run, const DesignHeadPieces &pieces)
{
    const SKTDocument &document = run.document;
    const PageSettings &settings = document.pageSettings();
    const PageLocation &location = document.location();

    // HTML 5 needs responsive mode on and email mode off; the other combinations get the HTML 4.01
    // Transitional doctype.
    const QString doctype = gResponsiveLayoutMode && !gEmailCodeMode ? H::html5Doctype
                                                                      : H::html401TransitionalDoctype;
    const QString bodyTag = CodeFormat::format(T::bodyTag, {run.pageColor});
    const DesignFormParts &parts = run.parts;
    // Any rotation other than 0 gives the same marker, as its text holds a fixed 90.
    const QString rotation = marker(settings.canvasRotation != 0, T::rotationMarker);
    // This marker and the two inherit markers want exactly 1; another non-zero flag value leaves
    // the line empty.
    const QString baseTemplate = marker(settings.useBaseTemplateFlag == 1, T::baseTemplateMarker);
    const QString inheritHeader = marker(settings.inheritCustomHeaderCodeFlag == 1, T::inheritCustomHeaderMarker);
    const QString inheritMetadata = marker(settings.inheritMetadataFlag == 1, T::inheritMetadataMarker);
    const QString publishExtension = CodeFormat::format(T::publishExtensionMarker, {settings.publishExt});
    const QString background = backgroundMarkers(document);
    // No "-->" nor line break of the title can end the marker early; the
    // reader decodes it back to the title as typed.
    const QString pageTitle =
        CodeFormat::format(T::pageTitleMarker, {PageMarkers::encodeCommentValue(settings.pageOfficialName)});
    const QString canvas = canvasMarkers(settings);
    const QString canvasSize = CodeFormat::format(T::canvasSizeMarker, {settings.mailCanvasSizeType});

    QString page = ScratchText::take();
    page.reserve(sizeHint(run, pieces));
    // Goes ahead of the doctype, and is empty unless the page is a form page mailed through SMTP.
    page += FormMailer::passwordLine(document);
    CodeFormat::appendPassedFormat(page, T::pageOpening, {doctype});
    appendHead(page, run, pieces);
    if (document.isFormPage()) {
        // For a page named contact the form posts to contact.php.
        const QString action = CodeFormat::format(T::formAction, {location.pageName, T::formActionExtension});
        // The form end comes after the slideshow markup and before the snippet markup, so snippets
        // stand outside the form element.
        CodeFormat::appendPassedFormat(
            page, T::formPageSkeleton,
            {bodyTag, CodeFormat::format(T::formStart, {location.pageName, action}), parts.textMarkup,
             parts.imageMarkup, parts.slideshowMarkup, CodeFormat::format(T::formEnd, {T::formEndFieldName}),
             parts.snippetMarkup, rotation, baseTemplate, inheritHeader, inheritMetadata, publishExtension, background,
             pageTitle, canvas, canvasSize});
        return page;
    }
    // Only pages without a form record this flag; it takes the line before the canvas size marker.
    const QString duplicated =
        marker(document.savingState().duplicateBasetemplateFlag, T::baseTemplateDuplicatedMarker);
    CodeFormat::appendPassedFormat(page, T::pageSkeleton,
                                   {bodyTag, parts.textMarkup, parts.imageMarkup, parts.snippetMarkup,
                                    parts.slideshowMarkup, rotation, baseTemplate, inheritHeader, inheritMetadata,
                                    publishExtension, background, pageTitle, canvas, duplicated, canvasSize});
    return page;
}

bool DesignForm::writeStyleFile(const SKTDocument &document, const QString &text)
{
    const PageLocation &location = document.location();
    // Without a temporary folder nothing is written. The page name becomes a folder name below, so
    // it must not carry path parts. This return does not log.
    if (location.tempSavePathLocal.isEmpty() || !DataCentre::isPlainFileName(location.pageName))
        return false;
    const QDir folder(QDir(location.tempSavePathLocal).filePath(location.pageName));
    const QString &name = document.savingState().mobileVersionFlag ? PageFileNames::mobileStyleFile
                                                                       : PageFileNames::fullStyleFile;
    const QString path = folder.filePath(name);
    // mkpath(".") creates the page folder itself with its missing parents and succeeds when it
    // already exists; if it fails, the file is not attempted.
    const bool written = folder.mkpath(QStringLiteral(".")) && PageTextCodec::writeFile(path, text);
    if (!written)
        qWarning().noquote() << styleFileFailedMessage << path;
    return written;
}
