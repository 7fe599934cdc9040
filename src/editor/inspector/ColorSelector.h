#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The colour grid: one swatch per palette entry, twenty to a row, 20 x 20
// points each, in palette order; only whole rows are shown (a palette of
// fewer than twenty entries gives an empty grid). The clear colour's swatch
// ("CLEAR0") shows the transparency pattern and can be disabled; a swatch
// whose hex text equals the current colour text starts marked. A click on
// an enabled swatch is a pick; the grid stays open.
//
// The grid is one widget that paints its swatches: the swatches are records
// (colorButtonMutableArray), not child widgets, so a palette of hundreds of
// colours opens at once.
class ColorSelector : public QWidget {
    Q_OBJECT

public:
    static constexpr int SwatchesPerRow = 20;
    static constexpr int SwatchSide = 20;

    // One swatch: its palette entry, its place in the grid and its state.
    struct Swatch {
        QString buttonColorString;
        QRect frame{};
        bool enabled = true;
        // Marked: the current or the picked colour.
        bool bordered = false;
    };

    // createColorSelectorPanel(clearNotAllowed, currentColorText) over the
    // palette.
    ColorSelector(const QStringList &palette, bool clearNotAllowed, const QString &currentColorText,
                  QWidget *parent = nullptr);

    // The swatches in grid order (colorButtonMutableArray).
    const QList<Swatch> &swatches() const { return colorButtonMutableArray_; }
    // The swatch under a point of the grid; none between or outside the rows.
    const Swatch *swatchAt(const QPoint &point) const;
    // No swatch stays marked.
    void resetAllColorButtons();
    // Marks the swatch when it is one of this grid's.
    void markSwatch(const Swatch &swatch);

signals:
    void pickedAColor(const ColorSelector::Swatch &swatch);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int indexOf(const Swatch *swatch) const;

    QList<Swatch> colorButtonMutableArray_;
    // The swatch a press went down on, until the release.
    int pressed_ = -1;
};
