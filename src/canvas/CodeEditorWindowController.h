#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QSlider;

// The code editor: an ordinary window with the HTML of a snippet as plain
// text, in the system font at 13 points, with no quote substitution and no
// spelling checks, a slider for the font size and a save button. Whoever
// opens it fills the text and connects the save button.
class CodeEditorWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *WindowTitle = "Code Editor";
    static constexpr int DefaultFontSize = 13;
    static constexpr int SmallestFontSize = 9;
    static constexpr int LargestFontSize = 36;

    explicit CodeEditorWindowController(QWidget *parent = nullptr);

    QPlainTextEdit *codeEditorTextView() const { return codeEditorTextView_; }
    QSlider *fontSizeSlider() const { return fontSizeSlider_; }
    QPushButton *saveButton() const { return saveButton_; }

public slots:
    // The text takes the same family at the slider's size.
    void adjustCodeFontSize();

private:
    QPlainTextEdit *codeEditorTextView_;
    QSlider *fontSizeSlider_;
    QPushButton *saveButton_;
};
