#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// What the photo timeline puts on a day page for each photo: the photo
// itself, and a caption with its date and time and its path.
struct PhotoCaptionOptions {
    bool thumbnail = true;
    bool filePath = false;
    bool timestamp = true;
};

// The photo timeline's add-photo settings; Add sends the day pages' job to
// the front editor window.
class AddPhotoSettingsWindowController : public QWidget {
    Q_OBJECT

public:
    explicit AddPhotoSettingsWindowController(QWidget *parent = nullptr);

    QPushButton *addButton() const { return addButton_; }
    QCheckBox *thumbnailCheckbox() const { return thumbnailCheckbox_; }
    QCheckBox *filepathCheckbox() const { return filepathCheckbox_; }
    QCheckBox *timestampCheckbox() const { return timestampCheckbox_; }
    // Never shown: captions do not carry the file name.
    QCheckBox *filenameCheckbox() const { return filenameCheckbox_; }

    PhotoCaptionOptions options() const;

private:
    QPushButton *addButton_;
    QCheckBox *thumbnailCheckbox_;
    QCheckBox *filepathCheckbox_;
    QCheckBox *timestampCheckbox_;
    QCheckBox *filenameCheckbox_;
};
