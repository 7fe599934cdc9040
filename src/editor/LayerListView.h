#pragma once

#include "editor/sidebar/LayerListing.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// The rows of the Layers list, painted by one view: a page of thousands of
// elements costs no widget per row, and only the rows in sight are drawn.
// Each row shows its kind's icon and a label (the kind name in bold black,
// then "Layer n" and the geometry line in light grey). A click anywhere in a
// row posts "clearLayerListingIcons" (every window's list drops its
// highlight), highlights that row and sends manuallySelectObject along the
// responder chain with the list as sender; the receiver asks clickedRow()
// for the element.
class LayerListView : public QWidget {
    Q_OBJECT

public:
    static constexpr int RowHeight = 50;
    // The rows' top in the side bar's document view, below the header.
    static constexpr int RowsTop = 30;
    static constexpr int HeaderHeight = 20;
    // Below the last row.
    static constexpr int BottomSpace = 30;
    static constexpr QRect IconFrame{10, 10, 30, 30};
    static constexpr int LabelX = 50;
    static constexpr int LabelY = 10;
    static constexpr int LabelHeight = 30;
    // Between the label and the row's right edge.
    static constexpr int LabelRightMargin = 10;

    // Placed in the document view at its rows' top, the rows' width wide.
    LayerListView(QList<LayerRow> rows, int width, QWidget *documentView);

    const QList<LayerRow> &rows() const { return rows_; }
    // Row i's frame in the document view.
    QRect rowFrame(int index) const;
    // The document view's height for that many rows.
    static int documentHeight(int rowCount) { return RowsTop + RowHeight * rowCount + BottomSpace; }

    // -1 while no row is highlighted.
    int highlightedRow() const { return highlightedRow_; }
    void clearHighlight();
    // The row clicked last; null before any click.
    const LayerRow *clickedRow() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void paintRow(QPainter &painter, int index);
    const QPixmap &icon(const QString &name);

    QList<LayerRow> rows_;
    int highlightedRow_ = -1;
    int clickedRow_ = -1;
    QHash<QString, QPixmap> icons_;
};
