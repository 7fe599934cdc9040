#pragma once

#include "platform/OperationResult.h"
#include "platform/Seam.h"

#include <QList>
#include <QString>

#include <optional>

// Moves files and folders without losing them: a rename where the file
// system allows one, else a copy that is checked against the source before
// the source goes. A move never replaces what is at the target, and a
// failed move leaves the source as it was and removes what it copied.
// Copies take regular files and folders only; a link or special file makes
// the copy fail rather than be followed.
//
// The moves of no installation are the real ones; tests install a subclass
// that makes renames or copies fail.
class FileMoves : public Seam<FileMoves> {
public:
    struct Move {
        QString source;
        QString target;
        // A move whose source is missing is skipped unless it is required.
        bool required = true;
    };

    // Why a move failed.
    struct Failure {
        // Which of the moves it was.
        qsizetype index = 0;
        // The cause, in words that name neither end of the move.
        QString cause;
        // The whole report, naming both ends.
        QString errorText;
    };

    OperationResult move(const QString &source, const QString &target);
    // The moves in order, all or none: when one fails, those made before it
    // are moved back, the last first.
    OperationResult moveAll(const QList<Move> &moves);
    // The same, telling which move failed and why; none when all were made.
    std::optional<Failure> tryMoveAll(const QList<Move> &moves);

protected:
    // One rename that never replaces the target: 0, else the system's error
    // number.
    virtual int renameEntry(const QString &source, const QString &target);
    // A copy of one regular file to a new file.
    virtual bool copyFile(const QString &source, const QString &target);

private:
    std::optional<Failure> moveEntry(const QString &source, const QString &target);
    bool copyEntry(const QString &source, const QString &target, QString &reason);
};
