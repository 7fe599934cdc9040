#include "StepShrinker.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

StepList numbered(int count)
{
    StepList steps;
    for (int i = 0; i < count; ++i)
        steps << CommandStep{QStringLiteral("step"), std::uint32_t(i)};
    return steps;
}

QList<std::uint32_t> argumentsOf(const StepList &steps)
{
    QList<std::uint32_t> arguments;
    for (const CommandStep &step : steps)
        arguments << step.argument;
    return arguments;
}

// Fails while the list holds steps 3 and 11, in any company, at the end of
// the list.
std::optional<qsizetype> needsThreeAndEleven(const StepList &steps)
{
    const QList<std::uint32_t> arguments = argumentsOf(steps);
    if (arguments.contains(3u) && arguments.contains(11u))
        return steps.size();
    return std::nullopt;
}

// Fails so too, as step 11 runs.
std::optional<qsizetype> failsAtEleven(const StepList &steps)
{
    if (!needsThreeAndEleven(steps))
        return std::nullopt;
    return argumentsOf(steps).indexOf(11u) + 1;
}

TEST(StepShrinkerTest, ShrinksToTheStepsTheFaultNeeds)
{
    StepShrinker shrinker(needsThreeAndEleven);
    EXPECT_EQ(argumentsOf(shrinker.shrink(numbered(40))), (QList<std::uint32_t>{3, 11}));
    EXPECT_FALSE(shrinker.stoppedEarly());
}

// Stopped at the most trials it may run, it answers a list that still
// fails, no longer than the one it was given.
TEST(StepShrinkerTest, StopsAtTheMostTrialsWithAFailingList)
{
    int runs = 0;
    StepShrinker shrinker(
        [&runs](const StepList &steps) {
            ++runs;
            return needsThreeAndEleven(steps);
        },
        5);
    const StepList shortest = shrinker.shrink(numbered(40));
    EXPECT_EQ(runs, 5);
    EXPECT_TRUE(shrinker.stoppedEarly());
    EXPECT_TRUE(needsThreeAndEleven(shortest).has_value());
    EXPECT_LT(shortest.size(), 40);
}

// A trial that fails before its last step leaves out the steps after the
// failure: the second trial (the first half) fails at step 11.
TEST(StepShrinkerTest, LeavesOutTheStepsAfterAFailure)
{
    StepShrinker shrinker(failsAtEleven, 2);
    EXPECT_EQ(shrinker.shrink(numbered(40)).size(), 12);
    StepShrinker whole(failsAtEleven);
    EXPECT_EQ(argumentsOf(whole.shrink(numbered(40))), (QList<std::uint32_t>{3, 11}));
}

} // namespace
