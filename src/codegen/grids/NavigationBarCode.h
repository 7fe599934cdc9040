#pragma once

#include "codegen/core/CodeWidgetHelper.h"

#include <optional>

struct PageGenerationRun;
class SKTTable;

// The navigation bars of the published page of the responsive editions,
// one generator per grid kind, each a Bootstrap bar: the drop-down menu
// (each column a menu under its title cell, with an optional brand or logo
// in column 0), the plain bar (a brand and one item per cell outside column
// 0), the centred bar (one linked item per cell of row 0), the fixed bar (a
// brand or logo and the further cells of row 0) and the fixed centred bar.
// Colours, font and the fixed bar's height come from the style cell, which
// is (0,0) where a variant's own cell does not exist.
//
// A bar without cells gives no block. The drop-down menu stores the empty
// link into every cell it reads whose link is unset.
class NavigationBarCode {
public:
    NavigationBarCode() = delete;

    static std::optional<CodeWidgetHelper> generateDropdownmenu(const PageGenerationRun &run, SKTTable &bar);
    static std::optional<CodeWidgetHelper> generateNavBar(const PageGenerationRun &run, SKTTable &bar);
    static std::optional<CodeWidgetHelper> generateNavBar_centered(const PageGenerationRun &run, SKTTable &bar);
    static std::optional<CodeWidgetHelper> generateNavBar_Fixed(const PageGenerationRun &run, SKTTable &bar);
    static std::optional<CodeWidgetHelper> generateNavBar_Fixed_Centered(const PageGenerationRun &run,
                                                                        SKTTable &bar);
};
