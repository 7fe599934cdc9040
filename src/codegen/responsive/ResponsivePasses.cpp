/*
 * Builds the page-level text from the run's sections: each section table becomes a top-level
 * block, the blocks are sorted by top edge, and their markup, rules and scripts are then joined in
 * that order. Joining only reads the run, so the sections have to be arranged before it.
 */
#include "ResponsivePasses.h"

#include "SectionArrangement.h"
#include "SectionTemplates.h"

#include "codegen/core/PageGenerationRun.h"
#include "model/kinds/SKTTable.h"

#include <algorithm>
#include <utility>
#include <vector>

void ResponsivePasses::arrangeSections(PageGenerationRun &run)
{
    // The flag guards the arranging alone, since a second round would append every section again;
    // the sort runs on each call.
    if (!run.sectionsArranged) {
        SectionArrangement arrangement(run);
        for (const SKTTable *table : std::as_const(run.tableArray))
            if (table->isSection())
                run.topLevelBlocks << arrangement.arrangeResponsiveElements(*table);
        run.sectionsArranged = true;
    }
    sortByTopEdge(run.topLevelBlocks);
}

void ResponsivePasses::sortByTopEdge(QList<CodeWidgetHelper> &blocks)
{
    // A block is large, and a large page's blocks lie beyond the caches:
    // their places are sorted, then each block is moved once.
    std::vector<std::pair<int, qsizetype>> order;
    order.reserve(size_t(blocks.size()));
    // The place is the second half of the key and settles ties: tops 40, 10, 40 give (40,0),
    // (10,1), (40,2) and so the order 1, 0, 2, without a stable sort.
    for (qsizetype i = 0; i < blocks.size(); ++i)
        order.emplace_back(blocks.at(i).originY, i);
    if (std::is_sorted(order.begin(), order.end()))
        return;
    std::sort(order.begin(), order.end());
    QList<CodeWidgetHelper> sorted;
    sorted.reserve(blocks.size());
    for (const auto &place : order)
        sorted << std::move(blocks[place.second]);
    blocks = std::move(sorted);
}

ResponsivePasses::JoinedBlocks ResponsivePasses::joinBlocks(const PageGenerationRun &run)
{
    // The body of a large page runs to megabytes: each text is reserved
    // once and written once.
    JoinedBlocks joined;
    qsizetype body = 0;
    // The sums mirror the appends below: one line feed for each text, and the container rule that
    // closes the rules.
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
