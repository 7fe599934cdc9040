#include "RandomCommandFixture.h"

#include <ostream>

namespace {

// A step list the random session shrank a fault to, kept as a plain test
// of the sound behaviour: the list runs, with its checkpoint at the end,
// and every check passes.
struct ShrunkList {
    const char *name;
    const char *edition;
    StepList steps;
};

void PrintTo(const ShrunkList &list, std::ostream *out) { *out << list.name; }

const QList<ShrunkList> &shrunkLists()
{
    static const QList<ShrunkList> lists{
    };
    return lists;
}

class ShrunkStepListsTest : public RandomCommandFixture, public ::testing::WithParamInterface<ShrunkList> {};

TEST_P(ShrunkStepListsTest, RunsWithEveryCheckPassing)
{
    const ShrunkList &list = GetParam();
    const RunResult result = runOn(QLatin1String(list.edition), list.steps);
    ASSERT_FALSE(result.failure) << "fails at step " << result.failure->step << " by the check \""
                                 << result.failure->check.toStdString() << "\":\n"
                                 << result.failure->detail.toStdString() << "\n"
                                 << StepRunner::listing(list.steps, result.done).toStdString();
    EXPECT_EQ(result.skipped, 0) << "every step does what it did when the list was shrunk:\n"
                                 << StepRunner::listing(list.steps, result.done).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, ShrunkStepListsTest, ::testing::ValuesIn(shrunkLists()),
                         [](const ::testing::TestParamInfo<ShrunkList> &info) { return std::string(info.param.name); });

} // namespace
