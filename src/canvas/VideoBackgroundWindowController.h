#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The small window in which the user picks a section's background video
// and its picture. It only remembers the chosen files; its buttons are the
// canvas's to answer. Every opening starts with nothing chosen.
class VideoBackgroundWindowController : public QWidget {
    Q_OBJECT

public:
    explicit VideoBackgroundWindowController(QWidget *parent = nullptr);

    QPushButton *selectVideoButton() const { return selectVideoButton_; }
    QPushButton *selectImageButton() const { return selectImageButton_; }
    QPushButton *saveBackgroundButton() const { return saveBackgroundButton_; }
    QLabel *videoPathLabel() const { return videoPathLabel_; }
    QLabel *imagePathLabel() const { return imagePathLabel_; }

    QString videoPath() const { return videoPath_; }
    QString imagePath() const { return imagePath_; }
    // The labels show the choice; the window comes to the front.
    void selectVideoBackground(const QString &path);
    void selectImageBackground(const QString &path);
    // Both paths and labels emptied.
    void reset();

private:
    QPushButton *selectVideoButton_ = nullptr;
    QPushButton *selectImageButton_ = nullptr;
    QPushButton *saveBackgroundButton_ = nullptr;
    QLabel *videoPathLabel_ = nullptr;
    QLabel *imagePathLabel_ = nullptr;
    QString videoPath_;
    QString imagePath_;
};
