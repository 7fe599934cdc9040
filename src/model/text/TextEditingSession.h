#pragma once

#include "TextStorage.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The model's side of an in-place text editor: which text storage it edits
// and where it sits. The canvas builds its editor widget from it and hands
// every change of the widget's text to textDidChange(), so each keystroke
// edits the element's (or cell's) own text. The widget takes plain text only,
// starts with the whole text selected, keeps its own undo, draws no
// background, substitutes no quotes, checks no spelling, and grows
// downwards between its minimum and maximum size. The owner records the
// edit from firstChangeWillHappen() and firstChangeDidHappen(): the page is
// edited from the first keystroke on, and the whole edit is one undo step.
class TextEditingSession : public QObject {
    Q_OBJECT

public:
    TextEditingSession(TextStorage *storage, const QRectF &frame, const QSizeF &minimumSize,
                       const QSizeF &maximumSize);

    // The text being edited; none once detached or when it went away.
    TextStorage *textStorage() const { return storage_; }
    QRectF frame() const { return frame_; }
    QSizeF minimumSize() const { return minimumSize_; }
    QSizeF maximumSize() const { return maximumSize_; }

    // The editor's whole text after a change.
    void textDidChange(const QString &text);
    // Editing has ended: later changes of the widget reach no text.
    void detach() { storage_ = nullptr; }

signals:
    void firstChangeWillHappen();
    void firstChangeDidHappen();

private:
    QPointer<TextStorage> storage_;
    QRectF frame_;
    QSizeF minimumSize_;
    QSizeF maximumSize_;
    bool changed_ = false;
};
