/*
 * Builds the published block of a text box, form field or table cell for the responsive page: its
 * style rule, markup, click script and what the form mailer needs. Each of the two
 * generateTextViewCode overloads gathers in a Specifics what elements and cells store differently,
 * then hands it with the source to a PublishText, whose templates read the rest through getters
 * both sources share. The rule has to be built before the markup, because it leaves behind the
 * inline style that e-mail markup takes up. Besides returning the block, a submit button stores
 * its text in the run.
 */
#include "TextViewCode.h"

#include "FieldLabels.h"
#include "FormFieldTemplates.h"
#include "HoverRules.h"
#include "TextBody.h"
#include "TextTemplates.h"
#include "TextViewTemplates.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/TextAlignmentCodes.h"
#include "codegen/core/WebFonts.h"
#include "document/FormFieldRecords.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <type_traits>

namespace V = TextViewTemplates;
namespace F = FormFieldTemplates;
using Form = FormFieldRecords;

namespace {

// Compared with the form type in markup(), where the other field types come from FormFieldRecords.
const QString passwordType = QStringLiteral("password");
const QString shapeLinkType = QStringLiteral("shape");
const QString navigationBarGrid = QStringLiteral("navbar");
const QString fixedNavigationBarGrid = QStringLiteral("navbar_fixed");
const QString percentUnit = QStringLiteral("%");
// Box units may be spelled out as this word; boxModel() swaps it for the CSS unit, so "10pixel"
// becomes "10px".
const QString pixelWord = QStringLiteral("pixel");
const QString pixelUnit = QStringLiteral("px");
// Values of responsiveAlignment() with a branch of their own in both alignmentMargin() and the
// submit button markup; 1 is left, and other values give no alignment.
constexpr int centredAlignment = 2;
constexpr int rightAlignment = 3;
// Height in pixels counted as one row of a text area.
constexpr double textAreaRowHeight = 15.0;

// Treats an unset text and an empty one alike, so an empty id list does not make an element look
// clickable.
bool isSet(const OptionalText &text) { return text && !text->isEmpty(); }

// An id of the show and hide script as script can hold it: letters,
// digits, "_" and "-" only.
QString scriptId(QStringView id)
{
    // Other characters are dropped, not replaced: "text 1;" becomes "text1". Quotes, brackets and
    // spaces therefore cannot end the string the id stands in.
    QString kept;
    for (QChar c : id)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-')
            kept.append(c);
    return kept;
}

// What the block of an element and of a table's cell take from different
// places; the rest both read alike.
struct Specifics {
    // The text as the source holds it, not yet escaped. The submit button needs this raw form;
    // markup() derives the escaped ones.
    QString plainText;
    int fontSize = 0;
    // Unset means the source names no family.
    OptionalText family;
    QString alignment;
    // Filled for elements only. For a cell it stays unset, and that is what drawnBorderWidth()
    // then receives.
    OptionalText borderStyle;
    // From 0 to 1; at 1 or above no opacity declaration is written.
    double alpha = 1;
    // Carries the table's stacking number into a cell's class name. Elements leave it empty.
    // Without it, the cells at the same place in two tables would share a class.
    QString gridWord;
    // Stacking number of an element, or index of a cell within its table.
    int number = 0;
    QRectF rect;
    // The table's grid type, set for cells only; being unset for elements, it never equals a
    // navigation bar type there.
    OptionalText gridType;
    bool isCell = false;
    // A shape: published at its own size in pixels, no wider than its
    // column, so that a circle stays round.
    bool keepsPixelSize = false;
};

// The field's label: its text and the label's number (0 without one).
struct FieldLabel {
    // Starts as the field's own text and is replaced when a label is found.
    QString text;
    int number = 0;
};

// Builds one block for one source. The methods are templates because SKTText and myTextView are
// read through getters of the same names; where only an SKTText will do, an if constexpr keeps the
// cell out. An instance keeps state between rule() and markup(), so use a fresh one for each
// block.
class PublishText {
public:
    PublishText(const PageGenerationRun &run, const FieldLabels &labels, const Specifics &specifics)
        : run_(run), labels_(labels), s_(specifics), pageName_(run.document.location().pageName),
          className_(CodeFormat::format(V::className, {pageName_, s_.gridWord, s_.number}))
    {
    }

    template <typename Source>
    CodeWidgetHelper block(Source &source)
    {
        CodeWidgetHelper block;
        // Must come before markup(): rule() fills inlineStyle_, and without it the e-mail variants
        // would carry an empty style attribute.
        block.headerString = rule(source);
        markup(source, block);
        // The class name doubles as the element id the script listens on, so className_ has to
        // agree with the name textMarkup() gives its templates from the same page, grid word and
        // number.
        block.javaScriptString =
            TextViewCode::showHideScript(className_, source.onClickShowString(), source.onClickHideString());
        block.rect = s_.rect;
        block.originY = TextForms::truncateToInt(s_.rect.y());
        block.partOfTableFlag = s_.isCell;
        block.keepsPixelSize = s_.keepsPixelSize;
        return block;
    }

private:
    bool isFixedNavigationBar() const { return s_.gridType == fixedNavigationBarGrid; }

    template <typename Source>
    QString sizeDeclaration(const Source &source) const
    {
        // Fractions are cut off, not rounded, so a width of 120.8 is written as 120.
        const int width = TextForms::truncateToInt(s_.rect.width());
        const int height = TextForms::truncateToInt(s_.rect.height());
        // A shape gets its fixed pixel size only while it is not set to resize. With the resize
        // flag at 1 it takes the same declaration as other texts, and a text that is neither gets
        // no size at all.
        if (s_.keepsPixelSize && source.responsiveResizeFlag() != 1)
            return CodeFormat::format(V::shapeSizeDeclaration, {width, height});
        if (source.responsiveResizeFlag() != 1)
            return {};
        return CodeFormat::format(V::sizeDeclaration, {width, height});
    }

    template <typename Source>
    static QString alignmentMargin(const Source &source)
    {
        switch (source.responsiveAlignment()) {
        case 1:
            return V::leftAligned;
        case centredAlignment:
            return V::centred;
        case rightAlignment:
            return V::rightAligned;
        default:
            return {};
        }
    }

    template <typename Source>
    QString boxModel(const Source &source) const
    {
        // The cells of this bar type share one fixed box model, and their own margins and paddings
        // are ignored.
        if (s_.gridType == navigationBarGrid)
            return V::navigationBarBoxModel;
        const BoxModelCode box = BoxModelCode::of(source);
        const auto &a = box.amounts;
        const auto &u = box.types;
        QString text = CodeFormat::format(V::boxModel, {a[0], u[0], a[1], u[1], a[2], u[2], a[3], u[3], a[4], u[4],
                                                        a[5], u[5], a[6], u[6], a[7], u[7]});
        // With both side margins in percent, the width is what they leave over: margins of 10 and
        // 15 give 100 - 10 - 15 = 75. Mixed or pixel margins can't be subtracted this way, and a
        // shape must keep its pixel width.
        if (source.leftMarginType() == percentUnit && source.rightMarginType() == percentUnit && !s_.keepsPixelSize)
            text = CodeFormat::format(V::boxModelWithWidth,
                                      {text, 100 - source.leftMargin() - source.rightMargin()});
        // Runs last so that it reaches the units of all eight amounts, also when the width has
        // been added around them.
        return text.replace(pixelWord, pixelUnit);
    }

    template <typename Source>
    QString rule(const Source &source)
    {
        // A fixed navigation bar's cells get no colour, hover or visited rules; the strings for
        // these stay empty and their places in the rule are blank.
        const bool plainBar = isFixedNavigationBar();
        const OptionalText &textColor = source.textHexColorString();
        const QString colours =
            plainBar ? QString()
                     : CodeFormat::format(V::colourDeclarations, {textColor, source.backgroundHexColorString()});
        // The filter counts in percent, so an alpha of 0.5 is written as 0.5 and 50.
        const QString opacity = s_.alpha >= 1 ? QString()
                                              : CodeFormat::format(TextTemplates::opacityDeclarations,
                                                                   {s_.alpha, s_.alpha * 100});
        // Flag values other than 1 count as no shadow. The drawn shadow has fixed measures: no
        // horizontal offset, 1 pixel down and a blur of 1.
        const int shadow = source.shadowFlag() == 1 ? 1 : 0;
        const QString shadowDeclaration =
            shadow == 0 ? QString() : CodeFormat::format(TextTemplates::shadowDeclaration, {0, 1, 1.0});
        // Zero or a negative value means no spacing was chosen, and the declaration is left out.
        const float lineSpacing = source.lineSpacing();
        const QString lineHeight =
            lineSpacing > 0 ? CodeFormat::format(V::lineHeightDeclaration, {lineSpacing}) : QString();
        // Same condition as for the click script: an element that shows or hides others gets the
        // pointer cursor.
        const QString cursor =
            isSet(source.onClickHideString()) || isSet(source.onClickShowString()) ? V::pointerCursor : QString();
        const QString size = sizeDeclaration(source);
        const QString margin = alignmentMargin(source);
        // Kept in a member because both the inline style and the rule below include it, so it has
        // to be set before either is formatted.
        box_ = boxModel(source);
        HoverRules hover;
        QString visited;
        if (!plainBar) {
            hover = HoverRules::of(className_, source.hoverColorString(), source.hoverTextColorString(), textColor);
            visited = CodeFormat::format(V::visitedRule, {pageName_, s_.gridWord, s_.number, textColor});
        }
        const double cornerRadius = source.cornerRadius();
        const OptionalText &family = s_.family;
        const OptionalText &borderStyle = s_.borderStyle;
        // A border that draws nothing has no width, as reading gives it.
        const int borderWidth = GraphicDecoration::drawnBorderWidth(borderStyle, source.borderWidth());
        // Built for every source, though textMarkup() uses it only in e-mail mode. It holds size,
        // colours, font, border, alignment and box, but not opacity, shadow, cursor, line height
        // or hover, which stand only in the rule.
        inlineStyle_ = CodeFormat::format(
            V::inlineStyle, {size, margin, s_.fontSize, textColor, source.backgroundHexColorString(), family,
                             borderStyle, borderWidth, source.borderHexColorString(), s_.alignment,
                             cornerRadius, box_});
        // The values are matched to the template by position. The corner radius goes in twice and
        // the shadow flag three times, and the alpha is passed even when the opacity declaration
        // is empty, so a change to the template needs the same change here.
        return CodeFormat::format(
            V::textRule,
            {pageName_, s_.gridWord, s_.number, size, margin, s_.fontSize, colours, family, borderStyle,
             borderWidth, source.borderHexColorString(), s_.alignment, cornerRadius, cornerRadius, opacity,
             shadowDeclaration, shadow, shadow, shadow, s_.alpha, TextBody::textIndent(source.indentFlag()), cursor,
             lineHeight, box_, hover.hoverDataRule, hover.linkRule, visited, hover.hoverRule});
    }

    // The label of a field: its text and its number (none for a cell's).
    template <typename Source>
    std::optional<FieldLabel> fieldLabel(const Source &source) const
    {
        // Label and field are paired by form tag and option tag together. A label entry without an
        // element has no stacking number to refer to and counts as no label.
        const FieldLabels::Label *label = labels_.labelOf(source.formTag(), source.formOptionTag());
        if (!label || !label->element)
            return std::nullopt;
        return FieldLabel{TextBody::bodyText(label->plainText, false), run_.stacking.stackingNumber(*label->element)};
    }

    template <typename Source>
    bool isChoiceGroupLabel(const Source &source) const
    {
        // The pairing knows elements only, so for a cell the answer is false. An option tag of
        // NoOptions alone is not enough; the pairing must also find options that belong to the
        // label.
        if constexpr (std::is_same_v<Source, SKTText>)
            return source.formOptionTag() == Form::NoOptions
                   && run_.formPairing().isMultipleChoiceLabel(source);
        return false;
    }

    // The text of the question of the option's choice group, if it has one.
    template <typename Source>
    std::optional<QString> groupLabelText(const Source &source) const
    {
        if constexpr (std::is_same_v<Source, SKTText>) {
            // Serves radio buttons and check boxes alike. Without a question the mail entry holds
            // just the value.
            if (SKTText *label = run_.formPairing().radioLabel(source))
                return TextBody::plainTextOf(*label);
        }
        return std::nullopt;
    }

    template <typename Source>
    void markup(Source &source, CodeWidgetHelper &block)
    {
        const OptionalText type = source.formType();
        const int tag = source.formTag();
        QString body = TextBody::bodyText(s_.plainText, false);
        // The fallback when no label is found: the field's own text with number 0.
        FieldLabel label{body, 0};
        if (type == Form::RadioType || type == Form::CheckboxType || type == Form::TextFieldType
            || type == Form::ParagraphType) {
            if (const std::optional<FieldLabel> found = fieldLabel(source))
                label = *found;
            // From here on the label's text stands for the field: a radio button labelled "Yes"
            // shows "Yes", submits "Yes" as its value, and a text field is named by its label in
            // the mail.
            body = label.text;
        }
        // The question is PHP that prints it: its quotes stay.
        const bool botQuestion = source.formOptionTag() == Form::BotCheckerOptionTag;
        // Comes after the label lookup so that the question replaces the label's text, while the
        // label's number is kept.
        if (botQuestion)
            body = F::botQuestion;
        const QString shown = botQuestion ? body : TextBody::withQuoteEntities(body);
        // Separate from the shown text because it goes into the value attribute of radio buttons,
        // check boxes and submit buttons.
        const QString value = HtmlEscape::escapeAttribute(body);
        const QString quotedValue = CodeFormat::format(F::quotedValueEntry, {tag});
        // Puts the question of the choice group before the submitted value in the mail, or gives
        // the value alone when there is no question.
        const auto fieldMessage = [&](const std::optional<QString> &question) {
            return question ? CodeFormat::format(F::labelledValueEntry, {TextBody::mailText(*question), quotedValue})
                            : quotedValue;
        };

        // A field's label prints nothing itself, since the field's markup includes its text;
        // printing it here would show it twice. Its rule and script are already in the block. The
        // question of a choice group is not printed by its options, so it goes on to the last
        // branch and appears as ordinary text.
        if (type == Form::LabelType && !isChoiceGroupLabel(source)) {
            block.noMarginAddOnFlag = true;
            return;
        }
        if (type == Form::TextFieldType) {
            block.noMarginAddOnFlag = true;
            const QString input = CodeFormat::format(source.formRequiredFlag() == 1 ? V::requiredField : V::field,
                                                     {pageName_, s_.number, type, tag});
            block.bodyString = CodeFormat::format(V::formGroup, {tag, pageName_, label.number, shown, input});
            block.formResponseBody = CodeFormat::format(F::textCapture, {tag, tag});
            block.formMessageBody = CodeFormat::format(F::labelledValueEntry,
                                                       {TextBody::mailText(body), quotedValue});
        } else if (type == passwordType) {
            // No label is looked up for a password, so its mail entry is the plain value entry.
            block.noMarginAddOnFlag = true;
            block.bodyString = CodeFormat::format(V::passwordField, {pageName_, s_.number, type, tag});
            block.formResponseBody = CodeFormat::format(F::textCapture, {tag, tag});
            block.formMessageBody = CodeFormat::format(F::valueEntry, {tag});
        } else if (type == Form::RadioType) {
            block.noMarginAddOnFlag = true;
            block.bodyString = CodeFormat::format(
                V::radio, {pageName_, s_.number, type, value, tag, pageName_, label.number, shown});
            block.formResponseBody = CodeFormat::format(F::radioCapture, {tag, tag});
            block.formMessageBody = fieldMessage(groupLabelText(source));
        } else if (type == Form::CheckboxType) {
            block.noMarginAddOnFlag = true;
            // The name comes from its own template, built on the form tag, unlike the other
            // fields, which pass the bare tag.
            const QString input = CodeFormat::format(
                V::checkboxInput,
                {pageName_, s_.number, type, value, CodeFormat::format(F::checkboxFieldName, {tag})});
            block.bodyString = CodeFormat::format(V::checkbox, {input, pageName_, label.number, body});
            block.formResponseBody = CodeFormat::format(F::checkboxCapture, {tag, tag});
            block.formMessageBody = fieldMessage(groupLabelText(source));
        } else if (type == Form::SubmitType) {
            // Kept as typed: the form settings show it and seed new buttons.
            run_.submitButtonValue = s_.plainText;
            const QString input = CodeFormat::format(V::submitInput, {pageName_, s_.number, type, value, tag});
            // The button is aligned by a paragraph around it; left and unset alignment leave the
            // input bare. It adds nothing to the form mailer's captures or message.
            const int alignment = source.responsiveAlignment();
            block.bodyString = alignment == centredAlignment ? CodeFormat::format(V::centredParagraph, {input})
                               : alignment == rightAlignment ? CodeFormat::format(V::rightParagraph, {input})
                                                             : input;
        } else if (type == Form::ParagraphType) {
            block.noMarginAddOnFlag = true;
            // Whole rows only: a height of 100.7 is cut to 100, 100 / 15 is 6.67, and 6 rows are
            // written. A height under 15 gives 0.
            const int rows = TextForms::truncateToInt(TextForms::truncateToInt(s_.rect.height()) / textAreaRowHeight);
            const QString area = CodeFormat::format(source.formRequiredFlag() == 1 ? V::requiredTextArea : V::textArea,
                                                    {pageName_, s_.number, rows, tag});
            block.bodyString = CodeFormat::format(V::formGroup, {tag, pageName_, label.number, body, area});
            block.formResponseBody = CodeFormat::format(F::textAreaCapture, {tag, tag});
            block.formMessageBody = CodeFormat::format(F::labelledValueEntry,
                                                       {TextBody::mailText(body), quotedValue});
        } else {
            // Everything without a field type ends here, including the question of a choice group.
            block.bodyString = textMarkup(source, body);
        }
    }

    template <typename Source>
    QString textMarkup(const Source &source, const QString &body) const
    {
        const QString &page = pageName_;
        const QString &grid = s_.gridWord;
        const int number = s_.number;
        // The presence check must come before the link is dereferenced below, as the verified link
        // can be unset.
        const std::optional<QString> link = GenerationQueries::verifyLink(source.link());
        if (!GenerationQueries::isLinkPresent(link)) {
            if (gEmailCodeMode)
                return CodeFormat::format(V::styledText, {page, grid, number, page, grid, number, inlineStyle_, body});
            return CodeFormat::format(V::plainText, {page, grid, number, page, grid, number, body});
        }
        const QString href = HtmlEscape::escapeUnquotedHref(*link);
        const QString target = GenerationQueries::unquotedLink(source.linkOption());
        // With a shape link the whole box is clickable, so the link encloses the div; otherwise
        // only the text inside the div is linked. The order of the values differs accordingly.
        if (source.linkType() == shapeLinkType) {
            if (gEmailCodeMode)
                return CodeFormat::format(V::styledLinkedShape,
                                          {href, target, page, grid, number, page, grid, number, inlineStyle_, body});
            return CodeFormat::format(V::linkedShape, {href, target, page, grid, number, page, grid, number, body});
        }
        if (gEmailCodeMode)
            return CodeFormat::format(V::styledLinkedText,
                                      {page, grid, number, page, grid, number, inlineStyle_, href, target, body});
        return CodeFormat::format(V::linkedText, {page, grid, number, page, grid, number, href, target, body});
    }

    const PageGenerationRun &run_;
    const FieldLabels &labels_;
    // A copy, so the block does not depend on the caller's Specifics.
    const Specifics s_;
    const QString pageName_;
    // Built from pageName_ and s_, so it must stay declared after both: members are initialised in
    // the order of declaration.
    const QString className_;
    // Set by rule(), empty before it.
    QString box_;
    // Set by rule() and read by textMarkup().
    QString inlineStyle_;
};

} // namespace

CodeWidgetHelper TextViewCode::generateTextViewCode(const PageGenerationRun &run, const FieldLabels &labels,
                                                    SKTText &text)
{
    Specifics specifics;
    specifics.plainText = TextBody::plainTextOf(text);
    // The style of the first character stands for the whole text, since the rule has room for one
    // font and one alignment. Without a style, size and family come from the element and the
    // alignment from code 0; a style without a family also falls back to the element's.
    const std::optional<TextStyle> style = TextBody::firstCharacterStyle(text);
    specifics.fontSize = style ? TextForms::truncateToInt(style->pointSize) : text.fontSize();
    specifics.family = style && style->fontFamily ? style->fontFamily : text.fontFamily();
    specifics.alignment =
        TextAlignmentCodes::paragraphWord(style ? TextAlignmentCodes::paragraphCode(style->alignment) : 0);
    specifics.borderStyle = text.borderStyle();
    specifics.alpha = text.opacity();
    specifics.number = run.stacking.stackingNumber(text);
    specifics.rect = text.bounds();
    specifics.keepsPixelSize = text.keepsItsSizeInCell();
    return PublishText(run, labels, specifics).block(text);
}

CodeWidgetHelper TextViewCode::generateTextViewCode(const PageGenerationRun &run, const FieldLabels &labels,
                                                    myTextView &cell, const SKTTable &table)
{
    Specifics specifics;
    specifics.isCell = true;
    specifics.plainText = TextBody::plainTextOf(cell);
    specifics.fontSize = TextForms::truncateToInt(cell.textView().fontSize());
    specifics.family = cell.textView().fontName();
    WebFonts::markUsed(specifics.family.value_or(QString()));
    // An empty cell takes the word for code 0, whatever alignment it stores; otherwise its own
    // alignment is used, or an empty string if it has none.
    specifics.alignment = specifics.plainText.isEmpty() ? TextAlignmentCodes::paragraphWord(0)
                                                        : cell.textAlignment().value_or(QString());
    specifics.alpha = cell.alphaValue();
    specifics.gridWord = CodeFormat::format(V::gridWord, {run.stacking.stackingNumber(table)});
    const QList<myTextViewPointer> &cells = table.cellHelperArray();
    // Finds the cell by address, not by content, so cells with equal text stay distinct. The third
    // cell gets number 2; a cell that is not in the table gets 0, the same as the first.
    const auto place = std::find_if(cells.begin(), cells.end(),
                                    [&cell](const myTextViewPointer &candidate) { return candidate.get() == &cell; });
    specifics.number = place == cells.end() ? 0 : int(place - cells.begin());
    specifics.rect = cell.frame();
    specifics.gridType = table.gridType();
    return PublishText(run, labels, specifics).block(cell);
}

QString TextViewCode::showHideScript(const QString &elementId, const OptionalText &shown, const OptionalText &hidden)
{
    const QString shownIds = shown.value_or(QString());
    const QString hiddenIds = hidden.value_or(QString());
    if (shownIds.isEmpty() && hiddenIds.isEmpty())
        return {};
    // Each step wraps the script so far, passed as the first value, and adds one line. Shown ids
    // "a,b" and hidden id "c" give the click handler, two show lines, one hide line and the
    // closing, in that order.
    QString script = CodeFormat::format(V::clickHandler, {V::scriptOpening, elementId});
    // An empty list names no element.
    if (!shownIds.isEmpty())
        for (QStringView id : QStringView(shownIds).split(u','))
            script = CodeFormat::format(V::show, {script, scriptId(id)});
    // Splitting an empty string yields one empty part, so without this check a hide line without
    // an id would be written.
    if (!hiddenIds.isEmpty())
        for (QStringView id : QStringView(hiddenIds).split(u','))
            script = CodeFormat::format(V::hide, {script, scriptId(id)});
    return CodeFormat::format(V::scriptClosing, {script});
}
