#pragma once

#include "CommandStep.h"
#include "StepTable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

// The steps of a seeded session, drawn one at a time by the kinds' weights
// among the kinds of the edition's table the page offers as each is drawn: the same seed on the
// same build of the application gives the same session. A checkpoint
// follows every `checkpointEvery` steps and ends the session.
class SeededSteps {
public:
    using Offered = std::function<bool(const StepTable::Kind &)>;

    SeededSteps(std::uint32_t seed, int steps, int checkpointEvery, QList<StepTable::Kind> kinds);

    // The next step, asking which kinds the page offers now only when it
    // draws one; none once the session has ended.
    std::optional<CommandStep> next(const Offered &offered);

private:
    // A generator whose sequence the standard fixes, so that a seed printed
    // by one build replays in another.
    std::mt19937 random_;
    QList<StepTable::Kind> kinds_;
    int steps_;
    int checkpointEvery_;
    int drawn_ = 0;
    bool checkpointDue_ = false;
    bool ended_ = false;
};
