#pragma once

#include <QLatin1String>
#include <QPixmap>

// The named pictures of the inspector and the side bar: the transparency
// pattern of the clear colour in the colour grid and on the colour buttons,
// the monochrome template images of the alignment and shadow segments and
// of the side bar's switch, and the picture zoom-bubble icons show. Each is
// read from the application's resources ("<name>.png"); while a file is
// absent the picture is drawn here in its place.
class InspectorArtwork {
public:
    static constexpr QLatin1String ClearGrid{"clearGrid"};
    static constexpr QLatin1String LongClearGrid{"longClearGrid"};
    static constexpr QLatin1String AlignLeft{"align_left"};
    static constexpr QLatin1String AlignCenter{"align_center"};
    static constexpr QLatin1String AlignRight{"align_right"};
    static constexpr QLatin1String AlignJustify{"align_justify"};
    static constexpr QLatin1String AlignTop{"align_horizontal_top_black"};
    static constexpr QLatin1String AlignMiddle{"align_horizontal_center_black"};
    static constexpr QLatin1String AlignBottom{"align_horizontal_bottom_black"};
    static constexpr QLatin1String EffectsDelete{"effects_delete"};
    static constexpr QLatin1String EffectsAdd{"effects_add"};
    static constexpr QLatin1String FormatPanelAdd{"format_panel_add"};
    static constexpr QLatin1String FormatPanelFormat{"format_panel_format"};
    static constexpr QLatin1String FormatPanelLayer{"format_panel_layer"};
    static constexpr QLatin1String FlowerSquare{"flower_square"};

    static constexpr QSize ClearGridSize{20, 20};
    static constexpr QSize LongClearGridSize{200, 30};
    static constexpr QSize FlowerSquareSize{100, 100};

    // The picture of the name: the resource, else the drawn one, else the
    // icon theme's or our own SVG (ArtworkIcons); a name none of them knows
    // gives a null picture.
    // Main thread only.
    static QPixmap namedImage(const QString &name);
    // The drawn picture alone, as it stands in for an absent file.
    static QPixmap drawnImage(const QString &name);
};
