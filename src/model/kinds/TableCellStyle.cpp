/*
 * Carries style between a table and its cells in both directions. Going to a cell, one function
 * per setting, or wholeStyle() for nearly all of them at once, writes the table's value to each
 * place the cell keeps it: the text storage, the inner text view and the cell's own fields. Coming
 * back, adoptFirstCell() and reflect() share takeCommonStyle() and then add what each needs.
 * Colours travel as hex strings and alignments as codes, names or Qt flags, translated by the
 * small converters. No state is kept here between calls.
 */
#include "TableCellStyle.h"

#include "SKTTable.h"
#include "model/core/PropertyRule.h"
#include "model/datacentre/DataCentre.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/text/TextStorage.h"

#include "platform/TextForms.h"

namespace {

// Changes the style of the cell's whole text, when it has one.
template <typename Change>
void restyleText(myTextView &cell, Change change)
{
    // A cell without a text storage is skipped, so callers still have to write the cell's own
    // fields. The style is copied, changed and set back whole, which keeps the attributes the
    // change does not touch.
    if (TextStorage *storage = cell.textStorage().get()) {
        TextStyle style = storage->style();
        change(style);
        storage->setStyle(style);
    }
}

// The inner text view holds a font apart from the cell's familyName and fontSize. Callers that
// change a font write both, since textFont() may read either.
void setInnerFont(myTextView &cell, const OptionalText &family, double size)
{
    cell.textView().setFontName(family);
    cell.textView().setFontSize(size);
}

// The grid settings go both ways under the same names.
template <typename From, typename To>
void copyGridSettings(const From &from, To &to)
{
    // The table and the cell share no type here, so the template relies on matching getter and
    // setter names. A new grid setting needs the same names on both sides, because
    // sectionGridSettings() copies one way and reflect() the other.
    to.setXsGridColumns(from.xsGridColumns());
    to.setSmallGridColumns(from.smallGridColumns());
    to.setMediumGridColumns(from.mediumGridColumns());
    to.setLargeGridColumns(from.largeGridColumns());
    to.setXsGridColumns_shift(from.xsGridColumns_shift());
    to.setSmallGridColumns_shift(from.smallGridColumns_shift());
    to.setMediumGridColumns_shift(from.mediumGridColumns_shift());
    to.setLargeGridColumns_shift(from.largeGridColumns_shift());
    to.setXsGridColumns_shiftType(from.xsGridColumns_shiftType());
    to.setSmallGridColumns_shiftType(from.smallGridColumns_shiftType());
    to.setMediumGridColumns_shiftType(from.mediumGridColumns_shiftType());
    to.setLargeGridColumns_shiftType(from.largeGridColumns_shiftType());
}

// fontAlignment codes, the textAlignment texts of cells and the text
// alignments they stand for.
struct Alignment {
    int code;
    QLatin1String name;
    Qt::Alignment alignment;
};

// Keep justify at index 3: alignmentCoded() falls back to that position, not to the code.
const Alignment kAlignments[] = {
    {0, TableCellStyle::LeftAlignment, Qt::AlignLeft},
    {1, TableCellStyle::CenterAlignment, Qt::AlignHCenter},
    {2, TableCellStyle::RightAlignment, Qt::AlignRight},
    {3, TableCellStyle::JustifyAlignment, Qt::AlignJustify},
};

// Answers null for a missing or unknown name. The fallback is left to the callers, which choose
// differently: fontAlignmentOf() takes left, drawnAlignmentOf() takes right.
const Alignment *alignmentNamed(const OptionalText &name)
{
    for (const Alignment &entry : kAlignments)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

// Codes beyond the known ones justify.
const Alignment &alignmentCoded(int code)
{
    for (const Alignment &entry : kAlignments)
        if (entry.code == code)
            return entry;
    return kAlignments[3];
}

// The table's opacity goes into the alpha of the colour put in the text storage; the cell's own
// textColor is given the plain colour instead.
QColor fontColorOf(const SKTTable &table) { return GraphicDecoration::withAlpha(table.fontColor(), table.opacity()); }

} // namespace

// --- Colours and alignment ---------------------------------------------------------

QColor TableCellStyle::colorOfHex(const QString &hex)
{
    // The clear token is a word and not a hex number, so it has to be caught before the hex
    // conversion.
    return hex == SKTGraphic::ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(hex);
}

QColor TableCellStyle::backgroundColorOfHex(const OptionalText &hex)
{
    // A missing and an empty string both mean no background, so neither reaches the hex
    // conversion.
    return !hex || hex->isEmpty() ? QColor(Qt::transparent) : colorOfHex(*hex);
}

bool TableCellStyle::isFillingBackground(const OptionalText &hex)
{
    // The literal text "(null)" counts as no fill, just like a missing, empty or clear colour.
    return hex && !hex->isEmpty() && *hex != SKTGraphic::ClearColorToken && *hex != QLatin1String("(null)");
}

int TableCellStyle::fontAlignmentOf(const OptionalText &textAlignment)
{
    const Alignment *found = alignmentNamed(textAlignment);
    return found ? found->code : 0;
}

// A code outside 0 to 3, such as 7 or -1, gives the justify name, and alignmentOf() gives the
// matching flag.
QString TableCellStyle::textAlignmentNameOf(int fontAlignment) { return alignmentCoded(fontAlignment).name; }

Qt::Alignment TableCellStyle::alignmentOf(int fontAlignment) { return alignmentCoded(fontAlignment).alignment; }

Qt::Alignment TableCellStyle::drawnAlignmentOf(const OptionalText &textAlignment)
{
    const Alignment *found = alignmentNamed(textAlignment);
    return found ? found->alignment : Qt::AlignRight;
}

// --- The text's font -------------------------------------------------------------------

TableCellStyle::Font TableCellStyle::textFont(const myTextView &cell)
{
    // Sources are tried in order: the storage's style, the inner text view, then the cell's own
    // fields. The first two count only with both a family and a size above 0, so a family from one
    // is never paired with a size from another.
    if (const TextStorage *storage = cell.textStorage().get()) {
        const TextStyle &style = storage->style();
        if (style.fontFamily && style.pointSize > 0)
            return {style.fontFamily, style.pointSize};
        // The inner view's font is asked only while the text is empty. A text with characters but
        // an incomplete style goes straight to the cell's own fields.
        if (storage->isEmpty() && cell.textView().fontName() && cell.textView().fontSize() > 0)
            return {cell.textView().fontName(), cell.textView().fontSize()};
    }
    return {cell.familyName(), double(cell.fontSize())};
}

TextStyle TableCellStyle::drawnTextStyle(const myTextView &cell)
{
    const Font font = textFont(cell);
    TextStyle style;
    // The line height follows the font found above: a spacing of 1.5 at 12 points gives 18. Colour
    // and alignment come from the cell's fields, not from the storage's style, and nothing is
    // written back to the cell.
    style.lineHeight = cell.lineSpacing() * float(font.pointSize);
    style.alignment = drawnAlignmentOf(cell.textAlignment());
    style.fontFamily = font.family;
    style.pointSize = font.pointSize;
    style.color = GraphicDecoration::withAlpha(colorOfHex(cell.textColorString()), cell.alphaValue());
    return style;
}

void TableCellStyle::settleTextFont(myTextView &cell)
{
    // The font is worked out before the storage is changed, because textFont() reads that same
    // storage. Colour, alignment and line height stay as they were.
    const Font font = textFont(cell);
    restyleText(cell, [&](TextStyle &style) {
        style.fontFamily = font.family;
        style.pointSize = font.pointSize;
    });
}

// --- One setting each ------------------------------------------------------------------

void TableCellStyle::hoverTextColor(const SKTTable &table, myTextView &cell)
{
    cell.setHoverTextColorString(table.hoverTextColorString());
}

void TableCellStyle::hoverBackgroundColor(const SKTTable &table, myTextView &cell)
{
    cell.setHoverColorString(table.hoverColorString());
}

void TableCellStyle::textColor(const SKTTable &table, myTextView &cell)
{
    restyleText(cell, [&](TextStyle &style) { style.color = fontColorOf(table); });
    cell.setTextColor(table.fontColor());
    // This field takes an empty string for a missing colour, while the hex field below keeps it
    // missing.
    cell.setTextColorString(table.textHexColorString().value_or(QString()));
    cell.setTextHexColorString(table.textHexColorString());
}

// Only the factor is stored; drawnTextStyle() multiplies it by the font size whenever it is asked.
void TableCellStyle::lineSpacing(const SKTTable &table, myTextView &cell) { cell.setLineSpacing(table.lineSpacing()); }

void TableCellStyle::borderColor(const SKTTable &table, myTextView &cell)
{
    cell.setBorderHexColorString(table.borderHexColorString());
}

void TableCellStyle::border(const SKTTable &table, myTextView &cell)
{
    // The border the cell has: none takes no room, and every writer of the
    // cell writes it so.
    cell.setBorderWidth(table.borderRoom());
    // The style is kept twice. adoptFirstCell() reads it back from the inner view, so this copy
    // must be written too.
    cell.textView().setBorderLine(table.borderStyle());
    cell.setBorderStyle(table.borderStyle());
}

void TableCellStyle::cornerRadius(const SKTTable &table, myTextView &cell)
{
    cell.setCornerRadius(float(table.cornerRadius()));
    cell.setTableCellCornerRadius(float(table.cornerRadius()));
}

void TableCellStyle::backgroundOpacity(const SKTTable &table, myTextView &cell)
{
    cell.setBackgroundOpacity(float(table.backgroundOpacity()));
}

void TableCellStyle::responsiveLayout(const SKTTable &table, myTextView &cell)
{
    cell.setResponsiveResizeFlag(table.responsiveResizeFlag());
    cell.setResponsiveAlignment(table.responsiveAlignment());
}

void TableCellStyle::backgroundColor(const SKTTable &table, myTextView &cell)
{
    // A clear fill wins over the hex string, so a table whose fill is clear gives the token even
    // if it still holds another background hex.
    const OptionalText hex = SKTGraphic::isClearColor(table.fillColor()) ? QString(SKTGraphic::ClearColorToken)
                                                                         : table.backgroundHexColorString();
    cell.setBackgroundHexColorString(hex);
    cell.setColorString(hex.value_or(QString()));
}

void TableCellStyle::sectionGridSettings(const SKTTable &table, myTextView &cell) { copyGridSettings(table, cell); }

void TableCellStyle::fontSize(const SKTTable &table, myTextView &cell)
{
    // The family is the cell's own, so cells with different fonts keep them when the table's size
    // changes. Family and size go into the storage together, as textFont() accepts only a complete
    // pair.
    setInnerFont(cell, cell.familyName(), table.fontSize());
    restyleText(cell, [&](TextStyle &style) {
        style.fontFamily = cell.familyName();
        style.pointSize = table.fontSize();
    });
    cell.setFontSize(table.fontSize());
}

void TableCellStyle::fontFamily(const SKTTable &table, myTextView &cell)
{
    // The mirror of fontSize(): the family comes from the table and the size stays the cell's own.
    setInnerFont(cell, table.fontFamily(), cell.fontSize());
    restyleText(cell, [&](TextStyle &style) {
        style.fontFamily = table.fontFamily();
        style.pointSize = cell.fontSize();
    });
    cell.setFamilyName(table.fontFamily());
}

void TableCellStyle::textAlignment(const SKTTable &table, myTextView &cell)
{
    restyleText(cell, [&](TextStyle &style) { style.alignment = alignmentOf(table.fontAlignment()); });
    cell.setTextAlignment(textAlignmentNameOf(table.fontAlignment()));
}

void TableCellStyle::verticalAlignment(const SKTTable &table, myTextView &cell)
{
    cell.setVerticalAlignment(table.verticalAlignment());
}

void TableCellStyle::opacity(const SKTTable &table, myTextView &cell)
{
    // drawnTextStyle() and takeCommonStyle() read the alpha value, not the opacity field. The
    // alpha inside the storage's colour is set by textColor() and wholeStyle() instead.
    cell.setAlphaValue(table.opacity());
    cell.setOpacity(float(table.opacity()));
}

void TableCellStyle::shadow(const SKTTable &table, myTextView &cell) { cell.setShadowFlag(table.shadowFlag() != 0); }

// --- The whole style -----------------------------------------------------------------------

void TableCellStyle::wholeStyle(const SKTTable &table, myTextView &cell)
{
    // The text's old attributes all go: the new style replaces them.
    if (TextStorage *storage = cell.textStorage().get()) {
        // Starts from a fresh style instead of going through restyleText(), so nothing old
        // survives. At size 14 and spacing 1.5 the line height is 21.
        TextStyle style;
        style.lineHeight = float(table.fontSize()) * table.lineSpacing();
        style.fontFamily = table.fontFamily();
        style.pointSize = table.fontSize();
        style.color = fontColorOf(table);
        storage->setStyle(style);
    }
    // Must follow the fresh style above, which sets no alignment; run earlier, its change to the
    // storage would be overwritten.
    textAlignment(table, cell);
    opacity(table, cell);
    cell.setShapeFlag(table.shapeFlag());
    shadow(table, cell);
    cell.setTextColor(table.fontColor());
    backgroundColor(table, cell);
    cell.setTextColorString(table.textHexColorString().value_or(QString()));
    cell.setTextHexColorString(table.textHexColorString());
    hoverTextColor(table, cell);
    hoverBackgroundColor(table, cell);
    border(table, cell);
    borderColor(table, cell);
    setInnerFont(cell, table.fontFamily(), table.fontSize());
    cell.setTemplateName(table.templateName());
    cell.setCornerRadius(float(table.cornerRadius()));
    cell.setFamilyName(table.fontFamily());
    cell.setFontSize(table.fontSize());
    // Group and form settings are not taken from the table but reset, so a cell given the whole
    // style loses those it had.
    cell.setGroupNumber(SKTGraphic::NoMembership);
    cell.setFormType(QString());
    cell.setFormRequiredFlag(0);
    cell.setFormOptionTag(SKTGraphic::NoMembership);
    cell.setFormTag(SKTGraphic::NoMembership);
    cell.setScrollFlag(table.scrollFlag());
    cell.setStrokeWidth(float(table.strokeWidth()));
}

// --- From a cell into the table --------------------------------------------------------------

void TableCellStyle::takeCommonStyle(const myTextView &cell, SKTTable &table)
{
    // The fill is derived from the same hex string that is stored next, so the two agree; without
    // a string the fill is transparent.
    table.setFillColor(backgroundColorOfHex(cell.backgroundHexColorString()));
    table.setBackgroundHexColorString(cell.backgroundHexColorString());
    table.setOpacity(cell.alphaValue());
    table.setFontColor(colorOfHex(cell.textColorString()));
    table.setShadowFlag(cell.shadowFlag() ? 1 : 0);
    table.setHoverTextColorString(cell.hoverTextColorString());
    table.setHoverColorString(cell.hoverColorString());
    table.setTextHexColorString(cell.textColorString());
    table.setBorderHexColorString(cell.borderHexColorString());
    table.setBorderColor(colorOfHex(cell.borderHexColorString().value_or(QString())));
    // Turns the name back into a code; a missing or unknown name becomes 0, left.
    table.setFontAlignment(fontAlignmentOf(cell.textAlignment()));
    table.setLineSpacing(cell.lineSpacing());
}

void TableCellStyle::adoptFirstCell(myTextView &cell, SKTTable &table)
{
    // A stored 0 is an opacity never set, which reads as 1; the user's 0 is
    // stored in the form kept for it.
    cell.setBackgroundOpacity(float(PropertyRule::fromKeptZeroForm(cell.backgroundOpacity(), 1.0)));
    takeCommonStyle(cell, table);
    // Read after the cell's own value was rewritten above, so the table takes the converted
    // opacity and not the stored form.
    table.setBackgroundOpacity(cell.backgroundOpacity());
    table.setFontFamily(cell.familyName());
    table.setFontSize(cell.fontSize());
    table.setCornerRadius(cell.cornerRadius());
    // Read from the inner view, where border() puts it. With no style at all the cell's border
    // width is kept; only a style that is present and draws nothing makes it 0.
    const OptionalText line = cell.textView().borderLine();
    table.setBorderStyle(line);
    // A border whose style draws nothing takes no room, as in the page
    // written and as the page reader reads it back.
    table.setBorderWidth(line && !GraphicDecoration::isDrawnBorderStyle(*line) ? 0 : cell.borderWidth());
    table.setResponsiveResizeFlag(cell.responsiveResizeFlag());
    table.setResponsiveAlignment(cell.responsiveAlignment());
    table.setSectionNumber(cell.sectionNumber());
    table.setSectionRowSpot(cell.sectionRowSpot());
    table.setSectionColumnSpot(cell.sectionColumnSpot());
    table.setVerticalAlignment(cell.verticalAlignment());
}

void TableCellStyle::reflect(const myTextView &cell, SKTTable &table)
{
    // Less is taken than in adoptFirstCell(): the table keeps its own background opacity, corner
    // radius, border style and width, and vertical alignment.
    takeCommonStyle(cell, table);
    // The font comes from the inner text view, not from the cell's fields as in adoptFirstCell(),
    // and its size is turned into a whole number for the table.
    table.setFontFamily(cell.textView().fontName());
    table.setFontSize(TextForms::truncateToInt(cell.textView().fontSize()));
    copyGridSettings(cell, table);
}
