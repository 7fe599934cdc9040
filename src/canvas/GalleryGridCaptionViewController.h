#pragma once

#include <QSize>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The caption editor of a gallery picture: a caption field, a link field
// and a save button, which whoever shows it connects. No behaviour of its
// own.
class GalleryGridCaptionViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize ViewSize{591, 122};

    explicit GalleryGridCaptionViewController(QWidget *parent = nullptr);

    QPushButton *saveButton() const { return saveButton_; }
    QLineEdit *captionTextField() const { return captionTextField_; }
    QLineEdit *linkTextField() const { return linkTextField_; }

private:
    QPushButton *saveButton_;
    QLineEdit *captionTextField_;
    QLineEdit *linkTextField_;
};
