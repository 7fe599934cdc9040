#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class ColorSwatchButton;

// The colour grid: one swatch per palette entry, twenty to a row, 20 x 20
// points each, in palette order; only whole rows are shown (a palette of
// fewer than twenty entries gives an empty grid). The clear colour's swatch
// ("CLEAR0") shows the transparency pattern and can be disabled; a swatch
// whose hex text equals the current colour text starts marked. A click on
// a swatch is a pick; the grid stays open.
class ColorSelector : public QWidget {
    Q_OBJECT

public:
    static constexpr int SwatchesPerRow = 20;
    static constexpr int SwatchSide = 20;

    // createColorSelectorPanel(clearNotAllowed, currentColorText) over the
    // palette.
    ColorSelector(const QStringList &palette, bool clearNotAllowed, const QString &currentColorText,
                  QWidget *parent = nullptr);

    // The swatches in grid order (colorButtonMutableArray).
    const QList<ColorSwatchButton *> &swatches() const { return swatches_; }
    // No swatch stays marked.
    void resetAllColorButtons();

signals:
    void pickedAColor(ColorSwatchButton *swatch);

private:
    QList<ColorSwatchButton *> swatches_;
};
