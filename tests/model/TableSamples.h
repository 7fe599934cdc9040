#pragma once

#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"

#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

// A cell as the factories make one: its spot and size, a black text in a
// known font, full opacity.
inline myTextViewPointer tableCell(int row, int column, int width = 50, int height = 30,
                                   const QString &text = QString())
{
    auto cell = std::make_shared<myTextView>();
    cell->setRowSpot(row);
    cell->setColumnSpot(column);
    cell->setWidth(width);
    cell->setHeight(height);
    cell->setFamilyName(QStringLiteral("DejaVu Sans"));
    cell->setFontSize(12);
    cell->setLineSpacing(1);
    cell->setTextColorString(QStringLiteral("000000"));
    cell->setTextAlignment(QStringLiteral("left"));
    cell->setTextStorage(std::make_shared<TextStorage>(AttributedText{text, {}}));
    return cell;
}

// Every spot of a rows x columns grid, row by row, each cell width x height.
inline QList<myTextViewPointer> gridCells(int rows, int columns, int width = 50, int height = 30)
{
    QList<myTextViewPointer> cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.append(tableCell(row, column, width, height));
    return cells;
}

template <typename Pointer>
QVariantList recordList(const QList<Pointer> &records)
{
    QVariantList list;
    for (const Pointer &record : records)
        list.append(QVariant::fromValue(record));
    return list;
}

inline TransformViewPointer tablePicture(int row, int column, int originalWidth = 100, int originalHeight = 100)
{
    auto picture = std::make_shared<TransformView>();
    picture->setRowSpot(row);
    picture->setColumnSpot(column);
    picture->setOriginalWidth(originalWidth);
    picture->setOriginalHeight(originalHeight);
    return picture;
}

// The dictionary a factory hands the table; the overrides replace or add keys.
inline QVariantMap tableDictionary(int rows, int columns, const QList<myTextViewPointer> &cells,
                                   const QVariantMap &overrides = {})
{
    QVariantMap properties{
        {QStringLiteral("bounds"), QStringLiteral("{{0, 0}, {300, 200}}")},
        {QStringLiteral("numOfRows"), QString::number(rows)},
        {QStringLiteral("numOfColumns"), QString::number(columns)},
        {QStringLiteral("cellArray"), recordList(cells)},
    };
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        properties.insert(it.key(), it.value());
    return properties;
}

// A table of rows x columns cells, laid out once (box model computed) and
// with its bounds fitting its cells.
inline std::unique_ptr<SKTTable> gridTable(int rows, int columns, const QVariantMap &overrides = {}, int width = 50,
                                           int height = 30)
{
    auto table = SKTTable::initWithProperties(tableDictionary(rows, columns, gridCells(rows, columns, width, height),
                                                              overrides));
    table->drawingBounds();
    table->SKTGraphic::setBounds(QRectF(table->bounds().topLeft(),
                                        QSizeF(table->tableTotalCellWidth(), table->tableTotalCellHeight())));
    table->drawingBounds();
    return table;
}

// The editor window's section requests, recorded.
class SectionCanvas : public WindowControllerServices {
public:
    bool hasEditorWindow() const override { return true; }
    QPointF grabLastTouchPoint() const override { return touchPoint; }
    SKTGraphic *grabHandleBarSection(SKTGraphic *) const override { return existingSection; }
    int findNextGroupNumber() override { return nextGroupNumber; }
    void addHandleBarForSection(SKTTable *section) override { handleBars.push_back(section); }

    QPointF touchPoint;
    SKTTable *existingSection = nullptr;
    int nextGroupNumber = 0;
    std::vector<SKTTable *> handleBars;
};
