#pragma once

#include <QIcon>

// The application's icon: the one the desktop's icon theme holds under the
// application's name once installed, else the picture among the
// application's resources.
class ApplicationIcon {
public:
    static constexpr const char *ThemeName = "quib";

    ApplicationIcon() = delete;

    static QIcon icon();
    // The running edition's own logo, fitted in the size, where it has one;
    // else the application's icon at that size.
    static QPixmap editionLogo(QSize size);
};
