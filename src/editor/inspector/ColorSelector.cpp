#include "ColorSelector.h"

#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/InspectorArtwork.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"

ColorSelector::ColorSelector(const QStringList &palette, bool clearNotAllowed, const QString &currentColorText,
                             QWidget *parent)
    : QWidget(parent)
{
    const int rows = int(palette.size()) / SwatchesPerRow;
    setFixedSize(SwatchesPerRow * SwatchSide, rows * SwatchSide);
    for (int index = 0; index < rows * SwatchesPerRow; ++index) {
        const QString &entry = palette.at(index);
        auto *swatch = new ColorSwatchButton(this);
        swatch->setGeometry(index % SwatchesPerRow * SwatchSide, index / SwatchesPerRow * SwatchSide, SwatchSide,
                            SwatchSide);
        swatch->setButtonColorString(entry);
        if (entry == SKTGraphic::ClearColorToken) {
            swatch->setImage(InspectorArtwork::namedImage(InspectorArtwork::ClearGrid));
            swatch->setEnabled(!clearNotAllowed);
        } else {
            QPixmap square(SwatchSide, SwatchSide);
            square.fill(DataCentre::colorWithHexString(entry));
            swatch->setImage(square);
            swatch->setBordered(entry == currentColorText);
        }
        connect(swatch, &ColorSwatchButton::clicked, this, [this, swatch] { emit pickedAColor(swatch); });
        swatches_.append(swatch);
    }
}

void ColorSelector::resetAllColorButtons()
{
    for (ColorSwatchButton *swatch : std::as_const(swatches_))
        swatch->setBordered(false);
}
