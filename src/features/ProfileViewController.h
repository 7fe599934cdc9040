#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The profile popover's content: three lines naming the open page's owner
// or animal, each set as large as its label's frame allows, and a close
// button.
class ProfileViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr char FontName[] = "Heiti TC";
    static constexpr int SmallestSize = 5;
    static constexpr int LargestSize = 299;

    explicit ProfileViewController(QWidget *parent = nullptr);

    QLabel *labelTextField() const { return labelTextField_; }
    QLabel *labelTextField2() const { return labelTextField2_; }
    QLabel *labelTextField3() const { return labelTextField3_; }
    QPushButton *closeButton() const { return closeButton_; }

    // Shows the three values, each fitted to its label.
    void setTexts(const QString &first, const QString &second, const QString &third);
    // Each label's font becomes the named font at the largest whole size
    // at which its text fits the label's frame.
    void adjustFontSize();
    // The largest whole size from SmallestSize up, at most LargestSize, at
    // which the text fits the rectangle; one below SmallestSize when even
    // that does not fit.
    static int calcFontSizeToFitRect(const QString &text, const QString &fontName, const QRectF &rect);

private:
    QLabel *labelTextField_;
    QLabel *labelTextField2_;
    QLabel *labelTextField3_;
    QPushButton *closeButton_;
};
