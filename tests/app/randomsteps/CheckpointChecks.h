#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

class StepContext;

// What a checkpoint finds wrong: the check, where the fault shows
// (`FaultPlace`) and what it saw.
struct CheckFailure {
    QString check;
    QString place;
    QString detail;
};

// The checks a random session makes at its checkpoints, on the front page:
// Undo all gives the page it opened with, as many Redo the page before the
// Undo, both in every file the page writes; saved, its package holds every
// picture its page names, and each picture's original as it was first
// stored; read again, it saves again the same page files byte for byte. The
// page read again is the page the next checks start from.
class CheckpointChecks {
public:
    explicit CheckpointChecks(StepContext &context) : context_(context) {}

    // The front page is one Undo all must lead back to (nothing is left to
    // undo on it).
    void pageOpened();
    // The front page was opened with steps to undo already: Undo all has no
    // page of its own to reach.
    void pageOpenedWithSteps() { opening_.reset(); }

    std::optional<CheckFailure> run();

private:
    std::optional<CheckFailure> undoAllAndRedoAll();
    std::optional<CheckFailure> saveReadSave();
    // The front page saved: its package's originals are those first stored
    // under their names, which the ones stored since join.
    std::optional<CheckFailure> save(const QString &check);

    StepContext &context_;
    std::optional<QMap<QString, QString>> opening_;
    // Each original as a save first stored it, by package and name, while
    // the package holds it.
    QMap<QString, QByteArray> originals_;
};
