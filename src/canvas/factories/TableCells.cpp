/*
 * Makes and styles the text records that table factories use as cells. A cell starts as
 * plainCell(), which gives it a text storage and the standard settings; createNewTableCell() adds
 * the default look on top. Factories then lay CellValues over it with apply(), which writes just
 * the values that were given, so several sets can be applied in turn and a later one wins where
 * they overlap. Position and size are left to the factory.
 */
#include "TableCells.h"

#include "FactoryProperties.h"

#include "model/core/SKTGraphic.h"
#include "model/text/TextStorage.h"

namespace {

using P = FactoryProperties;

// The test is for null, not for empty: a default-made QLatin1String is skipped, while one made
// from "" is written and empties the property.
template <typename Set>
void setIfGiven(QLatin1String value, Set set)
{
    if (!value.isNull())
        set(QString(value));
}

} // namespace

myTextViewPointer TableCells::createNewTableCell()
{
    myTextViewPointer cell = plainCell(QString());
    const QString pixel(P::PixelUnit);
    // The font is written to the record and to its inner text view, which hold it separately, as
    // apply() also treats them.
    cell->setFamilyName(QString(P::HelveticaNeue));
    cell->setFontSize(DefaultFontSize);
    cell->textView().setFontName(QString(P::HelveticaNeue));
    cell->textView().setFontSize(DefaultFontSize);
    cell->setTextColorString(QString(CellTextColor));
    cell->setTextHexColorString(QString(CellTextColor));
    cell->setColorString(QString(SKTGraphic::ClearColorToken));
    cell->textView().setBorderLine(QString(P::SolidBorder));
    cell->setBorderWidth(1);
    cell->setBorderHexColorString(QString(P::BlackHex));
    cell->setTextAlignment(QString(P::LeftAlignment));
    cell->setLineSpacing(float(DefaultLineSpacing));
    cell->setTopMarginType(pixel);
    cell->setBottomMarginType(pixel);
    cell->setLeftMarginType(pixel);
    cell->setRightMarginType(pixel);
    cell->setTopPaddingType(pixel);
    cell->setBottomPaddingType(pixel);
    cell->setLeftPaddingType(pixel);
    cell->setRightPaddingType(pixel);
    cell->setTextLineBreakType(QString(LineBreaks));
    return cell;
}

myTextViewPointer TableCells::plainCell(const QString &text)
{
    auto cell = std::make_shared<myTextView>();
    setText(*cell, text);
    applyStandardSettings(*cell);
    return cell;
}

void TableCells::applyStandardSettings(myTextView &cell)
{
    cell.setAlphaValue(1.0);
    cell.setShadowFlag(false);
    cell.setLinkType(QString(ShapeLinkType));
    cell.setFormType(QString());
    cell.setFormTag(0);
    cell.setFormOptionTag(SKTGraphic::NoMembership);
    cell.setFormRequiredFlag(0);
}

void TableCells::setText(myTextView &cell, const QString &text)
{
    // Replaces the whole storage, so attributes held by the old one do not carry over to the new
    // text.
    cell.setTextStorage(std::make_shared<TextStorage>(AttributedText{text, {}}));
}

void TableCells::setSpot(myTextView &cell, int row, int column)
{
    // Rows and columns count from 0, as the factories' loops do.
    cell.setRowSpot(row);
    cell.setColumnSpot(column);
}

void TableCells::apply(const CellValues &values, myTextView &cell)
{
    // The inner size has no unset state of its own, so the family decides for both: a size given
    // without a family is ignored.
    if (!values.innerFontFamily.isNull()) {
        cell.textView().setFontName(QString(values.innerFontFamily));
        cell.textView().setFontSize(values.innerFontSize);
    }
    setIfGiven(values.familyName, [&](const QString &v) { cell.setFamilyName(v); });
    if (values.fontSize)
        cell.setFontSize(*values.fontSize);
    setIfGiven(values.textColorString, [&](const QString &v) { cell.setTextColorString(v); });
    setIfGiven(values.textHexColorString, [&](const QString &v) { cell.setTextHexColorString(v); });
    setIfGiven(values.colorString, [&](const QString &v) { cell.setColorString(v); });
    setIfGiven(values.backgroundHexColorString, [&](const QString &v) { cell.setBackgroundHexColorString(v); });
    setIfGiven(values.hoverColorString, [&](const QString &v) { cell.setHoverColorString(v); });
    setIfGiven(values.hoverTextColorString, [&](const QString &v) { cell.setHoverTextColorString(v); });
    // The border is split: its line style belongs to the inner text view, its width and colour to
    // the record.
    setIfGiven(values.borderLine, [&](const QString &v) { cell.textView().setBorderLine(v); });
    if (values.borderWidth)
        cell.setBorderWidth(*values.borderWidth);
    setIfGiven(values.borderHexColorString, [&](const QString &v) { cell.setBorderHexColorString(v); });
    setIfGiven(values.textAlignment, [&](const QString &v) { cell.setTextAlignment(v); });
    if (values.verticalAlignment)
        cell.setVerticalAlignment(*values.verticalAlignment);
    setIfGiven(values.link, [&](const QString &v) { cell.setLink(v); });
    setIfGiven(values.linkOption, [&](const QString &v) { cell.setLinkOption(v); });
}
