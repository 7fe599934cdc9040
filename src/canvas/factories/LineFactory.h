#pragma once

#include "LineArguments.h"

#include <QLatin1String>
#include <QList>
#include <QVariantMap>

#include <optional>

class FactoryCanvas;
class SKTGraphic;
class SKTLine;

// Makes straight lines: from their values, the three lines of the menus
// (200 right and 200 down from where menu commands insert, an arrow head at
// the start) and the lines of the palette at a drop point. Lines are
// inserted on top of the page and never placed in a section. Also the arrow
// heads of a selection's lines, which are undoable. Selects nothing and
// names no undo step.
class LineFactory {
public:
    static constexpr QLatin1String Solid{"solid"};
    static constexpr QLatin1String Dashed{"dashed"};
    static constexpr QLatin1String Dotted{"dotted"};

    enum class ArrowEnd { Start, End };

    explicit LineFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    static QVariantMap lineProperties(const LineArguments &arguments);
    SKTLine *addTrueLine(const LineArguments &arguments);

    // The line of the menus, of the style, from the point: 200 right and 200
    // down, grey, 10 wide, an arrow head at the start.
    static LineArguments menuLine(QLatin1String style, const QPointF &from);
    // A menu line of the style at the point where menu commands insert.
    SKTLine *addMenuLine(QLatin1String style);

    // The line of the palette code at the drop point: 200 long and 10 wide
    // as seen at the canvas's zoom (a zoom that is no positive number counts
    // as 1), or the section line across the page. None for a code that is
    // no line of the palette.
    static std::optional<LineArguments> paletteLine(const QString &code, const QPointF &dropPoint, double zoom);
    SKTLine *addPaletteLine(const QString &code, const QPointF &dropPoint);

    // The lines among the elements show (hide) their arrow head at the end.
    void setArrow(const QList<SKTGraphic *> &graphics, ArrowEnd end, bool drawn);

private:
    FactoryCanvas &canvas_;
};
