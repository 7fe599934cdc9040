#include "RandomCommandFixture.h"

#include <string>

namespace {

// A fault a random session found, by the step list it shrank to, kept as
// the shrinker printed it.
struct Shrunk {
    const char *edition;
    const char *fault;
    StepList steps;
};

const Shrunk kShrunk[] = {
    {"Skellan", "a page settings edit left nothing to undo", {{"pageSettings", 1418624966u}}},
    {"Brask Responsive Email Zezuvavi", "a background picture dropped from the palette stayed after Undo all",
     {{"add", 2999261850u}}},
};

class ShrunkStepListsTest : public RandomCommandFixture, public ::testing::WithParamInterface<Shrunk> {};

// Each list replays on a new launch of its edition through the random
// sessions' runner and passes its checkpoint.
TEST_P(ShrunkStepListsTest, PassesTheCheckpoint)
{
    const Shrunk &shrunk = GetParam();
    const RunResult result = runOn(QLatin1String(shrunk.edition), shrunk.steps);
    ASSERT_FALSE(result.failure.has_value())
        << shrunk.fault << ": fails at step " << result.failure->step << " by the check \""
        << result.failure->check.toStdString() << "\":\n"
        << result.failure->detail.toStdString() << "\n"
        << StepRunner::listing(shrunk.steps, result.done).toStdString();
    EXPECT_EQ(result.skipped, 0) << "every step was offered";
}

INSTANTIATE_TEST_SUITE_P(Found, ShrunkStepListsTest, ::testing::ValuesIn(kShrunk),
                         [](const ::testing::TestParamInfo<Shrunk> &info) {
                             return PicturePackageTest::testNameOf(info.param.edition) + "_"
                                    + std::to_string(info.index);
                         });

} // namespace
