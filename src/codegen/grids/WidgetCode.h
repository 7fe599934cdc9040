#pragma once

#include "codegen/core/CodeWidgetHelper.h"

#include <optional>

struct PageGenerationRun;
class SKTTable;

// The widgets of the published page of the responsive editions, grids
// whose cells hold their texts: the collapsible text panel (row 0 the
// heading, the rows below the body), the collapsible image panel (the
// grid's first picture, then two body texts from rows 1 and 2), the text
// carousel (one slide per column, its quote in row 1 and a second text in
// row 2) and the photo with hover caption (the grid's first picture and the
// caption of row 1). Where several cells feed one part, the last in row
// order wins; every cell read adds its rule.
//
// Each always gives a block; the optional fits the tables stage's table
// of generators.
class WidgetCode {
public:
    WidgetCode() = delete;

    static std::optional<CodeWidgetHelper> generateCollapsibleTextPanel(const PageGenerationRun &run,
                                                                        SKTTable &widget);
    static std::optional<CodeWidgetHelper> generateCollapsibleImagePanel(const PageGenerationRun &run,
                                                                         SKTTable &widget);
    static std::optional<CodeWidgetHelper> generateTextCarousel(const PageGenerationRun &run, SKTTable &widget);
    static std::optional<CodeWidgetHelper> generatePhoto_Hover_Caption(const PageGenerationRun &run,
                                                                       SKTTable &widget);
};
