#pragma once

#include "publish/ImageHost.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The image-storage sheet of the e-mail editions: where the images of an
// HTML e-mail are kept, with the current choice marked. Attachment is its
// own; the other buttons are bound by whoever shows it.
class ImageSettingsWindowController : public QDialog {
    Q_OBJECT

public:
    static inline const QString &kUploadOptionKey = ImageHost::uploadOptionKey;
    static inline const QString &kDropboxOption = ImageHost::dropboxOption;
    static inline const QString &kFtpOption = ImageHost::ftpOption;
    static inline const QString &kAttachmentOption = ImageHost::attachmentOption;

    explicit ImageSettingsWindowController(QWidget *parent = nullptr);

    QPushButton *dropboxButton() const { return dropboxButton_; }
    QPushButton *ftpButton() const { return ftpButton_; }
    QPushButton *attachmentButton() const { return attachmentButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QLabel *currentOptionTextField() const { return currentOptionTextField_; }

    // Paints the button of the stored option green and the others dark
    // grey, and names the option; anything unknown counts as Attachment.
    void setupButtons();
    // The button of the current option.
    QPushButton *currentButton() const;
    Q_INVOKABLE void selectedAttachmentOption(QObject *sender = nullptr);

private:
    QPushButton *dropboxButton_;
    QPushButton *ftpButton_;
    QPushButton *attachmentButton_;
    QPushButton *cancelButton_;
    QLabel *currentOptionTextField_;
};
