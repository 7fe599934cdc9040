/*
 * Carries out the window's grid and ruler commands and reports the grid's state to its menu. The
 * toggles read the current flag from the grid itself, the same source the menu state uses, so tick
 * and command cannot drift apart. The three unit commands share setRulerUnits. Each change is made
 * first and followed by SettingsAlert::saveNow.
 */
#include "GridAndRulerCommands.h"

#include "SKTWindowController.h"

#include "canvas/RulerView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

GridAndRulerCommands::GridAndRulerCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void GridAndRulerCommands::readMenuState(MenuItemValidation::Window &state) const
{
    const SKTGrid *grid = window_.grid();
    state.gridUsable = grid->isUsable();
    state.gridConstraining = grid->isConstraining();
    state.gridAlwaysShown = grid->isAlwaysShown();
}

void GridAndRulerCommands::toggleGridConstraining()
{
    SKTGrid *grid = window_.grid();
    grid->setConstraining(!grid->isConstraining());
    SettingsAlert::saveNow();
}

void GridAndRulerCommands::toggleGridShowing()
{
    SKTGrid *grid = window_.grid();
    grid->setAlwaysShown(!grid->isAlwaysShown());
    SettingsAlert::saveNow();
}

void GridAndRulerCommands::updateRulers_points() { setRulerUnits(RulerView::PointsUnit); }

void GridAndRulerCommands::updateRulers_centimeters() { setRulerUnits(RulerView::CentimetersUnit); }

void GridAndRulerCommands::updateRulers_inches() { setRulerUnits(RulerView::InchesUnit); }

void GridAndRulerCommands::setRulerUnits(const QString &units)
{
    SKTZoomingScrollView *scrollView = window_._zoomingScrollView();
    // Both rulers get the unit together, so that they never measure in different ones; the same
    // string is then stored as the default.
    scrollView->horizontalRulerView()->setMeasurementUnits(units);
    scrollView->verticalRulerView()->setMeasurementUnits(units);
    UserDefaults::standard().setObject(SKTWindowController::RulerUnitsKey, units);
    SettingsAlert::saveNow();
}
