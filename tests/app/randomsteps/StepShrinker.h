#pragma once

#include "CommandStep.h"

#include <functional>
#include <limits>
#include <optional>

// Delta debugging over a failing step list: the shortest list it can find
// (no single step can be left out) that still fails as the first did.
// `fails` runs a list from the start and answers, when it fails so, how
// many of its steps the run took up to its failure: the steps after that
// are left out at once. It is called with sub-lists of the list in their
// order. After the most trials it may run it stops and answers the shortest
// failing list found so far, so that a failing run reports within the
// test's time.
class StepShrinker {
public:
    using Trial = std::function<std::optional<qsizetype>(const StepList &)>;

    explicit StepShrinker(Trial fails, int mostTrials = std::numeric_limits<int>::max())
        : fails_(std::move(fails)), mostTrials_(mostTrials)
    {
    }

    StepList shrink(const StepList &failing);
    // How many trials the last shrink ran.
    int trials() const { return trials_; }
    // Whether the last shrink stopped at the most trials, perhaps short of
    // the shortest list.
    bool stoppedEarly() const { return trials_ >= mostTrials_; }

private:
    // The list cut after its failure when it fails; none when it passes or
    // no trial is left.
    std::optional<StepList> fails(const StepList &steps);

    Trial fails_;
    int mostTrials_;
    int trials_ = 0;
};
