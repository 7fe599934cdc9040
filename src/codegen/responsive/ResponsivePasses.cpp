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
    // The body of a large page runs to megabytes: each text is reserved
    // once and written once.
    JoinedBlocks joined;
    qsizetype body = 0;
    qsizetype css = 1 + SectionTemplates::containerRule.size();
    qsizetype script = 0;
    for (const CodeWidgetHelper &block : run.topLevelBlocks) {
        body += 1 + block.bodyString.size();
        css += 1 + block.headerString.size();
        script += 1 + block.javaScriptString.size();
    }
    joined.body.reserve(body);
    joined.css.reserve(css);
    joined.script.reserve(script);
    const auto appendLine = [](QString &text, const QString &line) {
        text += u'\n';
        text += line;
    };
    for (const CodeWidgetHelper &block : run.topLevelBlocks) {
        appendLine(joined.body, block.bodyString);
        appendLine(joined.css, block.headerString);
        appendLine(joined.script, block.javaScriptString);
    }
    appendLine(joined.css, SectionTemplates::containerRule);
    return joined;
}
