/*
 * Keeps the panel's controls and one SKTGrid in step, in both directions. The switches and the
 * spacing field write to the grid and then call SettingsAlert::saveNow(); a change reported by the
 * grid through anyChanged makes refresh() read all of its values again.
 */
#include "GridPanel.h"

#include "canvas/SKTGrid.h"
#include "platform/SettingsAlert.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr double kLargestSpacing = 500;

} // namespace

GridPanel::GridPanel(QWidget *parent)
    : QWidget(parent, Qt::Tool), showGrid_(new QCheckBox(tr("Show Grid"))), snapToGrid_(new QCheckBox(tr("Snap to Grid"))),
      spacing_(new QDoubleSpinBox), color_(new QPushButton)
{
    setWindowTitle(tr("Grid"));
    // A grid spacing beyond the range is shown as the nearest bound: 800 appears as 500.
    spacing_->setRange(1, kLargestSpacing);
    spacing_->setDecimals(0);
    spacing_->setSuffix(tr(" pt"));
    // With tracking on, typing 120 would set and save 1, 12 and 120 in turn.
    spacing_->setKeyboardTracking(false);
    auto *layout = new QFormLayout(this);
    layout->addRow(showGrid_);
    layout->addRow(snapToGrid_);
    layout->addRow(tr("Spacing:"), spacing_);
    layout->addRow(tr("Color:"), color_);

    connect(showGrid_, &QCheckBox::toggled, this, [this](bool on) {
        if (grid_) {
            grid_->setAlwaysShown(on);
            SettingsAlert::saveNow();
        }
    });
    connect(snapToGrid_, &QCheckBox::toggled, this, [this](bool on) {
        if (grid_) {
            grid_->setConstraining(on);
            SettingsAlert::saveNow();
        }
    });
    connect(spacing_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (grid_) {
            grid_->setSpacing(value);
            SettingsAlert::saveNow();
        }
    });
    connect(color_, &QPushButton::clicked, this, &GridPanel::chooseColor);
    refresh();
}

void GridPanel::setGrid(SKTGrid *grid)
{
    // Without this the previous grid would go on calling refresh(), and setting the same grid
    // twice would connect it twice.
    if (grid_)
        disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    if (grid_)
        connect(grid_, &SKTGrid::anyChanged, this, &GridPanel::refresh);
    refresh();
}

void GridPanel::refresh()
{
    // The blockers last until the function returns. Without them setChecked() and setValue() would
    // run the handlers above, writing back and saving values that were only being read.
    const QSignalBlocker showBlocker(showGrid_);
    const QSignalBlocker snapBlocker(snapToGrid_);
    const QSignalBlocker spacingBlocker(spacing_);
    showGrid_->setEnabled(grid_);
    snapToGrid_->setEnabled(grid_);
    spacing_->setEnabled(grid_ && grid_->canSetSpacing());
    color_->setEnabled(grid_ && grid_->canSetColor());
    // With no grid the disabled controls keep the values they last showed.
    if (!grid_)
        return;
    showGrid_->setChecked(grid_->isAlwaysShown());
    snapToGrid_->setChecked(grid_->isConstraining());
    spacing_->setValue(grid_->spacing());
    color_->setStyleSheet(QStringLiteral("background-color: %1").arg(grid_->color().name()));
}

void GridPanel::chooseColor()
{
    if (!grid_)
        return;
    const QColor chosen = QColorDialog::getColor(grid_->color(), this, tr("Grid Color"));
    // A cancelled dialog gives an invalid colour. The grid is tested again because it can be
    // destroyed while the dialog runs its own event loop.
    if (chosen.isValid() && grid_)
        grid_->setColor(chosen);
}
