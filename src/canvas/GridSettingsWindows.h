#pragma once

#include "CanvasCommandFamily.h"

#include <QPointer>

#include <functional>

class GalleryGridEditorWindowController;
class SKTGalleryGrid;
class SKTGraphicView;
class SKTTable;
class TableGridWindowController;

// The canvas's two grid windows: each made on first use, kept for the
// canvas's life and filled again from the canvas's selected table or
// gallery at every opening; their controls are answered here.
//
// The table window writes a column's width, a row's height and their
// "Fixed" marks at once, and the counts, the spacing and the same-size
// settings on Save only (TableGridSettings). The gallery window writes its
// counts, spacing, shadow and backdrop at once and drops the pictures
// outside the counts on Save. Every write is one undo step.
class GridSettingsWindows : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit GridSettingsWindows(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    // None before the first opening.
    TableGridWindowController *tableGridWindowController() const;
    GalleryGridEditorWindowController *galleryGridEditorWindowController() const;

    // The table window's Save, and its answers to its controls.
    void saveTableSettings();
    void adjustSameWidthAndHeightForTableSettings();
    void adjustTableColumnWidth();
    void adjustTableRowHeight();
    void updateColumnWidth();
    void updateRowHeight();
    void updateFixedWidth();
    void updateFixedHeight();
    void updateTableNumOfColumns();
    void updateTableNumOfRows();
    void adjustTableSpacing();

    // The gallery window's Save, and its answers to its controls.
    void saveGallerySettings();
    void updateGalleryNumOfColumns();
    void updateGalleryNumOfRows();
    void adjustGallerySpacing();
    void adjustGalleryShadow();
    void adjustGalleryBackdrop();
    void galleryColumnsTyped();
    void galleryRowsTyped();

public slots:
    // Nothing while the selected table (gallery) is off the page.
    void configureTableGrid();
    void configureGalleryGrid();

private:
    void makeTableWindow();
    void makeGalleryWindow();
    SKTTable *table() const;
    SKTGalleryGrid *gallery() const;
    // Runs a change of the selected table (gallery) as one undo step.
    void changeTable(const std::function<void()> &change);
    void changeGallery(const std::function<void(SKTGalleryGrid &)> &change);

    QPointer<TableGridWindowController> tableWindow_;
    QPointer<GalleryGridEditorWindowController> galleryWindow_;
};
