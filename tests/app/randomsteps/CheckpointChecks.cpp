#include "CheckpointChecks.h"

#include "FaultPlace.h"
#include "StepContext.h"

#include "app/TextDifference.h"
#include "app/UserInput.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "platform/UndoManager.h"

#include <QFileInfo>
#include <QMap>
#include <QUndoStack>

namespace {

// More steps than any session makes: a stack that never empties is a fault
// of its own.
constexpr int kMostSteps = 100000;

QString differenceOf(const QString &expected, const QString &actual)
{
    return QString::fromStdString(textDifference(expected, actual));
}

} // namespace

QUndoStack *CheckpointChecks::frontStack() const
{
    SKTWindowController *window = context_.window();
    return window && window->document() ? window->document()->undoManager().stack() : nullptr;
}

void CheckpointChecks::pageOpened()
{
    opening_ = context_.frontPageForm();
    QUndoStack *stack = frontStack();
    openingSteps_ = stack ? stack->index() : 0;
    openingUndone_ = false;
    watch_ = std::make_unique<QObject>();
    if (stack)
        QObject::connect(stack, &QUndoStack::indexChanged, watch_.get(), [this](int index) {
            if (index < openingSteps_)
                openingUndone_ = true;
        });
}

std::optional<CheckFailure> CheckpointChecks::run()
{
    if (std::optional<CheckFailure> failed = undoAllAndRedoAll())
        return failed;
    return saveReadSave();
}

std::optional<CheckFailure> CheckpointChecks::undoAllAndRedoAll()
{
    const QString last = context_.frontPageForm();
    // The steps the page opened with are undone too once the session undid
    // one of them: the opening page is then out of reach.
    const bool reachable = opening_ && !openingUndone_;
    const int kept = reachable ? openingSteps_ : 0;
    int steps = 0;
    while (frontStack() && frontStack()->index() > kept && UserInput::undo(context_.window()))
        if (++steps > kMostSteps)
            return CheckFailure{QStringLiteral("Undo all"), QString(), QStringLiteral("the undo steps never end")};
    if (reachable) {
        if (const QString undone = context_.frontPageForm(); undone != *opening_)
            return CheckFailure{QStringLiteral("Undo all"), FaultPlace::ofDifference(*opening_, undone),
                                QStringLiteral("%1 steps undone do not give the opening page:\n%2")
                                    .arg(steps)
                                    .arg(differenceOf(*opening_, undone))};
    }
    // As many Redo as Undo: the steps the user had undone before stay
    // undone.
    int redone = 0;
    while (redone < steps && UserInput::redo(context_.window()))
        ++redone;
    if (redone != steps)
        return CheckFailure{QStringLiteral("Redo all"), QString(),
                            QStringLiteral("%1 steps undone, %2 redone").arg(steps).arg(redone)};
    if (const QString now = context_.frontPageForm(); now != last)
        return CheckFailure{QStringLiteral("Redo all"), FaultPlace::ofDifference(last, now),
                            QStringLiteral("%1 steps redone do not give the page before Undo:\n%2")
                                .arg(steps)
                                .arg(differenceOf(last, now))};
    return std::nullopt;
}

std::optional<CheckFailure> CheckpointChecks::saveReadSave()
{
    if (!context_.saveFrontPage())
        return CheckFailure{QStringLiteral("save"), QString(), QStringLiteral("File > Save did not save the page")};
    if (const QStringList missing = context_.missingPictures(); !missing.isEmpty())
        return CheckFailure{QStringLiteral("pictures"), FaultPlace::ofMessage(missing.first()),
                            missing.join(QLatin1Char('\n'))};
    const QMap<QString, QByteArray> saved = context_.savedPageFiles();
    if (!context_.reopenFrontPage())
        return CheckFailure{QStringLiteral("read"), QString(), QStringLiteral("the saved page did not open again")};
    // What opening added by itself (a label page's address placeholder) is
    // undone for the save of the page as read, then redone: the next steps
    // start from the page as opened.
    QUndoStack *stack = frontStack();
    const int opened = stack ? stack->index() : 0;
    for (int i = 0; i < opened; ++i)
        UserInput::undo(context_.window());
    const bool savedAgain = context_.saveFrontPage();
    for (int i = 0; i < opened; ++i)
        UserInput::redo(context_.window());
    pageOpened();
    if (!savedAgain)
        return CheckFailure{QStringLiteral("save again"), QString(),
                            QStringLiteral("File > Save did not save the page read")};
    const QMap<QString, QByteArray> again = context_.savedPageFiles();
    if (again.keys() != saved.keys())
        return CheckFailure{QStringLiteral("save, read, save again"), QString(),
                            QStringLiteral("the package's page files were %1, are %2")
                                .arg(saved.keys().join(QStringLiteral(", ")), again.keys().join(QStringLiteral(", ")))};
    for (auto it = saved.begin(); it != saved.end(); ++it)
        if (const QByteArray read = again.value(it.key()); read != it.value()) {
            const QString before = QString::fromUtf8(it.value());
            const QString after = QString::fromUtf8(read);
            return CheckFailure{QStringLiteral("save, read, save again"),
                                QFileInfo(it.key()).suffix() + QLatin1Char(' ') + FaultPlace::ofDifference(before, after),
                                it.key() + QStringLiteral(":\n") + differenceOf(before, after)};
        }
    return std::nullopt;
}
