#pragma once

#include "DropFactories.h"
#include "FactoryProperties.h"

#include "document/TextTypes.h"
#include "model/core/SKTGraphic.h"

#include <QHash>
#include <QLatin1String>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <variant>

// What each element code of the objects palette makes: the factory it calls
// and the values it passes, as data (PaletteRoutes.cpp is the table;
// PaletteRouter carries a row out at a drop).

// A length of a row, given in one of the ways the palette gives lengths.
struct RouteLength {
    enum class Unit {
        // As given, in points.
        Points,
        // The whole-number part of the amount divided by the zoom factor.
        PerZoom,
        // As PerZoom, at least 1: the dashed borders of mark-up shapes.
        PerZoomAtLeastOne,
        // The whole-number part of the amount times the canvas width (or
        // height).
        CanvasWidth,
        CanvasHeight,
        // The whole-number part of the canvas width divided by 500, times
        // the amount.
        CanvasWidthSteps,
    };
    double amount = 0;
    Unit unit = Unit::Points;
};

constexpr RouteLength points(double amount) { return {amount, RouteLength::Unit::Points}; }
constexpr RouteLength perZoom(double amount) { return {amount, RouteLength::Unit::PerZoom}; }

// Where the text of a row comes from.
enum class RouteText {
    AsWritten,
    // Today's date, or the date and time, when dropped.
    DateStamp,
    TimeStamp,
    // The body placeholder, after the date and time in editions that date
    // new texts.
    DatedBody,
    // The ready-made HTML fragments (SnippetSamples).
    RichTextSample,
    VideoEmbed4by3,
    VideoEmbed16by9,
    BuyButtonForm,
};

// Where a text box goes in the responsive layout.
enum class SectionPlacement {
    AtDropPoint,
    // Into the section cell under the drop point.
    SectionRect,
    // Into the cell, after the cell's elements made room for it.
    SectionRectAndShift,
};

// A text box. Members left alone are the text-box defaults.
struct TextBoxRoute {
    QStringView text = {};
    RouteText source = RouteText::AsWritten;
    RouteLength width = {};
    RouteLength height = {};
    QLatin1String fontFamily = FactoryProperties::HelveticaNeue;
    RouteLength fontSize = {};
    QLatin1String textColor = FactoryProperties::GreyText;
    QLatin1String background = SKTGraphic::ClearColorToken;
    RouteLength cornerRadius = {};
    float opacity = 1;
    QLatin1String borderStyle = FactoryProperties::NoBorder;
    RouteLength borderWidth = {};
    QLatin1String borderColor = FactoryProperties::BlackHex;
    QLatin1String alignment = FactoryProperties::LeftAlignment;
    QLatin1String textType = TextTypes::Text;
    bool fullWidth = false;
    // Starts at the page's left edge whatever the drop point's x.
    bool fromLeftEdge = false;
    SectionPlacement placement = SectionPlacement::AtDropPoint;
    // A bubble mark-up: the box and a pointer line in a new group of their
    // own.
    bool withPointerLine = false;
};

struct ZoomBubbleRoute {
    int cornerRadius = 0;
    QLatin1String shapeName = {};
    int zoomBubbleFlag = 0;
};

// A line of the palette, whose values the line factory keeps with its code.
struct PaletteLineRoute {
    QLatin1String code;
};

// An HTML snippet at the drop point cut to whole numbers.
struct SnippetRoute {
    QLatin1String code;
    RouteText source = RouteText::AsWritten;
    QSizeF size;
    // The buy button's note on more styles, once the snippet is on the page.
    bool alertAfter = false;
};

// A section or responsive table of the columns' widths in twelfths.
struct ColumnsRoute {
    enum class Factory { addSection, addTable_Responsive };
    Factory factory = Factory::addSection;
    QStringList widths;
};

struct SectionTemplateRoute {
    int columnCount = 0;
};

struct PointRoute {
    DropFactories::PointFactory factory;
};

// A background picture, or video, of the section cell under the drop point;
// outside every cell the page's background picture (or nothing).
struct BackgroundRoute {
    bool video = false;
};

using PaletteRoute = std::variant<TextBoxRoute, ZoomBubbleRoute, PaletteLineRoute, SnippetRoute, ColumnsRoute,
                                  SectionTemplateRoute, PointRoute, BackgroundRoute>;

class PaletteRoutes {
public:
    PaletteRoutes() = delete;

    // Every element code with its row.
    static const QHash<QString, PaletteRoute> &table();
    // The code's row; none for a text that is no element code.
    static const PaletteRoute *find(const QString &code);
};
