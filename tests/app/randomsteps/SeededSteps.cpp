/*
 * Draws a session's steps by weighted chance, with checkpoints at intervals and one at the end;
 * with zero steps, that last checkpoint is the whole session.
 */
#include "SeededSteps.h"

#include <algorithm>

// The kinds must not be empty nor the interval zero: next falls back on the first kind and divides
// by the interval.
SeededSteps::SeededSteps(std::uint32_t seed, int steps, int checkpointEvery, QList<StepTable::Kind> kinds)
    : random_(seed), kinds_(std::move(kinds)), steps_(steps), checkpointEvery_(checkpointEvery)
{
}

std::optional<CommandStep> SeededSteps::next(const Offered &offered)
{
    if (ended_)
        return std::nullopt;
    if (checkpointDue_ || drawn_ >= steps_) {
        checkpointDue_ = false;
        ended_ = drawn_ >= steps_;
        return CommandStep{QString(StepTable::CheckpointKind), 0};
    }
    QList<const StepTable::Kind *> kinds;
    int totalWeight = 0;
    for (const StepTable::Kind &kind : std::as_const(kinds_))
        if (offered(kind)) {
            kinds << &kind;
            totalWeight += kind.weight;
        }
    ++drawn_;
    checkpointDue_ = drawn_ % checkpointEvery_ == 0 && drawn_ < steps_;
    // Each drawn step takes two random numbers, even with nothing offered, when max keeps the
    // divisor above zero.
    int point = int(std::uint32_t(random_()) % std::uint32_t(std::max(totalWeight, 1)));
    const std::uint32_t argument = std::uint32_t(random_());
    for (const StepTable::Kind *kind : std::as_const(kinds)) {
        if (point < kind->weight)
            return CommandStep{QString(kind->name), argument};
        // With weights 3 and 2, point 4 becomes 1 here and picks the second kind.
        point -= kind->weight;
    }
    // Nothing offered: the first kind, to be skipped.
    return CommandStep{QString(kinds_.first().name), argument};
}
