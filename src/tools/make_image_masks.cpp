// Draws the application's mask pictures into a folder: opaque shapes on a
// transparent ground, one PNG file each. Run at build time; the pictures
// are ours, drawn here, so that the bundle needs no outside artwork.
//
//   make_image_masks FOLDER

#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

// main walks kMasks; for each entry writeMask asks its shape function for a path, fills it black
// on a clear image and stores the PNG. Shapes are drawn in the coordinates of kArea, 10 to 190 on
// both axes, which keeps a clear margin of 10 pixels. A new mask needs a table entry whose
// function returns such a path.
constexpr int kSide = 200;
const QRectF kArea(10, 10, kSide - 20, kSide - 20);

// The corners of a regular polygon (or, with an inner radius, a star)
// around the picture's centre, the first one at the top.
QPainterPath polygon(int corners, double inner = 0)
{
    const QPointF centre = kArea.center();
    const double outer = kArea.width() / 2;
    const int points = inner > 0 ? corners * 2 : corners;
    QPolygonF outline;
    for (int i = 0; i < points; ++i) {
        // With an inner radius the odd points move inwards: polygon(5, 0.45) has 10 points,
        // alternating between radius 90 and 40.5.
        const double radius = inner > 0 && i % 2 == 1 ? outer * inner : outer;
        // Minus a quarter turn puts point 0 at the top, as y grows downwards: polygon(4) gives
        // (100,10), (190,100), (100,190), (10,100).
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / points;
        outline << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath arch()
{
    QPainterPath path;
    const double radius = kArea.width() / 2;
    path.moveTo(kArea.left(), kArea.bottom());
    path.lineTo(kArea.left(), kArea.top() + radius);
    // Qt counts arc angles counter-clockwise, so the sweep of -180 runs from (10,100) over the top
    // to (190,100), where the right side starts.
    path.arcTo(QRectF(kArea.topLeft(), QSizeF(2 * radius, 2 * radius)), 180, -180);
    path.lineTo(kArea.right(), kArea.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath cloud()
{
    QPainterPath path = ellipse({30, 80, 80, 80});
    // The outlines are merged because overlapping shapes merely added to one path would leave
    // holes under the default odd-even fill.
    path = path.united(ellipse({70, 40, 90, 90}));
    path = path.united(ellipse({110, 80, 80, 80}));
    path = path.united(roundedRect({30, 110, 160, 50}, 25));
    return path;
}

QPainterPath cross()
{
    const double arm = kArea.width() / 3;
    QPainterPath path = roundedRect(QRectF(kArea.left() + arm, kArea.top(), arm, kArea.height()), 6);
    return path.united(roundedRect(QRectF(kArea.left(), kArea.top() + arm, kArea.width(), arm), 6));
}

QPainterPath heart()
{
    QPainterPath path;
    // The right half mirrors the left about x = 100, (20,120) matching (180,120), so both sides
    // must change together.
    path.moveTo(100, 180);
    path.cubicTo(20, 120, 0, 70, 40, 35);
    path.cubicTo(70, 10, 95, 30, 100, 55);
    path.cubicTo(105, 30, 130, 10, 160, 35);
    path.cubicTo(200, 70, 180, 120, 100, 180);
    path.closeSubpath();
    return path;
}

QPainterPath speechBubble()
{
    QPainterPath path = roundedRect(QRectF(kArea.left(), kArea.top(), kArea.width(), 130), 30);
    QPainterPath tail;
    // Two corners lie inside the body, which ends at y = 140, so the union joins without a gap and
    // only the tip at (40,190) sticks out.
    tail.addPolygon(QPolygonF({QPointF(50, 120), QPointF(40, 190), QPointF(100, 125)}));
    tail.closeSubpath();
    return path.united(tail);
}

struct Mask {
    const char *fileName;
    std::function<QPainterPath()> shape;
};

const Mask kMasks[] = {
    {"arch.png", arch},
    {"circle4.png", [] { return ellipse(kArea); }},
    {"cloud.png", cloud},
    {"cross.png", cross},
    {"diamond.png", [] { return polygon(4); }},
    {"ellipse_tall.png", [] { return ellipse(kArea.adjusted(35, 0, -35, 0)); }},
    {"ellipse_wide.png", [] { return ellipse(kArea.adjusted(0, 35, 0, -35)); }},
    {"heart.png", heart},
    {"hexagon.png", [] { return polygon(6); }},
    {"octagon.png", [] { return polygon(8); }},
    {"pentagon.png", [] { return polygon(5); }},
    {"rounded_square.png", [] { return roundedRect(kArea, 30); }},
    {"speech_bubble.png", speechBubble},
    {"star.png", [] { return polygon(5, 0.45); }},
    {"triangle.png", [] { return polygon(3); }},
};

bool writeMask(const QDir &folder, const Mask &mask)
{
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(mask.shape(), Qt::black);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded in memory first; if that fails, the && stops before the target file is
    // touched.
    return buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG")
           && AtomicFile::write(folder.filePath(QString::fromLatin1(mask.fileName)), png);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_image_masks FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_image_masks: cannot make %s\n", argv[1]);
        return 1;
    }
    // The first failure ends the run; pictures written before it stay.
    for (const Mask &mask : kMasks)
        if (!writeMask(folder, mask)) {
            std::fprintf(stderr, "make_image_masks: cannot write %s\n", mask.fileName);
            return 1;
        }
    return 0;
}
