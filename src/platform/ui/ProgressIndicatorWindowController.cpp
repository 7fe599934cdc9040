/*
 * Builds a fixed-width column of labels and bars once and reuses it for one job after another. A
 * job calls startProgress to reset and show it, then updateProgressBar after each step; the step
 * that reaches the total closes the window through orderOut. The window position travels through
 * the user defaults: orderOut stores it and the constructor reads it back, both under
 * frameAutosaveName.
 */
#include "ProgressIndicatorWindowController.h"

#include "platform/UserDefaults.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char pleaseWaitText[] = "Please wait";
constexpr char completedText[] = "Please wait: %d/%d completed";
constexpr int initialLevelMaximum = 10;
constexpr int windowWidth = 380;

QProgressBar *newBar(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

// Only a title bar is asked for, without a close button. Every child has this window as parent,
// which deletes them with itself.
ProgressIndicatorWindowController::ProgressIndicatorWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      progressIndicator_(newBar(this)),
      progressIndicator2_(newBar(this)),
      progressStatusTextfield_(new QLabel(this)),
      progressFileTextField_(new QLabel(this)),
      levelIndicator_(newBar(this)),
      cancelButton_(new QPushButton(tr("Cancel"), this))
{
    // Left to detect the format, a label would render a file name that looks like HTML as markup.
    progressFileTextField_->setTextFormat(Qt::PlainText);
    progressStatusTextfield_->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(progressStatusTextfield_);
    layout->addWidget(progressIndicator_);
    layout->addWidget(progressIndicator2_);
    layout->addWidget(levelIndicator_);
    layout->addWidget(progressFileTextField_);
    layout->addWidget(cancelButton_, 0, Qt::AlignRight);
    cancelButton_->hide();
    setFixedWidth(windowWidth);

    restoreGeometry(UserDefaults::standard().objectForKey(QLatin1String(frameAutosaveName)).toByteArray());
}

void ProgressIndicatorWindowController::startProgress(bool orderToFront)
{
    progressStatusTextfield_->setText(QLatin1String(pleaseWaitText));
    progressFileTextField_->setText(QString());
    show();
    progressIndicator_->show();
    progressIndicator_->setRange(0, 0); // indeterminate: the bar runs by itself
    levelIndicator_->setRange(0, initialLevelMaximum);
    levelIndicator_->setValue(0);
    progressIndicator2_->hide();
    cancelButton_->hide();
    if (orderToFront) {
        raise();
        activateWindow();
    }
}

void ProgressIndicatorWindowController::updateProgressBar(int done, int total, const QString &text)
{
    progressStatusTextfield_->setText(QString::asprintf(completedText, done, total));
    // The maximum goes first because QProgressBar ignores a value outside its range: after
    // startProgress the limit is 10, so 25 of 40 would be dropped.
    levelIndicator_->setMaximum(total);
    levelIndicator_->setValue(done);
    progressFileTextField_->setText(text);
    // repaint draws immediately, so the window keeps up even when the job does not return to the
    // event loop between steps.
    progressStatusTextfield_->repaint();
    levelIndicator_->repaint();
    progressFileTextField_->repaint();
    // Also true for 0 of 0, so an empty job closes the window.
    if (done == total)
        orderOut();
}

void ProgressIndicatorWindowController::orderOut()
{
    // Saved while still on screen; a call on a hidden window leaves the stored geometry alone.
    if (isVisible())
        UserDefaults::standard().setObject(QLatin1String(frameAutosaveName), saveGeometry());
    hide();
}
