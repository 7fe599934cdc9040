#pragma once

#include "CellText.h"
#include "TableGrid.h"
#include "model/core/SKTGraphic.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QList>
#include <QPoint>
#include <QSize>

#include <memory>

struct CellLook;
class TextLayoutManager;
class TextStorage;

// The grid element: plain tables and every kind laid out as rows and columns
// of cells (responsive sections, section templates, navigation bars,
// drop-down menus, carousels, panels, the photo with hover caption), told
// apart by gridType. Its cells are text records and its pictures picture
// records, each placed by rowSpot and columnSpot; they are not page
// elements. The table keeps one style for all its cells in its own
// attributes; the cells keep copies of it, which drawing and the page
// generator read.
//
// The cell and picture records are shared with whoever built the table: the
// records in the dictionary's lists are the table's own, not copies.
//
// Sizes follow from the cells: a column is as wide as its row-0 cell, a row
// as high as its column-0 cell, with the spacing (padding) and the border
// around and between them. Lookups never fail: a missing cell answers none,
// size 0, spot -99.
class SKTTable : public SKTGraphic {
    Q_OBJECT

public:
    // Dictionary keys of this kind. "padding", "cellArray", "imageArray" and
    // "tableBackgroundArray" are read only: whoever builds a table supplies
    // them.
    static constexpr QLatin1String GridTypeKey{"gridType"};
    static constexpr QLatin1String PaddingKey{"padding"};
    static constexpr QLatin1String CellArrayKey{"cellArray"};
    static constexpr QLatin1String ImageArrayKey{"imageArray"};
    static constexpr QLatin1String TableBackgroundArrayKey{"tableBackgroundArray"};
    // The texts of every cell with their text heights (CellText), in cell
    // order, as undo sees them; observed for undo while a cell is edited in
    // place.
    static constexpr QLatin1String UndoCellContentsKey{"undoCellContents"};
    // The width and height of every cell, in cell order, as undo sees them;
    // observed for undo while a change of the frame resizes the cells. The
    // frame alone cannot bring them back: spreading a difference over the
    // columns in whole points does not undo itself.
    static constexpr QLatin1String UndoCellSizesKey{"undoCellSizes"};
    // The look of every cell (CellLook), in cell order, as undo sees them;
    // observed for undo while a change of the table's look reaches its
    // cells. The table's setting alone cannot bring them back: a cell that
    // had no alignment of its own would be given one, and the cells a change
    // reaches are the ones checked at the time.
    static constexpr QLatin1String UndoCellLooksKey{"undoCellLooks"};

    // The grid kinds the model treats apart; any other kind is drawn as a
    // "table".
    static constexpr QLatin1String TableGridType{"table"};
    static constexpr QLatin1String SectionGridType{"section"};
    static constexpr QLatin1String SectionTemplateGridType{"sectionTemplate"};
    static constexpr QLatin1String DropdownMenuGridType{"dropdownmenu"};

    // The spot of no cell.
    static constexpr int NoSpot = -99;
    // The group number of a section being pasted: it keeps it and gets no
    // handle bar of its own.
    static constexpr int PastedSectionGroupNumber = -8888;
    // Row and column counts read from a dictionary are kept within 0 ... this.
    static constexpr int MaxGridCount = 1000;
    // A cell narrower (lower) than this is not shrunk further by a resize.
    static constexpr int MinShrinkableCellExtent = 20;

    Q_INVOKABLE SKTTable() = default;
    ~SKTTable() override;

    static std::unique_ptr<SKTTable> initWithProperties(const PropertyValues &properties);
    // A table from the pasteboard: in the responsive layout a section's
    // dictionary (a "gridType" text "section") first gets the group number of
    // a section being pasted, which the reader keeps.
    static std::unique_ptr<SKTTable> initWithPastedProperties(const PropertyValues &properties);
    // The base dictionary plus "gridType" (when set), "numOfRows" and
    // "numOfColumns": cells, pictures and spacing are not written.
    QVariantMap properties() const override;
    SectionKind sectionKind() const override;
    QVariant valueForKey(const QString &key) const override;
    void setValueForKey(const QString &key, const QVariant &value) override;
    std::optional<QString> presentablePropertyNameForKey(const QString &key) const override;

    // --- Fields ------------------------------------------------------------
    // "table" when built from a dictionary that names none; unset in a
    // plain table.
    OptionalText gridType() const { return gridType_; }
    void setGridType(const OptionalText &gridType);
    bool isGridType(QLatin1String type) const { return gridType_ == type; }
    const QList<myTextViewPointer> &cellHelperArray() const { return cellHelperArray_; }
    void setCellHelperArray(const QList<myTextViewPointer> &cells) { cellHelperArray_ = cells; }
    // The pictures placed in cells, at most one per spot.
    const QList<TransformViewPointer> &imageArray() const { return imageArray_; }
    void setImageArray(const QList<TransformViewPointer> &pictures);
    // The background pictures as built; only the first is used, as
    // tableBackgroundImage.
    const QList<TransformViewPointer> &tableBackgroundArray() const { return tableBackgroundArray_; }
    void setTableBackgroundArray(const QList<TransformViewPointer> &pictures) { tableBackgroundArray_ = pictures; }
    const TransformViewPointer &tableBackgroundImage() const { return tableBackgroundImage_; }
    void setTableBackgroundImage(const TransformViewPointer &picture) { tableBackgroundImage_ = picture; }
    // Spacing in points between neighbouring cells and between the cells
    // and the grid's edge.
    int padding() const { return padding_; }
    void setPadding(int padding);
    // The text of the cell being edited in place.
    const std::shared_ptr<TextStorage> &selectedTextStorage() const { return selectedTextStorage_; }
    void setSelectedTextStorage(const std::shared_ptr<TextStorage> &storage) { selectedTextStorage_ = storage; }
    // The vertical offset the canvas gives a copy while duplicating a table.
    int interimTranslatedY() const { return interimTranslatedY_; }
    void setInterimTranslatedY(int offset) { interimTranslatedY_ = offset; }

    // --- Lookups -------------------------------------------------------------
    // The cells and their geometry as they are now (from the box model of
    // the last drawingBounds()).
    TableGrid cellGrid() const;
    myTextViewPointer grabSelectedTableCellHelper(int row, int column) const;
    myTextViewPointer grabFirstCellAtRow(int row) const { return grabSelectedTableCellHelper(row, 0); }
    myTextViewPointer grabFirstCellAtColumn(int column) const { return grabSelectedTableCellHelper(0, column); }
    int grabColumnWidth(int column) const;
    int grabRowHeight(int row) const;
    // The spot of the first cell, in list order, whose rectangle holds the
    // canvas point; -99 when none does.
    int grabRowSpot(int x, int y) const;
    int grabColumnSpot(int x, int y) const;
    // The cell under the canvas's last touch point, and its text.
    myTextViewPointer grabCurrentTableCellHelper() const;
    std::shared_ptr<TextStorage> grabCurrentTextStorage() const;
    TransformViewPointer grabSelectedImageAtSpot(int row, int column) const;
    // The picture in the cell under the canvas point.
    TransformViewPointer grabImageSelected(int x, int y) const;
    // Whether any cell carries its check mark.
    bool isThereACellCurrentlySelected() const;
    // The spot after (row, column) in reading order, as (x = row, y = column).
    QPoint grabNextSpot(int row, int column) const;
    // How many spots there are from the one under the point to the end of
    // the table in reading order: numOfColumns x numOfRows - column - row x
    // numOfColumns, with -99 for a point outside every cell.
    int grabMaxNumToAdd(const QPointF &point) const;
    // Puts the picture into its spot, replacing the first picture with the
    // same spots; a picture whose row or column is -99 is not added.
    void addIntoImageArray(const TransformViewPointer &picture);

    // --- Layout --------------------------------------------------------------
    // The width the cells' borders take: the border width, or 0 when the
    // border has a style that draws nothing (a browser gives such a border
    // no room, and the page reader reads its width as 0).
    int borderRoom() const override;
    // The grid's width with its spacing, border and box model (height).
    int tableTotalCellWidth() const;
    int tableTotalCellHeight() const;
    // Columns whose row-0 cell is missing or not fixed (rows likewise).
    int numOfNonFixedColumns() const;
    int numOfNonFixedRows() const;
    // The widths of the columns summed and divided by one less than their
    // count (heights likewise): asked after a column was counted in and
    // before its cells exist, that is the mean of the old ones. Tables of
    // one column (row) or none divide by 1.
    float averageColumnWidth() const;
    float averageRowHeight() const;
    // Spreads the change of width over the columns that are not fixed, and
    // of height over such rows, in whole points per column (row); no cell
    // shrinks while it is 20 points or less. Without such columns (rows) the
    // element takes the cells' total instead of the asked width (height).
    // A table with no columns (rows) keeps the asked width (height).
    void setBounds(const QRectF &bounds) override;
    // One of its cells made as wide as asked, as a change the undo record
    // takes back (a cell's own setter records nothing).
    void setWidthOfCell(myTextView &cell, int width);
    // Every cell takes the width and fixed-width flag of its column's row-0
    // cell and the height and fixed-height flag of its row's column-0 cell;
    // a cell without such a cell keeps its own.
    void alignCells();
    // Lays the table out with its bounds and has the canvas redraw it.
    void refreshLayout();
    // Has the canvas redraw the table as it stands: a restore that put back
    // its cells and frame must not lay them out again.
    void redrawAsItStands();
    // The content area of the cell at the spot (its border lies outside).
    QRectF grabSelectedCellRect(int row, int column) const;
    QRectF grabCurrentCellRect(int x, int y) const;
    QRectF drawingBounds() const override;

    // --- Style copies ----------------------------------------------------------
    // Each copies one setting of the table into the cells: the checked ones
    // while any is checked in editions with gTableCellSelection, else all.
    // Then the table is laid out and redrawn.
    void updateHoverTextColor();
    void updateHoverBackgroundColor();
    void updateTextColor();
    void updateLineSpacing();
    void updateBorderColor();
    void updateBackgroundColor();
    void updateSectionGridSettings();
    void updateFontSize();
    void updateFontFamily();
    void updateTextAlignment();
    void updateOpacity();
    void updateShadow();
    // The whole style at once; it also makes form cells plain cells.
    void refreshStyle();
    // One of the look's copies above (font, alignment, opacity, shadow, line
    // spacing) as a change undo takes back cell by cell.
    void handLookToCells(void (SKTTable::*update)());
    // The table takes the style of a cell the user checked, so the inspector
    // shows it.
    void reflectSelectedCellProperties(const myTextView &cell);
    // The font family the page stores for the table: its first cell's,
    // which reading gives the table; none while it has no cells, whose page
    // holds no text of it. The table's own family differs from it while it
    // shows a checked cell.
    OptionalText storedFontFamily() const;

    // --- In-place editing ----------------------------------------------------------
    // A TextEditingSession (owned by the caller) on the text of the cell
    // under the last touch point, as wide as the cell and growing down to
    // the canvas's bottom; none for a cell without text, an unselectable
    // table, sections and section templates, and the brand column below
    // row 0 of a drop-down menu that shows its brand.
    QObject *newEditingViewWithSuperviewBounds(const QRectF &superviewBounds) override;
    void finalizeEditingView(QObject *editingView) override;
    // The cells of column 0 below row 0 of a drop-down menu that shows its
    // brand there: neither filled, guided nor edited.
    bool isBrandColumnCell(int row, int column) const;

    // --- Drawing ---------------------------------------------------------------------
    // The one layout manager that lays out every cell of every table.
    static TextLayoutManager &sharedLayoutManager();
    // Draws the background picture, the cell boxes and borders, a section's
    // outline and each cell's text, check mark, video mark and pictures;
    // brings the cell and picture records up to date on the way (origins,
    // box and section settings), as the page generator reads them.
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited) override;
    // The cell and picture records brought up to date as drawing leaves
    // them (the cells' sizes and origins, settings, text heights, the
    // pictures' rectangles).
    void settleForWriting() override;
    // Draws the cell boxes and borders (and a section's background and
    // outline); the table has no outline path of its own.
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    QSet<QString> keyPathsForValuesAffectingDrawingContents() const override;

    // The cells a copy reaches: the checked ones while any is checked (see
    // the style copies), or every cell for what drawing gives them all.
    enum class CellScope { CheckedOrAll, Every };

protected:
    void readProperties(const PropertyValues &properties) override;

private:
    using CellCopy = void (*)(const SKTTable &, myTextView &);
    void copyToCells(CellCopy copy, CellScope scope = CellScope::CheckedOrAll, bool layOut = true);
    void takeHandleBarIfNew();
    void resizeCells(int delta, bool widths);
    // The cells fitted to the frame by the paddings the table has now, as
    // drawing fits them: no step of its own.
    void fitCellsToFrame();
    bool canEditCell(const myTextView &cell) const;
    // An edit of the cells' texts: opened before the first change, closed
    // after it with the texts from before, so that undo takes back the
    // whole edit and the page counts as edited.
    void willChangeCellContents();
    void didChangeCellContents();
    QList<CellText> undoCellContents() const;
    void setUndoCellContents(const QList<CellText> &texts);
    QList<QSize> undoCellSizes() const;
    void setUndoCellSizes(const QList<QSize> &sizes);
    QList<CellLook> undoCellLooks() const;
    void setUndoCellLooks(const QList<CellLook> &looks);

    OptionalText gridType_;
    QList<myTextViewPointer> cellHelperArray_;
    QList<TransformViewPointer> imageArray_;
    QList<TransformViewPointer> tableBackgroundArray_;
    TransformViewPointer tableBackgroundImage_;
    int padding_ = 0;
    std::shared_ptr<TextStorage> selectedTextStorage_;
    int interimTranslatedY_ = 0;
};
