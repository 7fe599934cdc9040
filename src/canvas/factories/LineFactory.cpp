/*
 * Makes straight lines in two stages. menuLine and paletteLine only work out a LineArguments value
 * and need no canvas; addTrueLine then turns such a value into the property dictionary, creates
 * the element from it and inserts it in the document. Palette lines come from a table searched by
 * code, apart from the section line, which has rules of its own. The arrow heads of lines already
 * on the page are changed in place by setArrow.
 */
#include "LineFactory.h"

#include "ElementCodes.h"
#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "RecordedEdit.h"

#include "document/SKTDocument.h"
#include "model/core/ColorArchive.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTLine.h"
#include "platform/TextForms.h"

#include <cmath>

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr QLatin1String kRed{"9E0018"};
constexpr int kMenuLineReach = 200;
constexpr int kMenuLineWidth = 10;
constexpr double kPaletteLineLength = 200;
constexpr double kPaletteLineWidth = 10;
constexpr double kSectionLineEnd = 3000;
constexpr int kSectionLineWidth = 2;

QString flag(bool on) { return TextForms::formatInt(on ? 1 : 0); }

// A line of the palette: its code and how it looks.
struct PaletteLine {
    QLatin1String code;
    QLatin1String color;
    QLatin1String style;
    bool beginArrow;
    bool endArrow;
};

constexpr QLatin1String kSectionLineCode = ElementCodes::LineSolidSection;

// paletteLine looks its code up here, so a further line that starts at the drop point and scales
// with the zoom needs only a row. The section line is left out because it does neither.
const PaletteLine kPaletteLines[] = {
    {ElementCodes::LineSolid, P::GreyText, LineFactory::Solid, false, false},
    {ElementCodes::LineDotted, P::GreyText, LineFactory::Dotted, false, false},
    {ElementCodes::LineDashed, P::GreyText, LineFactory::Dashed, false, false},
    {ElementCodes::LineSolidStartArrow, P::GreyText, LineFactory::Solid, true, false},
    {ElementCodes::LineSolidRedStartArrow, kRed, LineFactory::Solid, true, false},
    {ElementCodes::LineDashedStartArrow, P::GreyText, LineFactory::Dashed, true, false},
    {ElementCodes::LineDashedRedStartArrow, kRed, LineFactory::Dashed, true, false},
    {ElementCodes::LineSolidEndArrow, P::GreyText, LineFactory::Solid, false, true},
    {ElementCodes::LineSolidBothArrows, P::GreyText, LineFactory::Solid, true, true},
};

} // namespace

QVariantMap LineFactory::lineProperties(const LineArguments &arguments)
{
    // The colour is stored twice, as an archived colour and as its hex text; both come from
    // arguments.color and have to stay in agreement. The arrow flags are the texts "1" and "0".
    return {
        {SKTLine::BeginPointKey, TextForms::stringFromPoint(arguments.begin)},
        {SKTLine::EndPointKey, TextForms::stringFromPoint(arguments.end)},
        {P::key(A::Opacity), TextForms::formatReal(1)},
        // A number, not a text: the stored form of lines.
        {P::key(A::BorderWidth), arguments.width},
        {P::key(A::SlideShowNumber), TextForms::formatInt(SKTGraphic::NoMembership)},
        {P::key(A::GroupNumber), TextForms::formatInt(arguments.groupNumber)},
        {P::key(A::BorderColor), ColorArchive::archive(DataCentre::colorWithHexString(arguments.color))},
        {P::key(A::BorderHexColorString), arguments.color},
        {P::key(A::BorderStyle), arguments.style},
        {SKTLine::DrawBeginArrowKey, flag(arguments.beginArrow)},
        {SKTLine::DrawEndArrowKey, flag(arguments.endArrow)},
    };
}

SKTLine *LineFactory::addTrueLine(const LineArguments &arguments)
{
    // The pointer answered does not own the line: the shared pointer held here ends with the call
    // and leaves the line to the document.
    std::shared_ptr<SKTLine> line = SKTLine::initWithProperties(lineProperties(arguments));
    canvas_.document().insertGraphic(line, 0);
    return line.get();
}

LineArguments LineFactory::menuLine(QLatin1String style, const QPointF &from)
{
    LineArguments line;
    line.begin = from;
    // From (100, 30) the line runs to (300, 230).
    line.end = from + QPointF(kMenuLineReach, kMenuLineReach);
    line.color = QString(P::GreyText);
    line.style = style;
    line.width = kMenuLineWidth;
    line.beginArrow = true;
    return line;
}

SKTLine *LineFactory::addMenuLine(QLatin1String style)
{
    return addTrueLine(menuLine(style, InsertionPoints::calculateOriginPoint(canvas_)));
}

std::optional<LineArguments> LineFactory::paletteLine(const QString &code, const QPointF &dropPoint, double zoom)
{
    LineArguments line;
    // Grey and solid are the section line's final values; a line found in the table overwrites
    // both.
    line.color = QString(P::GreyText);
    line.style = QString(Solid);
    // Tested before the table is searched. The line takes only y from the drop: it runs from x = 0
    // to x = 3000 whatever the drop's x, and its width of 2 ignores the zoom.
    if (code == kSectionLineCode) {
        line.begin = QPointF(0, dropPoint.y());
        line.end = QPointF(kSectionLineEnd, dropPoint.y());
        line.width = kSectionLineWidth;
        return line;
    }
    const auto found = std::find_if(std::begin(kPaletteLines), std::end(kPaletteLines),
                                    [&code](const PaletteLine &palette) { return code == palette.code; });
    if (found == std::end(kPaletteLines))
        return std::nullopt;
    // Keeps the divisions below away from zero, negative, infinite and NaN zooms.
    const double z = std::isfinite(zoom) && zoom > 0 ? zoom : 1;
    line.begin = dropPoint;
    // Dividing by the zoom keeps the size seen on screen the same: at zoom 2 the line is 100 long
    // and 5 wide on the page, at zoom 0.5 it is 400 long and 20 wide. Fractions are dropped, so
    // zoom 3 gives 66 and 3.
    line.end = dropPoint + QPointF(TextForms::truncateToInt(kPaletteLineLength / z), 0);
    line.width = TextForms::truncateToInt(kPaletteLineWidth / z);
    line.color = QString(found->color);
    line.style = QString(found->style);
    line.beginArrow = found->beginArrow;
    line.endArrow = found->endArrow;
    return line;
}

// The line starts at the whole pixel of the drop, as the page file writes
// its points: dropped between pixels on a zoomed canvas, it would reach a
// fraction further than the page read back.
SKTLine *LineFactory::addPaletteLine(const QString &code, const QPointF &dropPoint)
{
    const std::optional<LineArguments> line =
        paletteLine(code, InsertionPoints::wholePoint(dropPoint), canvas_.zoomFactor());
    // A code that is not in the palette inserts nothing and answers null.
    return line ? addTrueLine(*line) : nullptr;
}

void LineFactory::setArrow(const QList<SKTGraphic *> &graphics, ArrowEnd end, bool drawn)
{
    // Held by name until the method returns, so that all the changes of the loop fall within one
    // recorded edit. Elements that are not lines are skipped, and the arrow head at a line's other
    // end stays as it is.
    const RecordedEdit edit(canvas_.document());
    for (SKTGraphic *graphic : graphics)
        if (auto *line = qobject_cast<SKTLine *>(graphic)) {
            if (end == ArrowEnd::Start)
                line->setDrawBeginArrow(drawn);
            else
                line->setDrawEndArrow(drawn);
        }
}
