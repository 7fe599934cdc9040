#pragma once

#include "TextBoxArguments.h"

#include <QLatin1String>
#include <QPointF>
#include <QStringList>

class FactoryCanvas;
class SKTTable;
class SKTText;

// The sections of the responsive layout: a section spans the edition's
// section width from the page's left edge, its columns sharing it in
// twelfths; the store's section template is a row of four items; the
// handle bar is the grip beside a section that moves with it. Selects
// nothing and names no undo step.
class SectionFactory {
public:
    static constexpr QLatin1String TemplateItemFormat{"Item %1"};
    // A section template's width, and its height and a section's column
    // count in twelfths.
    static constexpr int TemplateWidth = 1170;
    static constexpr int TemplateHeight = 300;
    static constexpr int Twelfths = 12;
    // Where a handle bar stands: this far right of the section width, this
    // wide, as high as its section.
    static constexpr int HandleBarGap = 4;
    static constexpr int HandleBarWidth = 50;

    explicit SectionFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // A section at the point's height, one column per weight: the sections
    // it would cover move down first, and it goes behind every element.
    // Nothing when the weights cannot share the width.
    SKTTable *addSection(const QStringList &weights, int count, const QPointF &point);
    // The store's section template of that many items, on top; nothing
    // for no item.
    SKTTable *addSectionTemplate(int count, const QPointF &point);
    // The section's handle bar, on top of the page, in the section's group.
    SKTText *addHandleBarForSection(const SKTTable &section);

    static TextBoxArguments handleBarArguments(const SKTTable &section);

private:
    FactoryCanvas &canvas_;
};
