#pragma once

#include "CommandStep.h"

#include <functional>

// Delta debugging over a failing step list: the shortest list it can find
// (no single step can be left out) that still fails as the first did.
// `fails` runs a list from the start and answers whether it fails so; it is
// called with sub-lists of the list in their order.
class StepShrinker {
public:
    using Trial = std::function<bool(const StepList &)>;

    explicit StepShrinker(Trial fails) : fails_(std::move(fails)) {}

    StepList shrink(const StepList &failing);
    // How many trials the last shrink ran.
    int trials() const { return trials_; }

private:
    bool fails(const StepList &steps);

    Trial fails_;
    int trials_ = 0;
};
