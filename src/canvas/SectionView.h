#pragma once

#include <QWidget>

class QPushButton;

// One column tile of the section column editor: a gold box with a black
// frame and a numbered button, carrying the column's four spans (0 until
// set).
class SectionView : public QWidget {
    Q_OBJECT
public:
    explicit SectionView(const QRect &frame, QWidget *parent = nullptr);

    QPushButton *button() const { return button_; }
    void setButton(QPushButton *button) { button_ = button; }

    int xsGridColumns() const { return xsGridColumns_; }
    void setXsGridColumns(int span) { xsGridColumns_ = span; }
    int smallGridColumns() const { return smallGridColumns_; }
    void setSmallGridColumns(int span) { smallGridColumns_ = span; }
    int mediumGridColumns() const { return mediumGridColumns_; }
    void setMediumGridColumns(int span) { mediumGridColumns_ = span; }
    int largeGridColumns() const { return largeGridColumns_; }
    void setLargeGridColumns(int span) { largeGridColumns_ = span; }

    // Whether the user chose the spans in the editor; a filler tile's spans
    // follow the column count until then.
    bool spansChosen() const { return spansChosen_; }
    void setSpansChosen(bool chosen) { spansChosen_ = chosen; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *button_ = nullptr;
    int xsGridColumns_ = 0;
    int smallGridColumns_ = 0;
    int mediumGridColumns_ = 0;
    int largeGridColumns_ = 0;
    bool spansChosen_ = false;
};
