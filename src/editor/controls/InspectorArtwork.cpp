#include "InspectorArtwork.h"

#include "platform/BundleInfo.h"

#include <QHash>
#include <QPainter>

namespace {

constexpr QLatin1String kImageSuffix{".png"};
constexpr int kCheckerSquare = 5;
constexpr QSize kTemplateSize{20, 16};

QPixmap blank(QSize size)
{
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

// A minus or a plus in a circle: no shadow, shadow.
QPixmap effectsSign(bool plus)
{
    QPixmap pixmap = blank(kTemplateSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    const QPointF centre(kTemplateSize.width() / 2.0, kTemplateSize.height() / 2.0);
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.drawLine(centre - QPointF(3.5, 0), centre + QPointF(3.5, 0));
    if (plus)
        painter.drawLine(centre - QPointF(0, 3.5), centre + QPointF(0, 3.5));
    return pixmap;
}

} // namespace

QPixmap InspectorArtwork::drawnImage(QLatin1String name)
{
    static const QHash<QString, QPixmap (*)()> drawn{
        {ClearGrid, [] { return checkerboard(ClearGridSize); }},
        {LongClearGrid, [] { return checkerboard(LongClearGridSize); }},
        {AlignLeft, [] { return alignmentLines(Lines::Left); }},
        {AlignCenter, [] { return alignmentLines(Lines::Center); }},
        {AlignRight, [] { return alignmentLines(Lines::Right); }},
        {AlignJustify, [] { return alignmentLines(Lines::Justify); }},
        {EffectsDelete, [] { return effectsSign(false); }},
        {EffectsAdd, [] { return effectsSign(true); }},
    };
    const auto found = drawn.constFind(QString(name));
    return found == drawn.constEnd() ? QPixmap() : found.value()();
}

QPixmap InspectorArtwork::namedImage(QLatin1String name)
{
    // Read once: the grid and the colour buttons ask on every build.
    static QHash<QString, QPixmap> loaded;
    const auto found = loaded.constFind(QString(name));
    if (found != loaded.constEnd())
        return found.value();
    const QPixmap resource(BundleInfo::pathForResource(name + kImageSuffix));
    const QPixmap image = resource.isNull() ? drawnImage(name) : resource;
    loaded.insert(QString(name), image);
    return image;
}
