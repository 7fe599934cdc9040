/*
 * Builds a star of text boxes around a source element in two stages. The layout stage turns the
 * source's bounds and the user's choice into rectangles and points without touching the page. The
 * command stage hands these to the box and line factories, with the halo and the copies starting
 * from the same style values. Moving the source to the front comes last, because the factories add
 * elements to the page before that.
 */
#include "MultipleShapes.h"

#include "canvas/factories/FactoryCanvas.h"
#include "canvas/factories/FactoryProperties.h"
#include "canvas/factories/LineFactory.h"
#include "canvas/factories/TextBoxFactory.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr QLatin1String LineColor{"555555"};
constexpr int LineWidth = 10;
constexpr float HaloOpacity = 0.5f;
constexpr double FallbackFontSize = 15;

int truncated(double value) { return TextForms::truncateToInt(value); }

// The halo's values, which the copies share but for size, opacity and
// corner radius.
TextBoxArguments styleOf(const SKTText &source)
{
    TextBoxArguments arguments;
    arguments.text = QStringLiteral(" ");
    arguments.link = QString();
    // A clear fill stays the clear token instead of becoming a hex colour; a fill that has no hex
    // form falls back to black.
    arguments.backgroundColor = SKTGraphic::isClearColor(source.fillColor())
                                    ? QString(SKTGraphic::ClearColorToken)
                                    : DataCentre::asHexString(source.fillColor()).value_or(FactoryProperties::BlackHex);
    arguments.textColor = DataCentre::asHexString(source.fontColor()).value_or(FactoryProperties::BlackHex);
    const QString family = source.fontFamily().value_or(QString());
    // Family and size fall back together: a source whose font is not installed gets Helvetica Neue
    // at 15, whatever its own size was.
    const bool known = !family.isEmpty() && QFontDatabase::hasFamily(family);
    arguments.fontFamily = known ? family : QString(FactoryProperties::HelveticaNeue);
    arguments.fontSize = known ? source.fontSize() : FallbackFontSize;
    arguments.borderStyle = FactoryProperties::NoBorder;
    arguments.borderWidth = 0;
    arguments.borderColor = FactoryProperties::BlackHex;
    arguments.alignment = FactoryProperties::LeftAlignment;
    arguments.textType = TextTypes::Text;
    arguments.fullWidth = false;
    return arguments;
}

} // namespace

QRectF MultipleShapes::generateNewRect(const QRectF &rect)
{
    // Each side doubles and the origin moves back by half the growth, so the centre stays. A
    // source at (100, 100) of 80 x 40 gives 160 x 80 at (60, 80), and both are centred on (140,
    // 120).
    const int width = truncated(2 * rect.width());
    const int height = truncated(2 * rect.height());
    return QRectF(truncated(rect.x() - (width - rect.width()) / 2), truncated(rect.y() - (height - rect.height()) / 2),
                  width, height);
}

double MultipleShapes::DegreesToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

MultipleShapes::Layout MultipleShapes::layout(const QRectF &source, const Choice &choice)
{
    Layout layout;
    layout.halo = generateNewRect(source);
    // Leaves before the division by the count below; such a layout holds the halo alone.
    if (choice.count < 1)
        return layout;
    // Both operands are integers, so the fraction of a degree is dropped before the conversion:
    // 360 over 7 gives 51, which puts the last of the seven copies at 306 degrees.
    const float step = float(DegreesToRadians(choice.degrees / choice.count));
    layout.centre = QPointF(layout.halo.x() + layout.halo.width() * 0.5, layout.halo.y() + layout.halo.height() * 0.5);
    // Integer division again: up to 19 copies the radius is the plain distance, 20 to 29 copies
    // double it. With distance 300, 25 copies stand 600 from the centre.
    const float radius = float(std::max(1, choice.count / 10)) * choice.distance;
    const int width = truncated(source.width() * double(choice.size));
    const int height = truncated(source.height() * double(choice.size));
    for (int i = 0; i < choice.count; ++i) {
        const float angle = float(i) * step;
        // The first copy has angle 0 and lies straight to the right: centre (140, 120) and radius
        // 300 give (440, 120).
        const QPoint end(truncated(layout.centre.x() + double(radius) * std::cos(double(angle))),
                         truncated(layout.centre.y() + double(radius) * std::sin(double(angle))));
        layout.ends << end;
        // The end point becomes the copy's middle: a 40 x 20 copy ending at (440, 120) starts at
        // (420, 110). Halving is in integers, so an odd side leaves the middle half a unit past
        // the end point.
        layout.copies << QRectF(end.x() - width / 2, end.y() - height / 2, width, height);
    }
    return layout;
}

void MultipleShapes::addMultipleShapesSelected(SKTText &source, const Choice &choice)
{
    SKTDocument &page = canvas_.document();
    // Checked before anything is made, so a refused call leaves no halo or lines on the page.
    if (page.indexOfGraphic(&source) < 0 || choice.count < 1)
        return;
    const Layout placed = layout(source.bounds(), choice);

    TextBoxArguments halo = styleOf(source);
    halo.frame = placed.halo;
    halo.opacity = HaloOpacity;
    halo.cornerRadius = truncated(2 * source.cornerRadius());
    TextBoxFactory boxes(canvas_);
    boxes.addTextBox(halo);

    TextBoxArguments copy = styleOf(source);
    copy.cornerRadius = truncated(source.cornerRadius() * double(choice.size));
    LineFactory lines(canvas_);
    for (int i = 0; i < choice.count; ++i) {
        lines.addTrueLine({placed.centre, placed.ends.at(i), LineColor, choice.lineType, LineWidth, false, false,
                           SKTGraphic::NoMembership});
        copy.frame = placed.copies.at(i);
        boxes.addTextBox(copy);
    }

    // Looked up afresh, since the elements added above can have shifted the source's position.
    const int index = page.indexOfGraphic(&source);
    // This pointer is taken before the removal and holds the source while it is out of the list.
    // Index 0 is the top of the stacking order.
    SKTDocument::GraphicPtr kept = page.graphics().at(size_t(index));
    page.removeGraphicAtIndex(index);
    page.insertGraphic(std::move(kept), 0);
}
