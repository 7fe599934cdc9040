#pragma once

#include <QWidget>

#include <optional>

// The canvas area's place in the window (the middle pane): it holds the
// canvas's scroll view at its left edge, as tall as itself and as wide as
// itself unless a width is set.
class CanvasAreaView : public QWidget {
    Q_OBJECT

public:
    explicit CanvasAreaView(QWidget *canvasArea, QWidget *parent = nullptr);

    void setCanvasAreaWidth(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCanvasArea();

    QWidget *canvasArea_;
    std::optional<int> canvasAreaWidth_;
};
