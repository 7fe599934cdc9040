#pragma once

#include <QSplitter>

// A split view that strokes the area it redraws with a 1-point black line
// after its normal drawing, so its panes stand out as one framed strip.
class CustomSplitView : public QSplitter {
    Q_OBJECT
public:
    explicit CustomSplitView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
