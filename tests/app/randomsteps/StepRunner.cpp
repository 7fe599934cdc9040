/*
 * Drives a launched application through a list of steps and stops at the first failure, be it a
 * failed check, a step that cannot start or a test assertion raised on the way. Replaying a given
 * list and drawing steps from a seed differ only in the function that supplies the next step; both
 * feed the same loop. After each command that loop lets the application settle, closes surplus
 * windows and compares the page shown with the one before, telling the checks when a new page has
 * to be their starting point. Steps and their descriptions are kept in parallel, so that a run can
 * be listed again as rows of a step table.
 */
#include "StepRunner.h"

#include "CheckpointChecks.h"
#include "FaultPlace.h"
#include "SeededSteps.h"
#include "StepContext.h"
#include "StepTable.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/UserInput.h"
#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTImage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QSet>

#include <gtest/gtest-spi.h>

#include <algorithm>

namespace {

// Which page the front window shows: a new one starts what Undo all goes
// back to. An untitled page saved for the first time stays the same page.
struct ShownPage {
    // Both pointers serve only for comparison once of() has returned, because a later step may
    // close what they point to.
    SKTWindowController *window = nullptr;
    SKTDocument *document = nullptr;
    QString package;

    static ShownPage of(StepContext &context)
    {
        SKTWindowController *window = context.window();
        SKTDocument *document = window ? window->document() : nullptr;
        return {window, document, document ? document->fileURL() : QString()};
    }

    bool isSamePage(const ShownPage &earlier) const
    {
        // The allowance for an empty package works one way: from "" to "a" is the same page, but
        // from "a" to "b", or from "a" back to "", is another one.
        return window == earlier.window && document == earlier.document
               && (package == earlier.package || earlier.package.isEmpty());
    }
};

// Starting at from leaves out what earlier steps reported; the result is empty when nothing since
// then failed.
QString failuresIn(const ::testing::TestPartResultArray &results, int from)
{
    QStringList messages;
    for (int i = from; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed())
            messages << QString::fromUtf8(results.GetTestPartResult(i).message());
    return messages.join(QLatin1Char('\n'));
}

// The name of the picture a step gave another picture: the one Replace
// Image or Crop Image worked on, which stays selected.
std::optional<QString> replacedPicture(StepContext &context, const QString &did)
{
    if (!did.contains(QLatin1String("launchReplaceImage")) && !did.contains(QLatin1String("launchCropImagePanel")))
        return std::nullopt;
    const SKTImage *image = context.window() ? context.window()->_graphicView()->selectedImage() : nullptr;
    return image ? image->imageName() : std::nullopt;
}

} // namespace

int RunResult::skippedCount() const
{
    int count = 0;
    for (const int skippedOfKind : skipped)
        count += skippedOfKind;
    return count;
}

int RunResult::commandCount() const
{
    // Skipped commands count too, as a step is recorded before it runs: ten steps with two
    // checkpoints give 8, however many were skipped.
    return int(std::count_if(steps.begin(), steps.end(),
                             [](const CommandStep &step) { return step.kind != StepTable::CheckpointKind; }));
}

QString RunResult::skippedByKind() const
{
    QList<QPair<int, QString>> kinds;
    // Negated counts make the ascending sort put the largest first and order ties by name: add 2,
    // move 5, cut 2 becomes "move 5, add 2, cut 2".
    for (auto it = skipped.begin(); it != skipped.end(); ++it)
        kinds.append({-it.value(), it.key()});
    std::sort(kinds.begin(), kinds.end());
    QStringList counted;
    for (const auto &[count, kind] : std::as_const(kinds))
        counted << QStringLiteral("%1 %2").arg(kind).arg(-count);
    return counted.join(QStringLiteral(", "));
}

void StepRunner::tidyAfterStep()
{
    SKTWindowController *front = context_.window();
    if (!front)
        return;
    UserInput::closeOpenedWindows(front);
    // A page a step opened in a window of its own is the one worked on; the
    // others close without saving, so that scripts reach the front page as
    // the first open page.
    DocumentController &documents = context_.application().documentController();
    for (SKTDocument *document : documents.documents())
        for (SKTWindowController *window : documents.windowControllers(document))
            if (window != front) {
                context_.scriptedDialogs().alertAnswers = {1};
                window->close();
            }
    // Called from run, this expectation lands among the intercepted results, so a page that stays
    // open becomes the failure of the step.
    EXPECT_TRUE(TestWait::until([&] { return documents.documents().size() <= 1; })) << "the other pages close";
    context_.scriptedDialogs().alertAnswers.clear();
    context_.scriptedDialogs().alerts.clear();
}

RunResult StepRunner::run(const StepList &steps)
{
    StepList all = steps;
    // The list always ends in a checkpoint, so even an empty one has the page checked once.
    if (all.isEmpty() || all.last().kind != StepTable::CheckpointKind)
        all.append({QString(StepTable::CheckpointKind), 0});
    return run([&all](const RunResult &sofar) -> std::optional<CommandStep> {
        // The loop records a step only after receiving it, so the number recorded so far is the
        // index of the next one.
        if (sofar.steps.size() < all.size())
            return all.at(sofar.steps.size());
        return std::nullopt;
    });
}

RunResult StepRunner::run(std::uint32_t seed, int steps, int checkpointEvery, const QList<StepTable::Kind> &kinds)
{
    SeededSteps drawn(seed, steps, checkpointEvery, kinds);
    return run([this, &drawn](const RunResult &) {
        // Whether a kind is offered is asked against the application as the earlier steps left it,
        // not once at the start.
        return drawn.next([this](const StepTable::Kind &kind) { return kind.isOffered(context_); });
    });
}

RunResult StepRunner::run(const NextStep &next)
{
    RunResult result;
    ::testing::TestPartResultArray reported;
    // While this object lives, assertions failing on this thread are collected in reported instead
    // of failing the running test; the caller learns of them through the result's failure.
    const ::testing::ScopedFakeTestPartResultReporter intercepted(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
    CheckpointChecks checks(context_);
    ShownPage shown = ShownPage::of(context_);
    checks.pageOpened();
    // A page read anew in its window (a photo collection's index page after
    // the photos are added) has nothing to undo: Undo all reaches the page as
    // read, as for a page just opened.
    QObject readings;
    QSet<const QObject *> read;
    NotificationCenter::defaultCenter().addObserver(
        &readings, QLatin1String(NotificationNames::updateCurrentButtonColor),
        [&read](const Notification &reading) { read.insert(reading.sender); });
    while (!result.failure) {
        const int i = int(result.steps.size());
        const int reportedBefore = reported.size();
        const std::optional<CommandStep> step = next(result);
        if (!step)
            break;
        result.steps << *step;
        if (step->kind == StepTable::CheckpointKind) {
            if (std::optional<CheckFailure> failed = checks.run())
                result.failure = RunFailure{i, failed->check, failed->place, failed->detail};
            result.done << QStringLiteral("checkpoint");
            // Taken without calling pageOpened, so that a window or document the checks changed
            // does not make the next command look as if it had opened a page.
            shown = ShownPage::of(context_);
        } else if (const StepTable::Kind *kind = StepTable::kind(step->kind); !kind || !context_.window()) {
            // The step stays in the list without a description, which leaves done one entry
            // shorter; listing allows for that.
            result.failure = RunFailure{i, QStringLiteral("step"), QString(), QStringLiteral("no kind or no window")};
        } else {
            // Whatever asks for a file gets the test's picture; an alert
            // gets its default button.
            context_.scriptedDialogs().openAnswers = {QStringList{context_.pictureToOpen()}};
            context_.scriptedDialogs().alertAnswers = {0, 0, 0, 0};
            read.clear();
            const std::optional<QString> did = kind->run(context_, step->argument);
            result.done << did.value_or(QString());
            // No description means the step was skipped; the empty string stored for it keeps done
            // in line with steps. A replaced picture is looked up at once, while the selection is
            // still the one the step left.
            if (!did)
                ++result.skipped[step->kind];
            else if (const std::optional<QString> replaced = replacedPicture(context_, *did))
                checks.pictureReplaced(*replaced);
            context_.scriptedDialogs().openAnswers.clear();
            // Put-off work runs before the windows are tidied and the page is compared, so its
            // effects and failures belong to this step. The alert answers stay set until
            // tidyAfterStep clears them.
            context_.settle();
            tidyAfterStep();
            const ShownPage now = ShownPage::of(context_);
            if (!now.isSamePage(shown) || read.contains(now.document))
                checks.pageOpened();
            shown = now;
        }
        // A failure already found by a checkpoint takes precedence; otherwise assertions raised
        // during a command or a checkpoint end the run here.
        if (!result.failure && reported.size() > reportedBefore)
            if (const QString failures = failuresIn(reported, reportedBefore); !failures.isEmpty())
                result.failure = RunFailure{i, QStringLiteral("step"), FaultPlace::ofMessage(failures), failures};
    }
    return result;
}

QString StepRunner::listing(const StepList &steps, const QStringList &done)
{
    QStringList lines;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString did = i < done.size() ? done.at(i) : QString();
        // Each row has the form of a step table entry, so a step without a description comes out
        // as {"add", 7u}, // skipped.
        lines << QStringLiteral("    {\"%1\", %2u}, // %3")
                     .arg(steps.at(i).kind)
                     .arg(steps.at(i).argument)
                     .arg(did.isEmpty() ? QStringLiteral("skipped") : did);
    }
    return lines.join(QLatin1Char('\n'));
}
