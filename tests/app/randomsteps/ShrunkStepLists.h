#pragma once

#include "RandomCommandFixture.h"

#include <ostream>
#include <string>

// A step list the random sessions once failed on, shrunk to its shortest,
// kept so that the fault it found stays mended: the run's checkpoint
// (Undo all, Redo all, saving with every picture, reading and saving again
// byte for byte) passes. The lists are grouped in files by what they
// touch, each group instantiating the one test.
struct ShrunkList {
    const char *name;
    const char *edition;
    StepList steps;
};

void PrintTo(const ShrunkList &list, std::ostream *out);

class ShrunkStepListsTest : public RandomCommandFixture, public ::testing::WithParamInterface<ShrunkList> {
public:
    // A list's test is named after the list.
    static std::string nameOf(const ::testing::TestParamInfo<ShrunkList> &info) { return info.param.name; }
};
