/*
 * Builds one block of the published page, with its rule, markup and show/hide script, for a
 * standalone snippet or for a text cell of a table. The two generateSnippetCode overloads gather
 * into SnippetFacts what these sources keep differently, and SnippetView's templated methods read
 * the rest from the source itself. The rule has to be built before the markup, because formatting
 * it also settles the inline style that e-mail markup carries. The source is written to on the
 * way: a clear border colour becomes black in it, for one.
 */
#include "SnippetViewCode.h"

#include "GridTypes.h"
#include "HoverRules.h"
#include "RgbaColour.h"
#include "SnippetViewTemplates.h"
#include "TextBody.h"
#include "TextViewCode.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/TemplateName.h"
#include "codegen/core/TextAlignmentCodes.h"
#include "codegen/core/WebFonts.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <type_traits>

namespace V = SnippetViewTemplates;

namespace {

const QString snippetBlack = QStringLiteral("000000");
const QString snippetPixelWord = QStringLiteral("pixel");
const QString snippetPixelUnit = QStringLiteral("px");
const QString snippetNullWord = QStringLiteral("(null)");
const QString snippetShapeLink = QStringLiteral("shape");
const QString snippetTextLink = QStringLiteral("text");
constexpr int snippetNoMembership = -99;

int snippetWhole(double value) { return TextForms::truncateToInt(value); }

bool snippetIsSet(const OptionalText &text) { return text && !text->isEmpty(); }

// An unset colour, an empty one, the clear token and the word "(null)" all count as no colour, so
// callers need a single test.
bool snippetIsNoColour(const OptionalText &colour)
{
    return !colour || colour->isEmpty() || *colour == SKTGraphic::ClearColorToken || *colour == snippetNullWord;
}

// Without an owner the answer is false, so a standalone snippet matches none of the grid types.
// The candidates come as pointers because an initializer list cannot hold references and strings
// would be copied.
bool ownerIsOneOf(const SKTTable *owner, std::initializer_list<const QString *> types)
{
    if (!owner)
        return false;
    const QString type = GridTypes::of(*owner);
    return std::any_of(types.begin(), types.end(), [&type](const QString *candidate) { return *candidate == type; });
}

// A code other than 1, 2 or 3 adds nothing and leaves the side margins as the spacing wrote them.
QString snippetAlignmentMargin(int responsiveAlignment)
{
    switch (responsiveAlignment) {
    case 1:
        return V::leftAligned;
    case 2:
        return V::centred;
    case 3:
        return V::rightAligned;
    default:
        return {};
    }
}

// What an element and a cell give from different places; the rest both
// read alike.
struct SnippetFacts {
    QString prefix;
    int number = 0;
    QString text;
    // Stays unset when the text has no style to give, and for a cell without text.
    std::optional<TextStyle> style;
    int fontSize = 0;
    OptionalText family;
    // A fallback: formattedRule uses it for a text without a style, while an empty text and a
    // styled one get their alignment word from a paragraph code.
    QString alignment;
    int zIndex = 0;
    double opacity = 1;
    int cornerRadius = 0;
    double height = 0;
    double textHeight = 0;
    QRectF rect;
    // Null for a standalone snippet, and the test throughout for whether this is a cell. The table
    // is borrowed and must outlive the view.
    const SKTTable *owner = nullptr;
    // A cell's place among its grid's cells.
    int rowSpot = 0;
    int columnSpot = 0;
};

class SnippetView {
public:
    SnippetView(const PageGenerationRun &run, SnippetFacts facts)
        : run_(run), f_(std::move(facts)), selector_(CodeFormat::format(V::selector, {f_.prefix, f_.number}))
    {
        // Line ends are evened out once here, so the line count and the markup both work on single
        // line feeds.
        f_.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }

    template <typename Source>
    CodeWidgetHelper block(Source &source)
    {
        // Comes first because the spacing in the rule reads the source's padding and margin types.
        BoxModelCode::populateTextViewMarginType(source);
        const int lines = GenerationQueries::calculateNumOfLines(f_.text);
        templateName_ =
            TemplateName::normaliseTemplateName(source, TemplateName::mainTemplateNameOf(run_.document));

        CodeWidgetHelper block;
        // A raw snippet's rule holds just numbers and its template name. Its inline style stays
        // empty, since formattedRule is what fills it.
        if (source.snippetFormatFlag())
            block.headerString = formattedRule(source, lines);
        else
            block.headerString =
                CodeFormat::format(V::rawRule, {f_.prefix, f_.number, f_.zIndex, lines, int(source.moveLock()),
                                                source.groupNumber(), templateName_, source.manualLayerIndex(),
                                                int(source.snippetFormatFlag())});
        // Must follow the rule: markup() reads the inline style that formattedRule has stored.
        block.bodyString = markup(source);
        block.javaScriptString = TextViewCode::showHideScript(selector_, source.onClickShowString(),
                                                              source.onClickHideString());
        block.rect = f_.rect;
        block.originY = snippetWhole(f_.rect.y());
        block.partOfTableFlag = f_.owner != nullptr;
        return block;
    }

private:
    bool ownerIs(const QString &type) const { return ownerIsOneOf(f_.owner, {&type}); }

    template <typename Source>
    QString formattedRule(Source &source, int lines)
    {
        using namespace GridTypes;
        const double backgroundOpacity = source.backgroundOpacity();
        QString opacityText;
        // Full opacity writes nothing. A cell on an e-mail page gets the opacity alone, and other
        // sources also get it times 100 for the filter, so 0.5 gives 0.5 and 50.
        if (f_.opacity < 1)
            opacityText = gEmailCodeMode && f_.owner
                              ? CodeFormat::format(V::mailOpacityDeclaration, {f_.opacity})
                              : CodeFormat::format(V::opacityDeclarations, {f_.opacity, f_.opacity * 100});
        const OptionalText background = source.backgroundHexColorString();
        QString backgroundText = CodeFormat::format(V::backgroundDeclaration, {background});
        // A translucent background carries its own alpha in the colour, so the opacity of the
        // whole element is dropped here; otherwise the text would fade along with the fill.
        if (backgroundOpacity < 1) {
            backgroundText = RgbaColour::format(V::translucentBackgroundDeclaration, background, backgroundOpacity);
            opacityText.clear();
        }
        // Placed after both ways of writing the background, so that neither leaves a declaration
        // when there is no colour.
        if (snippetIsNoColour(background))
            backgroundText.clear();
        // A radius of 0 means no shadow, whatever the offsets are. The vertical offset changes
        // sign because CSS counts it downwards: an offset of 3 is written as -3.
        const QString shadowText =
            source.shadowRadius() == 0
                ? QString()
                : CodeFormat::format(V::shadowDeclaration, {snippetWhole(source.shadowHorizontalOffset()),
                                                            -snippetWhole(source.shadowVerticalOffset()),
                                                            snippetWhole(source.shadowRadius())});
        const OptionalText textColor = source.textHexColorString();
        QString visited = CodeFormat::format(
            V::visitedRule, {f_.prefix, f_.number, textColor, source.formType(), snippetNoMembership,
                             snippetNoMembership, 0});
        const OptionalText borderStyle =
            ownerIsOneOf(f_.owner, {&collapsibleImagePanel, &collapsibleTextPanel, &textCarousel, &navbarFixed})
                ? OptionalText(QStringLiteral("none"))
                : source.borderStyle();
        // The inline style and the rule both read the border colour from the source further down,
        // so the replacement has to come before them.
        if (source.borderHexColorString() == SKTGraphic::ClearColorToken)
            source.setBorderHexColorString(snippetBlack);
        QString alignment = f_.alignment;
        if (f_.text.isEmpty())
            alignment = TextAlignmentCodes::paragraphWord(0);
        else if (f_.style)
            alignment = TextAlignmentCodes::paragraphWord(TextAlignmentCodes::paragraphCode(f_.style->alignment));

        const OptionalText hoverColor = source.hoverColorString();
        const OptionalText hoverTextColor = source.hoverTextColorString();
        const QString hoverBackground =
            backgroundOpacity < 1 ? RgbaColour::format(V::translucentHoverBackground, hoverColor, backgroundOpacity)
                                  : CodeFormat::format(V::hoverBackground, {hoverColor});
        HoverRules hover =
            HoverRules::of(selector_, source.hoverColorString(), source.hoverTextColorString(), textColor);
        // These two cases replace the rule from HoverRules::of, because the hover background may
        // need the same translucency as the normal one. With a hover text colour alone, the rule
        // from HoverRules::of stays.
        if (snippetIsSet(hoverColor) && snippetIsSet(hoverTextColor))
            hover.hoverRule = CodeFormat::format(V::hoverBoth, {f_.prefix, f_.number, hoverBackground, hoverTextColor});
        else if (snippetIsSet(hoverColor))
            hover.hoverRule = CodeFormat::format(V::hoverBackgroundRule, {f_.prefix, f_.number, hoverBackground});

        // An empty text keeps the size it was given, for the text typed in later.
        const int fontSize = f_.fontSize;
        // What the box has left once text, paddings and margins are taken off, to be handed to the
        // paddings for vertical alignment. A height of 100 with 40 of text and 10 of padding above
        // and below leaves 40.
        int spare = snippetWhole(f_.height - f_.textHeight - source.topPaddingInPx() - source.topMarginInPx()
                          - source.bottomPaddingInPx() - source.bottomMarginInPx());
        // Among cells, just those of a plain table or a photo hover caption are aligned by
        // padding; in other grids the paddings stay as set.
        if (f_.owner && !ownerIsOneOf(f_.owner, {&table, &photoHoverCaption}))
            spare = 0;
        int top = source.topPadding();
        int bottom = source.bottomPadding();
        // With 40 to spare, alignment 0 adds 40 below the text, 1 adds 20 on both sides, and other
        // values add 40 above. The halves are whole numbers, so 41 also gives 20 and 20.
        if (source.verticalAlignment() == 0) {
            bottom += spare;
        } else if (source.verticalAlignment() == 1) {
            top += spare / 2;
            bottom += spare / 2;
        } else {
            top += spare;
        }
        // These grids measure their cells in pixels throughout. The types must change before
        // spacing() reads them, and the change stays in the source.
        if (ownerIsOneOf(f_.owner, {&photoHoverCaption, &textCarousel, &collapsibleImagePanel, &collapsibleTextPanel,
                                    &navbarFixed}))
            BoxModelCode::setAllTypes(source, snippetPixelWord);
        const QString spacingText = spacing(source, top, bottom);
        const QString cursor = snippetIsSet(source.onClickHideString()) || snippetIsSet(source.onClickShowString())
                                   ? V::pointerCursor
                                   : QString();
        const QString lineHeight = source.lineSpacing() > 0
                                       ? CodeFormat::format(V::lineHeight, {double(source.lineSpacing())})
                                       : QString();
        // A border that draws nothing has no width, as reading gives it.
        const int borderWidth = GraphicDecoration::drawnBorderWidth(borderStyle, source.borderWidth());
        const QString borderWidthText = borderWidths(borderWidth);
        QString colourText = CodeFormat::format(V::colourDeclaration, {textColor});
        // A cell of a fixed navigation bar writes no colours, background, hover or visited rules
        // of its own. They are emptied before the inline style is built, so e-mail markup leaves
        // them out too.
        if (ownerIs(navbarFixed)) {
            hover = HoverRules();
            visited.clear();
            colourText.clear();
            backgroundText.clear();
        }
        const QString maxWidth = !f_.owner && source.maxWidth() > 0
                                     ? CodeFormat::format(V::maxWidth, {source.maxWidth()})
                                     : QString();
        const QString family = f_.family.value_or(QString());
        // Built ahead of the early return below, so that a cell of a styled table has its inline
        // style as well, although its rule is short.
        inlineStyle_ = inlineStyle(source, backgroundText, fontSize, colourText, family, spacingText, borderStyle,
                                   borderWidth, alignment, opacityText, shadowText, lineHeight, cursor);
        // A styled table's own cell rules carry the rest.
        if (ownerIs(table) && f_.owner->tableStyleFlag() == 1)
            return CodeFormat::format(V::styledTableCellRule, {f_.prefix, f_.number, fontSize, family, alignment});
        // No fill is written clear, as the design form writes it and
        // reading gives it.
        const QString shapeBackground = snippetIsSet(source.backgroundHexColorString())
                                            ? *source.backgroundHexColorString()
                                            : QString(SKTGraphic::ClearColorToken);
        // No link type is written as a link on the text, as the design form
        // writes it and reading gives it.
        const QString linkType = snippetIsSet(source.linkType()) ? *source.linkType() : snippetTextLink;
        // The values fill V::formattedRule by position, so both must change together. Several of
        // them, such as the maximum width, the shadow and the cursor, are whole declarations that
        // may be empty.
        return CodeFormat::format(
            V::formattedRule,
            {f_.prefix, f_.number, maxWidth, backgroundText, f_.zIndex, fontSize, colourText, family, spacingText,
             borderStyle, borderWidthText, source.borderHexColorString(), alignment, f_.cornerRadius,
             f_.cornerRadius, int(source.moveLock()), opacityText, shadowText, f_.opacity, 0, 0, source.shapeFlag(),
             source.groupNumber(), snippetNoMembership, snippetNoMembership, snippetNoMembership, templateName_,
             source.manualLayerIndex(), linkType, shapeBackground, lines,
             int(source.snippetFormatFlag()), lineHeight, cursor, hover.hoverDataRule, hover.linkRule, visited,
             hover.hoverRule});
    }

    template <typename Source>
    QString inlineStyle(const Source &source, const QString &background, int fontSize, const QString &colour,
                        const QString &family, const QString &spacingText, const OptionalText &borderStyle,
                        int borderWidth, const QString &alignment, const QString &opacity, const QString &shadow,
                        const QString &lineHeight, const QString &cursor) const
    {
        // Takes the border width as one number, so a cell's inline style does not have the split
        // sides that borderWidths() gives the rule.
        return CodeFormat::format(V::inlineStyle,
                                  {background, f_.zIndex, fontSize, colour, family, spacingText, borderStyle,
                                   borderWidth, source.borderHexColorString(), alignment, f_.cornerRadius,
                                   f_.cornerRadius, int(source.moveLock()), opacity, shadow, lineHeight, cursor});
    }

    template <typename Source>
    QString spacing(const Source &source, int top, int bottom) const
    {
        QString text;
        // The bar's template also takes the top and bottom margins, while the other one has the
        // side margins alone. In both, the top and bottom paddings already include the spare
        // height.
        if (ownerIs(GridTypes::navbarFixed))
            text = CodeFormat::format(
                V::barSpacing,
                {top, source.topPaddingType(), bottom, source.bottomPaddingType(), source.leftPadding(),
                 source.leftPaddingType(), source.rightPadding(), source.rightPaddingType(), source.leftMargin(),
                 source.leftMarginType(), source.rightMargin(), source.rightMarginType(), source.topMargin(),
                 source.topMarginType(), source.bottomMargin(), source.bottomMarginType()});
        else
            text = CodeFormat::format(
                V::spacing, {top, source.topPaddingType(), bottom, source.bottomPaddingType(), source.leftPadding(),
                             source.leftPaddingType(), source.rightPadding(), source.rightPaddingType(),
                             source.leftMargin(), source.leftMarginType(), source.rightMargin(),
                             source.rightMarginType()});
        // The model's unit word "pixel" is not a CSS unit, so the finished text is turned to "px"
        // in one go: "10pixel" becomes "10px".
        text.replace(snippetPixelWord, snippetPixelUnit);
        // Only a standalone snippet aligns itself on the page, so a cell gets no alignment margin.
        if (!f_.owner)
            text += snippetAlignmentMargin(source.responsiveAlignment());
        return text;
    }

    // Cells that touch (a grid without spacing) share their inner borders:
    // each gives half, so two make one border; the outer sides keep the
    // whole width.
    QString borderWidths(int width) const
    {
        if (!f_.owner || f_.owner->padding() != 0)
            return CodeFormat::format(V::borderWidth, {width});
        // Half of 1 would round down to 0 and the line would vanish, so a width of 1 is kept. With
        // a width of 4, the first cell of a grid with several rows and columns gets 4 at the top
        // and left and 2 at the bottom and right.
        const int inner = width == 1 ? 1 : width / 2;
        const auto side = [&](bool outer) { return outer ? width : inner; };
        return CodeFormat::format(V::topBorderWidth, {side(f_.rowSpot == 0)})
               + CodeFormat::format(V::bottomBorderWidth, {side(f_.rowSpot + 1 == f_.owner->numOfRows())})
               + CodeFormat::format(V::leftBorderWidth, {side(f_.columnSpot == 0)})
               + CodeFormat::format(V::rightBorderWidth, {side(f_.columnSpot + 1 == f_.owner->numOfColumns())});
    }

    template <typename Source>
    QString markup(const Source &source) const
    {
        QString body = f_.text;
        // A raw snippet keeps its line ends, since its text is HTML in which they are plain white
        // space. In a formatted one a line end becomes one break, so "a", a line end and "b" stay
        // on two lines; a lone carriage return counts as a line end too.
        if (source.snippetFormatFlag() && source.textLineBreakType() != V::ignoreLineBreaks)
            body.replace(QLatin1String("\r\n"), V::lineBreak)
                .replace(u'\r', V::lineBreak)
                .replace(u'\n', V::lineBreak);
        const QString &p = f_.prefix;
        const int n = f_.number;
        const std::optional<QString> link = GenerationQueries::verifyLink(source.link());
        if (!GenerationQueries::isLinkPresent(link)) {
            // E-mail markup repeats the style inline, as many mail programs ignore rules in a
            // style sheet. The same split recurs for both kinds of link below.
            if (gEmailCodeMode)
                return CodeFormat::format(V::styledText, {p, n, p, n, inlineStyle_, body});
            return CodeFormat::format(V::plainText, {p, n, p, n, body});
        }
        const QString href = HtmlEscape::escapeUnquotedHref(*link);
        const QString target = GenerationQueries::unquotedLink(source.linkOption());
        // A shape link wraps the whole element in the anchor, so the link values come first. Other
        // link types, an unset one included, put the anchor inside the element around its text.
        if (source.linkType() == snippetShapeLink) {
            if (gEmailCodeMode)
                return CodeFormat::format(V::styledLinkedShape, {href, target, p, n, p, n, inlineStyle_, body});
            return CodeFormat::format(V::linkedShape, {href, target, p, n, p, n, body});
        }
        if (gEmailCodeMode)
            return CodeFormat::format(V::styledLinkedText, {p, n, p, n, inlineStyle_, href, target, body});
        return CodeFormat::format(V::linkedText, {p, n, p, n, href, target, body});
    }

    const PageGenerationRun &run_;
    // Members are initialised in the order they are declared, and the selector is formatted from
    // these facts, so this one must stay above it.
    SnippetFacts f_;
    const QString selector_;
    QString templateName_;
    // Written by formattedRule and read by markup(), so it is empty until the rule has been built.
    QString inlineStyle_;
};

} // namespace

CodeWidgetHelper SnippetViewCode::generateSnippetCode(const PageGenerationRun &run, SKTText &snippet)
{
    SnippetFacts facts;
    facts.prefix = CodeFormat::format(V::elementPrefix, {run.document.location().pageName});
    facts.number = run.stacking.stackingNumber(snippet);
    facts.text = TextBody::plainTextOf(snippet);
    facts.style = TextBody::firstCharacterStyle(snippet);
    // Size and family are taken together from one source: from the first character's style if it
    // names a family, otherwise both from the snippet. This avoids pairing one font's size with
    // another's name.
    const bool ownFont = facts.style && facts.style->fontFamily;
    facts.fontSize = ownFont ? snippetWhole(facts.style->pointSize) : snippet.fontSize();
    facts.family = ownFont ? facts.style->fontFamily : snippet.fontFamily();
    facts.alignment = TextAlignmentCodes::fontAlignmentWord(snippet.fontAlignment());
    facts.zIndex = run.stacking.zIndex(snippet);
    facts.opacity = snippet.opacity();
    facts.cornerRadius = snippetWhole(snippet.cornerRadius());
    facts.height = snippet.bounds().height();
    facts.textHeight = snippet.textHeight();
    facts.rect = snippet.bounds();
    return SnippetView(run, std::move(facts)).block(snippet);
}

CodeWidgetHelper SnippetViewCode::generateSnippetCode(const PageGenerationRun &run, myTextView &cell,
                                                      const SKTTable &owner)
{
    SnippetFacts facts;
    facts.owner = &owner;
    // The table's stacking number is part of the prefix, because cells are numbered from 0 within
    // their table and two tables on a page would otherwise share class names.
    facts.prefix = CodeFormat::format(V::cellPrefix, {run.document.location().pageName,
                                                      run.stacking.stackingNumber(owner)});
    const QList<myTextViewPointer> &cells = owner.cellHelperArray();
    // The cell is found by its address, not by its content, so two cells with equal text still get
    // different numbers. A cell that is not in the owner's array is numbered 0.
    const auto place = std::find_if(cells.begin(), cells.end(),
                                    [&cell](const myTextViewPointer &candidate) { return candidate.get() == &cell; });
    facts.number = place == cells.end() ? 0 : int(place - cells.begin());
    facts.text = TextBody::plainTextOf(cell);
    if (cell.textStorage() && !cell.textStorage()->string().isEmpty())
        facts.style = cell.textStorage()->attributes();
    const TableCellStyle::Font font = TextBody::cellFont(cell);
    facts.fontSize = snippetWhole(font.pointSize);
    facts.family = font.family;
    WebFonts::markUsed(facts.family.value_or(QString()));
    facts.alignment = cell.textAlignment().value_or(QString());
    // A layer index of 0 means the cell has none of its own; it is then placed one above the
    // stacking's count, at 13 for a count of 12.
    facts.zIndex = cell.manualLayerIndex() != 0 ? cell.manualLayerIndex() : run.stacking.count() + 1;
    facts.opacity = cell.alphaValue();
    facts.cornerRadius = snippetWhole(cell.tableCellCornerRadius());
    facts.height = cell.height();
    const bool emptyStorage = !cell.textStorage() || cell.textStorage()->string().isEmpty();
    // An empty cell counts as having no text height, so what its paddings and margins leave of the
    // height is all spare.
    facts.textHeight = emptyStorage ? 0 : cell.textHeight();
    facts.rect = cell.frame();
    // The row and column tell borderWidths() which sides of the cell lie on the table's outer
    // edge.
    facts.rowSpot = cell.rowSpot();
    facts.columnSpot = cell.columnSpot();
    return SnippetView(run, std::move(facts)).block(cell);
}
