#pragma once

#include <QPointF>
#include <QString>

// What the clipboard held when a canvas last wrote or looked at it: the
// copy a canvas of this program wrote it with, else the process's change
// count. A copy is known by its id wherever its data goes, so a clipboard
// manager taking the data over keeps it the same contents.
struct ClipboardMark {
    qint64 changeCount = -1;
    // Empty for contents no copy of this program wrote.
    QString copyId;

    bool sameContents(const ClipboardMark &other) const
    {
        return copyId.isEmpty() ? changeCount == other.changeCount : copyId == other.copyId;
    }
};

// How far a canvas moves what it pastes: the same contents pasted again go
// one step further each time, so that copies do not land on each other. A
// copy starts the count at one step (its own elements are under the first
// paste); contents another writer put there start at none. Every move of the
// selection with the mouse lengthens the step by the distance moved, so that
// a moved copy, pasted again, goes on in the user's own step.
class PasteCascade {
public:
    static constexpr double StepLength = 10;

    QPointF delta() const { return delta_; }
    void addToDelta(const QPointF &distance) { delta_ += distance; }
    int number() const { return number_; }

    // This canvas wrote the clipboard.
    void copied(const ClipboardMark &mark);
    // Before a paste: contents other than the ones this canvas knows start
    // the count again.
    void notice(const ClipboardMark &mark);
    // The offset of the paste under way (none where pastes never cascade),
    // counting it.
    QPointF nextOffset(bool cascades);

private:
    ClipboardMark mark_;
    int number_ = 0;
    QPointF delta_{StepLength, StepLength};
};
