/*
 * Draws a ruler whose numbers and marks adapt to the scale, in a unit taken by name from a table
 * shared by all rulers. paintEvent turns the widget's ends into page locations, lets labelSpacing
 * widen the unit until numbers fit, lets markSpacings divide that down, and draws marks, numbers
 * and finally the moving lines. Units are looked up again at each use, so a re-registered unit
 * takes effect at the next repaint, which registration itself does not ask for. Both spacing loops
 * rely on the factor ranges that registerUnitWithName enforces.
 */
#include "RulerView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace {

// Numbers closer than this many pixels would run into each other; marks
// closer than the other are noise.
constexpr double kMinLabelPixels = 50;
constexpr double kMinMarkPixels = 5;
// Lengths of the number marks and of each finer level of marks, as parts
// of the ruler's thickness.
constexpr double kLabelMarkLength = 0.7;
// How deep into the ruler its numbers reach, from the side away from the
// canvas.
constexpr double kLabelTextDepth = 0.6;
constexpr double kMarkLengths[] = {0.45, 0.3, 0.2};
constexpr double kFontPointSize = 7;

QHash<QString, RulerView::Unit> &registeredUnits()
{
    static QHash<QString, RulerView::Unit> units{
        {RulerView::PointsUnit, {QStringLiteral("pt"), 1.0, {5.0, 2.0}, {0.5, 0.2}}},
        {RulerView::CentimetersUnit, {QStringLiteral("cm"), 72.0 / 2.54, {2.0}, {0.5, 0.2}}},
        {RulerView::InchesUnit, {QStringLiteral("in"), 72.0, {2.0}, {0.5}}},
    };
    return units;
}

QString numberText(double value)
{
    // Whole numbers skip the six-digit format, which would write 1234567 as 1.23457e+06. The
    // tolerance also takes 2.9999999999 as 3.
    const double rounded = std::round(value);
    if (std::abs(value - rounded) < 1e-9)
        return QString::number(qint64(rounded));
    return QString::number(value, 'g', 6);
}

} // namespace

bool RulerView::registerUnitWithName(const QString &name, const Unit &unit)
{
    // Upward factors of 1 or less would keep labelSpacing looping without gaining width, and
    // downward factors of 1 or more would keep markSpacings looping.
    const auto steps = [](const QList<double> &cycle, bool up) {
        return !cycle.isEmpty() && std::all_of(cycle.begin(), cycle.end(), [up](double factor) {
            return std::isfinite(factor) && (up ? factor > 1 : factor > 0 && factor < 1);
        });
    };
    // Written as a negated comparison so that NaN is refused too.
    if (name.isEmpty() || !(unit.pointsPerUnit > 0) || !std::isfinite(unit.pointsPerUnit)
        || !steps(unit.stepUpCycle, true) || !steps(unit.stepDownCycle, false))
        return false;
    registeredUnits().insert(name, unit);
    return true;
}

std::optional<RulerView::Unit> RulerView::unitNamed(const QString &name)
{
    const auto found = registeredUnits().constFind(name);
    if (found == registeredUnits().constEnd())
        return std::nullopt;
    return *found;
}

RulerView::RulerView(Orientation orientation, QWidget *parent) : QWidget(parent), orientation_(orientation)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    QFont small = font();
    small.setPointSizeF(kFontPointSize);
    setFont(small);
}

bool RulerView::setMeasurementUnits(const QString &name)
{
    if (!unitNamed(name))
        return false;
    unitName_ = name;
    update();
    return true;
}

void RulerView::setOriginOffset(double pixels)
{
    if (originOffset_ == pixels)
        return;
    originOffset_ = pixels;
    update();
}

void RulerView::setScale(double pixelsPerPoint)
{
    // NaN, zero and negative scales are ignored, since the scale is a divisor in paintEvent and
    // the spacing loops need it above zero.
    if (!(pixelsPerPoint > 0) || !std::isfinite(pixelsPerPoint) || scale_ == pixelsPerPoint)
        return;
    scale_ = pixelsPerPoint;
    update();
}

double RulerView::rulerPositionForLocation(double location) const { return originOffset_ + location * scale_; }

void RulerView::moveRulerline(double oldLocation, double newLocation)
{
    // Removes one equal value, so of two lines at the same place the other stays. The old location
    // must be the exact number that was added.
    if (oldLocation != -1)
        rulerlines_.removeOne(oldLocation);
    if (newLocation != -1)
        rulerlines_.append(newLocation);
    update();
}

// Points is in the table from the start and units are only added or replaced, so the fallback
// exists.
RulerView::Unit RulerView::unit() const { return unitNamed(unitName_).value_or(*unitNamed(PointsUnit)); }

double RulerView::labelSpacing(const Unit &unit) const
{
    double spacing = unit.pointsPerUnit;
    // For points at scale 1 the spacing goes 1, 5, 10, 50 and stops, as 50 is no longer under the
    // minimum.
    for (qsizetype i = 0; spacing * scale_ < kMinLabelPixels; ++i)
        spacing *= unit.stepUpCycle.at(i % unit.stepUpCycle.size());
    return spacing;
}

QList<double> RulerView::markSpacings(const Unit &unit, double labelSpacing) const
{
    QList<double> spacings;
    double spacing = labelSpacing;
    // From 50 with factors 0.5 and 0.2 this yields 25 and 5; the next, 2.5, is too close and ends
    // the list.
    for (qsizetype i = 0;; ++i) {
        spacing *= unit.stepDownCycle.at(i % unit.stepDownCycle.size());
        if (spacing * scale_ < kMinMarkPixels)
            return spacings;
        spacings.append(spacing);
    }
}

QList<RulerView::Label> RulerView::labelsBetween(double from, double to) const
{
    const Unit measure = unit();
    const double spacing = labelSpacing(measure);
    QList<Label> labels;
    // Each location is a multiple of the spacing, so rounding errors do not add up. From -30 with
    // spacing 50 the first k is 0.
    for (double k = std::ceil(from / spacing); k * spacing <= to; ++k)
        labels.append({k * spacing, numberText(k * spacing / measure.pointsPerUnit)});
    return labels;
}

void RulerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool horizontal = orientation_ == Orientation::Horizontal;
    const double length = horizontal ? width() : height();
    const double across = horizontal ? height() : width();
    const double from = (0 - originOffset_) / scale_;
    const double to = (length - originOffset_) / scale_;
    // A mark of the given length at a page location, drawn from the side
    // that faces the canvas.
    const auto mark = [&](double location, double markLength) {
        // Half a pixel past a whole one, so a thin line fills one row or column instead of
        // straddling two.
        const double at = std::floor(rulerPositionForLocation(location)) + 0.5;
        if (horizontal)
            painter.drawLine(QPointF(at, across), QPointF(at, across - markLength));
        else
            painter.drawLine(QPointF(across, at), QPointF(across - markLength, at));
    };

    painter.setPen(palette().color(QPalette::Mid));
    if (horizontal)
        painter.drawLine(QPointF(0, across - 0.5), QPointF(length, across - 0.5));
    else
        painter.drawLine(QPointF(across - 0.5, 0), QPointF(across - 0.5, length));

    const Unit measure = unit();
    const double spacing = labelSpacing(measure);
    const QList<double> markLevels = markSpacings(measure, spacing);
    painter.setPen(palette().color(QPalette::ButtonText));
    // Finest level first, so longer marks are drawn over shorter ones at the same location.
    for (qsizetype level = markLevels.size() - 1; level >= 0; --level) {
        const double markSpacing = markLevels.at(level);
        // Levels past the third reuse the last length.
        const double markLength = across * kMarkLengths[qMin(level, qsizetype(std::size(kMarkLengths) - 1))];
        for (double k = std::ceil(from / markSpacing); k * markSpacing <= to; ++k)
            mark(k * markSpacing, markLength);
    }
    // Numbers follow their mark along the ruler, turned with it beside the
    // canvas's left edge.
    const QRectF textBox(2, 0, kMinLabelPixels, across * kLabelTextDepth);
    for (const Label &label : labelsBetween(from, to)) {
        mark(label.location, across * kLabelMarkLength);
        const double at = rulerPositionForLocation(label.location);
        // In a vertical ruler 20 wide, the turned box spans x from 12 down to 0 and its text runs
        // downwards from the mark.
        painter.setTransform(horizontal ? QTransform::fromTranslate(at, 0)
                                        : QTransform::fromTranslate(across * kLabelTextDepth, at).rotate(90));
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, label.text);
    }
    painter.resetTransform();

    painter.setPen(palette().color(QPalette::Highlight));
    for (double location : rulerlines_)
        mark(location, across);
}

void RulerView::mousePressEvent(QMouseEvent *event) { event->accept(); }
