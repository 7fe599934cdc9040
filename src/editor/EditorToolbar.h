#pragma once

#include "EditionToolbars.h"

#include <QToolBar>

class PrintTemplatePopUps;
class QActionGroup;

// The edition's toolbar of the editor window, built from its row: buttons
// that send their actions through the application's action binding, the
// canvas-size control, the edition's print-template pop-up. Labels are keys
// of the default localisation table.
class EditorToolbar : public QToolBar {
    Q_OBJECT

public:
    static constexpr const char *LocalizationTable = "Localizable";

    EditorToolbar(const EditionToolbars::Row &row, const PrintTemplatePopUps &popUps, QWidget *parent = nullptr);

    const EditionToolbars::Row &row() const { return row_; }
    // The item made for the identifier; null when the toolbar has none.
    QAction *item(const QString &identifier) const;
    // The canvas-size control: segment 0 mobile, 1 full, 2 wide; null when
    // the toolbar has none.
    QActionGroup *canvasSizeToolbarItem() const { return canvasSize_; }
    // The chosen segment of the canvas-size control; -1 for none.
    int selectedCanvasSizeSegment() const;

    // Enables each item by whether its action is answered now.
    void validateItems() const;

private:
    void addCanvasSizeControl();

    const EditionToolbars::Row &row_;
    QActionGroup *canvasSize_ = nullptr;
};
