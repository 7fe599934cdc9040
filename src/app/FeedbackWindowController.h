#pragma once

#include <QDialog>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;

// The feedback sheet: the user's rating of the experience and a text. Its
// buttons are bound by whoever shows it.
class FeedbackWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr const char *kDefaultFeedback = QT_TRANSLATE_NOOP("FeedbackWindowController",
                                                                      "Please tell us how we can improve.  Thanks.");

    explicit FeedbackWindowController(QWidget *parent = nullptr);

    QPlainTextEdit *feedbackTextView() const { return feedbackTextView_; }
    QButtonGroup *experienceMatrix() const { return experienceMatrix_; }
    QPushButton *sendEmailButton() const { return sendEmailButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    // The chosen rating's title; empty while none is chosen.
    QString experience() const;
    QString feedback() const;

private:
    QPlainTextEdit *feedbackTextView_;
    QButtonGroup *experienceMatrix_;
    QPushButton *sendEmailButton_;
    QPushButton *cancelButton_;
};
