#pragma once

#include "WindowCommandFamily.h"

#include <QString>

// The editor window's View commands on its canvas's grid and rulers:
// snapping to the grid and showing it (ticked while on, offered while the
// grid is usable), and the rulers' unit, which is stored ("RulerUnits") for
// the windows opened after.
class GridAndRulerCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit GridAndRulerCommands(SKTWindowController &window);

    Q_INVOKABLE void toggleGridConstraining();
    Q_INVOKABLE void toggleGridShowing();
    Q_INVOKABLE void updateRulers_points();
    Q_INVOKABLE void updateRulers_centimeters();
    Q_INVOKABLE void updateRulers_inches();

protected:
    void readMenuState(MenuItemValidation::Window &state) const override;

private:
    void setRulerUnits(const QString &units);
};
