/*
 * Writes the design rules, markup and form-handling pieces of a page's text elements and table
 * cells into the run. One TextStage serves one run: it walks textViewArray from its end, repairs
 * an entry's clear colours, gathers what differs between elements and cells into an EntryValues,
 * and appends markup and, where the run wants it, a rule. Text elements go on to add a responsive
 * block in that layout, and form fields and labels add capture lines and mail entries. When the
 * run stores fallbacks only, the same walk merely settles the values kept in the sources, without
 * writing rules or markup of its own.
 */
#include "TextCode.h"

#include "FieldLabels.h"
#include "FormFieldTemplates.h"
#include "HoverRules.h"
#include "TextBody.h"
#include "TextTemplates.h"
#include "TextViewCode.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "codegen/core/TextAlignmentCodes.h"
#include "codegen/core/WebFonts.h"
#include "document/FormFieldRecords.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/core/PropertyRule.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <QSet>

#include <array>
#include <type_traits>
#include <utility>

namespace T = TextTemplates;
namespace F = FormFieldTemplates;
using Form = FormFieldRecords;

namespace {

const QString black = QStringLiteral("000000");
const QString selfTarget = QStringLiteral("_self");
const QString shapeLinkType = QStringLiteral("shape");
const QString percentUnit = QStringLiteral("%");
const QString nullWord = QStringLiteral("(null)");
// Marks an entry that has no group, table, row, column or form number. A text element keeps it for
// the table spots, and a cell keeps it for the group, because their valuesOf functions leave those
// fields alone.
constexpr int noMembership = -99;

// What the rule of a text element and of a table's cell take from
// different places; the rest both read alike.
struct EntryValues {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullWidth = false;
    int zIndex = 0;
    QString plainText;
    int fontSize = 0;
    OptionalText family;
    int padding = 0;
    OptionalText textColor;
    OptionalText borderStyle;
    OptionalText alignment;
    int cornerRadius = 0;
    int fixed = 0;
    double alpha = 1;
    int indentFlag = 0;
    int shapeFlag = 0;
    int groupNumber = noMembership;
    int tableNumber = noMembership;
    int rowSpot = noMembership;
    int columnSpot = noMembership;
    int fixedWidthFlag = 0;
    int fixedHeightFlag = 0;
    int zoomBubbleFlag = 0;
    OptionalText bubbleShape;
    std::array<int, 4> gridColumns{};
};

// A colour counts as clear only as "CLEAR0"; it is written as black, and
// kept so.
template <typename Source>
void repairColours(Source &source)
{
    // The repair is stored in the source, not just applied to the output: valuesOf reads the text
    // colour from there, and writeTextRule later reads the border colour from there too. It must
    // therefore run before both.
    if (source.textHexColorString() == SKTGraphic::ClearColorToken)
        source.setTextHexColorString(black);
    if (source.borderHexColorString() == SKTGraphic::ClearColorToken)
        source.setBorderHexColorString(black);
}

// Fields with no counterpart in a text element, such as the table spots, the fixed width and
// height flags and the grid columns, keep the defaults of EntryValues.
EntryValues valuesOf(SKTText &text, const PageGenerationRun &run)
{
    EntryValues values;
    const QRectF bounds = text.bounds();
    values.x = TextForms::truncateToInt(bounds.x());
    values.y = TextForms::truncateToInt(bounds.y());
    values.width = TextForms::truncateToInt(bounds.width());
    values.height = TextForms::truncateToInt(bounds.height());
    values.fullWidth = text.matchScreenFlag();
    values.zIndex = run.stacking.zIndex(text);
    values.plainText = TextBody::plainTextOf(text);
    // An empty text has no first character and so no style. Size 0, no family and paragraph code 0
    // stand in for it; size and family are then replaced by the element's own further down, while
    // the alignment stays that of code 0.
    const std::optional<TextStyle> style = TextBody::firstCharacterStyle(text);
    values.fontSize = style ? TextForms::truncateToInt(style->pointSize) : 0;
    values.family = style ? style->fontFamily : std::nullopt;
    values.alignment = TextAlignmentCodes::paragraphWord(
        style ? TextAlignmentCodes::paragraphCode(style->alignment) : 0);
    values.textColor = text.textHexColorString();
    // A text of spaces alone is not empty but has nothing to show: it keeps padding 0 here, and
    // still keeps its first character's font, because the fallback below asks only for a text of
    // length zero.
    if (!QStringView(values.plainText).trimmed().isEmpty())
        values.padding = SKTText::absoluteLayoutPadding(values.height, values.plainText);
    // A box without visible text (a new shape's) is written in the style it
    // was given, which reading gives back for the text typed into it later.
    if (values.plainText.isEmpty()) {
        values.family = text.fontFamily();
        values.fontSize = text.fontSize();
    }
    values.borderStyle = text.borderStyle();
    values.cornerRadius = TextForms::truncateToInt(text.cornerRadius());
    values.fixed = text.moveLock();
    values.alpha = text.opacity();
    values.indentFlag = text.indentFlag();
    values.shapeFlag = text.shapeFlag();
    values.groupNumber = text.groupNumber();
    values.zoomBubbleFlag = text.zoomBubbleFlag();
    values.bubbleShape = text.bubbleShape();
    return values;
}

// Padding, indent flag, move lock and full width are not taken from a cell and keep their
// defaults, so a cell's width is written in pixels.
EntryValues valuesOf(myTextView &cell)
{
    EntryValues values;
    values.x = cell.originX();
    values.y = cell.originY();
    values.width = cell.width();
    values.height = cell.height();
    // A manual layer index of 0 counts as unset and the tag takes its place: index 0 with tag 7
    // gives 7, index 3 with tag 7 gives 3.
    values.zIndex = cell.manualLayerIndex() != 0 ? cell.manualLayerIndex() : cell.tag();
    values.plainText = TextBody::plainTextOf(cell);
    if (values.plainText.isEmpty()) {
        values.fontSize = TextForms::truncateToInt(cell.textView().fontSize());
        values.family = cell.textView().fontName();
    } else {
        // As drawn: what was typed into the empty cell keeps the font that
        // cell was written in.
        const TableCellStyle::Font font = TextBody::cellFont(cell);
        values.fontSize = TextForms::truncateToInt(font.pointSize);
        values.family = font.family;
    }
    values.alignment = cell.textAlignment();
    values.textColor = cell.textHexColorString();
    values.borderStyle = cell.textView().borderLine();
    values.cornerRadius = TextForms::truncateToInt(cell.tableCellCornerRadius());
    values.alpha = cell.alphaValue();
    values.tableNumber = cell.tableNumber();
    values.rowSpot = cell.rowSpot();
    values.columnSpot = cell.columnSpot();
    values.fixedWidthFlag = cell.fixedWidthFlag();
    values.fixedHeightFlag = cell.fixedHeightFlag();
    values.bubbleShape = QString();
    // The order matters, since writeTextRule passes g[0] to g[3] on by position.
    values.gridColumns = {cell.xsGridColumns(), cell.smallGridColumns(), cell.mediumGridColumns(),
                          cell.largeGridColumns()};
    return values;
}

// The form numbers a rule writes: a text without form type has none, and
// keeps -99 as its form tag.
struct FormValues {
    OptionalText formType;
    int formTag = noMembership;
    int formOptionTag = noMembership;
    int requiredFlag = 0;
};

template <typename Source>
FormValues formValuesOf(Source &source)
{
    FormValues form{source.formType()};
    if (source.formType() == QString()) {
        // Set only when it differs: every run passes here, and a watched
        // element announces even a value it already holds.
        if (source.formTag() != noMembership)
            source.setFormTag(noMembership);
        // Leaving here keeps the option tag at -99 and the required flag at 0, whatever the source
        // still holds for them.
        return form;
    }
    form.formTag = source.formTag();
    form.formOptionTag = source.formOptionTag();
    form.requiredFlag = source.formRequiredFlag();
    return form;
}

class TextStage {
public:
    // The labels are collected from the whole array before any entry is written, so an option can
    // find its label whichever of the two comes first. Markup characters are escaped in every mode
    // except a publish in the responsive layout.
    explicit TextStage(PageGenerationRun &run)
        : run_(run), mainTemplateName_(TemplateName::mainTemplateNameOf(run.document)),
          escapeMarkup_(!(gResponsiveLayoutMode && run.publish)), labels_(run.textViewArray)
    {
    }

    void write()
    {
        if (!run_.storesFallbacksOnly)
            reserveEntries();
        // Elements and cells share one count, and the last entry of the array gets 0: of three
        // entries, index 2 becomes 0 and index 0 becomes 2. The number goes into both the markup
        // and the rule's selector, so it has to advance for an entry of either kind.
        int number = 0;
        for (auto it = run_.textViewArray.crbegin(); it != run_.textViewArray.crend(); ++it, ++number) {
            if (auto *text = std::get_if<SKTText *>(&*it))
                writeText(**text, number);
            else
                writeCell(*std::get<myTextView *>(*it), number);
        }
    }

private:
    // Every entry adds a rule and its markup: room for all of them at once
    // spares copying what was written each time the texts outgrow it.
    void reserveEntries()
    {
        const qsizetype entries = run_.textViewArray.size();
        const auto reserveMore = [](QString &text, qsizetype more) { text.reserve(text.size() + more); };
        // The room is an estimate, not a limit: ten entries reserve ten times the template's
        // length plus 512. A longer rule, or a link's or field's longer markup, simply lets the
        // string grow.
        if (run_.writesDesignRules())
            reserveMore(run_.parts.textRules, entries * (T::textRule.literalLength() + ruleValuesRoom));
        reserveMore(run_.parts.textMarkup, entries * (T::plainText.literalLength() + markupValuesRoom));
    }

    // What the values of a rule and of its markup commonly take.
    static constexpr qsizetype ruleValuesRoom = 512;
    static constexpr qsizetype markupValuesRoom = 64;

    // What writing an entry settled: its markup and its text after its
    // option label's.
    struct Written {
        QString markup;
        QString plainText;
    };

    void writeCell(myTextView &cell, int number)
    {
        repairColours(cell);
        if (run_.storesFallbacksOnly)
            settleEntry(cell);
        else
            writeEntry(cell, number, valuesOf(cell));
    }

    void writeText(SKTText &text, int number)
    {
        repairColours(text);
        if (run_.storesFallbacksOnly) {
            // A full run sets the same value in writeFieldMarkup. With several submit buttons the
            // last one visited wins, which is the one nearest the start of the array.
            if (settleEntry(text).form.formType == Form::SubmitType)
                run_.submitButtonValue = TextBody::plainTextOf(text);
            // Called for its effects alone here; the block it returns is dropped.
            if (gResponsiveLayoutMode)
                TextViewCode::generateTextViewCode(run_, labels_, text);
            return;
        }
        // Taken once and used three times: for the rule, for the block's rectangle and for the
        // position of the mail entry, so the three agree on the same whole-number geometry.
        const EntryValues values = valuesOf(text, run_);
        const Written written = writeEntry(text, number, values);
        if (gResponsiveLayoutMode) {
            CodeWidgetHelper block = TextViewCode::generateTextViewCode(run_, labels_, text);
            block.responsiveResizeFlag = text.responsiveResizeFlag();
            block.rect = QRectF(values.x, values.y, values.width, values.height);
            block.partOfTableFlag = text.partOfTableFlag();
            run_.sourceCodeArray << std::move(block);
        }
        // Runs after writeEntry in every layout, because the mail entry carries the finished
        // markup and a label's text.
        addFormPieces(text, values, written);
    }

    // What writing an entry stores into its source (no form tag without a
    // form type, a link's missing target) and reads from it.
    struct Settled {
        FormValues form;
        std::optional<QString> link;
        bool linked = false;
    };

    template <typename Source>
    Settled settleEntry(Source &source)
    {
        Settled settled{formValuesOf(source), GenerationQueries::verifyLink(source.link())};
        settled.linked = GenerationQueries::isLinkPresent(settled.link);
        // Only a linked source gets the default target; an unlinked one keeps its empty option.
        // The target has to be stored before any markup is written, since writeTextMarkup reads it
        // from the source again.
        if (settled.linked && source.linkOption().value_or(QString()).isEmpty())
            source.setLinkOption(selfTarget);
        return settled;
    }

    template <typename Source>
    Written writeEntry(Source &source, int number, const EntryValues &values)
    {
        const Settled settled = settleEntry(source);
        const FormValues &form = settled.form;
        const std::optional<QString> &link = settled.link;
        const bool linked = settled.linked;
        // Neighbouring texts mostly share a family: it is looked up once.
        // A cell's family is linked where the cell is written: on a page
        // published as its own, by the widget, bar or table that writes it.
        const bool familyWritten = !std::is_same_v<Source, myTextView> || !run_.publishesOwnPage();
        // markedFamily_ starts out unset, which differs even from an empty name, so the first
        // family looked at is always marked. Only the latest one is remembered: the families A, B,
        // A mark A twice, so markUsed has to bear repeats.
        if (const QString family = values.family.value_or(QString()); familyWritten && markedFamily_ != family) {
            WebFonts::markUsed(family);
            markedFamily_ = family;
        }

        QString plainText = values.plainText;
        // An option shows the text of the label that shares its form tag and option tag. Without
        // such a label its own text stays.
        if (form.formType == Form::RadioType || form.formType == Form::CheckboxType)
            if (const FieldLabels::Label *label = labels_.labelOf(form.formTag, form.formOptionTag))
                plainText = label->plainText;
        // Both tests must hold. The fixed question then replaces the body, while plainText keeps
        // what was typed.
        const bool botQuestion = form.formOptionTag == Form::BotCheckerOptionTag && form.formType == Form::LabelType;
        const QString body = botQuestion ? F::botQuestion : TextBody::bodyText(plainText, escapeMarkup_);

        // Written into the stage's own text, which keeps its room from entry
        // to entry, and handed on shared.
        markup_.resize(0);
        // A cell does not become an input. Its form type still decides which rule it gets and
        // whether a label's text replaces its own, but its markup is that of a plain or linked
        // text.
        if constexpr (std::is_same_v<Source, myTextView>)
            writeTextMarkup(markup_, source, number, body, link, linked);
        else
            writeFieldMarkup(markup_, source, number, form, plainText, body, link, linked);
        run_.parts.textMarkup += markup_;
        // A run without design rules still needs the markup and text returned, because
        // addFormPieces builds the mail entry from them.
        if (!run_.writesDesignRules())
            return {markup_, plainText};
        // Options get a short rule with position, stacking and form numbers. Font, border, box and
        // hover values are written for the other entries only.
        if (form.formType == Form::RadioType || form.formType == Form::CheckboxType)
            CodeFormat::appendFormat(run_.parts.textRules, T::optionRule,
                                     {number, PositionWord::of(source.scrollFlag()), values.x, values.y,
                                      values.zIndex, form.formType, form.formTag, form.formOptionTag});
        else
            writeTextRule(source, number, values, form, body);
        return {markup_, plainText};
    }

    template <typename Source>
    void writeFieldMarkup(QString &out, Source &source, int number, const FormValues &form, const QString &plainText,
                          const QString &body, const std::optional<QString> &link, bool linked)
    {
        // Each field type returns from its own branch. Labels, texts without a form type and any
        // type not named here fall through to the plain or linked markup at the end.
        const OptionalText &type = form.formType;
        const int tag = form.formTag;
        const bool required = form.requiredFlag == 1;
        if (type == Form::TextFieldType)
            return CodeFormat::appendFormat(out, required ? T::requiredInput : T::input, {number, type, tag});
        if (type == passwordType)
            return CodeFormat::appendFormat(out, T::input, {number, type, tag});
        if (type == Form::RadioType)
            return CodeFormat::appendFormat(out, T::radioInput,
                                            {number, type, HtmlEscape::escapeAttribute(plainText), tag});
        if (type == Form::CheckboxType)
            return CodeFormat::appendFormat(out, T::checkboxInput,
                                            {number, type, HtmlEscape::escapeAttribute(plainText),
                                             CodeFormat::format(F::checkboxFieldName, {tag})});
        if (type == Form::SubmitType) {
            // Kept as typed: the form settings show it and seed new buttons.
            run_.submitButtonValue = plainText;
            // bodyText only replaces the line breaks here. It is told not to escape, because
            // escapeAttribute runs over the whole result afterwards.
            const QString value = HtmlEscape::escapeAttribute(TextBody::bodyText(plainText, false));
            return CodeFormat::appendFormat(out, T::valueInput, {number, type, value, tag});
        }
        if (type == Form::ParagraphType) {
            // One unit for every ten pixels, rounded down: a box of 305 by 98 gives 30 and 9, and
            // a height below 10 gives 0.
            const QRectF bounds = source.bounds();
            return CodeFormat::appendFormat(out, required ? T::requiredTextArea : T::textArea,
                                            {number, TextForms::truncateToInt(bounds.width()) / 10,
                                             TextForms::truncateToInt(bounds.height()) / 10, tag});
        }
        return writeTextMarkup(out, source, number, body, link, linked);
    }

    template <typename Source>
    static void writeTextMarkup(QString &out, const Source &source, int number, const QString &body,
                                const std::optional<QString> &link, bool linked)
    {
        if (!linked)
            return CodeFormat::appendFormat(out, T::plainText, {number, body});
        // The link is dereferenced without a check, so linked may be true only when link holds a
        // value; settleEntry provides the two together.
        const QString href = HtmlEscape::escapeUnquotedHref(*link);
        const QString target = GenerationQueries::unquotedLink(source.linkOption());
        // The arguments follow each template's placeholders: linkedShape takes the address and
        // target before the number, linkedText takes them after it.
        if (source.linkType() == shapeLinkType)
            return CodeFormat::appendFormat(out, T::linkedShape, {href, target, number, body});
        return CodeFormat::appendFormat(out, T::linkedText, {number, href, target, body});
    }

    template <typename Source>
    void writeTextRule(const Source &source, int number, const EntryValues &values, const FormValues &form,
                       const QString &body)
    {
        // The references returned by refill point into the stage's own strings. Each of selector_,
        // visited_ and width_ may thus be filled only once per rule; filling one again before the
        // final call would change the text already passed around.
        const QString &selector = refill(selector_, textSelector, {number});
        const HoverRules hover =
            HoverRules::of(selector, source.hoverColorString(), source.hoverTextColorString(), values.textColor);
        const QString &visited = refill(visited_, T::visitedRule, {number, values.textColor, form.formType,
                                                                   form.formTag, form.formOptionTag,
                                                                   form.requiredFlag});
        // No fill is written clear, as reading the page names it.
        const OptionalText written = source.backgroundHexColorString();
        // This view points into written or clearToken, which is why the colour is held in a local:
        // a view of the getter's temporary would dangle. A clear background loses its declaration,
        // yet the token itself still goes into the rule as a value of its own.
        const QStringView background = written && !written->isEmpty() ? QStringView(*written) : clearToken;
        const QString backgroundDeclaration = background == SKTGraphic::ClearColorToken
                                                  ? QString()
                                                  : CodeFormat::format(T::backgroundDeclaration, {background});
        // A clear background in the form that tells it from an unset 0; a
        // cell's is its table's, the user's (see StaticTextCode).
        const double backgroundOpacity = PropertyRule::keptZeroForm(source.backgroundOpacity());
        const QString &width = values.fullWidth ? T::fullWidth : refill(width_, T::pixelWidth, {values.width});
        // Full opacity needs no declaration, and anything above 1 is treated alike. An alpha of
        // 0.5 passes 0.5 and 50. The alpha value is written into the rule in either case.
        const QString opacity = values.alpha >= 1
                                    ? QString()
                                    : CodeFormat::format(T::opacityDeclarations, {values.alpha, values.alpha * 100});
        // Only a flag of exactly 1 counts as a shadow; 2 or -1 becomes 0. The declaration then
        // gets 0, 1 and 1.0, while the stored radius and offsets are written separately as plain
        // values.
        const int shadow = source.shadowFlag() == 1 ? 1 : 0;
        const QString shadowDeclaration =
            shadow == 0 ? QString() : CodeFormat::format(T::shadowDeclaration, {0, shadow, double(shadow)});
        // Zero or a negative spacing means none was set, and the declaration is left out.
        const float lineSpacing = source.lineSpacing();
        const QString lineHeight =
            lineSpacing > 0 ? CodeFormat::format(T::lineHeightDeclarations, {lineSpacing, lineSpacing}) : QString();
        const QString templateName = TemplateName::templateNameOf(source.templateName(), mainTemplateName_);
        const BoxModelCode box = BoxModelCode::of(source);
        // The views point into box.types and percentUnit, so box has to outlive the call below.
        // Units and amounts are paired by index, and the call names eight of each, so Count must
        // not fall below 8.
        std::array<QStringView, BoxModelCode::Count> units;
        for (size_t i = 0; i < units.size(); ++i) {
            const OptionalText &type = box.types[i];
            units[i] = !type || type->isEmpty() || *type == nullWord ? QStringView(percentUnit) : QStringView(*type);
        }
        const auto &a = box.amounts;
        const auto &g = values.gridColumns;
        // Arguments match the placeholders of textRule by position alone: adding, dropping or
        // moving one here needs the same change in the template. Several values are passed more
        // than once, such as the corner radius and the shadow. The line count is taken from the
        // body as written, not from the typed text. Link, visited and hover rules come last in
        // that order, because in CSS the later of two equally specific rules wins and hover has to
        // override visited.
        CodeFormat::appendFormat(
            run_.parts.textRules, T::textRule,
            {number, PositionWord::of(source.scrollFlag()), backgroundDeclaration, values.x, values.y, values.zIndex,
             values.fontSize, values.textColor, width, values.height, values.family,
             values.padding, values.borderStyle, GraphicDecoration::drawnBorderWidth(values.borderStyle, source.borderWidth()),
             source.borderHexColorString(), values.alignment,
             values.cornerRadius, values.cornerRadius, values.fixed, opacity, shadowDeclaration, double(shadow),
             double(shadow), shadow, values.alpha, values.indentFlag,
             TextBody::textIndent(source.indentFlag()), values.shapeFlag, values.groupNumber, values.tableNumber,
             values.rowSpot, values.columnSpot, templateName, source.manualLayerIndex(), source.linkType(), background,
             GenerationQueries::calculateNumOfLines(body), values.fixedWidthFlag, values.fixedHeightFlag, 0, 0,
             values.zoomBubbleFlag, values.bubbleShape, g[0], g[1], g[2], g[3], source.shadowRadius(),
             source.shadowHorizontalOffset(), source.shadowVerticalOffset(), source.rotationAngle(),
             source.responsiveResizeFlag(), source.responsiveAlignment(), source.sectionNumber(),
             source.sectionRowSpot(), source.sectionColumnSpot(), source.markAsReplyToEmailFlag(),
             source.onClickShowString(), source.onClickHideString(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
             units[0], units[1], units[2], units[3], units[4], units[5], units[6], units[7],
             source.verticalAlignment(), backgroundOpacity, lineHeight, hover.hoverDataRule,
             hover.linkRule, visited, hover.hoverRule});
    }

    // The capture line and mail entry of a text element that is a form
    // field or a field's label.
    void addFormPieces(const SKTText &text, const EntryValues &values, const Written &written)
    {
        const OptionalText type = text.formType();
        const int tag = text.formTag();
        // Most texts are none of these: their entry is not written at all.
        const auto entry = [&] {
            // Built only on demand. Both message bodies hold the same form tag, one in the quoted
            // form, and the position is passed as y before x.
            return FormSortHelper{CodeFormat::format(F::valueEntry, {tag}),
                                  CodeFormat::format(F::quotedValueEntry, {tag}), written.markup, values.y, values.x};
        };
        if (type == Form::TextFieldType || type == passwordType) {
            addCaptureLine(CodeFormat::format(F::textCapture, {tag, tag}));
            run_.formEntries << entry();
        } else if (type == Form::ParagraphType) {
            addCaptureLine(CodeFormat::format(F::textAreaCapture, {tag, tag}));
            run_.formEntries << entry();
        } else if (type == Form::RadioType || type == Form::CheckboxType) {
            const CodeTemplate &capture = type == Form::RadioType ? F::radioCapture : F::checkboxCapture;
            // Options with the same tag give the same capture line, so only the first one visited
            // adds an entry: three radio buttons tagged 4 leave one line and one entry, with the
            // markup and position of that first button. Text fields and paragraphs add their entry
            // each time.
            if (addCaptureLine(CodeFormat::format(capture, {tag, tag})))
                run_.formEntries << entry();
        } else if (type == Form::LabelType && text.formOptionTag() == Form::NoOptions) {
            // Only a label that belongs to no option gets an entry of its own. One text serves
            // both message bodies, since mailText leaves no quote, "$" or backslash that would
            // matter in either kind of string.
            FormSortHelper label = entry();
            label.formMessageBody = CodeFormat::format(F::labelEntry, {TextBody::mailText(written.plainText)});
            label.formMessageBody_quote = label.formMessageBody;
            run_.formEntries << label;
        }
    }

    // Adds the line unless it is there already; answers whether it was new.
    bool addCaptureLine(const QString &line)
    {
        // The set answers the lookup only; it has no order, so the lines themselves are kept in
        // run_.captureLines in the order they were first met.
        if (captureLines_.contains(line))
            return false;
        captureLines_.insert(line);
        run_.captureLines += line;
        return true;
    }

    // Fills one of the stage's own texts, which keep their room from entry
    // to entry.
    static const QString &refill(QString &text, const CodeTemplate &codeTemplate, std::initializer_list<CodeArg> args)
    {
        // resize(0) keeps the buffer, where clear() would give it up. The arguments must not be
        // views into the same text, which is emptied before they are read.
        text.resize(0);
        CodeFormat::appendFormat(text, codeTemplate, args);
        return text;
    }

    static inline const QString passwordType = QStringLiteral("password");
    static inline const CodeTemplate textSelector{u"text%d"};
    static inline const QString clearToken = SKTGraphic::ClearColorToken;

    PageGenerationRun &run_;
    const QString mainTemplateName_;
    const bool escapeMarkup_;
    const FieldLabels labels_;
    QSet<QString> captureLines_;
    QString selector_;
    QString visited_;
    QString width_;
    QString markup_;
    // The family last handed to WebFonts, unset until the first one. Cells whose family is not
    // written here leave it unchanged.
    OptionalText markedFamily_;
};

} // namespace

// The stage is a temporary, so its labels, capture lines and buffers last for one run. The results
// are appended to the run, and a second full call on the same run would add every entry again.
void TextCode::generateTextCode(PageGenerationRun &run) { TextStage(run).write(); }
