/*
 * Looks a picture up by name in stages, each tried only when the one before gave a null pixmap:
 * the cache, the bundled file, the painting functions here, the icon source. The functions behind
 * drawnImage mostly paint black shapes on a clear 20 by 16 canvas from blank(); the checkerboards
 * and the flower take their own sizes. namedImage keeps what it finds in a static map without a
 * lock, while drawnImage paints anew on each call.
 */
#include "InspectorArtwork.h"

#include "ArtworkIcons.h"

#include "platform/BundleInfo.h"
#include "platform/DrawablePixels.h"
#include "platform/PainterStateGuard.h"

#include <QHash>
#include <QPainter>

namespace {

constexpr QLatin1String kImageSuffix{".png"};
// Both grid sizes are multiples of 5, so no square is cut: 20 by 20 gives 4 by 4 squares, 200 by
// 30 gives 40 by 6.
constexpr int kCheckerSquare = 5;
// The sign, brush and sheet drawings use coordinates fixed for this size; a change here needs them
// changed too.
constexpr QSize kTemplateSize{20, 16};
// Theme and SVG pictures, scaled by the views that show them.
constexpr QSize kArtworkSize{48, 48};

QPixmap blank(QSize size)
{
    // A new pixmap has undefined contents, so it must be filled before anything is painted over
    // part of it.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Light and dark grey squares, the usual picture of "no colour".
QPixmap checkerboard(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Odd rows start one square further in: the row at y 0 has grey at x 0, 10 and so on, the row
    // at y 5 at x 5, 15 and so on.
    for (int y = 0; y < size.height(); y += kCheckerSquare)
        for (int x = (y / kCheckerSquare % 2) * kCheckerSquare; x < size.width(); x += 2 * kCheckerSquare)
            painter.fillRect(x, y, kCheckerSquare, kCheckerSquare, QColor(0xCC, 0xCC, 0xCC));
    return pixmap;
}

enum class Lines { Left, Center, Right, Justify };

// Four text lines, the short ones placed as the alignment places them.
QPixmap alignmentLines(Lines alignment)
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    // Leaves a margin of 2 on either side, so a full line is 16 wide.
    const int width = kTemplateSize.width() - 4;
    for (int line = 0; line < 4; ++line) {
        const bool shortLine = line % 2 == 1 && alignment != Lines::Justify;
        const int length = shortLine ? width * 2 / 3 : width;
        int x = 2;
        if (alignment == Lines::Center)
            x += (width - length) / 2;
        else if (alignment == Lines::Right)
            x += width - length;
        painter.fillRect(x, 2 + 3 * line, length, 2, Qt::black);
    }
    return pixmap;
}

enum class Band { Top, Middle, Bottom };

// A frame with a block of text where the vertical alignment puts it.
QPixmap verticalAlignment(Band band)
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    // An outline drawn with a pen 1 wide covers one pixel more than the given size, so this one
    // fills columns 1 to 18 and rows 0 to 15.
    painter.drawRect(1, 0, kTemplateSize.width() - 3, kTemplateSize.height() - 1);
    const int blockHeight = 5;
    const int inner = kTemplateSize.height() - 4;
    // With 12 rows inside and a block of 5, the block starts at y 2 for top, 5 for middle and 9
    // for bottom, which leaves one clear row between it and the frame at either end.
    const int y = band == Band::Top ? 2 : band == Band::Middle ? 2 + (inner - blockHeight) / 2 : 2 + inner - blockHeight;
    painter.fillRect(4, y, kTemplateSize.width() - 8, blockHeight, Qt::black);
    return pixmap;
}

// A minus or a plus in a circle: no shadow, shadow.
QPixmap effectsSign(bool plus)
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    const QPointF centre(kTemplateSize.width() / 2.0, kTemplateSize.height() / 2.0);
    // The radius with half the pen's width is 7.25, which fits the half height of 8.
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.drawLine(centre - QPointF(3.5, 0), centre + QPointF(3.5, 0));
    if (plus)
        painter.drawLine(centre - QPointF(0, 3.5), centre + QPointF(0, 3.5));
    return pixmap;
}

// A plus: the objects to add.
QPixmap plusSign()
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    // The two bars cross at the canvas centre, (10, 8).
    painter.fillRect(9, 2, 2, 12, Qt::black);
    painter.fillRect(4, 7, 12, 2, Qt::black);
    return pixmap;
}

// A paint brush over a stroke: formatting.
QPixmap brush()
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14, 2), QPointF(8, 9));
    // Without a pen the brush's head keeps its radius of 2.5; the outline would widen it by 1.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(6.5, 10.5), 2.5, 2.5);
    painter.fillRect(3, 14, 14, 1, Qt::black);
    return pixmap;
}

// Three stacked sheets: the layers.
QPixmap layers()
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    // Goes from the lowest sheet (level 2, top corner at y 11) to the highest (level 0, at y 3),
    // since each sheet has to cover part of the one painted before it.
    for (int level = 2; level >= 0; --level) {
        const double y = 3 + 4 * level;
        const QPolygonF sheet{QPointF(10, y), QPointF(17, y + 3), QPointF(10, y + 6), QPointF(3, y + 3)};
        // The white filling hides the lines of the sheet below; only the top sheet is black.
        painter.setBrush(level == 0 ? QColor(Qt::black) : QColor(Qt::white));
        painter.drawPolygon(sheet);
    }
    return pixmap;
}

// Petals around a centre on a green ground: the picture inside zoom-bubble
// icons.
QPixmap flower(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x6B, 0x8E, 0x23));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // For a width of 100 this is about 16.7. A petal then reaches from about 3.3 to 43.3 from the
    // centre, inside the half width of 50, and the middle disc of radius 15 covers the inner ends.
    const double petal = size.width() / 6.0;
    painter.setBrush(QColor(0xFF, 0x69, 0xB4));
    for (int i = 0; i < 6; ++i) {
        // Each petal is turned from the unrotated state, as 60 * i counts from zero; without the
        // guard the moves and turns would add up and displace the middle disc too.
        const PainterStateGuard saved(painter);
        painter.translate(centre);
        painter.rotate(60.0 * i);
        painter.drawEllipse(QPointF(0, -petal * 1.4), petal * 0.8, petal * 1.2);
    }
    painter.setBrush(QColor(0xFF, 0xD7, 0x00));
    painter.drawEllipse(centre, petal * 0.9, petal * 0.9);
    return pixmap;
}

} // namespace

QPixmap InspectorArtwork::drawnImage(const QString &name)
{
    // The table holds functions, not pictures, so building it on the first call paints nothing.
    static const QHash<QString, QPixmap (*)()> drawn{
        {ClearGrid, [] { return checkerboard(ClearGridSize); }},
        {LongClearGrid, [] { return checkerboard(LongClearGridSize); }},
        {AlignLeft, [] { return alignmentLines(Lines::Left); }},
        {AlignCenter, [] { return alignmentLines(Lines::Center); }},
        {AlignRight, [] { return alignmentLines(Lines::Right); }},
        {AlignJustify, [] { return alignmentLines(Lines::Justify); }},
        {AlignTop, [] { return verticalAlignment(Band::Top); }},
        {AlignMiddle, [] { return verticalAlignment(Band::Middle); }},
        {AlignBottom, [] { return verticalAlignment(Band::Bottom); }},
        {EffectsDelete, [] { return effectsSign(false); }},
        {EffectsAdd, [] { return effectsSign(true); }},
        {FormatPanelAdd, plusSign},
        {FormatPanelFormat, brush},
        {FormatPanelLayer, layers},
        {FlowerSquare, [] { return flower(FlowerSquareSize); }},
    };
    const auto found = drawn.constFind(name);
    // An unknown name gives a null pixmap, which sends namedImage on to the icons.
    return found == drawn.constEnd() ? QPixmap() : found.value()();
}

QPixmap InspectorArtwork::namedImage(const QString &name)
{
    // Read once: the grid, the colour buttons and the palette ask on every
    // build.
    static QHash<QString, QPixmap> loaded;
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd())
        return found.value();
    const QPixmap resource =
        QPixmap::fromImage(DrawablePixels::of(QImage(BundleInfo::pathForResource(name + kImageSuffix))));
    // A file found under the name wins over the drawing, so a picture can be replaced without a
    // change here.
    QPixmap image = resource.isNull() ? drawnImage(name) : resource;
    if (image.isNull())
        image = ArtworkIcons::icon(name).pixmap(kArtworkSize);
    // A picture not found is looked for again: the resources may come later.
    if (!image.isNull())
        loaded.insert(name, image);
    return image;
}
