#pragma once

#include "codegen/core/CodeWidgetHelper.h"

struct PageGenerationRun;
class SKTTable;
class SKTText;
class myTextView;

// The block of the published page of the responsive editions for a piece of
// text that is not a text box: the text of a table's or widget's cell, or an
// HTML snippet on its own. A formatted text gets the full rule (colours,
// spacing with the cell's vertical spare, borders halved where cells
// touch, hover and link rules), a raw one a short rule and its text
// unchanged; both may show and hide other elements when clicked.
//
// Generation stores back into the text what it settled: the unit words
// ("%" for an unset one, "pixel" in the cells of widgets and fixed bars),
// the template name and black for a clear border colour.
class SnippetViewCode {
public:
    SnippetViewCode() = delete;

    // A snippet on its own: its class is the page name, "_snippet" and its
    // stacking number.
    static CodeWidgetHelper generateSnippetCode(const PageGenerationRun &run, SKTText &snippet);
    // A cell of the grid: its class is the page name, "_tableGrid" with the
    // grid's stacking number, "snippet" and the cell's place in the grid's
    // cells.
    static CodeWidgetHelper generateSnippetCode(const PageGenerationRun &run, myTextView &cell, const SKTTable &owner);
};
