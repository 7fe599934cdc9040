/*
 * Turns the flattened style rules of a page's texts and snippets into myTextView records and then
 * fills in their texts from the page's body lines. generateATextView() and generateASnippetView()
 * first run a table of declaration rows over the rule, then set in code what depends on several
 * values or goes to both the record and its text view. grabTextContent() moves the lines of the
 * given blocks out of the body lines into their records. readTextBodies() matches the lines it
 * gets to records by number, a record's place in the list being the number in its class, so on
 * shared lines grabTextContent() has to run first.
 */
#include "TextRules.h"

#include "BodyLineIndex.h"
#include "DeclarationRows.h"
#include "FlattenedRule.h"
#include "FormFieldRecords.h"
#include "FormPageRules.h"
#include "RuleDeclaration.h"
#include "SharedTexts.h"

#include "model/core/SKTGraphic.h"
#include "model/core/StyleValues.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextLayoutManager.h"
#include "platform/HtmlEscape.h"

#include <limits>

namespace {

using Kind = RuleValue::Kind;
using TextDeclaration = RuleDeclaration<myTextView>;
using M = myTextView;

// Texts every text box's record takes, made once and shared.
const QString kTextType = QStringLiteral("Text");
const QString kSnippetTextType = QStringLiteral("HTMLSnippet");
const QString kSelfTarget = QStringLiteral("_self");
const QString kClearColor(SKTGraphic::ClearColorToken);
constexpr QLatin1String kNullText{"(null)"};
const QString kNoBorder = QStringLiteral("none");
constexpr QLatin1String kCapitalSolidBorder{"Solid"};
constexpr QLatin1String kFullWidth{"100%"};
// Stands for "100%" as a frame width. The match-screen flag set along with it is what tells it
// from a box really written 9999 wide.
constexpr int kFullWidthValue = 9999;
constexpr QLatin1String kTextLabelFormType{"textLabel"};
constexpr int kBotCheckOptionTag = -22;
constexpr QLatin1String kBotCheckLabel{"1+2="};
constexpr QLatin1String kWhiteHex{"FFFFFF"};
// Has to stay equal to the "-0.1" in the lineSpacingMultiple row, so that both ways of saying "no
// spacing of its own" read alike.
constexpr float kNoLineSpacing = -0.1f;

// Declaration names read outside the tables.
constexpr FlattenedRule::Name kWidth{u"width"};
constexpr FlattenedRule::Name kHeight{u"height"};
constexpr FlattenedRule::Name kLeft{u"left"};
constexpr FlattenedRule::Name kTop{u"top"};
constexpr FlattenedRule::Name kPadding{u"padding"};
constexpr FlattenedRule::Name kBorderWidth{u"border-width"};
constexpr FlattenedRule::Name kBorderStyle{u"border-style"};
constexpr FlattenedRule::Name kWidthBuffer{u"widthBuffer"};
constexpr FlattenedRule::Name kHeightBuffer{u"heightBuffer"};
constexpr FlattenedRule::Name kFontFamily{u"font-family"};
constexpr FlattenedRule::Name kFontSize{u"font-size"};
constexpr FlattenedRule::Name kLinkTarget{u"linkTarget"};
constexpr FlattenedRule::Name kShapeBackgroundColor{u"shapeBackgroundColor"};
constexpr FlattenedRule::Name kBackgroundColor{u"background-color"};
constexpr FlattenedRule::Name kTextAlign{u"text-align"};
constexpr FlattenedRule::Name kSnippetFormattingFlag{u"snippetFormattingFlag"};
constexpr FlattenedRule::Name kContainsLinkFlag{u"containsLinkFlag"};

// Plain snippets show as grey boxes of this look.
constexpr QLatin1String kSnippetBackgroundHex{"DCDCDC"};
constexpr QLatin1String kSnippetTextHex{"4F4C4C"};
constexpr QLatin1String kDashedBorder{"dashed"};
constexpr double kSnippetFontSize = 14;
constexpr double kSnippetAlpha = 0.9;
const QColor kLightGray = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
const QColor kDarkGray = QColor::fromRgbF(1.0 / 3, 1.0 / 3, 1.0 / 3);

// Body text: what the writer escaped or wrote for layout, back to text; the
// page's entities are decoded between the two lists, and "&amp;" last of
// all, so an entity typed as text ("&amp;lt;") reads back as typed.
constexpr std::pair<QStringView, QStringView> kBodyDecodingsBefore[] = {
    {u"<br>", u"\n"},
    {u"&lt;", u"<"},
    {u"&gt;", u">"},
};
// Applied in this order: a paragraph tag that already has its four blanks loses them first, so
// that the last pair does not double the indent. Both "<p class="tab">    Hi" and "<p
// class="tab">Hi" become a line break, four blanks and "Hi".
constexpr std::pair<QStringView, QStringView> kBodyDecodingsAfter[] = {
    {u"</a>", u""},
    {u"<p class=\"tab\">    ", u"<p class=\"tab\">"},
    {u"<p class=\"tab\">", u"\n    "},
};
constexpr QLatin1String kTextClassMarker{"<div class=text"};
constexpr QLatin1String kInputClassMarker{"<input class=text"};
constexpr QLatin1String kValueAttribute{"value=\""};
constexpr QStringView kContentId = u"id=content>";
constexpr QStringView kDivEnd = u"</div>";
constexpr QStringView kAnchorStart = u"<a href=";
constexpr QStringView kTargetAttribute = u"target=";
constexpr QLatin1String kIndent{"    "};
constexpr QLatin1String kLineBreakTag{"<br>"};
constexpr QLatin1String kParagraphTag{"<p class=\"tab\">"};
constexpr std::pair<QStringView, QStringView> kAmpersandDecoding[] = {{u"&amp;", u"&"}};

void setFormType(M &record, const RuleValue &value)
{
    // A form type written as "(null)" is kept as an empty string, so later comparisons with the
    // type names do not have to know that word.
    record.setFormType(value.text == kNullText ? QString() : value.text);
}

void setLayerShadowRadius(M &record, const RuleValue &value)
{
    // The radius also decides the shadow flag: 4 turns the shadow on, 0 turns it off. The
    // "shadow-radius" spelling goes through here too, so the two cannot drift apart.
    record.setLayerShadowRadius(float(value.number));
    record.setShadowFlag(value.number > 0);
}

void setLayerShadowOffset(M &record, const RuleValue &value) { record.setLayerShadowOffset(QSizeF(0, value.number)); }

void setTextColor(M &record, const RuleValue &value)
{
    // The colour is held three times, as two strings in the record and as a colour in the text
    // view; setting them together keeps what is stored and what is drawn in step.
    record.setTextColorString(value.text);
    record.setTextHexColorString(value.text);
    record.textView().setTextColor(DataCentre::colorWithHexString(value.text));
}

// What a text rule sets through plain rows; geometry, border, font,
// background, alignment and the link target follow in code.
const std::vector<TextDeclaration> &textDeclarations()
{
    // Built at the first call and shared after that. The rows are read before the code steps of
    // generateATextView(), so a value set there stands over one set by a row. A row may feed two
    // setters, as border-radius does for the box and for its table cell.
    static const std::vector<TextDeclaration> rows = DeclarationRows::joined<M>({
        DeclarationRows::placement<M>(""),
        DeclarationRows::boxModel<M>("pixel"),
        DeclarationRows::boxModelLevels<M>(),
        DeclarationRows::sectionMembership<M>(),
        {
            {u"border-color", Kind::Text, "000000", set<&M::setBorderHexColorString>},
            {u"border-radius", Kind::TruncatedFloat, "0",
             set<&M::setCornerRadius, &M::setTableCellCornerRadius>},
            {u"indentFlag", Kind::Int, "0", set<&M::setIndentFlag>},
            {u"textAlpha", Kind::Float, "1", set<&M::setAlphaValue>},
            {u"shadowOpacity", Kind::Float, "0", set<&M::setLayerShadowOpacity>},
            {u"shadowRadius", Kind::Float, "0", setLayerShadowRadius},
            {u"shadowOffSetY", Kind::Float, "0", setLayerShadowOffset},
            {u"shapeFlag", Kind::Int, "0", set<&M::setShapeFlag>},
            {u"tableNumber", Kind::TruncatedFloat, "-99", set<&M::setTableNumber>},
            {u"tableRowSpot", Kind::TruncatedFloat, "-99", set<&M::setRowSpot>},
            {u"tableColumnSpot", Kind::TruncatedFloat, "-99", set<&M::setColumnSpot>},
            {u"linkType", Kind::Text, "text", set<&M::setLinkType>},
            {u"hoverColor", Kind::Text, "", checked<&M::setHoverColorString, StyleValues::colour>},
            {u"hoverTextColor", Kind::Text, "", checked<&M::setHoverTextColorString, StyleValues::colour>},
            {u"color", Kind::Text, "000000", setTextColor},
            {u"onClickHide", Kind::Text, "", set<&M::setOnClickHideString>},
            {u"onClickShow", Kind::Text, "", set<&M::setOnClickShowString>},
            {u"formType", Kind::Text, nullptr, setFormType},
            {u"formTag", Kind::Int, "-99", set<&M::setFormTag>},
            {u"formOptionTag", Kind::Int, "-1", set<&M::setFormOptionTag>},
            {u"formRequiredFlag", Kind::Int, "0", set<&M::setFormRequiredFlag>},
            // An e-mail field off a form page keeps its reply-to mark, as
            // the writer gives it, for the form it may be pasted into.
            {u"markAsReplyFlag", Kind::Int, "0", set<&M::setMarkAsReplyToEmailFlag>},
            {u"nlines", Kind::Int, "-99", set<&M::setNlines>},
            {u"fixedWidthFlag", Kind::Int, "0", set<&M::setFixedWidthFlag>},
            {u"fixedHeightFlag", Kind::Int, "0", set<&M::setFixedHeightFlag>},
            {u"zoomBubbleFlag", Kind::Int, "0", set<&M::setZoomBubbleFlag>},
            {u"xsColumnGrid", Kind::Int, "0", set<&M::setXsGridColumns>},
            {u"smallColumnGrid", Kind::Int, "0", set<&M::setSmallGridColumns>},
            {u"mediumColumnGrid", Kind::Int, "0", set<&M::setMediumGridColumns>},
            {u"largeColumnGrid", Kind::Int, "0", set<&M::setLargeGridColumns>},
            {u"xsColumnGrid_shift", Kind::Int, "0", set<&M::setXsGridColumns_shift>},
            {u"smallColumnGrid_shift", Kind::Int, "0", set<&M::setSmallGridColumns_shift>},
            {u"mediumColumnGrid_shift", Kind::Int, "0", set<&M::setMediumGridColumns_shift>},
            {u"largeColumnGrid_shift", Kind::Int, "0", set<&M::setLargeGridColumns_shift>},
            {u"xsColumnGrid_shiftType", Kind::Text, "None", set<&M::setXsGridColumns_shiftType>},
            {u"smallColumnGrid_shiftType", Kind::Text, "None", set<&M::setSmallGridColumns_shiftType>},
            {u"mediumColumnGrid_shiftType", Kind::Text, "None", set<&M::setMediumGridColumns_shiftType>},
            {u"largeColumnGrid_shiftType", Kind::Text, "None", set<&M::setLargeGridColumns_shiftType>},
            {u"bubbleShape", Kind::Text, "", set<&M::setBubbleShape>},
            {u"lineSpacingMultiple", Kind::Float, "-0.1", set<&M::setLineSpacing>},
            {u"shadowBlurRadius", Kind::Float, "0", set<&M::setShadowRadius>},
            {u"shadowDistanceX", Kind::Float, "0", set<&M::setShadowHorizontalOffset>},
            {u"shadowDistanceY", Kind::Float, "0", set<&M::setShadowVerticalOffset>},
            {u"rotationAngle", Kind::Float, "0", set<&M::setRotationAngle>},
            {u"responsiveResizeFlag", Kind::Int, "0", set<&M::setResponsiveResizeFlag>},
            {u"responsiveAlignmentFlag", Kind::Int, "0", set<&M::setResponsiveAlignment>},
            {u"verticalAlignment", Kind::Int, "0", set<&M::setVerticalAlignment>},
            {u"textHeight", Kind::Int, "0", set<&M::setTextHeight>},
            {u"backgroundOpacity", Kind::Float, "1.0", set<&M::setBackgroundOpacity>},
            {u"lineBreakType", Kind::Text, "Add Line Breaks", set<&M::setTextLineBreakType>},
            {u"max-width", Kind::Int, "0", set<&M::setMaxWidth>},
        },
    });
    return rows;
}

// A line multiple of 0 or less is no line spacing of its own: the value a
// rule without one reads.
void setLineMultiple(M &record, const RuleValue &value)
{
    // 1.5 stays 1.5, while 0 and -3 both become -0.1.
    record.setLineSpacing(value.number > 0 ? float(value.number) : kNoLineSpacing);
}

// The responsive layout's rule writes four values under other names than
// the rows above read; each is read when the rule lacks the row's name
// (which wins when a rule has both).
struct OtherSpelling {
    // The name the main table reads; when the rule has it, this row is passed over.
    FlattenedRule::Name readName;
    // The other name, with the kind and the setter to use for its value.
    TextDeclaration declaration;
};

const std::vector<OtherSpelling> &otherSpellings()
{
    // The rows carry no default: they are applied only when the rule holds the other name, and the
    // main table has dealt with the absent case by then.
    static const std::vector<OtherSpelling> rows = {
        {u"indentFlag", {u"indent-flag", Kind::Int, nullptr, set<&M::setIndentFlag>}},
        {u"shadowOpacity", {u"shadow-opacity", Kind::Float, nullptr, set<&M::setLayerShadowOpacity>}},
        {u"shadowRadius", {u"shadow-radius", Kind::Float, nullptr, setLayerShadowRadius}},
        {u"lineSpacingMultiple", {u"line-multiple", Kind::Float, nullptr, setLineMultiple}},
    };
    return rows;
}

// Has to run after the main table, whose value for an absent name would otherwise overwrite what
// is found here. A rule with "shadow-radius" 4 and no "shadowRadius" ends with a radius of 4 and
// the shadow flag on.
void readOtherSpellings(const FlattenedRule &rule, M &record)
{
    for (const OtherSpelling &row : otherSpellings()) {
        if (rule.value(row.readName))
            continue;
        if (const std::optional<QStringView> value = rule.value(row.declaration.name))
            row.declaration.apply(record, RuleValue::read(row.declaration.kind, *value));
    }
}

// What a plain snippet's rule sets; its frame and look follow in code.
const std::vector<TextDeclaration> &snippetDeclarations()
{
    // Read only for a plain snippet; one with the formatting flag set to 1 goes through the text
    // rows instead. Frame, table number and colours are not among these rows because
    // generateASnippetView() sets them itself.
    static const std::vector<TextDeclaration> rows = DeclarationRows::joined<M>({
        DeclarationRows::sectionMembership<M>(),
        {
            // The writer says "fixed" for a snippet fixed to the window.
            {u"position", Kind::Text, "absolute", DeclarationRows::setScrollFlag<M>},
            {u"z-index", Kind::Int, "", set<&M::setTag>},
            {u"nlines", Kind::Int, "", set<&M::setNlines>},
            {u"fixed", Kind::TruncatedFloat, "0", set<&M::setMoveLock>},
            {u"manualLayerIndex", Kind::Int, "0", set<&M::setManualLayerIndex>},
            {u"containsLinkFlag", Kind::Int, "0", set<&M::setContainsLinkFlag>},
            {u"groupNumber", Kind::TruncatedFloat, "-99", set<&M::setGroupNumber>},
            {u"templateName", Kind::Text, "", set<&M::setTemplateName>},
        },
    });
    return rows;
}

int saturated(qint64 value)
{
    // Sizes are added up in 64 bits, where large written values cannot wrap around, and cut to the
    // range of int only here: 3000000000 becomes 2147483647 instead of a negative width.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The box as the record keeps it.
void readBorderAndGeometry(const FlattenedRule &rule, const TextRules::Context &context, myTextView &record)
{
    // The box is worked out once and then spread over the record and its text view, which both
    // keep a border style and a frame.
    const TextRules::Box box = TextRules::readBox(rule, context);
    record.setBorderWidth(box.borderWidth);
    record.setBorderStyle(box.borderStyle);
    record.textView().setBorderLine(box.borderStyle);
    record.setMatchScreenFlag(box.fullWidth);
    record.setFrame(box.frame);
    // The view takes its frame back from the record rather than from the box, so both hold the
    // same one.
    record.textView().setFrame(record.frame());
    // readBox() has already cut width and height to the range of int, so these casts cannot
    // overflow.
    record.setWidth(int(box.frame.width()));
    record.setHeight(int(box.frame.height()));
    record.setOriginX(int(box.frame.x()));
    record.setOriginY(int(box.frame.y()));
}

void readFont(const FlattenedRule &rule, const TextRules::Context &context, myTextView &record)
{
    // The default family is used in two cases: when the rule names none, and when what it names is
    // not accepted as a family.
    const QString family = StyleValues::fontFamily(rule.textValue(kFontFamily, SKTText::DefaultFontFamily))
                               .value_or(QString(SKTText::DefaultFontFamily));
    const int size = rule.intValue(kFontSize, 0);
    // Noted after the fallback, so what is checked is the family the record will really use, the
    // default included.
    TextRules::noteFamily(family, context);
    record.setFontSize(size);
    record.setFamilyName(family);
    record.textView().setFontName(family);
    record.textView().setFontSize(size);
}

void readBackground(const FlattenedRule &rule, myTextView &record)
{
    // Stays empty only when the rule has neither name. The first name found ends the search even
    // if it comes without a value; that gives an empty string, and the second name is not asked.
    std::optional<QString> value;
    for (const FlattenedRule::Name &name : {kShapeBackgroundColor, kBackgroundColor}) {
        if (rule.hasComponent(name)) {
            value = SharedTexts::text(rule.value(name).value_or(QStringView()));
            break;
        }
    }
    // Without either name the colour is the clear token. An empty value is drawn transparent as
    // well, but the record's strings then stay empty, as the rule had it.
    const QString hex = value.value_or(kClearColor);
    const bool clear = hex.isEmpty() || hex == SKTGraphic::ClearColorToken;
    record.textView().setBackgroundColor(clear ? QColor(Qt::transparent) : DataCentre::colorWithHexString(hex));
    record.setColorString(hex);
    record.setBackgroundHexColorString(hex);
}

void readAlignment(const FlattenedRule &rule, myTextView &record)
{
    // Without the declaration neither the record nor its view is touched, and both keep the
    // alignment they were made with.
    if (!rule.hasComponent(kTextAlign))
        return;
    static const QHash<QString, Qt::Alignment> alignments{
        {QStringLiteral("left"), Qt::AlignLeft},
        {QStringLiteral("center"), Qt::AlignHCenter},
        {QStringLiteral("justify"), Qt::AlignJustify},
    };
    const QString word = SharedTexts::text(rule.value(kTextAlign).value_or(QStringView()));
    // "right" has no entry of its own: it falls to the default, as does an unknown or empty word.
    // The record still keeps the word as written.
    record.textView().setAlignment(alignments.value(word, Qt::AlignRight));
    record.setTextAlignment(word);
}

// Validity is asked first because an invalid QColor reports full alpha and would pass for an
// opaque colour.
bool isClear(const QColor &color) { return !color.isValid() || color.alpha() == 0; }

// The texts are UTF-16 already, so nothing is converted to search for them,
// and a text that does not occur leaves the line unchanged.
QString replaced(QString text, std::span<const std::pair<QStringView, QStringView>> replacements)
{
    // The pairs run one after another, each on the result of the one before, so the order of a
    // table is part of its meaning.
    for (const auto &[from, to] : replacements) {
        if (text.contains(from))
            text.replace(from.data(), from.size(), to.data(), to.size());
    }
    return text;
}

// The text of a body line and the link of its anchor, if any.
struct BodyText {
    QString text;
    // Not set when the line has no anchor; set but empty when the anchor gives no address.
    // readTextBodies() leaves the record's link alone only in the first case.
    std::optional<QString> link;
    // Not set when the anchor has no target attribute, so the link target read from the rule stays
    // in force.
    std::optional<QString> linkOption;
};

BodyText bodyText(QString line, int number)
{
    // The number is followed by ">" or a blank in both forms searched for, which keeps the marker
    // of text 1 from matching inside that of text 12.
    const QString marker = kTextClassMarker + QString::number(number);
    const QString closedMarker = marker + u'>';
    const QString spacedMarker = marker + u' ';
    const std::pair<QStringView, QStringView> removals[] = {
        {closedMarker, u""}, {spacedMarker, u""}, {kContentId, u""}, {kDivEnd, u""}};
    // "<div class=text3 id=content>Hello</div>" loses the marker with its blank, then
    // "id=content>", then the closing tag, and leaves "Hello". The id can only go after the marker
    // in front of it has left it without its tag.
    line = replaced(std::move(line), removals);
    // "<br>" is turned into a line break before the escaped brackets are decoded. A "&lt;br&gt;"
    // the user typed therefore comes back as the four characters "<br>" and not as a break.
    QString text = replaced(HtmlEscape::decodeSpecialCharacters(replaced(line, kBodyDecodingsBefore)),
                            kBodyDecodingsAfter);

    BodyText body;
    // The closing tag is gone by now, so only the opening one is left to cut. From "<a
    // href=page.html target=_blank>Go" come the link "page.html", the option "_blank" and the text
    // "Go".
    const qsizetype anchor = text.indexOf(kAnchorStart);
    if (anchor >= 0) {
        const qsizetype tagEnd = text.indexOf(u'>');
        const qsizetype target = text.indexOf(kTargetAttribute);
        const qsizetype linkFrom = anchor + kAnchorStart.size();
        // The address ends at the target attribute if there is one, else at the end of the tag;
        // trimming drops the blank between address and attribute.
        const qsizetype linkTo = target >= 0 ? target : tagEnd;
        body.link = linkTo > linkFrom ? text.sliced(linkFrom, linkTo - linkFrom).trimmed() : QString();
        if (target >= 0) {
            const qsizetype optionFrom = target + kTargetAttribute.size();
            body.linkOption = tagEnd > optionFrom ? text.sliced(optionFrom, tagEnd - optionFrom) : QString();
        }
        // Without any ">" tagEnd is -1 and nothing is cut, so the line keeps its text rather than
        // losing part of it.
        if (tagEnd >= anchor)
            text.remove(anchor, tagEnd - anchor + 1);
    }
    // Only the shown text takes this last step; link and option were taken out before it.
    body.text = replaced(text, kAmpersandDecoding);
    return body;
}

// A text the snippets stage wrote: its ampersands and angle brackets
// escaped, every line break (its own, and the "<br>" or paragraph tag that
// stood for one) written as "<br>". Ampersands are decoded last, as in body
// texts.
QString unescapedText(QString text, int indentFlag)
{
    // The brackets are decoded before the breaks, the other way round than in bodyText(): a break
    // that was escaped as "&lt;br&gt;" has to become "<br>" first, or the next step would not find
    // it.
    text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(kLineBreakTag, QLatin1String("\n"));
    // Only an indent flag of 2 makes the paragraph tag a line break; with other values the tag
    // stays in the text as it stands.
    if (indentFlag == 2)
        text.replace(kParagraphTag, QLatin1String("\n"));
    return replaced(HtmlEscape::decodeSpecialCharacters(text), kAmpersandDecoding);
}

// The value attribute of the field's input, as written.
std::optional<QString> inputValue(const QStringList &bodyLines, int number)
{
    // The blank after the number keeps field 1 from matching field 12.
    const QString marker = kInputClassMarker + QString::number(number) + u' ';
    // Searched from the end, so the last input with this number counts, just as readTextBodies()
    // takes the last line of a text.
    for (auto line = bodyLines.crbegin(); line != bodyLines.crend(); ++line) {
        if (!line->contains(marker))
            continue;
        const qsizetype from = line->indexOf(kValueAttribute);
        // The value runs from behind its opening quote to the next quote: value="Send" gives
        // "Send". A missing attribute leaves both positions at -1.
        const qsizetype to = from < 0 ? -1 : line->indexOf(u'"', from + kValueAttribute.size());
        // The last matching line decides; when it has no complete value, earlier lines are not
        // tried.
        if (to < 0)
            return std::nullopt;
        const qsizetype start = from + kValueAttribute.size();
        return line->sliced(start, to - start);
    }
    return std::nullopt;
}

// What a field without a text line shows: a text field or a paragraph that
// had a text (its rule counts its lines) its placeholder; a submit button, a
// radio button or a check box the value of its input. An option's label
// gives its button its text later on; an option whose label was removed
// keeps the value it was published with (written as an attribute of its text
// as it stands).
std::optional<QString> fieldText(const QStringList &bodyLines, const myTextView &record, int number)
{
    const QString type = record.formType().value_or(QString());
    if (type == FormFieldRecords::TextFieldType)
        return record.nlines() > 0 ? std::optional(FormPageRules::textFieldPlaceholder(record.formOptionTag()))
                                   : std::nullopt;
    if (type == FormFieldRecords::ParagraphType)
        return record.nlines() > 0 ? std::optional(QString(FormPageRules::ParagraphPlaceholder)) : std::nullopt;
    // For other types nothing is answered, and the caller then leaves the view's string as it is.
    if (type != FormFieldRecords::SubmitType && type != FormFieldRecords::RadioType
        && type != FormFieldRecords::CheckboxType)
        return std::nullopt;
    // Every input's value is written as an attribute.
    const std::optional<QString> value = inputValue(bodyLines, number);
    if (!value)
        return std::nullopt;
    // The value was escaped as an attribute, so it is decoded as one and not by the steps used for
    // body texts.
    return HtmlEscape::decodeAttribute(*value);
}

} // namespace

// Border rule, then geometry: width and height as drawn, growing by padding
// and border on both sides in pages without Bootstrap (content-box boxes).
TextRules::Box TextRules::readBox(const FlattenedRule &rule, const Context &context)
{
    Box box;
    int padding = rule.intValue(kPadding, 0);
    box.borderWidth = StyleValues::borderWidth(rule.intValue(kBorderWidth, 0));
    const QString writtenStyle = rule.textValue(kBorderStyle, kNoBorder);
    // Only the keywords stand as border styles ("Solid" reads as none).
    box.borderStyle = StyleValues::borderStyle(writtenStyle).value_or(kNoBorder);
    // A style that is not drawn must not add its width to the box, so this has to come before the
    // growth is worked out.
    if (!GraphicDecoration::isDrawnBorderStyle(box.borderStyle))
        box.borderWidth = 0;
    // "Solid" with a capital already reads as no border; with the padding cleared as well, such a
    // box does not grow at all.
    if (writtenStyle == kCapitalSolidBorder)
        padding = 0;

    // Padding 10 and a border of 2 give 2 * 10 + 2 * 2 = 24, so a written width of 200 becomes
    // 224. With Bootstrap the growth is 0 and 200 stays. The factors are widened first, so
    // doubling a large padding cannot overflow.
    const qint64 boxGrowth = context.usingBootStrap ? 0 : 2 * qint64(padding) + 2 * qint64(box.borderWidth);
    qint64 width = 0;
    if (const std::optional<QStringView> value = rule.value(kWidth)) {
        if (*value == kFullWidth) {
            width = kFullWidthValue;
            box.fullWidth = true;
        } else {
            width = TextForms::intValue(*value) + boxGrowth;
        }
    }
    qint64 height = 0;
    // Unlike the width, the height has no full-size form. An absent width or height starts at 0
    // and does not grow.
    if (const std::optional<QStringView> value = rule.value(kHeight))
        height = TextForms::intValue(*value) + boxGrowth;
    // The buffers come off last, in full-width boxes too: 224 with a widthBuffer of 4 gives 220. A
    // buffer larger than the size leaves a negative one, which is not raised to 0.
    width -= rule.intValue(kWidthBuffer, 0);
    height -= rule.intValue(kHeightBuffer, 0);
    box.frame = QRectF(rule.intValue(kLeft, 0), rule.intValue(kTop, 0), saturated(width), saturated(height));
    return box;
}

void TextRules::noteFamily(const QString &family, const Context &context)
{
    // A caller that does not collect missing fonts passes a null pointer, which also saves the
    // lookup.
    if (context.notSupportedFonts && !TextLayoutManager::isFamilyInstalled(family))
        context.notSupportedFonts->insert(family);
}

myTextViewPointer TextRules::generateATextView(const FlattenedRule &rule, const Context &context)
{
    auto record = std::make_shared<myTextView>();
    // The rows come first because the steps after them overwrite or complete what the rows set.
    TextDeclaration::readAll(rule, textDeclarations(), *record);
    readOtherSpellings(rule, *record);
    readBorderAndGeometry(rule, context, *record);
    readFont(rule, context, *record);
    readBackground(rule, *record);
    readAlignment(rule, *record);
    // Only a text with lines of its own reads a link target here. readTextBodies() may still
    // replace it by the one written in the anchor.
    if (record->nlines() > 0)
        record->setLinkOption(rule.textValue(kLinkTarget, kSelfTarget));
    // A box that belongs to the base template is locked on the other pages whatever its rule said
    // before; on the template's own page the value read stays.
    if (record->templateName() == SKTGraphic::BaseTemplateName && context.pageName != SKTGraphic::BaseTemplateName)
        record->setMoveLock(true);
    record->setTextType(kTextType);
    // Only the record's own background is made transparent; the colour readBackground() found
    // stays in the text view and in the record's strings.
    record->setBackgroundColor(Qt::transparent);
    return record;
}

myTextViewPointer TextRules::generateASnippetView(const FlattenedRule &rule, const Context &context)
{
    // A formatted snippet is read just like a text, box growth and fonts included, and only then
    // marked as a snippet. Only the value 1 leads here; an absent flag reads as 0.
    if (rule.intValue(kSnippetFormattingFlag, 0) == 1) {
        myTextViewPointer record = generateATextView(rule, context);
        record->setTextType(kSnippetTextType);
        record->setSnippetFormatFlag(true);
        record->setContainsLinkFlag(rule.intValue(kContainsLinkFlag, 0));
        return record;
    }
    // A snippet matched to the screen is written as wide as the window, as
    // a text is, and read so.
    const bool fullWidth = rule.value(kWidth) == kFullWidth;
    // A plain snippet's sizes are taken as written: no growth by padding or border and no buffers,
    // unlike in readBox().
    const QRectF frame(rule.intValue(kLeft, 0), rule.intValue(kTop, 0),
                       fullWidth ? kFullWidthValue : rule.intValue(kWidth, 0), rule.intValue(kHeight, 0));
    auto record = std::make_shared<myTextView>(frame);
    TextDeclaration::readAll(rule, snippetDeclarations(), *record);
    record->setMatchScreenFlag(fullWidth);
    record->setSnippetFormatFlag(false);
    // A plain snippet is put outside any table, whatever its rule says.
    record->setTableNumber(SKTGraphic::NoMembership);
    record->setTextType(kSnippetTextType);
    // The grey that is drawn and the hex string stored are two separate values: two thirds of 255
    // is 170, while the string says DC, which is 220. Neither can be worked out from the other, so
    // a change of look has to touch both.
    record->setBackgroundColor(kLightGray);
    record->textView().setBackgroundColor(kLightGray);
    record->setColorString(kSnippetBackgroundHex);
    record->setBackgroundHexColorString(QString(kSnippetBackgroundHex));
    record->setTextColorString(kSnippetTextHex);
    record->textView().setFontName(QString(SKTText::DefaultFontFamily));
    record->textView().setFontSize(kSnippetFontSize);
    record->setFamilyName(QString(SKTText::DefaultFontFamily));
    record->setAlphaValue(kSnippetAlpha);
    record->setBorderColor(kDarkGray);
    record->setCornerRadius(0);
    record->textView().setBorderLine(QString(kDashedBorder));
    return record;
}

// The name alone decides, not its value: a rule with the flag at 0 belongs to the snippets too and
// is read as a plain one.
bool TextRules::isSnippetStageRule(const FlattenedRule &rule) { return rule.hasComponent(kSnippetFormattingFlag); }

QString TextRules::className(const QString &ruleLine)
{
    // ".text3 {width:10px}" gives "text3": the first character is dropped and the name ends at the
    // brace, or at the end of the line if there is none. The line needs at least one character
    // before the brace, since the length passed to sliced() may not be negative.
    const qsizetype end = ruleLine.indexOf(u'{');
    return ruleLine.sliced(1, (end < 0 ? ruleLine.size() : end) - 1).trimmed();
}

void TextRules::grabTextContent(QStringList &bodyLines, const QList<Block> &blocks)
{
    // Lines are only marked while the loop runs and are taken out at the end, so the positions it
    // works with stay valid.
    QList<bool> taken(bodyLines.size(), false);
    qsizetype cursor = 0;
    // One pass for all blocks: the cursor moves on at each line, the block only once its marker is
    // found. The blocks therefore have to come in the order of their lines; if a marker is not
    // found, that block and those after it get no text.
    for (qsizetype i = 0; i < blocks.size() && cursor < bodyLines.size(); ++cursor) {
        const Block &block = blocks.at(i);
        // The marker stands alone on its line: a text box's line begins the
        // same way but holds its text.
        if (QStringView(bodyLines.at(cursor)).trimmed() != QString(QStringLiteral("<div class=") + block.className + u'>'))
            continue;
        myTextView &record = *block.record;
        // A line count below zero, such as the -99 of a rule without one, counts as no lines.
        const qsizetype count = std::max(0, record.nlines());
        const qsizetype available = std::min(count, bodyLines.size() - cursor - 1);
        // The lines are added to what the view already holds, not put in its place.
        QString text = record.textView().string();
        for (qsizetype j = 0; j < available; ++j) {
            const QString &line = bodyLines.at(cursor + 1 + j);
            // In a block that contains a link the first counted line is the address, so it goes to
            // the record and not into the text.
            if (j == 0 && record.containsLinkFlag() == 1) {
                record.setLink(line);
            } else {
                text += line;
                // Breaks stand between the lines only: a count of 3 gives one after the first and
                // one after the second.
                if (j < count - 1)
                    text += u'\n';
            }
            taken[cursor + 1 + j] = true;
        }
        // A text's marker line goes too: a text box of the same number reads
        // the last line that names it.
        const bool isText = record.textType() != kSnippetTextType;
        taken[cursor] = isText;
        // Three cases: a text is unescaped in full, a formatted snippet only gets its line breaks
        // back, and a plain snippet keeps its code just as it was written.
        if (isText)
            text = unescapedText(text, record.indentFlag());
        else if (record.snippetFormatFlag())
            text.replace(kLineBreakTag, QLatin1String("\n"));
        record.textView().setString(text);
        // Together with the loop's own step this lands behind the block: marker at 4 and 3 lines
        // read give 7, then 8.
        cursor += available;
        ++i;
    }
    QStringList remaining;
    remaining.reserve(bodyLines.size());
    for (qsizetype k = 0; k < bodyLines.size(); ++k) {
        if (!taken.at(k))
            remaining.append(bodyLines.at(k));
    }
    // The caller's list is replaced, so line positions taken from it before the call no longer
    // hold.
    bodyLines = remaining;
}

void TextRules::readTextBodies(const QStringList &bodyLines, const QList<myTextViewPointer> &records)
{
    // Built once for all records, so that finding a record's line does not need a new search
    // through the page.
    const BodyLineIndex index(bodyLines, kTextClassMarker);
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The record's place in the list is its number on the page; reordering the list or leaving
        // out a record would give texts to the wrong boxes.
        const std::optional<qsizetype> line = index.lastLine(int(i));
        myTextView &record = *records.at(i);
        if (!line) {
            // A record without a line may be a form field that shows a placeholder or a value; if
            // it is not, its string is left alone.
            if (const std::optional<QString> text = fieldText(bodyLines, record, int(i)))
                record.textView().setString(*text);
            continue;
        }
        BodyText body = bodyText(bodyLines.at(*line), int(i));
        // Link and option replace the earlier values only if the anchor gave them, even when what
        // it gave is empty.
        if (body.link)
            record.setLink(*body.link);
        if (body.linkOption)
            record.setLinkOption(*body.linkOption);
        // For both indent flags the outer blanks go first and one indent of four blanks is then
        // set in front.
        if (record.indentFlag() == 1 || record.indentFlag() == 2)
            body.text = kIndent + PageMarkers::trimmedOfBlanks(body.text);
        // Needs both the option tag and the label type. Such a label always shows the fixed text,
        // whatever the page's line says.
        const bool botCheckLabel = record.formOptionTag() == kBotCheckOptionTag && record.formType() == kTextLabelFormType;
        record.textView().setString(botCheckLabel ? QString(kBotCheckLabel) : body.text);
        // Comes after the text is set because an empty box is left clear. The view's colour and
        // the record's colour string turn white, while the background hex string keeps what the
        // rule gave.
        if (record.layerShadowRadius() > 0 && isClear(record.textView().backgroundColor()) &&
            !record.textView().string().isEmpty()) {
            record.textView().setBackgroundColor(Qt::white);
            record.setColorString(kWhiteHex);
        }
    }
}
