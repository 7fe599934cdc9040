#include "MarginLevelControls.h"

QString MarginLevelControls::sideOf(const QObject *sender) const
{
    // No pop-up made means no identity to match: a null sender is no pop-up.
    const auto is = [sender](const QObject *control) { return sender && sender == control; };
    if (is(topMarginLevelPopupButton) || is(topPaddingLevelPopupButton))
        return Top;
    if (is(bottomMarginLevelPopupButton) || is(bottomPaddingLevelPopupButton))
        return Bottom;
    if (is(rightMarginLevelPopupButton) || is(rightPaddingLevelPopupButton))
        return Right;
    return Left;
}
