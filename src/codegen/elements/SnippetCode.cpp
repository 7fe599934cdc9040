/*
 * Turns the snippets of a run into design rules and markup, appended to the run's parts. The
 * absolute layout goes through writeAbsoluteSnippet, which picks a short raw rule or the long
 * formatted one; the responsive layout takes both texts from StaticTextCode and, when publishing,
 * also queues a block from SnippetViewCode. One number, counted from the end of the array, ties a
 * snippet's rule to its markup.
 */
#include "SnippetCode.h"

#include "HoverRules.h"
#include "SnippetTemplates.h"
#include "SnippetViewCode.h"
#include "StaticTextCode.h"
#include "TextBody.h"
#include "TextTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "codegen/core/TextAlignmentCodes.h"
#include "codegen/core/WebFonts.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/kinds/SKTText.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <utility>

namespace S = SnippetTemplates;

namespace {

const QString snippetStageBlack = QStringLiteral("000000");
// Fills the table number, row and column of the formatted rule and the form and option tags of the
// visited rule.
constexpr int snippetStageNoMembership = -99;
constexpr int snippetStageUnstyledFontSize = 10;
constexpr int snippetStageLargestPadding = 10;
constexpr float snippetStagePaddingPerHeight = 0.11f;

int stageWhole(double value) { return TextForms::truncateToInt(value); }

// A snippet matched to the screen is as wide as the window, as a text is.
QString widthOf(const SKTText &snippet)
{
    return snippet.matchScreenFlag() ? TextTemplates::fullWidth
                                     : CodeFormat::format(TextTemplates::pixelWidth, {stageWhole(snippet.bounds().width())});
}

// The rule of a formatted snippet in the absolute layout: a text box's
// look with the snippet's numbers for the page reader.
QString formattedSnippetRule(const PageGenerationRun &run, SKTText &snippet, int number, const QString &code, int lines)
{
    const QRectF bounds = snippet.bounds();
    const int height = stageWhole(bounds.height());
    const float opacity = float(snippet.opacity());
    // Full opacity needs no declaration, while 0.5 gives an opacity of 0.5 and a filter value of
    // 50. The number itself still goes into the rule as textAlpha in both cases.
    const QString opacityText =
        opacity >= 1 ? QString() : CodeFormat::format(S::opacityDeclarations, {opacity, opacity * 100.0f});
    const OptionalText background = snippet.backgroundHexColorString();
    // A clear background gets no declaration, but the colour value is written further on as
    // shapeBackgroundColor, so the rule still records it.
    const QString backgroundText = background == SKTGraphic::ClearColorToken
                                       ? QString()
                                       : CodeFormat::format(S::backgroundDeclaration, {background});
    // Only a flag of exactly 1 counts as a shadow. The same choice drives the visible declaration
    // and the shadow numbers in the rule, which are then 1 and otherwise 0.
    const bool shadow = snippet.shadowFlag() == 1;
    const QString shadowText = shadow ? CodeFormat::format(TextTemplates::shadowDeclaration, {0, 1, 1.0}) : QString();
    const double shadowAmount = shadow ? 1.0 : 0.0;
    const std::optional<TextStyle> style = TextBody::firstCharacterStyle(snippet);
    const bool empty = code.isEmpty();
    // An empty snippet is written in the style it was given, which reading
    // gives back for the code typed into it later, as an empty text box is.
    const OptionalText family = empty ? snippet.fontFamily() : style ? style->fontFamily : std::nullopt;
    WebFonts::markUsed(family.value_or(QString()));
    // Has to happen before the rule is formatted, since the rule reads the border colour from the
    // snippet again.
    if (snippet.borderHexColorString() == SKTGraphic::ClearColorToken)
        snippet.setBorderHexColorString(snippetStageBlack);
    // Paragraph code 0 serves both an empty snippet and one whose text has no style.
    const QString alignment =
        TextAlignmentCodes::paragraphWord(!empty && style ? TextAlignmentCodes::paragraphCode(style->alignment) : 0);
    // An empty snippet keeps its own size, a styled one takes the size of its first character, and
    // text without a style falls back to the fixed size.
    const int fontSize = empty   ? stageWhole(snippet.fontSize())
                         : style ? stageWhole(style->pointSize)
                                 : snippetStageUnstyledFontSize;
    // The padding is 11 percent of the height with a ceiling of 10: a height of 50 gives 5.5, cut
    // to 5, and a height of 200 gives 22, held at 10. An empty snippet has none.
    const int padding =
        empty ? 0
              : stageWhole(std::min(float(snippetStageLargestPadding), snippetStagePaddingPerHeight * float(height)));
    const QString selector = CodeFormat::format(S::selector, {number});
    const OptionalText textColor = snippet.textHexColorString();
    const HoverRules hover =
        HoverRules::of(selector, snippet.hoverColorString(), snippet.hoverTextColorString(), textColor);
    const QString visited =
        CodeFormat::format(S::visitedRule, {number, textColor, snippet.formType(), snippetStageNoMembership,
                                            snippetStageNoMembership, 0});
    const int cornerRadius = stageWhole(snippet.cornerRadius());
    // The values fill the template by position, so adding, dropping or moving one here needs the
    // same change in S::formattedRule. The hover and visited rules come last because they follow
    // the closing brace of the snippet's own rule.
    return CodeFormat::format(
        S::formattedRule,
        {number, PositionWord::of(snippet.scrollFlag()), backgroundText, stageWhole(bounds.x()), stageWhole(bounds.y()),
         run.stacking.zIndex(snippet), fontSize, textColor, widthOf(snippet), height,
         family, padding, snippet.borderStyle(),
         GraphicDecoration::drawnBorderWidth(snippet.borderStyle(), snippet.borderWidth()),
         snippet.borderHexColorString(), alignment, cornerRadius,
         cornerRadius, snippet.moveLock(), opacityText, shadowText, shadowAmount, shadowAmount, int(shadowAmount),
         opacity, 0, 0, snippet.shapeFlag(), snippet.groupNumber(), snippetStageNoMembership,
         snippetStageNoMembership, snippetStageNoMembership, snippet.templateName(), snippet.manualLayerIndex(),
         snippet.linkType(), background, lines, int(snippet.snippetFormatFlag()), snippet.sectionNumber(),
         snippet.sectionRowSpot(), snippet.sectionColumnSpot(), snippet.topPadding(), snippet.bottomPadding(),
         snippet.leftPadding(), snippet.rightPadding(), snippet.topMargin(), snippet.bottomMargin(),
         snippet.leftMargin(), snippet.rightMargin(), snippet.topPaddingType(), snippet.bottomPaddingType(),
         snippet.leftPaddingType(), snippet.rightPaddingType(), snippet.topMarginType(), snippet.bottomMarginType(),
         snippet.leftMarginType(), snippet.rightMarginType(), 0, hover.hoverDataRule, hover.linkRule, visited,
         hover.hoverRule});
}

void writeAbsoluteSnippet(PageGenerationRun &run, SKTText &snippet, int number)
{
    QString code = TextBody::plainTextOf(snippet);
    // Done before anything else uses the code, so that the line count in the rule and the text in
    // the markup come from the same string.
    code.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const int lines = GenerationQueries::numOfMarkupLines(code);
    // The returned name is not needed here, because both kinds of rule read it back through
    // templateName(). The call must therefore stay ahead of them.
    TemplateName::normaliseTemplateName(snippet, TemplateName::mainTemplateNameOf(run.document));
    DesignFormParts &parts = run.parts;
    if (snippet.snippetFormatFlag()) {
        parts.snippetRules += formattedSnippetRule(run, snippet, number, code, lines);
    } else {
        const QRectF bounds = snippet.bounds();
        CodeFormat::appendFormat(
            parts.snippetRules, S::rawRule,
            {number, PositionWord::of(snippet.scrollFlag()), stageWhole(bounds.x()), stageWhole(bounds.y()),
             run.stacking.zIndex(snippet), widthOf(snippet), stageWhole(bounds.height()), lines,
             snippet.moveLock(),
             snippet.groupNumber(), snippet.templateName(), snippet.manualLayerIndex(),
             int(snippet.snippetFormatFlag()), snippet.sectionNumber(), snippet.sectionRowSpot(),
             snippet.sectionColumnSpot()});
    }
    CodeFormat::appendFormat(parts.snippetMarkup, S::markup, {number, code});
}

} // namespace

void SnippetCode::generateSnippetCode(PageGenerationRun &run)
{
    int number = 0;
    // The number advances for every entry, also for one that writes nothing. If the second entry
    // from the end is not a text in the absolute layout, the rules run snippet0, snippet2.
    for (auto it = run.htmlSnippetArray.crbegin(); it != run.htmlSnippetArray.crend(); ++it, ++number) {
        if (!gResponsiveLayoutMode) {
            // The absolute layout hands a table's cells to the texts stage.
            if (SKTText *const *snippet = std::get_if<SKTText *>(&*it))
                writeAbsoluteSnippet(run, **snippet, number);
            continue;
        }
        // Takes the entry itself, not a text pointer, so a cell handed on by a tables stage gets
        // its rule and markup here as well.
        const CodeWidgetHelper designed = StaticTextCode::generateTextViewCodeStatic(run, *it, number, run.publish);
        run.parts.snippetRules += designed.headerString;
        run.parts.snippetMarkup += designed.bodyString;
        // Only the published page places the blocks; cells are placed with
        // their tables there.
        SKTText *const *snippet = std::get_if<SKTText *>(&*it);
        // The pointer is null when the entry holds a cell, so this test also guards the
        // dereference below.
        if (!run.publish || !snippet)
            continue;
        CodeWidgetHelper block = SnippetViewCode::generateSnippetCode(run, **snippet);
        block.rect = (*snippet)->bounds();
        run.sourceCodeArray << std::move(block);
    }
}
