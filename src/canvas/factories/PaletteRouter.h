#pragma once

#include "PaletteRoutes.h"

#include <QDateTime>
#include <QLatin1String>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringView>

class DropFactories;

// Where and when a palette code is dropped.
struct PaletteDrop {
    // After the drop's section guarantee, in page coordinates.
    QPointF point;
    // Lengths given per zoom are divided by it; 0 or less counts as 1.
    double zoomFactor = 1;
    // The edition's canvas size, for lengths given by it.
    QSizeF canvasSize;
    // The time date stamps show.
    QDateTime now;
};

// Turns an element code of the objects palette into elements: the code's
// row of PaletteRoutes, carried out at the drop through the drop factories.
class PaletteRouter {
public:
    // The stamps' patterns in Qt's words: the calendar year ("yyyy"; the
    // week-based year is wrong around New Year) and "AP" for AM and PM. The
    // dated body text takes the date stamp of new text boxes.
    static constexpr QLatin1String DateStampFormat{"MMM dd yyyy"};
    static constexpr QLatin1String TimeStampFormat{"MMM dd yyyy HH:mm AP"};

    static bool isSectionCode(const QString &item);
    // "quib_backgroundpattern" or "quib_backgroundpattern_video".
    static bool isBackgroundCode(const QString &item);

    // A length of a row at the drop, in points.
    static double length(const RouteLength &length, const PaletteDrop &drop);
    // The text of a row at the time of the drop.
    static QString text(RouteText source, QStringView written, const QDateTime &now);

    explicit PaletteRouter(DropFactories &factories) : factories_(factories) {}

    // Makes the code's elements at the drop; false when the text is no
    // element code.
    bool route(const QString &code, const PaletteDrop &drop);

private:
    void carryOut(const TextBoxRoute &row, const PaletteDrop &drop);
    void carryOut(const ZoomBubbleRoute &row, const PaletteDrop &drop);
    void carryOut(const PaletteLineRoute &row, const PaletteDrop &drop);
    void carryOut(const SnippetRoute &row, const PaletteDrop &drop);
    void carryOut(const ColumnsRoute &row, const PaletteDrop &drop);
    void carryOut(const SectionTemplateRoute &row, const PaletteDrop &drop);
    void carryOut(const PointRoute &row, const PaletteDrop &drop);
    void carryOut(const BackgroundRoute &row, const PaletteDrop &drop);

    DropFactories &factories_;
};
