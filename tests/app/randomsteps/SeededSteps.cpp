#include "SeededSteps.h"

#include "StepTable.h"

#include <random>

StepList SeededSteps::draw(std::uint32_t seed, int steps, int checkpointEvery, const QList<StepTable::Kind> &kinds)
{
    // A generator whose sequence the standard fixes, so that a seed printed
    // by one build replays in another.
    std::mt19937 random(seed);
    int totalWeight = 0;
    for (const StepTable::Kind &kind : kinds)
        totalWeight += kind.weight;
    StepList drawn;
    for (int i = 0; i < steps; ++i) {
        int point = int(std::uint32_t(random()) % std::uint32_t(totalWeight));
        for (const StepTable::Kind &kind : kinds) {
            if (point < kind.weight) {
                drawn.append({QString(kind.name), std::uint32_t(random())});
                break;
            }
            point -= kind.weight;
        }
        if ((i + 1) % checkpointEvery == 0 && i + 1 < steps)
            drawn.append({QString(StepTable::CheckpointKind), 0});
    }
    drawn.append({QString(StepTable::CheckpointKind), 0});
    return drawn;
}
