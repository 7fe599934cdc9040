#include "CheckpointChecks.h"

#include "FaultPlace.h"
#include "StepContext.h"

#include "app/TextDifference.h"
#include "app/UserInput.h"

#include <QFileInfo>
#include <QMap>

namespace {

// More steps than any session makes: a stack that never empties is a fault
// of its own.
constexpr int kMostSteps = 100000;

QString differenceOf(const QString &expected, const QString &actual)
{
    return QString::fromStdString(textDifference(expected, actual));
}

} // namespace

void CheckpointChecks::pageOpened() { opening_ = context_.frontPageForm(); }

std::optional<CheckFailure> CheckpointChecks::run()
{
    if (std::optional<CheckFailure> failed = undoAllAndRedoAll())
        return failed;
    return saveReadSave();
}

std::optional<CheckFailure> CheckpointChecks::undoAllAndRedoAll()
{
    const QString last = context_.frontPageForm();
    int steps = 0;
    while (UserInput::undo(context_.window()))
        if (++steps > kMostSteps)
            return CheckFailure{QStringLiteral("Undo all"), QString(), QStringLiteral("the undo steps never end")};
    if (opening_) {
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
    pageOpened();
    if (!context_.saveFrontPage())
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
