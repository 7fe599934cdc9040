#pragma once

#include <QLatin1String>
#include <QString>

class QObject;

// The Format panel's margin and padding level pop-ups of the top, bottom
// and right sides, known by identity, and the side a pop-up stands for; the
// left ones need no identity, being what any other sender stands for.
struct MarginLevelControls {
    static constexpr QLatin1String Top{"top"};
    static constexpr QLatin1String Bottom{"bottom"};
    static constexpr QLatin1String Left{"left"};
    static constexpr QLatin1String Right{"right"};

    const QObject *topMarginLevelPopupButton = nullptr;
    const QObject *topPaddingLevelPopupButton = nullptr;
    const QObject *bottomMarginLevelPopupButton = nullptr;
    const QObject *bottomPaddingLevelPopupButton = nullptr;
    const QObject *rightMarginLevelPopupButton = nullptr;
    const QObject *rightPaddingLevelPopupButton = nullptr;

    // "top", "bottom" or "right" for the pop-ups of those sides; any other
    // sender, the left pop-ups among them, stands for "left".
    QString sideOf(const QObject *sender) const;
};
