#include "ResponsivePasses.h"

#include "SectionArrangement.h"
#include "SectionTemplates.h"

#include "codegen/core/PageGenerationRun.h"
#include "model/kinds/SKTTable.h"

#include <algorithm>

void ResponsivePasses::arrangeSections(PageGenerationRun &run)
{
    if (!run.sectionsArranged) {
        SectionArrangement arrangement(run);
        for (const SKTTable *table : std::as_const(run.tableArray))
            if (table->isSection())
                run.topLevelBlocks << arrangement.arrangeResponsiveElements(*table);
        run.sectionsArranged = true;
    }
    std::stable_sort(run.topLevelBlocks.begin(), run.topLevelBlocks.end(),
                     [](const CodeWidgetHelper &a, const CodeWidgetHelper &b) { return a.originY < b.originY; });
}

ResponsivePasses::JoinedBlocks ResponsivePasses::joinBlocks(const PageGenerationRun &run)
{
    JoinedBlocks joined;
    for (const CodeWidgetHelper &block : run.topLevelBlocks) {
        joined.body += u'\n' + block.bodyString;
        joined.css += u'\n' + block.headerString;
        joined.script += u'\n' + block.javaScriptString;
    }
    joined.css += u'\n' + SectionTemplates::containerRule;
    return joined;
}
