#pragma once

#include "platform/OperationResult.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// New entries of a folder made aside and then swapped in, so that an export
// that fails leaves the folder as it was: every new file and folder is made
// in a hidden staging folder inside the folder (one file system, so each
// move is a rename), and only once all of them are whole do they take the
// places of the entries they replace. A swap that cannot finish puts back
// what it moved. The staging folder goes with this object, and with it the
// entries that were replaced.
class StagedEntries {
public:
    explicit StagedEntries(const QString &folder);

    // Whether the staging folder could be made, else why not.
    OperationResult ready() const;
    // Where the folder's new entry of that name is made.
    QString path(const QString &name) const;
    // A file copied to a path under path(); a failure names the entry it
    // was to become (through report()) and why, not the file copied, which
    // may lie in a hidden work folder.
    OperationResult copyIn(const QString &from, const QString &to) const;
    // Every entry made under path() takes the place of the folder's entry of
    // its name, and the folder's entries named in replaced go, whether or not
    // a new one of their name was made. An entry not named there is never
    // replaced: the swap then stops before anything moves.
    OperationResult swapIn(const QStringList &replaced);

    // The failures of an export made through this staging, as the user is
    // told them: each path into the staging folder names the folder's entry
    // it was to become; past the first ShownFailures one line counts the
    // rest, so that the alert fits the screen; a closing line says that
    // nothing in the folder was changed. Empty when nothing failed.
    QStringList report(QStringList failures) const;

    static constexpr int ShownFailures = 8;

private:
    QString madeFolder() const;
    QString asideFolder() const;

    QString folder_;
    QTemporaryDir staging_;
    // Why the folder for the new entries could not be made; empty when it was.
    QString notMade_;
};
