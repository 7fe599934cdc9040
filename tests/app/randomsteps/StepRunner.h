#pragma once

#include "CommandStep.h"

#include <QString>
#include <QStringList>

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
    // What each step did, readable; empty for a step skipped.
    QStringList done;
    int skipped = 0;
};

// Runs a step list on the front page of a launched edition: each step as
// the user takes it, the windows it left open closed (the front editor
// window stays), and the checkpoint's checks at each checkpoint step and
// after the last step. A run stops at its first failure: a check that
// fails, or a failure the test framework reported during a step.
class StepRunner {
public:
    explicit StepRunner(StepContext &context) : context_(context) {}

    RunResult run(const StepList &steps);

    // The steps as a list a test can replay, one a line, each with what it
    // did in the run (or "skipped").
    static QString listing(const StepList &steps, const QStringList &done);

private:
    void tidyAfterStep();

    StepContext &context_;
};
