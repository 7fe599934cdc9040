/*
 * Builds the codes of the element families by putting an outline, a colour or a digit into a fixed
 * pattern. The argument goes in as it stands, without a check against the palette's own words.
 */
#include "ElementCodes.h"

QString ElementCodes::shape(QLatin1String outline) { return QStringLiteral("quib_shape_%1").arg(outline); }

QString ElementCodes::zoomBubble(QLatin1String outline) { return QStringLiteral("quib_zoom_bubble_%1").arg(outline); }

QString ElementCodes::coloredTextBox(QLatin1String color) { return QStringLiteral("quib_textbox_%1").arg(color); }

QString ElementCodes::markupSquare(QLatin1String color)
{
    return QStringLiteral("quib_square_markup_%1_dashed").arg(color);
}

QString ElementCodes::markupCircle(QLatin1String color)
{
    return QStringLiteral("quib_circle_markup_%1_dashed").arg(color);
}

QString ElementCodes::markupBubble(QLatin1String color)
{
    // Differs from markupCircle() only in the ending.
    return QStringLiteral("quib_circle_markup_%1_bubble").arg(color);
}

QString ElementCodes::numberTag(int digit) { return QStringLiteral("quib_numbertag_%1").arg(digit); }
