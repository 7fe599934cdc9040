#pragma once

#include <QLatin1String>
#include <QPixmap>

// The named pictures of the inspector: the transparency pattern of the clear
// colour in the colour grid and on the colour buttons, and the monochrome
// template images of the alignment and shadow segments. Each is read from
// the application's resources ("<name>.png"); while a file is absent the
// picture is drawn here in its place.
class InspectorArtwork {
public:
    static constexpr QLatin1String ClearGrid{"clearGrid"};
    static constexpr QLatin1String LongClearGrid{"longClearGrid"};
    static constexpr QLatin1String AlignLeft{"align_left"};
    static constexpr QLatin1String AlignCenter{"align_center"};
    static constexpr QLatin1String AlignRight{"align_right"};
    static constexpr QLatin1String AlignJustify{"align_justify"};
    static constexpr QLatin1String EffectsDelete{"effects_delete"};
    static constexpr QLatin1String EffectsAdd{"effects_add"};

    static constexpr QSize ClearGridSize{20, 20};
    static constexpr QSize LongClearGridSize{200, 30};

    // The picture of the name: the resource, else the drawn one; a name
    // this class does not know gives a null picture unless its file exists.
    // Main thread only.
    static QPixmap namedImage(QLatin1String name);
    // The drawn picture alone, as it stands in for an absent file.
    static QPixmap drawnImage(QLatin1String name);
};
