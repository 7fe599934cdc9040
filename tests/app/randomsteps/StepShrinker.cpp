#include "StepShrinker.h"

#include <algorithm>

bool StepShrinker::fails(const StepList &steps)
{
    if (trials_ >= mostTrials_)
        return false;
    ++trials_;
    return fails_(steps);
}

StepList StepShrinker::shrink(const StepList &failing)
{
    trials_ = 0;
    StepList steps = failing;
    qsizetype parts = 2;
    while (steps.size() >= 2) {
        const qsizetype chunk = (steps.size() + parts - 1) / parts;
        bool reduced = false;
        // A part alone, then the list without it.
        for (qsizetype from = 0; from < steps.size() && !reduced; from += chunk) {
            const StepList part = steps.mid(from, chunk);
            if (parts > 2 && fails(part)) {
                steps = part;
                parts = 2;
                reduced = true;
            }
        }
        for (qsizetype from = 0; from < steps.size() && !reduced; from += chunk) {
            StepList rest = steps.mid(0, from) + steps.mid(from + chunk);
            if (fails(rest)) {
                steps = rest;
                parts = std::max<qsizetype>(parts - 1, 2);
                reduced = true;
            }
        }
        if (reduced)
            continue;
        if (parts >= steps.size())
            break;
        parts = std::min(parts * 2, steps.size());
    }
    return steps;
}
