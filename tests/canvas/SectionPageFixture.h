#pragma once

#include "CanvasInteraction.h"

#include "model/kinds/SKTTable.h"

#include "../model/TableSamples.h"

// Hand-built responsive pages: sections of 300 x 200 cells (unless a test
// says otherwise), each with its number, group number 100 + number and
// cells stamped with the number, behind the elements placed in them (texts
// with words in them, which take the width of their cell, unlike shapes).
class SectionPageFixture : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        gResponsiveLayoutMode = true;
    }

    SKTTable *section(int number, const QPointF &origin, int columns = 1, const QVariantMap &overrides = {},
                      int cellHeight = 200, int rows = 1)
    {
        QVariantMap properties{{"gridType", "section"}};
        properties.insert(overrides);
        std::shared_ptr<SKTTable> table = gridTable(rows, columns, properties, 300, cellHeight);
        table->SKTGraphic::setBounds(QRectF(origin, table->bounds().size()));
        table->setSectionNumber(number);
        table->setGroupNumber(100 + number);
        table->setSelectable(true);
        for (const myTextViewPointer &cell : table->cellHelperArray())
            cell->setSectionNumber(number);
        place(table, document.graphicsCount());
        return table.get();
    }
    template <typename Kind = SKTText>
    Kind *member(int number, const QRectF &bounds, int row = 0, int column = 0)
    {
        auto graphic = std::make_shared<Kind>();
        graphic->setBounds(bounds);
        graphic->setSelectable(true);
        graphic->setGroupNumber(SKTGraphic::NoMembership);
        graphic->setSectionNumber(number);
        graphic->setSectionRowSpot(row);
        graphic->setSectionColumnSpot(column);
        graphic->setFormOptionTag(SKTGraphic::NoMembership);
        if constexpr (std::is_same_v<Kind, SKTText>)
            graphic->updateTextString(QStringLiteral("Member"));
        place(graphic, 0);
        return graphic.get();
    }
    SKTText *handleBar(const SKTTable *section, bool carriesNumber)
    {
        SKTText *bar = member(carriesNumber ? section->sectionNumber() : SKTGraphic::NoMembership,
                              QRectF(-40, section->bounds().y(), 30, section->bounds().height()));
        bar->setTextType(QString(SKTGraphic::HandleBarTextType));
        bar->setGroupNumber(section->groupNumber());
        return bar;
    }
    static double top(const SKTGraphic *graphic) { return graphic->bounds().y(); }
};
