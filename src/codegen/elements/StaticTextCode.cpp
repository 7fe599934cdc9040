/*
 * Writes the CSS rules and the markup of one text, either an element of the page or a cell of a
 * table or section. The entry point first copies what the two kinds store differently into one set
 * of facts, then a shared template turns those facts and the source's own accessors into an
 * ordered list of declarations. Values without content stay in that list and are dropped only when
 * a rule is joined into a string. The finished block holds five rules as its header and a single
 * div as its body, tied together by a class made of a word and the caller's number.
 */
#include "StaticTextCode.h"

#include "TextBody.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "codegen/core/TextAlignmentCodes.h"
#include "codegen/core/WebFonts.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "model/core/PropertyRule.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <type_traits>

namespace {

const QString staticSnippetWord = QStringLiteral("snippet");
const QString staticTextWord = QStringLiteral("text");
const QString staticNone = QStringLiteral("none");
const QString staticNormal = QStringLiteral("normal");
const QString staticFullWidth = QStringLiteral("100%");
// What reading gives a text whose rule leaves these out.
const QString staticAddLineBreaks = QStringLiteral("Add Line Breaks");
// Written for padding levels, margin levels and a cell's shift types. The capital keeps it
// distinct from staticNone, which is the lower-case CSS keyword.
const QString staticNoLevel = QStringLiteral("None");
// Spelled like staticTextWord but used for something else: this is the value of linkType, the
// other is part of a class name. Changing one must not change the other.
const QString staticLinkedText = QStringLiteral("text");
const QString staticSameWindow = QStringLiteral("_self");
const QString staticParagraphBreak = QStringLiteral("<p class=\"tab\">");
const QString staticLineBreak = QStringLiteral("<br>");
// Stands in the table number, row and column of a text that is an element of the page. Since it is
// a number, it is written out like a real place and not dropped as missing.
constexpr int staticNoMembership = -99;

// Cuts the fraction off instead of rounding, so 12.9 becomes 12.
int staticWhole(double value) { return TextForms::truncateToInt(value); }

bool isStaticLineBreak(QChar c)
{
    // Besides line feed and carriage return these are the Unicode line separator, paragraph
    // separator and next line. The test sees one character at a time, so a carriage return and
    // line feed pair counts as two breaks unless the caller has merged it.
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029' || c == u'\u0085';
}

// What an element and a cell give from different places.
struct StaticFacts {
    QString text;
    bool isSnippet = false;
    // A cell of a table or section, not an element of the page.
    bool isCell = false;
    // Position and size are whole pixels. An element's are truncated from its bounds, a cell's
    // come from its own origin, height and width.
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
    int zIndex = 0;
    int fontSize = 0;
    // May stay unset, in which case the rule carries no font-family at all.
    OptionalText family;
    QString alignment;
    int cornerRadius = 0;
    double alpha = 1;
    int tableNumber = staticNoMembership;
    int rowSpot = staticNoMembership;
    int columnSpot = staticNoMembership;
};

// A value the rule would leave out, unset or empty, written as what reading
// gives a rule without it.
QString orAsRead(const OptionalText &value, const QString &asRead)
{
    return value && !value->isEmpty() ? *value : asRead;
}

// The declarations of one rule, in the order they are added.
class Declarations {
public:
    // A stored text goes in as a declaration's value: nothing in it ends
    // the declaration or the rule.
    void add(const QString &name, const std::optional<QString> &value, bool important = false)
    {
        // An unset value is passed on unset rather than as an empty text; combineSourceCodeString
        // leaves out both.
        addWritten(name, value ? std::optional<QString>(HtmlEscape::declarationValue(*value)) : value, important);
    }
    void add(const QString &name, int value) { addWritten(name, QString::number(value)); }
    void addHex(const QString &name, const OptionalText &colour)
    {
        // The hash sign is put in front here, so callers give the colour without it. A result of
        // "#" or "#(null)" is dropped by combineSourceCodeString.
        addWritten(name, CodeFormat::format(u"#%v", {colour}));
    }
    void addPixels(const QString &name, int value) { addWritten(name, CodeFormat::format(u"%dpx", {value})); }
    void addTwoDecimals(const QString &name, double value)
    {
        addWritten(name, CodeFormat::format(u"%0.2f", {value}));
    }
    // Takes a percentage, not a fraction: an alpha of 0.5 has to arrive as 50. It is the older
    // Internet Explorer form of opacity.
    void addAlphaFilter(double percent)
    {
        addWritten(QStringLiteral("filter"), CodeFormat::format(u"alpha(opacity=%0.2f)", {percent}));
    }
    // The offsets, blur and colour are fixed. The text's own shadow settings travel in
    // shadowBlurRadius, shadowDistanceX and shadowDistanceY.
    void addBoxShadow()
    {
        addWritten(QStringLiteral("box-shadow"), CodeFormat::format(u"%dpx %dpx %fpx #000000", {0, 1, 1.0}));
    }

    // The selector must already end with its opening brace, as only the closing one is added here.
    // For example ".text3{" with a left of 10 pixels gives ".text3{left:10px;}". With nothing left
    // to write, the empty braces still come out.
    QString rule(const QString &selector) const
    {
        return selector + StaticTextCode::combineSourceCodeString(list_) + u'}';
    }

private:
    // Each add method ends here. The value is stored as given, present or not; whether it is
    // written is decided when the rule is built.
    void addWritten(const QString &name, const std::optional<QString> &value, bool important = false)
    {
        list_ << GenerateSourceCodeObject{name, value, important};
    }

    // Keeps the order of adding and does not merge equal names, so a property added twice is
    // written twice. Copying a Declarations object copies this list, which lets one rule start
    // from another.
    QList<GenerateSourceCodeObject> list_;
};

// A snippet's code keeps its line breaks, each as a line feed, so the
// reader's lines joined again give the code as written.
QString snippetCode(const QString &text)
{
    QString code = text;
    // The pair has to become one line feed before the loop looks at single characters. Otherwise
    // "a", carriage return, line feed, "b" would turn into three lines instead of two.
    code.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar &c : code)
        if (isStaticLineBreak(c))
            c = u'\n';
    return code;
}

// The lines the reader takes after the marker line: every line feed starts
// one, a last empty line included.
int snippetLines(const QString &content) { return content.isEmpty() ? 0 : int(content.count(u'\n')) + 1; }

// Gives the text between the div's tags. A snippet leaves at once with its code's line breaks
// evened out and nothing escaped. For other texts the ampersand is escaped before the angle
// brackets, since the entities made for those contain ampersands themselves.
QString markupContent(const StaticFacts &facts, int indentFlag, bool publish)
{
    if (facts.isSnippet)
        return snippetCode(facts.text);
    QString content = facts.text;
    // With an indent flag of 2 each line feed opens a paragraph of class "tab"; any other flag
    // gives a plain break.
    content.replace(u'\n', indentFlag == 2 ? staticParagraphBreak : staticLineBreak);
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!facts.isSnippet && (!gResponsiveLayoutMode || !publish))
        content.replace(u'&', QLatin1String("&amp;"))
            .replace(u'<', QLatin1String("&lt;"))
            .replace(u'>', QLatin1String("&gt;"));
    QString joined;
    // Handles the break characters other than line feed, one break tag for each. Reading through
    // as_const keeps the shared string from being detached by the loop.
    for (QChar c : std::as_const(content)) {
        if (isStaticLineBreak(c))
            joined += staticLineBreak;
        else
            joined += c;
    }
    return joined;
}

// Serves both SKTText and myTextView, so every accessor used on the source must exist under the
// same name in both classes. Whatever the two store differently has to arrive in the facts
// instead; a new property that differs between them belongs there.
template <typename Source>
CodeWidgetHelper staticBlock(const PageGenerationRun &run, Source &source, const StaticFacts &f, int number,
                             bool publish)
{
    const QString templateName =
        TemplateName::normaliseTemplateName(source, TemplateName::mainTemplateNameOf(run.document));
    // Takes the source itself and not a copy, and must stay ahead of BoxModelCode::of, which reads
    // the unit words from the same source.
    BoxModelCode::populateTextViewMarginType(source);
    WebFonts::markUsed(f.family.value_or(QString()));

    QString content = markupContent(f, source.indentFlag(), publish);
    // Becomes 1 only when the link really was put in front of the content, so containsLinkFlag
    // tells a reader whether the first part of the body is the link.
    int containsLink = 0;
    const OptionalText link = source.link();
    // All conditions must hold: formatting on, responsive layout and a link that is not empty. The
    // link takes a line of its own and is included in nlines: a snippet of two lines behind a
    // one-line link counts as three.
    if (source.snippetFormatFlag() && gResponsiveLayoutMode && link && !link->isEmpty()) {
        content = CodeFormat::format(u"%@\n%@", {link, content});
        containsLink = 1;
    }

    const bool shadow = source.shadowFlag() == 1;
    // The two shadow declarations that use this only say on or off, as 1.00 or 0.00; the real blur
    // radius is written separately further down.
    const double shadowValue = shadow ? 1.0 : 0.0;
    // A negative spacing is raised to 0, as CSS does not accept a negative line height.
    const double lineSpacing = std::max(0.0, double(source.lineSpacing()));
    const BoxModelCode box = BoxModelCode::of(source);

    // No fill is written clear, as reading the page names it.
    const QString fill = orAsRead(source.backgroundHexColorString(), QString(SKTGraphic::ClearColorToken));

    // The order of the calls below is the order in the page. It matters where a property comes
    // twice, as line-height does.
    Declarations d;
    d.add(QStringLiteral("position"), PositionWord::of(source.scrollFlag()));
    d.addHex(QStringLiteral("background-color"), fill);
    d.addHex(QStringLiteral("color"), source.textHexColorString());
    d.addPixels(QStringLiteral("left"), f.left);
    d.addPixels(QStringLiteral("top"), f.top);
    d.addPixels(QStringLiteral("height"), f.height);
    if (source.matchScreenFlag())
        d.add(QStringLiteral("width"), staticFullWidth);
    else
        d.addPixels(QStringLiteral("width"), f.width);
    d.add(QStringLiteral("z-index"), f.zIndex);
    d.add(QStringLiteral("snippetFormattingFlag"), int(source.snippetFormatFlag()));
    // A plain snippet is read without a line break type of its own.
    const bool plainSnippet = f.isSnippet && !source.snippetFormatFlag();
    // An unset type on a plain snippet therefore leaves the declaration out, while any other text
    // gets "Add Line Breaks" written in its place.
    d.add(QStringLiteral("lineBreakType"),
          plainSnippet ? source.textLineBreakType() : orAsRead(source.textLineBreakType(), staticAddLineBreaks));
    // An empty text keeps the size it was given, for the text typed in later.
    d.add(QStringLiteral("font-size"), f.fontSize);
    d.add(QStringLiteral("font-family"), f.family);
    const QString borderStyle = orAsRead(source.borderStyle(), staticNone);
    d.add(QStringLiteral("border-style"), borderStyle);
    // A border that draws nothing has no width, as reading gives it.
    d.addPixels(QStringLiteral("border-width"), GraphicDecoration::drawnBorderWidth(borderStyle, source.borderWidth()));
    d.addHex(QStringLiteral("border-color"), source.borderHexColorString());
    d.add(QStringLiteral("text-align"), f.alignment);
    d.add(QStringLiteral("verticalAlignment"), source.verticalAlignment());
    d.addPixels(QStringLiteral("border-radius"), f.cornerRadius);
    // The prefixed name is for older Firefox versions and must carry the same radius as the line
    // before.
    d.addPixels(QStringLiteral("-moz-border-radius"), f.cornerRadius);
    d.add(QStringLiteral("fixed"), int(source.moveLock()));
    d.addTwoDecimals(QStringLiteral("shadow-opacity"), shadowValue);
    d.addTwoDecimals(QStringLiteral("shadow-radius"), shadowValue);
    d.addTwoDecimals(QStringLiteral("textAlpha"), f.alpha);
    // The same alpha goes out three times: as textAlpha, as opacity and, times 100, in the filter.
    // An alpha of 0.5 gives 0.50, 0.50 and 50.00.
    d.addTwoDecimals(QStringLiteral("opacity"), f.alpha);
    // A clear background in the six decimals that tell it from an unset 0,
    // which reading takes for 1. A cell's is its table's, given it as the
    // cell is drawn (and before every writing): the user's, as a table reads
    // an unset 0 as 1.
    if (source.backgroundOpacity() == 0)
        d.add(QStringLiteral("backgroundOpacity"), TextForms::formatReal(PropertyRule::KeptZero));
    else
        d.addTwoDecimals(QStringLiteral("backgroundOpacity"), source.backgroundOpacity());
    d.addAlphaFilter(f.alpha * 100);
    d.add(QStringLiteral("indent-flag"), source.indentFlag());
    d.addPixels(QStringLiteral("text-indent"), TextBody::textIndent(source.indentFlag()));
    d.add(QStringLiteral("shapeFlag"), source.shapeFlag());
    d.add(QStringLiteral("groupNumber"), source.groupNumber());
    d.add(QStringLiteral("line-height"), staticNormal);
    d.add(QStringLiteral("tableNumber"), f.tableNumber);
    d.add(QStringLiteral("tableRowSpot"), f.rowSpot);
    d.add(QStringLiteral("tableColumnSpot"), f.columnSpot);
    d.add(QStringLiteral("templateName"), templateName);
    d.add(QStringLiteral("manualLayerIndex"), source.manualLayerIndex());
    d.add(QStringLiteral("linkType"), orAsRead(source.linkType(), staticLinkedText));
    d.addHex(QStringLiteral("shapeBackgroundColor"), fill);
    d.add(QStringLiteral("nlines"),
          f.isSnippet ? snippetLines(content) : GenerationQueries::calculateNumOfLines(content));
    d.add(QStringLiteral("fixedWidthFlag"), source.fixedWidthFlag());
    d.add(QStringLiteral("fixedHeightFlag"), source.fixedHeightFlag());
    d.add(QStringLiteral("widthBuffer"), 0);
    d.add(QStringLiteral("heightBuffer"), 0);
    d.add(QStringLiteral("zoomBubbleFlag"), source.zoomBubbleFlag());
    d.add(QStringLiteral("bubbleShape"), source.bubbleShape());
    d.add(QStringLiteral("xsColumnGrid"), source.xsGridColumns());
    d.add(QStringLiteral("smallColumnGrid"), source.smallGridColumns());
    d.add(QStringLiteral("mediumColumnGrid"), source.mediumGridColumns());
    d.add(QStringLiteral("largeColumnGrid"), source.largeGridColumns());
    d.add(QStringLiteral("xsColumnGrid_shift"), source.xsGridColumns_shift());
    d.add(QStringLiteral("smallColumnGrid_shift"), source.smallGridColumns_shift());
    d.add(QStringLiteral("mediumColumnGrid_shift"), source.mediumGridColumns_shift());
    d.add(QStringLiteral("largeColumnGrid_shift"), source.largeGridColumns_shift());
    // A cell is read with shift types, an element of the page without.
    const auto shiftType = [&f](const OptionalText &type) {
        return f.isCell ? OptionalText(orAsRead(type, staticNoLevel)) : type;
    };
    d.add(QStringLiteral("xsColumnGrid_shiftType"), shiftType(source.xsGridColumns_shiftType()));
    d.add(QStringLiteral("smallColumnGrid_shiftType"), shiftType(source.smallGridColumns_shiftType()));
    d.add(QStringLiteral("mediumColumnGrid_shiftType"), shiftType(source.mediumGridColumns_shiftType()));
    d.add(QStringLiteral("largeColumnGrid_shiftType"), shiftType(source.largeGridColumns_shiftType()));
    d.add(QStringLiteral("shadowBlurRadius"), staticWhole(source.shadowRadius()));
    d.add(QStringLiteral("shadowDistanceX"), staticWhole(source.shadowHorizontalOffset()));
    d.add(QStringLiteral("shadowDistanceY"), staticWhole(source.shadowVerticalOffset()));
    d.add(QStringLiteral("rotationAngle"), staticWhole(source.rotationAngle()));
    d.add(QStringLiteral("responsiveResizeFlag"), source.responsiveResizeFlag());
    d.add(QStringLiteral("responsiveAlignmentFlag"), source.responsiveAlignment());
    d.add(QStringLiteral("sectionNumber"), source.sectionNumber());
    d.add(QStringLiteral("sectionRowSpot"), source.sectionRowSpot());
    d.add(QStringLiteral("sectionColumnSpot"), source.sectionColumnSpot());
    d.add(QStringLiteral("markAsReplyFlag"), source.markAsReplyToEmailFlag());
    d.add(QStringLiteral("onClickShow"), source.onClickShowString());
    d.add(QStringLiteral("onClickHide"), source.onClickHideString());
    // The index is the position in BoxModelCode's amounts and types: paddings at 0 to 3, margins
    // at 4 to 7, each in the order top, bottom, left, right. Both name tables must follow it, or
    // an amount would be written under another side's name.
    static const char *const amountNames[BoxModelCode::Count] = {
        "topPaddingStr", "bottomPaddingStr", "leftPaddingStr", "rightPaddingStr",
        "topMarginStr",  "bottomMarginStr",  "leftMarginStr",  "rightMarginStr"};
    static const char *const typeNames[BoxModelCode::Count] = {
        "topPaddingTypeStr", "bottomPaddingTypeStr", "leftPaddingTypeStr", "rightPaddingTypeStr",
        "topMarginTypeStr",  "bottomMarginTypeStr",  "leftMarginTypeStr",  "rightMarginTypeStr"};
    // The margins come first among the amounts, the paddings first among
    // the unit words.
    for (int i : {4, 5, 6, 7, 0, 1, 2, 3})
        d.add(QLatin1String(amountNames[i]), box.amounts[i]);
    for (int i = 0; i < BoxModelCode::Count; ++i)
        d.add(QLatin1String(typeNames[i]), box.types[i]);
    d.add(QStringLiteral("topPaddingLevelStr"), orAsRead(source.topPaddingLevelString(), staticNoLevel));
    d.add(QStringLiteral("bottomPaddingLevelStr"), orAsRead(source.bottomPaddingLevelString(), staticNoLevel));
    d.add(QStringLiteral("leftPaddingLevelStr"), orAsRead(source.leftPaddingLevelString(), staticNoLevel));
    d.add(QStringLiteral("rightPaddingLevelStr"), orAsRead(source.rightPaddingLevelString(), staticNoLevel));
    d.add(QStringLiteral("topMarginLevelStr"), orAsRead(source.topMarginLevelString(), staticNoLevel));
    d.add(QStringLiteral("bottomMarginLevelStr"), orAsRead(source.bottomMarginLevelString(), staticNoLevel));
    d.add(QStringLiteral("leftMarginLevelStr"), orAsRead(source.leftMarginLevelString(), staticNoLevel));
    d.add(QStringLiteral("rightMarginLevelStr"), orAsRead(source.rightMarginLevelString(), staticNoLevel));
    d.add(QStringLiteral("containsLinkFlag"), containsLink);
    d.addHex(QStringLiteral("linkTarget"), orAsRead(source.linkOption(), staticSameWindow));
    d.addHex(QStringLiteral("hoverColor"), source.hoverColorString());
    d.addHex(QStringLiteral("hoverTextColor"), source.hoverTextColorString());
    // Second line-height of the rule. Being marked important it wins over the "normal" written
    // earlier; a spacing of 1.5 becomes "1.50 !important". The same number follows as
    // line-multiple without the mark.
    d.add(QStringLiteral("line-height"), CodeFormat::format(u"%0.2f", {lineSpacing}), true);
    d.addTwoDecimals(QStringLiteral("line-multiple"), lineSpacing);
    if (shadow)
        d.addBoxShadow();
    d.add(QStringLiteral("textHeight"), source.textHeight());
    d.add(QStringLiteral("max-width"), source.maxWidth());

    const QString word = f.isSnippet ? staticSnippetWord : staticTextWord;
    // For number 4 this is ".snippet4" or ".text4". The div below builds its class from the same
    // word and number, and the rules apply only while both agree.
    const QString selector = u'.' + word + QString::number(number);
    Declarations linkRule;
    linkRule.add(QStringLiteral("text-decoration"), staticNone);
    linkRule.add(QStringLiteral("font-weight"), staticNormal);
    linkRule.addHex(QStringLiteral("color"), source.textHexColorString());
    // Starts as a copy of the link rule, so it must be taken after that rule is complete. The form
    // settings are added to the copy alone.
    Declarations visited = linkRule;
    visited.add(QStringLiteral("formType"), source.formType());
    visited.add(QStringLiteral("formTag"), source.formTag());
    visited.add(QStringLiteral("formOptionTag"), source.formOptionTag());
    visited.add(QStringLiteral("formRequiredFlag"), source.formRequiredFlag());
    Declarations hover;
    hover.addHex(QStringLiteral("background-color"), source.hoverColorString());
    hover.addHex(QStringLiteral("color"), source.hoverTextColorString());
    // The link needs a hover colour of its own, because the a:link rule colours the anchor
    // directly and the colour set on the hovered div would not reach it.
    Declarations linkHover;
    linkHover.add(QStringLiteral("text-decoration"), staticNone);
    linkHover.addHex(QStringLiteral("color"), source.hoverTextColorString());
    linkHover.add(QStringLiteral("font-weight"), staticNormal);

    CodeWidgetHelper block;
    // The link, visited and link hover selectors are equally specific, so the later one wins. The
    // link's hover rule has to stay last, or a visited link would keep its normal colour under the
    // pointer.
    block.headerString = d.rule(selector + u'{') + linkRule.rule(selector + QStringLiteral(" a:link {"))
                         + visited.rule(selector + QStringLiteral(" a:visited {"))
                         + hover.rule(selector + QStringLiteral(":hover{"))
                         + linkHover.rule(selector + QStringLiteral(" a:hover {")) + QStringLiteral("\n\n");
    // The class is unquoted, which works because word and number contain no spaces. The content
    // begins on the line after the opening tag.
    block.bodyString = CodeFormat::format(u"<div class=%@%d>\n%@\n</div>\n", {word, number, content});
    return block;
}

} // namespace

// The entry holds a pointer to an element or to a cell, and the pointer must not be null, as it is
// dereferenced unchecked. Each branch fills the facts from its own kind and hands over to
// staticBlock, which also receives the object itself and may change it.
CodeWidgetHelper StaticTextCode::generateTextViewCodeStatic(const PageGenerationRun &run, const TextEntry &entry,
                                                            int number, bool publish)
{
    StaticFacts f;
    if (SKTText *const *element = std::get_if<SKTText *>(&entry)) {
        SKTText &text = **element;
        f.text = TextBody::plainTextOf(text);
        f.isSnippet = text.textType() == TextTypes::HTMLSnippet;
        const QRectF bounds = text.bounds();
        f.left = staticWhole(bounds.x());
        f.top = staticWhole(bounds.y());
        f.height = staticWhole(bounds.height());
        f.width = staticWhole(bounds.width());
        f.zIndex = run.stacking.zIndex(text);
        // The first character's style speaks for the whole text. Without one, the size and family
        // stored in the element are used and the alignment falls back to code 0; a style that
        // lacks only the family takes just that from the element.
        const std::optional<TextStyle> style = TextBody::firstCharacterStyle(text);
        f.fontSize = style ? staticWhole(style->pointSize) : text.fontSize();
        f.family = style && style->fontFamily ? style->fontFamily : text.fontFamily();
        f.alignment =
            TextAlignmentCodes::paragraphWord(style ? TextAlignmentCodes::paragraphCode(style->alignment) : 0);
        f.cornerRadius = staticWhole(text.cornerRadius());
        f.alpha = text.opacity();
        return staticBlock(run, text, f, number, publish);
    }
    // Anything that is not an element must be a cell here; std::get throws if the entry holds
    // neither.
    myTextView &cell = *std::get<myTextView *>(entry);
    f.text = TextBody::plainTextOf(cell);
    f.isSnippet = cell.textType() == TextTypes::HTMLSnippet;
    f.left = cell.originX();
    f.top = cell.originY();
    f.height = cell.height();
    f.width = cell.width();
    // A layer index of 0 counts as not set. The cell then goes one above the stacking count: with
    // a count of 12 it gets 13.
    f.zIndex = cell.manualLayerIndex() != 0 ? cell.manualLayerIndex() : run.stacking.count() + 1;
    const TableCellStyle::Font font = TextBody::cellFont(cell);
    f.fontSize = staticWhole(font.pointSize);
    f.family = font.family;
    // An unset alignment becomes empty, so the rule has no text-align.
    f.alignment = cell.textAlignment().value_or(QString());
    f.cornerRadius = staticWhole(cell.tableCellCornerRadius());
    f.alpha = cell.alphaValue();
    f.isCell = true;
    f.tableNumber = cell.tableNumber();
    f.rowSpot = cell.rowSpot();
    f.columnSpot = cell.columnSpot();
    return staticBlock(run, cell, f, number, publish);
}

// Joins the declarations in list order as name, colon, value and semicolon. A value that is unset,
// empty, "(null)", "#(null)" or a lone "#" is skipped together with its name, so callers can add
// optional values without testing them. Zero is not skipped: a left of 0 gives "left:0px;".
QString StaticTextCode::combineSourceCodeString(const QList<GenerateSourceCodeObject> &declarations)
{
    QString combined;
    for (const GenerateSourceCodeObject &declaration : declarations) {
        const std::optional<QString> &value = declaration.sourceCodeObjectValue;
        if (!value || value->isEmpty() || *value == QLatin1String("(null)") || *value == QLatin1String("#(null)")
            || *value == QLatin1String("#"))
            continue;
        CodeFormat::appendFormat(combined, declaration.importantFlag ? u"%@:%@ !important;" : u"%@:%@;",
                                 {declaration.sourceCodeObjectType, *value});
    }
    return combined;
}
