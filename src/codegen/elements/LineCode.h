#pragma once

struct PageGenerationRun;

// The lines stage: one rule per line with its geometry and style, which the
// page reader rebuilds the line from. Lines have no markup and no block of
// the published page.
class LineCode {
public:
    LineCode() = delete;

    // Writes the run's line rules, the back-most line first as "line0", and
    // stores each line's normalised template name back into it.
    static void generateLineRules(PageGenerationRun &run);
};
