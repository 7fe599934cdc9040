#pragma once

#include <QPlainTextEdit>
#include <QPointer>

class TextEditingSession;

// The widget of an in-place text edit on the canvas, built from the session
// the element opened: every change of its text goes into the element's text
// at once. It shows the text in the text's own font and colour at the
// canvas's scale, starts with everything selected, draws no background of
// its own, and grows downwards with its text between the session's minimum
// and maximum height.
class InPlaceTextEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    // scale: widget pixels per page point.
    InPlaceTextEditor(TextEditingSession *session, double scale, QWidget *parent = nullptr);

private:
    void fitHeightToText();

    QPointer<TextEditingSession> session_;
    double scale_;
};
