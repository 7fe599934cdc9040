#pragma once

#include "CommandStep.h"
#include "StepTable.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class StepContext;

// Where a run failed: at which step of the list, by which check (a step's
// own failure is the check "step"), where the fault shows (`FaultPlace`),
// and what was seen.
struct RunFailure {
    int step = 0;
    QString check;
    QString place;
    QString detail;

    // Whether the other failure is this one's fault: the same check at the
    // same place.
    bool isSameFault(const RunFailure &other) const { return check == other.check && place == other.place; }
};

struct RunResult {
    std::optional<RunFailure> failure;
    // The steps run, checkpoints included: a seeded session's as it drew
    // them, a list that replays the run.
    StepList steps;
    // What each step did, readable; empty for a step skipped.
    QStringList done;
    // The steps skipped as not offered, by kind.
    QMap<QString, int> skipped;

    int skippedCount() const;
    // The steps run that are no checkpoints.
    int commandCount() const;
    // "paste 2, redo 1": the skipped steps by kind, most first.
    QString skippedByKind() const;
};

// Runs steps on the front page of a launched edition: each step as the user
// takes it, the windows it left open closed (the front editor window
// stays), and the checkpoint's checks at each checkpoint step and after the
// last step. A run stops at its first failure: a check that fails, or a
// failure the test framework reported during a step.
class StepRunner {
public:
    explicit StepRunner(StepContext &context) : context_(context) {}

    // The steps of the list, a checkpoint after the last.
    RunResult run(const StepList &steps);
    // A seeded session (`SeededSteps`) of that many steps, each drawn among
    // the kinds of the table the page offers as it is drawn.
    RunResult run(std::uint32_t seed, int steps, int checkpointEvery, const QList<StepTable::Kind> &kinds);

    // The steps as a list a test can replay, one a line, each with what it
    // did in the run (or "skipped").
    static QString listing(const StepList &steps, const QStringList &done);

private:
    // The next step given what ran so far; none when the run is over.
    using NextStep = std::function<std::optional<CommandStep>(const RunResult &)>;

    RunResult run(const NextStep &next);
    void tidyAfterStep();

    StepContext &context_;
};
