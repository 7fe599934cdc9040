#pragma once

#include "EditionToolbars.h"

#include <QToolBar>

#include <functional>

class PrintTemplatePopUps;
class QActionGroup;
class QMenu;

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
    // Pressing the item's button opens the items of the menu the source
    // gives then, validated as they show; the item's own action is not sent.
    void openMenuFrom(const QString &identifier, std::function<QMenu *()> source);

private:
    void addCanvasSizeControl();

    const EditionToolbars::Row &row_;
    QActionGroup *canvasSize_ = nullptr;
};
