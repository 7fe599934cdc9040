#pragma once

#include "CommandStep.h"
#include "StepTable.h"

#include <cstdint>

// The steps a seed draws from a step table, by the kinds' weights: the same
// seed gives the same list. A checkpoint follows every `checkpointEvery`
// steps and ends the list.
class SeededSteps {
public:
    static StepList draw(std::uint32_t seed, int steps, int checkpointEvery,
                         const QList<StepTable::Kind> &kinds = StepTable::kinds());
};
