/*
 * Turns a TableKeys value into a table on the page. The keys become a property map, the table is
 * made from that map, and the page takes it at the front or at the back. Callers ask placement()
 * for the rectangle first and put it into the keys, since the insert calls use the bounds as
 * given.
 */
#include "TableBuilder.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "SectionEngine.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

} // namespace

QVariantMap TableBuilder::tableProperties(const TableKeys &keys)
{
    QVariantList cells;
    cells.reserve(keys.cells.size());
    for (const myTextViewPointer &cell : keys.cells)
        cells.append(QVariant::fromValue(cell));

    // The further keys go in first, so where one of them repeats a key written below, the value
    // from the struct's own field wins.
    QVariantMap properties = keys.furtherKeys;
    properties.insert(P::key(A::Bounds), TextForms::stringFromRect(keys.bounds));
    properties.insert(P::key(A::NumOfColumns), TextForms::formatInt(keys.columns));
    properties.insert(P::key(A::NumOfRows), TextForms::formatInt(keys.rows));
    properties.insert(SKTTable::PaddingKey, TextForms::formatInt(keys.padding));
    properties.insert(SKTTable::CellArrayKey, cells);
    if (keys.emptyImageArray)
        properties.insert(SKTTable::ImageArrayKey, QVariantList());
    if (keys.gridType)
        properties.insert(SKTTable::GridTypeKey, *keys.gridType);
    return properties;
}

QVariantMap TableBuilder::pixelBoxModelUnits()
{
    QVariantMap units;
    for (A key : {A::TopPaddingType, A::BottomPaddingType, A::LeftPaddingType, A::RightPaddingType, A::TopMarginType,
                  A::BottomMarginType, A::LeftMarginType, A::RightMarginType})
        units.insert(P::key(key), QString(P::PixelUnit));
    return units;
}

QRectF TableBuilder::placement(const QPointF &point, const QRectF &absolute, const QRectF &requested, Room room)
{
    if (!gResponsiveLayoutMode)
        return absolute;
    // The rectangle is found before the shift, which needs it to know how much room to make.
    const QRectF placed = canvas_.sections().grabSectionRect(point, requested);
    if (room == Room::Made)
        canvas_.sections().shiftObjectsInSection(point, placed);
    return placed;
}

SKTTable *TableBuilder::insertOnTop(const TableKeys &keys, Stamp stamp)
{
    std::shared_ptr<SKTTable> table = SKTTable::initWithProperties(tableProperties(keys));
    // The section is looked up at the table's final top-left corner, which may differ from the
    // drop point, and stamped before the page gets the table.
    if (gResponsiveLayoutMode && stamp == Stamp::SectionUnderOrigin)
        canvas_.sections().applySection(keys.bounds.topLeft(), table.get());
    canvas_.document().insertGraphic(table, 0);
    // The local share ends here, so the returned pointer lives by the page's share.
    return table.get();
}

SKTTable *TableBuilder::appendBehindEverything(const TableKeys &keys)
{
    std::shared_ptr<SKTTable> table = SKTTable::initWithProperties(tableProperties(keys));
    SKTDocument &page = canvas_.document();
    // The count is one past the last index: with three elements at 0 to 2, the table goes in at 3.
    page.insertGraphic(table, page.graphicsCount());
    return table.get();
}
