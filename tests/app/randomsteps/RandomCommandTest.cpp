#include "RandomCommandFixture.h"
#include "SeededSteps.h"
#include "StepShrinker.h"

#include <QRandomGenerator>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The editions a random session runs in: the web-site designer, the
// responsive site and e-mail designers, the form designer and a print
// edition.
constexpr const char *kEditions[] = {"HTML Quib Pro",
                                     "Tarnel",
                                     "Skellan",
                                     "Brask Responsive Email Zezuvavi",
                                     "Calvent Pro",
                                     "Kestrane Label Maker"};

// The seeds every run takes; QUIB_RANDOM_SEEDS=N adds N seeds of its own
// (printed, to be replayed with QUIB_RANDOM_SEED=S), QUIB_RANDOM_STEPS=N
// sets the steps of each.
constexpr std::uint32_t kFixedSeeds[] = {20261217u};
constexpr int kFixedSteps = 120;
// A checkpoint after every so many steps.
constexpr int kCheckpointEvery = 40;
// The most trials a failing seed's shrinking runs, so that the failure is
// reported within the test's time.
constexpr int kShrinkTrials = 60;

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? value : fallback;
}

QList<std::uint32_t> seedsToRun()
{
    bool replay = false;
    const std::uint32_t one = std::uint32_t(qEnvironmentVariable("QUIB_RANDOM_SEED").toULong(&replay));
    if (replay)
        return {one};
    QList<std::uint32_t> seeds(std::begin(kFixedSeeds), std::end(kFixedSeeds));
    for (int i = environmentNumber("QUIB_RANDOM_SEEDS", 0); i > 0; --i)
        seeds << QRandomGenerator::global()->generate();
    return seeds;
}

// Seeded random sessions of the commands a user has, in each edition, with
// Undo all, Redo all, saving and reading checked at every checkpoint. A
// failing seed is shrunk to its shortest failing step list, which the
// failure prints as a list a plain test replays.
class RandomCommandTest : public RandomCommandFixture, public ::testing::WithParamInterface<const char *> {
protected:
    // The failing run's steps up to the failure, shrunk to those that still
    // fail by the same check at the same place; printed with what each did.
    std::string shrunk(const QString &edition, const StepList &steps, const RunFailure &failure)
    {
        StepShrinker shrinker(
            [&](const StepList &trial) {
                const RunResult tried = runOn(edition, trial);
                return tried.failure && tried.failure->isSameFault(failure);
            },
            environmentNumber("QUIB_RANDOM_SHRINK_TRIALS", kShrinkTrials));
        const StepList shortest = shrinker.shrink(steps.mid(0, failure.step + 1));
        const RunResult last = runOn(edition, shortest);
        return QStringLiteral("shrunk in %1 trials%2 to %3 steps:\n%4\nfailing as: %5")
            .arg(shrinker.trials())
            .arg(shrinker.stoppedEarly() ? QStringLiteral(" (the most a run takes: QUIB_RANDOM_SHRINK_TRIALS=N allows more)")
                                         : QString())
            .arg(shortest.size())
            .arg(StepRunner::listing(shortest, last.done))
            .arg(last.failure ? last.failure->detail : QStringLiteral("(passes when run alone)"))
            .toStdString();
    }
};

TEST_P(RandomCommandTest, UndoRedoSavingAndReadingKeepThePage)
{
    const QString edition = QLatin1String(GetParam());
    const int stepsPerSeed = environmentNumber("QUIB_RANDOM_STEPS", kFixedSteps);
    int steps = 0;
    int skipped = 0;
    const QList<std::uint32_t> seeds = seedsToRun();
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const StepList drawn = SeededSteps::draw(seed, stepsPerSeed, kCheckpointEvery, StepTable::kindsOf(edition));
        const RunResult result = runOn(edition, drawn);
        steps += int(result.done.size());
        skipped += result.skipped;
        if (result.failure)
            ADD_FAILURE() << "seed " << seed << " fails at step " << result.failure->step << " ("
                          << result.done.value(result.failure->step).toStdString() << ") by the check \""
                          << result.failure->check.toStdString() << "\" at \""
                          << result.failure->place.toStdString() << "\":\n"
                          << result.failure->detail.toStdString() << "\n"
                          << shrunk(edition, drawn, *result.failure);
    }
    std::cout << "[ RANDOM   ] " << GetParam() << ": " << seeds.size() << " seeds, " << steps << " steps, "
              << skipped << " skipped as not offered" << std::endl;
    RecordProperty("seeds", int(seeds.size()));
    RecordProperty("steps", steps);
}

INSTANTIATE_TEST_SUITE_P(Editions, RandomCommandTest, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return PicturePackageTest::testNameOf(info.param);
                         });

} // namespace
