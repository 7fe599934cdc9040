#pragma once

#include "canvas/SKTGrid.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;


// The grid panel: the front editor window's canvas grid at hand, shown
// always or not, snapping or not, its spacing and its line colour. The
// spacing is offered while the grid is shown or snaps, the colour while it
// is shown and usable, as the grid answers. One is made on first use and
// kept; it follows whichever editor window is in front.
class GridPanel : public QWidget {
    Q_OBJECT

public:
    explicit GridPanel(QWidget *parent = nullptr);

    // The grid the controls show and change; none disables them all.
    void setGrid(SKTGrid *grid);
    SKTGrid *grid() const { return grid_; }

    QCheckBox *showGridSwitch() const { return showGrid_; }
    QCheckBox *snapToGridSwitch() const { return snapToGrid_; }
    QDoubleSpinBox *spacingField() const { return spacing_; }
    QPushButton *colorButton() const { return color_; }

private:
    void refresh();
    void chooseColor();

    QPointer<SKTGrid> grid_;
    QCheckBox *showGrid_;
    QCheckBox *snapToGrid_;
    QDoubleSpinBox *spacing_;
    QPushButton *color_;
};
