/*
 * Assembles table keys for two kinds of row, the responsive section and the section template, and
 * hands them to the table builder, which makes the element. A section takes its column spans from
 * the weights and a number from the section engine, has the sections in its way pushed down, and
 * goes behind everything; a template has fixed spans, no number, and goes on top. The handle bar
 * is a text box whose arguments are worked out from an existing section's bounds and group.
 */
#include "SectionFactory.h"

#include "ColumnWeights.h"
#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "SectionEngine.h"
#include "TableBuilder.h"
#include "TableCells.h"
#include "TextBoxFactory.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

#include <QDebug>

namespace {

using C = TableCells;
using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr int kColumnFontSize = 14;
constexpr QLatin1String kNoShift{"None"};
constexpr int kSidePadding = 5;
constexpr int kTopAndBottomPadding = 30;
constexpr QLatin1String kMediumLevel{"Medium"};
constexpr QLatin1String kSmallLevel{"Small"};
constexpr QLatin1String kNoLevel{"None"};

// How many columns of twelve a template item spans on each screen size:
// one item per row on the smallest, then two, three and four.
constexpr int kTemplateSmallSpan = 6;
constexpr int kTemplateMediumSpan = 4;
constexpr int kTemplateLargeSpan = 3;
constexpr int kTemplateBorderWidth = 5;

constexpr QLatin1String kHandleBarText{" "};
constexpr int kHandleBarFontSize = 20;
constexpr int kHandleBarCornerRadius = 10;

// The two styles below start from this one, so it must stay above them: constants of one source
// file are initialised in the order they are defined.
const CellValues kColumnBase = CellValues()
                                  .withInnerFont(C::Actor, kColumnFontSize)
                                  .withFont(P::HelveticaNeue, TableCells::DefaultFontSize)
                                  .withTextColors(C::CellTextColor)
                                  .withColorString(C::Clear);
const CellValues kSectionColumn = kColumnBase.withBorder(P::NoBorder, 0, C::SectionGreen);
const CellValues kTemplateItem = kColumnBase.withBorder(P::SolidBorder, kTemplateBorderWidth, C::SectionGreen);

void setSpans(myTextView &cell, int small, int medium, int large)
{
    // The smallest screens take the full row whatever the other spans are, so callers pass only
    // three.
    cell.setXsGridColumns(SectionFactory::Twelfths);
    cell.setSmallGridColumns(small);
    cell.setMediumGridColumns(medium);
    cell.setLargeGridColumns(large);
}

// The section's box model: 5 % at the sides, 30 points above and below.
QVariantMap sectionSpacing()
{
    const QString percent(P::PercentUnit), pixel(P::PixelUnit);
    // Each padding's number, unit and level name are separate keys and none is derived from
    // another here, so a changed padding may need all three changed.
    return {
        {P::key(A::LeftPadding), TextForms::formatInt(kSidePadding)},
        {P::key(A::RightPadding), TextForms::formatInt(kSidePadding)},
        {P::key(A::LeftPaddingType), percent},
        {P::key(A::RightPaddingType), percent},
        {P::key(A::TopPadding), TextForms::formatInt(kTopAndBottomPadding)},
        {P::key(A::BottomPadding), TextForms::formatInt(kTopAndBottomPadding)},
        {P::key(A::TopPaddingType), pixel},
        {P::key(A::BottomPaddingType), pixel},
        {P::key(A::TopPaddingLevelString), QString(kMediumLevel)},
        {P::key(A::BottomPaddingLevelString), QString(kMediumLevel)},
        {P::key(A::LeftPaddingLevelString), QString(kSmallLevel)},
        {P::key(A::RightPaddingLevelString), QString(kSmallLevel)},
        {P::key(A::TopMarginLevelString), QString(kNoLevel)},
        {P::key(A::BottomMarginLevelString), QString(kNoLevel)},
        {P::key(A::LeftMarginLevelString), QString(kNoLevel)},
        {P::key(A::RightMarginLevelString), QString(kNoLevel)},
    };
}

} // namespace

SKTTable *SectionFactory::addSection(const QStringList &weights, int count, const QPointF &point)
{
    // Read before anything on the page is touched, so refused weights leave it as it was. The loop
    // below indexes the result by column and relies on one span for each.
    const std::optional<QList<int>> spans = ColumnWeights::read(weights, count, QLatin1String("addSection"));
    if (!spans)
        return nullptr;
    SectionEngine &sections = canvas_.sections();
    // Taken once, before the section exists, then written to every cell and to the section's own
    // keys, so that both carry the same number.
    const int number = sections.findNextSectionNumber();
    // Whole points only, so twelve units can fall short of the section width: 1170 gives 97, and
    // twelve of those make 1164.
    const int unit = gSectionWidth / Twelfths;

    TableKeys keys;
    for (int column = 0; column < count; ++column) {
        const int span = (*spans)[column];
        myTextViewPointer cell = TableCells::plainCell(QString());
        TableCells::setSpot(*cell, 0, column);
        TableCells::apply(kSectionColumn, *cell);
        // A column keeps the same share on small, medium and large screens.
        setSpans(*cell, span, span, span);
        const QString noShift(kNoShift);
        cell->setXsGridColumns_shiftType(noShift);
        cell->setSmallGridColumns_shiftType(noShift);
        cell->setMediumGridColumns_shiftType(noShift);
        cell->setLargeGridColumns_shiftType(noShift);
        // With a unit of 97, a span of 6 makes a cell 582 wide.
        cell->setWidth(span * unit);
        cell->setHeight(gSectionHeight);
        cell->setSectionNumber(number);
        keys.cells.append(cell);
    }
    // Only the point's height counts; its x is ignored.
    keys.bounds = QRectF(0, TextForms::truncateToInt(point.y()), gSectionWidth, gSectionHeight);
    // Done while the new section is not yet on the page, since it would itself meet this band and
    // could be pushed away with the others.
    sections.identifyAndPushSectionsDownward(keys.bounds);

    keys.columns = count;
    keys.rows = 1;
    keys.gridType = QString(SKTTable::SectionGridType);
    keys.furtherKeys = sectionSpacing();
    keys.furtherKeys.insert(P::key(A::SectionNumber), TextForms::formatInt(number));
    return TableBuilder(canvas_).appendBehindEverything(keys);
}

SKTTable *SectionFactory::addSectionTemplate(int count, const QPointF &point)
{
    if (count < 1) {
        qWarning().noquote() << QStringLiteral("addSectionTemplate: nothing added, %1 items.").arg(count);
        return nullptr;
    }
    TableKeys keys;
    for (int item = 0; item < count; ++item) {
        // Items are numbered from 0, so four of them read Item 0 to Item 3.
        myTextViewPointer cell = TableCells::plainCell(QString(TemplateItemFormat).arg(item));
        TableCells::setSpot(*cell, 0, item);
        TableCells::apply(kTemplateItem, *cell);
        // The spans do not depend on the count. Four items fill a row exactly on large screens, 4
        // x 3 = 12, while on medium ones three items already take all twelve columns.
        setSpans(*cell, kTemplateSmallSpan, kTemplateMediumSpan, kTemplateLargeSpan);
        keys.cells.append(cell);
    }
    keys.bounds = QRectF(0, TextForms::truncateToInt(point.y()), TemplateWidth, TemplateHeight);
    keys.columns = count;
    keys.rows = 1;
    keys.gridType = QString(SKTTable::SectionTemplateGridType);
    // Unlike addSection, no section is pushed down first and the section engine is not asked for
    // anything.
    return TableBuilder(canvas_).insertOnTop(keys, TableBuilder::Stamp::None);
}

TextBoxArguments SectionFactory::handleBarArguments(const SKTTable &section)
{
    const QRectF bounds = section.bounds();
    TextBoxArguments bar;
    bar.text = QString(kHandleBarText);
    bar.link = QString();
    // A section width of 1170 puts the bar from x 1174 to 1224. The height is cut to whole points,
    // while the top keeps the section's exact value.
    bar.frame = QRectF(gSectionWidth + HandleBarGap, bounds.y(), HandleBarWidth, TextForms::truncateToInt(bounds.height()));
    bar.groupNumber = section.groupNumber();
    bar.backgroundColor = QString(P::WhiteHex);
    bar.textColor = QString(P::GreyText);
    bar.fontFamily = QString(P::HelveticaNeue);
    bar.fontSize = kHandleBarFontSize;
    bar.cornerRadius = kHandleBarCornerRadius;
    bar.opacity = 1;
    bar.borderStyle = QString(P::SolidBorder);
    bar.borderWidth = 0;
    bar.borderColor = QString(P::GreyText);
    bar.alignment = QString(P::LeftAlignment);
    // The text type is what marks this text box as a handle bar; the rest of the arguments are
    // ordinary text box settings.
    bar.textType = QString(SKTGraphic::HandleBarTextType);
    return bar;
}

SKTText *SectionFactory::addHandleBarForSection(const SKTTable &section)
{
    return TextBoxFactory(canvas_).addTextBox(handleBarArguments(section));
}
