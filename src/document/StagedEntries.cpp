/*
 * Builds a folder's new entries in a hidden temporary folder inside it and swaps them in with one
 * batch of moves. The constructor makes the staging folder and its "new" subfolder and keeps the
 * cause when that fails; ready() tells it, and swapIn() asks ready() first. Entries are written
 * under path(), by the caller or through copyIn(), and then swapIn() is called, once per object,
 * since its "old" subfolder can be made only once. Failure texts may hold staging paths until
 * report() rewrites them.
 */
#include "StagedEntries.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/FileMoves.h"
#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP lines below, or text() finds no
// translation and shows the English source.
constexpr char kTextContext[] = "StagedEntries";
constexpr char kNotWritable[] =
    QT_TRANSLATE_NOOP("StagedEntries", "Nothing could be written into the folder “%1”: %2");
constexpr char kTaken[] = QT_TRANSLATE_NOOP("StagedEntries", "“%1” is there already and was not to be replaced.");
constexpr char kNotReplaced[] = QT_TRANSLATE_NOOP("StagedEntries", "“%1” could not be replaced.");
constexpr char kReplaceFailed[] = QT_TRANSLATE_NOOP("StagedEntries", "“%1” could not be replaced: %2");
constexpr char kPlaceFailed[] = QT_TRANSLATE_NOOP("StagedEntries", "“%1” could not be made: %2");
constexpr char kUntouched[] = QT_TRANSLATE_NOOP("StagedEntries", "Nothing in “%1” was changed.");
constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("StagedEntries", "“%1” could not be written: %2");
constexpr char kMore[] = QT_TRANSLATE_NOOP("StagedEntries", "… and %n more.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Takes the errno value as an argument, so a caller must read errno right after the failed call,
// before another call can change it.
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

const QString kMade = QStringLiteral("new");
const QString kAside = QStringLiteral("old");

bool isThere(const QString &path)
{
    // exists() follows a link and answers false for one whose target is gone; isSymLink() still
    // counts such a link as an entry in the way.
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

} // namespace

StagedEntries::StagedEntries(const QString &folder)
    : folder_(folder), staging_(QDir(folder).filePath(QStringLiteral(".quib-export-XXXXXX")))
{
    // Tried only with a valid staging folder: without one its path is empty and "new" would be
    // made relative to the working directory.
    if (staging_.isValid() && ::mkdir(QFile::encodeName(madeFolder()).constData(), 0700) != 0)
        notMade_ = systemReason(errno);
}

OperationResult StagedEntries::ready() const
{
    if (!staging_.isValid())
        return OperationResult::failure(text(kNotWritable).arg(folder_, staging_.errorString()));
    if (!notMade_.isEmpty())
        return OperationResult::failure(text(kNotWritable).arg(folder_, notMade_));
    return OperationResult::success();
}

QString StagedEntries::madeFolder() const { return QDir(staging_.path()).filePath(kMade); }

QString StagedEntries::asideFolder() const { return QDir(staging_.path()).filePath(kAside); }

QString StagedEntries::path(const QString &name) const { return QDir(madeFolder()).filePath(name); }

// The writers name the file they wrote, here its staged copy, which the user
// never sees: the user knows the entry it was to become.
OperationResult StagedEntries::copyIn(const QString &from, const QString &to) const
{
    // The optional holds the reason of a failure; an empty one means the file was copied.
    if (const std::optional<QString> why = FileCopy::copyOrWhy(from, to))
        return OperationResult::failure(text(kNotWritten).arg(to, *why));
    return OperationResult::success();
}

QStringList StagedEntries::report(QStringList failures) const
{
    if (failures.isEmpty())
        return failures;
    const QString made = madeFolder();
    const QString chosen = QDir::cleanPath(folder_);
    // With 11 failures more is 3: the first 8 stay, one line counts the other 3, and the closing
    // line makes 10.
    const qsizetype more = failures.size() - ShownFailures;
    if (more > 0) {
        failures.resize(ShownFailures);
        failures << QCoreApplication::translate(kTextContext, kMore, nullptr, int(more));
    }
    // A failure about ".quib-export-XXXXXX/new/a.html" inside the folder then speaks of "a.html"
    // in the folder itself.
    for (QString &failure : failures)
        failure.replace(made + QLatin1Char('/'), chosen + QLatin1Char('/')).replace(made, chosen);
    failures << text(kUntouched).arg(folder_);
    return failures;
}

OperationResult StagedEntries::swapIn(const QStringList &replaced)
{
    if (OperationResult made = ready(); !made)
        return made;
    const QDir folder(folder_);
    // Hidden and System bring in dot files and dangling links too, which would otherwise be left
    // behind in the staging folder and lost with it.
    const QStringList names = QDir(madeFolder()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        if (!replaced.contains(name) && isThere(folder.filePath(name)))
            return OperationResult::failure(text(kTaken).arg(folder.filePath(name)));
    for (const QString &name : replaced)
        if (!DataCentre::isPlainFileName(name))
            return OperationResult::failure(text(kNotReplaced).arg(folder.filePath(name)));
    // A name given twice is put aside once, and one that is not there is skipped; either would
    // otherwise add a move without a source.
    QStringList putAside;
    for (const QString &name : replaced)
        if (!putAside.contains(name) && isThere(folder.filePath(name)))
            putAside << name;
    if (::mkdir(QFile::encodeName(asideFolder()).constData(), 0700) != 0) {
        const QString cause = systemReason(errno);
        return OperationResult::failure(putAside.isEmpty() ? text(kNotWritable).arg(folder_, cause)
                                                           : text(kReplaceFailed).arg(folder.filePath(putAside.first()), cause));
    }

    // The replaced entries go aside first, then the new ones take their
    // places; a move that fails takes back those made before it. Its report
    // names the user's entry, never the staging folder the move went through.
    QList<FileMoves::Move> moves;
    const QDir aside(asideFolder());
    for (const QString &name : putAside)
        moves.append({folder.filePath(name), aside.filePath(name), false});
    const QDir made(madeFolder());
    for (const QString &name : names)
        moves.append({made.filePath(name), folder.filePath(name)});
    const std::optional<FileMoves::Failure> failed = FileMoves::current().tryMoveAll(moves);
    if (!failed)
        return OperationResult::success();
    // The index counts through both groups of moves: with 2 entries put aside, index 3 is
    // names.at(1).
    const QString name = failed->index < putAside.size() ? putAside.at(failed->index)
                                                          : names.at(failed->index - putAside.size());
    // A new entry whose predecessor was put aside also counts as a failed replacement, not as a
    // failed making.
    return OperationResult::failure(
        text(putAside.contains(name) ? kReplaceFailed : kPlaceFailed).arg(folder.filePath(name), failed->cause));
}
