/*
 * Pairs each pick button with a label for the chosen path, above a Save button, and keeps each
 * path both in a member and in its label. The select methods take a path from outside, and the
 * accessors give it back until reset.
 */
#include "VideoBackgroundWindowController.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

VideoBackgroundWindowController::VideoBackgroundWindowController(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Add background video"));
    selectVideoButton_ = new QPushButton(tr("Select Video"), this);
    selectImageButton_ = new QPushButton(tr("Select Image"), this);
    saveBackgroundButton_ = new QPushButton(tr("Save"), this);
    saveBackgroundButton_->setDefault(true);
    videoPathLabel_ = new QLabel(this);
    imagePathLabel_ = new QLabel(this);
    // A long path wraps onto more lines, and the minimum width holds the column open while the
    // labels are empty.
    for (QLabel *label : {videoPathLabel_, imagePathLabel_}) {
        label->setWordWrap(true);
        label->setMinimumWidth(320);
    }
    auto *layout = new QGridLayout(this);
    layout->addWidget(selectVideoButton_, 0, 0);
    layout->addWidget(videoPathLabel_, 0, 1);
    layout->addWidget(selectImageButton_, 1, 0);
    layout->addWidget(imagePathLabel_, 1, 1);
    layout->addWidget(saveBackgroundButton_, 2, 1, Qt::AlignRight);
}

void VideoBackgroundWindowController::selectVideoBackground(const QString &path)
{
    videoPath_ = path;
    videoPathLabel_->setText(tr("Selected video file path: %1").arg(path));
    // Both calls are needed: raise only lifts the window above its siblings, while activateWindow
    // asks for the keyboard focus.
    raise();
    activateWindow();
}

void VideoBackgroundWindowController::selectImageBackground(const QString &path)
{
    imagePath_ = path;
    imagePathLabel_->setText(tr("Selected image file path: %1").arg(path));
    raise();
    activateWindow();
}

// A label holds its own formatted text, not a link to the path, so both must be cleared together.
void VideoBackgroundWindowController::reset()
{
    videoPath_.clear();
    imagePath_.clear();
    videoPathLabel_->clear();
    imagePathLabel_->clear();
}
