#include "StepShrinker.h"

#include <gtest/gtest.h>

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

// Fails while the list holds steps 3 and 11, in any company.
bool needsThreeAndEleven(const StepList &steps)
{
    const QList<std::uint32_t> arguments = argumentsOf(steps);
    return arguments.contains(3u) && arguments.contains(11u);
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
    EXPECT_TRUE(needsThreeAndEleven(shortest));
    EXPECT_LT(shortest.size(), 40);
}

} // namespace
