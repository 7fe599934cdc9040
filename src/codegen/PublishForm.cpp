/*
 * Builds the text of a published page from a generation run. The run's sections are arranged and
 * its blocks joined into rules, body and script; these parts are stored as fragment files, then
 * merged with the site's shared ones, and the result fills the head and body templates. The global
 * gEmailCodeMode switches doctype, metas, styles and body wrapper together, so it has to keep its
 * value throughout one call. The clear-fix rules depend on no page and also serve
 * ResponsiveSiteAssembly.
 */
#include "PublishForm.h"

#include "DesignFormTemplates.h"
#include "FormMailer.h"
#include "OutsideSections.h"
#include "PageBackground.h"
#include "PublishFormTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageHeadTemplates.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/ScratchText.h"
#include "codegen/responsive/FragmentFiles.h"
#include "codegen/responsive/ResponsivePasses.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "platform/HtmlEscape.h"

namespace T = PublishFormTemplates;

namespace {

// One media block of the clear-fix rules: the sizes whose first columns do
// not clear, then the one whose do.
struct ClearFixBlock {
    int minimumWidth;
    QStringView noneSizes[2];
    QStringView leftSize;
};

// The widths must rise: in a window 1000 pixels wide the 767 and 992 blocks both match, and as
// their selectors weigh the same the later block wins, so md columns clear and sm ones do not.
constexpr ClearFixBlock clearFixBlocks[] = {
    {767, {u"lg", u"md"}, u"sm"},
    {992, {u"lg", u"sm"}, u"md"},
    {1200, {u"md", u"sm"}, u"lg"},
};

// With md the third selector becomes .col-md-3:nth-child(4n+1), which picks children 1, 5 and 9:
// four columns of width 3 fill Bootstrap's twelve, so these start the rows.
QString selectors(QStringView size) { return CodeFormat::format(T::clearFixSelectors, {size, size, size, size, size}); }

QString buildClearFixRules()
{
    QString rules;
    for (const ClearFixBlock &block : clearFixBlocks) {
        const bool last = &block == std::end(clearFixBlocks) - 1;
        rules += CodeFormat::format(T::clearFixMedia, {block.minimumWidth});
        rules += selectors(block.noneSizes[0]) + T::selectorSeparator + selectors(block.noneSizes[1]) + T::clearNone;
        rules += selectors(block.leftSize);
        // lastClearLeft closes its rule and the media block in one text, so blockEnd is added for
        // the other blocks alone.
        rules += last ? T::lastClearLeft : T::clearLeft + T::blockEnd;
    }
    return rules;
}

QString bodyOpening(const PageGenerationRun &run, const DesignHeadPieces &pieces)
{
    if (!gEmailCodeMode)
        return T::bodyOpening;
    if (!pieces.hasBackgroundImage)
        return CodeFormat::format(T::mailBodyOpening, {run.pageColor, run.pageColor});
    const QString &folder = run.pageName;
    const QString file = PageBackground::fileName(run.document.pageSettings().backgroundImageType, true);
    return CodeFormat::format(T::pictureMailBodyOpening, {folder, file, folder, file});
}

} // namespace

const QString &PublishForm::clearFixRules()
{
    static const QString rules = buildClearFixRules();
    return rules;
}

QString PublishForm::page(PageGenerationRun &run, const DesignHeadPieces &pieces, const QString &frameworkLinks)
{
    ResponsivePasses::arrangeSections(run);
    const ResponsivePasses::JoinedBlocks joined = ResponsivePasses::joinBlocks(run);
    QString css = joined.css;
    // Tests whether a height is present, not how large it is; 50 adds body {padding-top: 50px;}.
    // The rule joins the css before the parts are stored, so the fragment files keep it for later
    // rebuilds.
    if (run.fixedNavigationBarHeight)
        css = CodeFormat::format(T::cssWithPadding,
                                 {css, CodeFormat::format(T::fixedBarPadding, {*run.fixedNavigationBarHeight})});

    FragmentFiles::Parts parts{css, joined.body, pieces.webFontLink, pieces.customHeaderCode, joined.script};
    const SKTDocument &document = run.document;
    // Must come before the merge: the files have to hold the page's own parts, because
    // ResponsiveSiteAssembly adds the shared header and footer to them at each rebuild.
    FragmentFiles::writeFragmentFiles(document, parts);
    FragmentFiles::mergeSharedParts(document, parts);
    OutsideSections::note(document);

    const PageSettings &settings = document.pageSettings();
    const QString backgroundRule = pieces.hasBackgroundImage
                                       ? pieces.backgroundImageRule
                                       : CodeFormat::format(T::backgroundColourRule, {run.pageColor});
    const QString metas = gEmailCodeMode ? QString()
                                         : CodeFormat::format(T::metas, {HtmlEscape::escapeAttribute(settings.metaDescription),
                                                                         HtmlEscape::escapeAttribute(settings.metaKeywords)});
    // The head (the page's rules, megabytes on a large page) is written
    // into the page where it ends up, not into a text of its own first.
    QString page = ScratchText::take();
    // Has to be written ahead of the head, since a form page's mailer takes its password from the
    // line that opens the page.
    page += FormMailer::passwordLine(document);
    // The values fill the template's fourteen placeholders by position; the empty text at the end
    // fills the last one.
    CodeFormat::appendPassedFormat(
        page, T::head,
        {gEmailCodeMode ? PageHeadTemplates::html401TransitionalDoctype : T::doctype, gAppDisplayName, gAppVersion,
         metas, HtmlEscape::escapeAttribute(settings.pageOfficialName),
         gEmailCodeMode ? T::mailColumnStyle : frameworkLinks, parts.font, parts.header,
         gEmailCodeMode ? QString() : clearFixRules(), backgroundRule, parts.javascript, pieces.baseTemplateHeaderCode,
         parts.customHeaderCode, u""});

    const QString opening = bodyOpening(run, pieces);
    // Must follow the same flag as the opening, because the mail closing ends the table that the
    // mail opening began.
    const QString &closing = gEmailCodeMode ? T::mailBodyClosing : T::bodyClosing;
    if (!document.isFormPage()) {
        CodeFormat::appendPassedFormat(page, T::pageAfterHead, {opening, parts.body, closing});
        return page;
    }
    namespace D = DesignFormTemplates;
    const QString &pageName = document.location().pageName;
    const QString formOpening =
        CodeFormat::format(D::formStart, {pageName, CodeFormat::format(D::formAction, {pageName, D::formActionExtension})});
    CodeFormat::appendPassedFormat(page, T::formPageAfterHead,
                                   {opening, formOpening, parts.body,
                                    CodeFormat::format(D::formEnd, {D::formEndFieldName}), closing});
    return page;
}
