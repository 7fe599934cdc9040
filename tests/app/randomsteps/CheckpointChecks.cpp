#include "CheckpointChecks.h"

#include "FaultPlace.h"
#include "StepContext.h"

#include "app/TextDifference.h"
#include "app/UserInput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>

namespace {

// More steps than any session makes: a stack that never empties is a fault
// of its own.
constexpr int kMostSteps = 100000;

QString differenceOf(const QString &expected, const QString &actual)
{
    return QString::fromStdString(textDifference(expected, actual));
}

// What a picture file is: its format, size and pixel layout as decoded.
QString pictureKind(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    return QStringLiteral("%1 %2x%3, %4 bits a pixel")
        .arg(QString::fromLatin1(format))
        .arg(image.width())
        .arg(image.height())
        .arg(image.depth());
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

std::optional<CheckFailure> CheckpointChecks::save(const QString &check)
{
    if (!context_.saveFrontPage())
        return CheckFailure{check, QString(), QStringLiteral("File > Save did not save the page")};
    const QMap<QString, QByteArray> stored = context_.savedPictureOriginals();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (const auto first = originals_.constFind(it.key()); first != originals_.cend() && *first != it.value())
            return CheckFailure{QStringLiteral("originals"), QFileInfo(it.key()).fileName(),
                                QStringLiteral("%1 was stored as %2 bytes (%3), is %4 bytes (%5)")
                                    .arg(it.key())
                                    .arg(first->size())
                                    .arg(pictureKind(*first))
                                    .arg(it.value().size())
                                    .arg(pictureKind(it.value()))};
    // A package that no longer holds a picture's original forgets it.
    for (auto it = originals_.begin(); it != originals_.end();)
        it = it.key().startsWith(context_.frontPackage() + QLatin1Char(':')) && !stored.contains(it.key())
                 ? originals_.erase(it)
                 : std::next(it);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        originals_.insert(it.key(), it.value());
    return std::nullopt;
}

std::optional<CheckFailure> CheckpointChecks::saveReadSave()
{
    // Outside the responsive editions a page saved for the first time keeps
    // the page name it was made with inside its package, and takes the
    // package's name only as it is read: the page read back is the one that
    // saves alike.
    if (context_.frontPackage().isEmpty()) {
        if (std::optional<CheckFailure> failed = save(QStringLiteral("save")))
            return failed;
        if (!context_.reopenFrontPage())
            return CheckFailure{QStringLiteral("read"), QString(), QStringLiteral("the saved page did not open again")};
    }
    if (std::optional<CheckFailure> failed = save(QStringLiteral("save")))
        return failed;
    if (const QStringList missing = context_.missingPictures(); !missing.isEmpty())
        return CheckFailure{QStringLiteral("pictures"), FaultPlace::ofMessage(missing.first()),
                            missing.join(QLatin1Char('\n'))};
    const QMap<QString, QByteArray> saved = context_.savedPageFiles();
    if (!context_.reopenFrontPage())
        return CheckFailure{QStringLiteral("read"), QString(), QStringLiteral("the saved page did not open again")};
    pageOpened();
    if (std::optional<CheckFailure> failed = save(QStringLiteral("save again")))
        return failed;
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
