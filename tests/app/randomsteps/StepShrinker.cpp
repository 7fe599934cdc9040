/*
 * Cuts a failing list into parts and tries each part alone and the list without it, keeping
 * whatever still fails and cutting finer when nothing does. `fails` spends one trial and drops the
 * steps after the failure, so `shrink` may lose more than the chunk it left out.
 */
#include "StepShrinker.h"

#include <algorithm>

std::optional<StepList> StepShrinker::fails(const StepList &steps)
{
    if (trials_ >= mostTrials_)
        return std::nullopt;
    ++trials_;
    const std::optional<qsizetype> failedAfter = fails_(steps);
    if (!failedAfter)
        return std::nullopt;
    // At least one step stays, even when the trial answers 0.
    return steps.mid(0, std::clamp<qsizetype>(*failedAfter, 1, steps.size()));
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
        for (qsizetype from = 0; from < steps.size() && !reduced && parts > 2; from += chunk) {
            if (std::optional<StepList> failed = fails(steps.mid(from, chunk))) {
                steps = *failed;
                parts = 2;
                reduced = true;
            }
        }
        for (qsizetype from = 0; from < steps.size() && !reduced; from += chunk) {
            if (std::optional<StepList> failed = fails(steps.mid(0, from) + steps.mid(from + chunk))) {
                steps = *failed;
                parts = std::max<qsizetype>(parts - 1, 2);
                reduced = true;
            }
        }
        if (reduced)
            continue;
        // Chunks are single steps by now, and leaving out any one was tried without a failure.
        if (parts >= steps.size())
            break;
        parts = std::min(parts * 2, steps.size());
    }
    return steps;
}
