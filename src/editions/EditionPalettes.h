#pragma once

#include <QStringList>

// The default text boxes of an edition's palette: four parallel lists, one
// entry per text box.
struct TextPalette {
    QStringList sampleTexts;
    QStringList fonts;
    QStringList textColors;
    QStringList fillColors;
    // The sample texts are keys of the localised strings.
    bool localisedSampleTexts = false;
};

// The text-box palettes and colour palettes that the editions share.
class EditionPalettes {
public:
    enum class Text { P1, P2, P3, P4, P5, P6, P7 };
    enum class Colour { C140, C544, C551 };

    static TextPalette textPalette(Text palette);
    // Swatches in order; entry 0 is the clear colour "CLEAR0".
    static const QStringList &colorPalette(Colour palette);
};
