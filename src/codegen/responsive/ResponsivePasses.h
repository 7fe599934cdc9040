#pragma once

#include "codegen/core/CodeWidgetHelper.h"

#include <QList>
#include <QString>

struct PageGenerationRun;

// The page-level passes of the published page of the responsive editions:
// the sections arranged into the run's top-level blocks (once per run,
// whether a form page's mailer asks first or the published page), and the
// top-level blocks joined into the page's body, rules and script.
class ResponsivePasses {
public:
    ResponsivePasses() = delete;

    // Arranges every section of the run, in the order of the run's tables,
    // into a top-level block each, unless the run has done so already, and
    // sorts the top-level blocks by their top edge (ties keep their order).
    static void arrangeSections(PageGenerationRun &run);
    // Sorts blocks by their top edge, ties in their order (as a stable sort
    // does), moving each block once.
    static void sortByTopEdge(QList<CodeWidgetHelper> &blocks);

    struct JoinedBlocks {
        QString body;
        // Ends with the rule that takes the padding off Bootstrap's
        // full-width containers.
        QString css;
        QString script;
    };
    // The top-level blocks' markup, rules and scripts, each preceded by a
    // line feed, in the blocks' order.
    static JoinedBlocks joinBlocks(const PageGenerationRun &run);
};
