#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class SegmentedControl;

// The import window: the address of a published page, the encoding its
// text is read in, and Import.
class ImportPageWindowController : public QWidget {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Import Page");

    explicit ImportPageWindowController(QWidget *parent = nullptr);

    QLineEdit *urlTextField() const { return urlTextField_; }
    SegmentedControl *encodingControl() const { return encodingControl_; }
    QPushButton *importButton() const { return importButton_; }

private:
    QLineEdit *urlTextField_;
    SegmentedControl *encodingControl_;
    QPushButton *importButton_;
};
