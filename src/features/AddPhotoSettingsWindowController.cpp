/*
 * Builds a window of caption check boxes whose starting state comes from PhotoCaptionOptions;
 * options() reads the boxes back into the same struct.
 */
#include "AddPhotoSettingsWindowController.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

AddPhotoSettingsWindowController::AddPhotoSettingsWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), addButton_(new QPushButton(tr("Add Photos"))),
      thumbnailCheckbox_(new QCheckBox(tr("Photo"))), filepathCheckbox_(new QCheckBox(tr("File path in caption"))),
      timestampCheckbox_(new QCheckBox(tr("Date and time in caption"))),
      filenameCheckbox_(new QCheckBox(tr("File name in caption")))
{
    setWindowTitle(tr("Add Photo Settings"));
    // A default-constructed struct supplies the starting ticks, so the defaults are stated only
    // there.
    const PhotoCaptionOptions defaults;
    thumbnailCheckbox_->setChecked(defaults.thumbnail);
    filepathCheckbox_->setChecked(defaults.filePath);
    timestampCheckbox_->setChecked(defaults.timestamp);
    auto *layout = new QVBoxLayout(this);
    for (QCheckBox *box : {thumbnailCheckbox_, timestampCheckbox_, filepathCheckbox_})
        layout->addWidget(box);
    // Kept for the interface's sake but not offered: nothing reads it.
    filenameCheckbox_->hide();
    layout->addWidget(addButton_, 0, Qt::AlignRight);
    addButton_->setDefault(true);
}

PhotoCaptionOptions AddPhotoSettingsWindowController::options() const
{
    // The values are matched to the struct by position: thumbnail, filePath, timestamp. That is
    // not the order on screen, and as all three are bool a swap would still compile.
    return {thumbnailCheckbox_->isChecked(), filepathCheckbox_->isChecked(), timestampCheckbox_->isChecked()};
}
