/*
 * Builds the feedback sheet in its constructor and reads the answers back from the widgets on
 * demand. Nothing is stored beside the widgets, so the getters give what stands in the sheet at
 * the moment of the call. Neither push button is connected here; the caller must bind them before
 * showing the sheet.
 */
#include "FeedbackWindowController.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Only marked for translation here; tr() looks each title up when the constructor runs.
constexpr const char *kExperiences[] = {
    QT_TRANSLATE_NOOP("FeedbackWindowController", "Excellent"),
    QT_TRANSLATE_NOOP("FeedbackWindowController", "Good"),
    QT_TRANSLATE_NOOP("FeedbackWindowController", "Fair"),
    QT_TRANSLATE_NOOP("FeedbackWindowController", "Poor"),
};

} // namespace

FeedbackWindowController::FeedbackWindowController(QWidget *parent)
    : QDialog(parent), feedbackTextView_(new QPlainTextEdit(this)), experienceMatrix_(new QButtonGroup(this)),
      sendEmailButton_(new QPushButton(tr("Send"), this)), cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Send Feedback"));
    auto *experiences = new QHBoxLayout;
    for (const char *title : kExperiences) {
        auto *cell = new QRadioButton(tr(title), this);
        // No id is given, so a rating is known by its button's text.
        experienceMatrix_->addButton(cell);
        experiences->addWidget(cell);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(sendEmailButton_);
    sendEmailButton_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("How was your experience?"), this));
    layout->addLayout(experiences);
    layout->addWidget(new QLabel(tr("Feedback details:"), this));
    layout->addWidget(feedbackTextView_);
    layout->addLayout(buttons);
}

QString FeedbackWindowController::experience() const
{
    const QAbstractButton *chosen = experienceMatrix_->checkedButton();
    // This is the title as translated, so the word returned follows the interface language.
    return chosen ? chosen->text() : QString();
}

QString FeedbackWindowController::feedback() const { return feedbackTextView_->toPlainText(); }
