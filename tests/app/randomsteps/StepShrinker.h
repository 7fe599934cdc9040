#pragma once

#include "CommandStep.h"

#include <functional>
#include <limits>

// Delta debugging over a failing step list: the shortest list it can find
// (no single step can be left out) that still fails as the first did.
// `fails` runs a list from the start and answers whether it fails so; it is
// called with sub-lists of the list in their order. After the most trials
// it may run it stops and answers the shortest failing list found so far,
// so that a failing run reports within the test's time.
class StepShrinker {
public:
    using Trial = std::function<bool(const StepList &)>;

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
    bool fails(const StepList &steps);

    Trial fails_;
    int mostTrials_;
    int trials_ = 0;
};
