#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The "Please wait" window of long jobs: a status line, the current file, a
// spinning indicator and a bar of done / total. It reopens where it was last.
class ProgressIndicatorWindowController : public QWidget {
public:
    static constexpr char frameAutosaveName[] = "ProgressIndicatorWindowController";

    explicit ProgressIndicatorWindowController(QWidget *parent = nullptr);

    QProgressBar *progressIndicator() const { return progressIndicator_; } // spinning
    QProgressBar *progressIndicator2() const { return progressIndicator2_; }
    QLabel *progressStatusTextfield() const { return progressStatusTextfield_; }
    QLabel *progressFileTextField() const { return progressFileTextField_; }
    QProgressBar *levelIndicator() const { return levelIndicator_; }
    // Shown only for a job that can be stopped, which connects to it.
    QPushButton *cancelButton() const { return cancelButton_; }

    // Shows the window afresh: "Please wait", no file, the spinning indicator
    // running, the bar at 0 of 10, the second indicator and the cancel
    // button hidden.
    void startProgress(bool orderToFront);
    // "Please wait: done/total completed", the bar at done of total and the
    // text, drawn at once; at done == total the window goes away.
    void updateProgressBar(int done, int total, const QString &text);
    // Hides the window, remembering where it was.
    void orderOut();

private:
    QProgressBar *progressIndicator_;
    QProgressBar *progressIndicator2_;
    QLabel *progressStatusTextfield_;
    QLabel *progressFileTextField_;
    QProgressBar *levelIndicator_;
    QPushButton *cancelButton_;
};
