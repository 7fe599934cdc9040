#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QUndoStack;
class StepContext;

// What a checkpoint finds wrong: the check, where the fault shows
// (`FaultPlace`) and what it saw.
struct CheckFailure {
    QString check;
    QString place;
    QString detail;
};

// The checks a random session makes at its checkpoints, on the front page:
// undoing the session's steps gives the page as it opened (with whatever
// opening added, such as a label page's address placeholder), as many Redo
// the page before the Undo, both in every file the page writes; saved, its
// package holds every picture its page names, and each picture's original
// as it was first stored (but for a picture Replace Image gave another);
// read again, it saves again the same page files byte for byte. The page
// read again is the page the next checks start from.
class CheckpointChecks {
public:
    explicit CheckpointChecks(StepContext &context) : context_(context) {}

    // The front page is the one the session's steps start from.
    void pageOpened();

    std::optional<CheckFailure> run();

private:
    std::optional<CheckFailure> undoAllAndRedoAll();
    std::optional<CheckFailure> saveReadSave();
    // The front page saved: its package's originals are those first stored
    // under their names, which the ones stored since join.
    std::optional<CheckFailure> save(const QString &check);
    // The same, of a page just read, with what opening added by itself
    // undone for the save.
    std::optional<CheckFailure> saveAsRead(const QString &check);
    QUndoStack *frontStack() const;
    // Whether the original (package and file name) is one Replace Image
    // rewrote under its picture's name, as that command is meant to.
    bool isReplaced(const QString &original) const;
    // The description of the front page's print template; empty without one.
    QString frontTemplate() const;

    StepContext &context_;
    std::optional<QMap<QString, QString>> opening_;
    // The steps the page opened with, and whether the session undid any of
    // them (a step made then takes their place, and the opening page may be
    // out of reach).
    int openingSteps_ = 0;
    bool openingUndone_ = false;
    std::unique_ptr<QObject> watch_;
    // Each original as a save first stored it, by package and name, while
    // the package holds it.
    QMap<QString, QByteArray> originals_;
};
