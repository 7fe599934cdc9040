#include "RandomCommandFixture.h"
#include "StepShrinker.h"

#include <QRandomGenerator>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The editions a random session runs in (the web-site designer, the
// responsive site and e-mail designers, the form designers, the print,
// mail, photo, recipe, chart and profile editions), with the seeds every
// test run takes in each, each a test of its own so that they run side by
// side.
struct EditionSeeds {
    const char *edition;
    QList<std::uint32_t> seeds;
};

const QList<EditionSeeds> &fixedSeeds()
{
    static const QList<EditionSeeds> table{
        {"HTML Quib Pro",
         {3697945540u, 2550478445u, 1481807093u, 2533117196u, 2195368092u, 1363950837u, 2264890688u, 2324029381u}},
        {"Tarnel", {3611262673u, 1663822040u, 1181004896u, 1963493989u, 991103823u, 3200531758u, 3518485809u, 4106111074u}},
        {"Skellan", {3759913415u, 4228011106u, 2990674870u, 90493930u, 3660167391u, 4264813354u, 1822204413u, 4205950673u}},
        {"Brask Responsive Email Zezuvavi",
         {1716163951u, 2383958091u, 341598972u, 1369831874u, 1993608813u, 3813229476u, 1360860665u, 3561715474u}},
        {"Calvent Pro",
         {2945567577u, 2659478703u, 3804382032u, 759939077u, 880716166u, 1961921407u, 2143698916u, 1918357886u}},
        {"Kestrane Label Maker",
         {2406423678u, 4213811940u, 4284063949u, 2616960421u, 473877793u, 4080350090u, 1408188056u, 2195064909u}},
        {"Zantic Mails Pro 2", {3528857960u, 2048287667u, 583823815u, 2102727108u}},
        {"Lindquay", {1439429222u, 1287368177u, 2602324206u, 2419196902u}},
        {"Morvish Recipe Manager", {2443383945u, 3644896623u, 3661849873u, 3626999u}},
        {"Pelloran Pro", {3396438906u, 907673376u, 19060453u, 497234401u}},
        {"Kestrane Flyer Maker Pro", {602209437u, 2162076862u, 2112369005u, 832628391u}},
        {"Kestrane Greeting Card Zezuvavi", {4104242456u, 3007315479u, 3130459766u, 817400187u}},
        {"Corvale Business Card Zezuvavi", {864865481u, 2792874954u, 1421446744u, 1909146300u}},
        {"Wenlock", {2250918339u, 3061448552u, 626285102u, 3626747324u}},
        {"Ulmeric", {3653418475u, 4138856413u, 1598399147u, 3586647153u}},
        {"Kestrane Responsive Form Zezuvavi", {3388369167u, 3701538363u, 3714401446u, 4197546024u}},
        {"Dunmere Pro", {3203420660u, 1259445286u, 3848156624u, 2175741333u}},
        {"Calvent Pro 2", {2960720357u, 510911676u, 3348912572u, 2283534019u}},
    };
    return table;
}

std::vector<const char *> editions()
{
    std::vector<const char *> names;
    for (const EditionSeeds &edition : fixedSeeds())
        names.push_back(edition.edition);
    return names;
}

// The steps of each session; QUIB_RANDOM_STEPS=N sets those of the seeds of
// the environment.
constexpr int kSessionSteps = 200;
// A checkpoint after every so many steps.
constexpr int kCheckpointEvery = 40;
// The most trials a failing seed's shrinking runs unless
// QUIB_RANDOM_SHRINK_TRIALS=N asks for more (or 0 for none): a failure is
// printed before its shrinking, and the shrunk list within the test's time.
constexpr int kShrinkTrials = 60;

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value >= 0 ? value : fallback;
}

// QUIB_RANDOM_SEED=S replays one seed; QUIB_RANDOM_SEEDS=N draws N fresh.
QList<std::uint32_t> seedsOfTheEnvironment()
{
    bool replay = false;
    const std::uint32_t one = std::uint32_t(qEnvironmentVariable("QUIB_RANDOM_SEED").toULong(&replay));
    if (replay)
        return {one};
    QList<std::uint32_t> seeds;
    for (int i = environmentNumber("QUIB_RANDOM_SEEDS", 0); i > 0; --i)
        seeds << QRandomGenerator::global()->generate();
    return seeds;
}

// Seeded random sessions of the commands a user has, with Undo all, Redo
// all, saving and reading checked at every checkpoint. Every session is
// printed as it starts, so that one a timeout stopped can be replayed, and
// as it ends, with the steps it skipped. A session fails when a check
// fails, and when it skips more than half its steps (the page offered too
// little of what was drawn); a failing session's steps are shrunk to the
// shortest list that fails by the same check at the same place, printed as
// a list a plain test replays.
class RandomSessions : public RandomCommandFixture {
protected:
    void runSession(const char *edition, std::uint32_t seed, int steps)
    {
        const std::string session = std::string(edition) + " seed " + std::to_string(seed);
        std::cout << "[ RANDOM   ] " << session << " (QUIB_RANDOM_SEED=" << seed << " QUIB_RANDOM_STEPS=" << steps
                  << ")" << std::endl;
        const RunResult result = runOn(QLatin1String(edition), seed, steps, kCheckpointEvery);
        std::cout << "[ RANDOM   ] " << session << ": " << result.commandCount() << " steps, "
                  << result.skippedCount() << " skipped as not offered"
                  << (result.skipped.isEmpty() ? std::string() : " (" + result.skippedByKind().toStdString() + ")")
                  << std::endl;
        RecordProperty("steps", result.commandCount());
        RecordProperty("skipped", result.skippedByKind().toStdString());
        if (result.failure) {
            const std::string failure = session + " fails at step " + std::to_string(result.failure->step) + " ("
                                        + result.done.value(result.failure->step).toStdString() + ") by the check \""
                                        + result.failure->check.toStdString() + "\" at \""
                                        + result.failure->place.toStdString() + "\":\n"
                                        + result.failure->detail.toStdString();
            std::cout << failure << std::endl;
            ADD_FAILURE() << failure << "\n" << shrunk(QLatin1String(edition), result);
        }
        EXPECT_LE(2 * result.skippedCount(), result.commandCount())
            << session << " skips more than half its steps: " << result.skippedByKind().toStdString();
    }

private:
    // The failing run's steps up to the failure, shrunk to those that still
    // fail by the same check at the same place; printed with what each did.
    std::string shrunk(const QString &edition, const RunResult &failed)
    {
        const RunFailure &failure = *failed.failure;
        StepShrinker shrinker(
            [&](const StepList &trial) -> std::optional<qsizetype> {
                const RunResult tried = runOn(edition, trial);
                if (tried.failure && tried.failure->isSameFault(failure))
                    return tried.failure->step + 1;
                return std::nullopt;
            },
            environmentNumber("QUIB_RANDOM_SHRINK_TRIALS", kShrinkTrials));
        const StepList shortest = shrinker.shrink(failed.steps.mid(0, failure.step + 1));
        const RunResult last = runOn(edition, shortest);
        return QStringLiteral("shrunk in %1 trials%2 to %3 steps:\n%4\nfailing as: %5")
            .arg(shrinker.trials())
            .arg(shrinker.stoppedEarly()
                     ? QStringLiteral(" (the most a run takes: QUIB_RANDOM_SHRINK_TRIALS=N allows more)")
                     : QString())
            .arg(shortest.size())
            .arg(StepRunner::listing(shortest, last.done))
            .arg(last.failure ? last.failure->detail : QStringLiteral("(passes when run alone)"))
            .toStdString();
    }
};

// The seeds of the environment in each edition; none unless asked for.
class RandomCommandTest : public RandomSessions, public ::testing::WithParamInterface<const char *> {};

TEST_P(RandomCommandTest, UndoRedoSavingAndReadingKeepThePage)
{
    const QList<std::uint32_t> seeds = seedsOfTheEnvironment();
    if (seeds.isEmpty())
        GTEST_SKIP() << "the fixed seeds run as RandomCommandSeedTest; QUIB_RANDOM_SEEDS=N draws N seeds, "
                        "QUIB_RANDOM_SEED=S replays one";
    for (const std::uint32_t seed : seeds)
        runSession(GetParam(), seed, environmentNumber("QUIB_RANDOM_STEPS", kSessionSteps));
}

INSTANTIATE_TEST_SUITE_P(Editions, RandomCommandTest, ::testing::ValuesIn(editions()),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return PicturePackageTest::testNameOf(info.param);
                         });

// One fixed seed in one edition.
struct SeededEdition {
    const char *edition;
    std::uint32_t seed;
};

void PrintTo(const SeededEdition &session, std::ostream *out) { *out << session.edition << " seed " << session.seed; }

std::vector<SeededEdition> seededEditions()
{
    std::vector<SeededEdition> sessions;
    for (const EditionSeeds &edition : fixedSeeds())
        for (const std::uint32_t seed : edition.seeds)
            sessions.push_back({edition.edition, seed});
    return sessions;
}

class RandomCommandSeedTest : public RandomSessions, public ::testing::WithParamInterface<SeededEdition> {};

TEST_P(RandomCommandSeedTest, UndoRedoSavingAndReadingKeepThePage)
{
    runSession(GetParam().edition, GetParam().seed, kSessionSteps);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomCommandSeedTest, ::testing::ValuesIn(seededEditions()),
                         [](const ::testing::TestParamInfo<SeededEdition> &info) {
                             return PicturePackageTest::testNameOf(info.param.edition) + "_"
                                    + std::to_string(info.param.seed);
                         });

} // namespace
