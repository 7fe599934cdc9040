#pragma once

#include "editions/PrintSheetValues.h"

#include <QDialog>
#include <QList>
#include <QPoint>

class FlippedNSView;
class QPushButton;

// The spot picker: a sheet over the editor window showing the current
// label sheet at a reduced scale, one toggle button per slot in row order.
// A spot's title is its state: "%d x %d" (row and column from 1) or
// "Selected". Cancel ends the sheet with code 1; the print button is the
// caller's to connect.
class FontOrnamentWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int CancelCode = 1;
    static inline const QString SelectedTitle = QStringLiteral("Selected");
    static constexpr const char *RowProperty = "rowNumber";
    static constexpr const char *ColumnProperty = "columnNumber";

    // The slots of the sheet values at 1 / divisor of their print points.
    FontOrnamentWindowController(const PrintSheetValues &values, int divisor, QWidget *window);

    FlippedNSView *mainView() const { return mainView_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *printButton() const { return printButton_; }
    const QList<QPushButton *> &buttonArray() const { return buttonArray_; }

    // Toggles the spot between its place and "Selected".
    static void markLabelAsSelected(QPushButton *spot);
    static QString spotTitle(int row, int column);
    // The selected spots, x the column and y the row, in row order.
    QList<QPoint> selectedSpots() const;
    void endSheet() { done(CancelCode); }

private:
    FlippedNSView *mainView_;
    QPushButton *cancelButton_;
    QPushButton *printButton_;
    QList<QPushButton *> buttonArray_;
};
