#pragma once

#include <QFrame>
#include <QPointer>

class ColorSelector;

// A transient window that carries a colour grid beside the control that
// opened it: it closes when the user clicks outside it, not when a swatch
// is picked. It opens to the left of the anchor, vertically centred on it,
// and stays on the anchor's screen.
class ColorSelectorPopover : public QFrame {
    Q_OBJECT

public:
    // Takes the grid.
    explicit ColorSelectorPopover(ColorSelector *grid, QWidget *parent = nullptr);

    ColorSelector *grid() const { return grid_; }
    void showRelativeTo(const QWidget *anchor);

private:
    QPointer<ColorSelector> grid_;
};
