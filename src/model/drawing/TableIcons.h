#pragma once

#include <QImage>
#include <QLatin1String>

// The two marks that table cells show: the check mark of a checked cell and
// the mark of a section with a background video. Each is the application
// resource of its name (a PNG file); while the resources hold no such file
// the mark is drawn here instead: a white tick on a green disc, a white play
// triangle on a dark tile.
class TableIcons {
public:
    TableIcons() = delete;

    static constexpr QLatin1String CheckIconName{"checkIcon"};
    static constexpr QLatin1String VideoBackgroundName{"videoBackground"};
    // The side of the square each mark is drawn in.
    static constexpr int CheckIconSide = 30;
    static constexpr int VideoBackgroundSide = 64;

    static const QImage &checkIcon();
    static const QImage &videoBackground();
};
