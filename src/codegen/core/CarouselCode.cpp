/*
 * Translates a carousel's stored settings into the words and numbers that generated code contains.
 * Each method has a fallback, so unset or unknown settings still give usable text.
 */
#include "CarouselCode.h"

#include "model/core/SKTGraphic.h"

namespace {

const QString light = QStringLiteral("Light");
const QString lightColour = QStringLiteral("fff");
const QString darkColour = QStringLiteral("000");
const QString noInterval = QStringLiteral("false");
const QString otherGlyph = QStringLiteral("menu");

struct GlyphRow {
    QLatin1String style;
    QLatin1String word;
};

const GlyphRow glyphRows[] = {
    {QLatin1String("Triangle"), QLatin1String("triangle")},
    {QLatin1String("Circle Arrow"), QLatin1String("circle-arrow")},
    {QLatin1String("Arrow"), QLatin1String("arrow")},
    {QLatin1String("Chevron"), QLatin1String("chevron")},
};

} // namespace

QString CarouselCode::colour(const OptionalText &lightOrDark)
{
    return lightOrDark == light ? lightColour : darkColour;
}

// Styles are compared whole, so Circle Arrow cannot match the Arrow row and the order of the rows
// does not matter.
QString CarouselCode::glyphWord(const OptionalText &carouselStyle)
{
    for (const GlyphRow &row : glyphRows)
        if (carouselStyle && *carouselStyle == row.style)
            return row.word;
    return otherGlyph;
}

// Flag values other than 1 give "false". The speed is widened before multiplying, so 3000000 gives
// 3000000000, which a 32-bit int could not hold.
QString CarouselCode::interval(const SKTGraphic &carousel)
{
    return carousel.carouselAutoPlayFlag() == 1 ? QString::number(qint64(carousel.carouselSpeed()) * 1000)
                                                : noInterval;
}
