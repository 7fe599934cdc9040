#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

// One ruler beside the canvas: ticks and numbers in a measurement unit
// chosen by name, and the ruler lines the canvas draws while the user moves
// or resizes elements. Locations are the page's coordinates (points, y
// growing downwards); the scroll view tells the ruler where the page starts
// in it and at what scale it is shown.
class RulerView : public QWidget {
    Q_OBJECT

public:
    enum class Orientation { Horizontal, Vertical };

    static inline const QString PointsUnit = QStringLiteral("Points");
    static inline const QString CentimetersUnit = QStringLiteral("Centimeters");
    static inline const QString InchesUnit = QStringLiteral("Inches");
    static constexpr int Thickness = 20;

    // A measurement unit: its length in points and how the ruler groups its
    // marks. Numbers are written every unit, or every few units when units
    // lie too close (each step up multiplies by the next factor of
    // stepUpCycle, in turn); between numbers the marks subdivide by the
    // factors of stepDownCycle while they stay apart.
    struct Unit {
        QString abbreviation;
        double pointsPerUnit = 1;
        QList<double> stepUpCycle;
        QList<double> stepDownCycle;
    };

    // Adds a unit, or replaces the one of that name (a label sheet measures
    // inches and centimetres in its own pixels). A unit of zero or negative
    // length, or with a cycle factor that would not step, is refused.
    static bool registerUnitWithName(const QString &name, const Unit &unit);
    static std::optional<Unit> unitNamed(const QString &name);

    explicit RulerView(Orientation orientation, QWidget *parent = nullptr);

    Orientation orientation() const { return orientation_; }

    QString measurementUnits() const { return unitName_; }
    // Units of no registered name leave the ruler as it was; the answer
    // says whether the ruler took them.
    bool setMeasurementUnits(const QString &name);

    // Where page location 0 lies on the ruler, in the ruler's pixels, and
    // how many pixels a point takes.
    void setOriginOffset(double pixels);
    void setScale(double pixelsPerPoint);
    double rulerPositionForLocation(double location) const;

    // Moves a ruler line from one page location to another; a location of
    // -1 is nowhere, so (-1, x) adds a line and (x, -1) removes one.
    void moveRulerline(double oldLocation, double newLocation);
    const QList<double> &rulerlineLocations() const { return rulerlines_; }

    // Where the ruler writes its numbers between two page locations (in
    // page coordinates) at the current scale, with the number written.
    struct Label {
        double location;
        QString text;
    };
    QList<Label> labelsBetween(double from, double to) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // A click on a ruler is the ruler's, not the area around the canvas.
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Page points between two numbers, and the subdivisions between them
    // that stay far enough apart, largest first.
    double labelSpacing(const Unit &unit) const;
    QList<double> markSpacings(const Unit &unit, double labelSpacing) const;
    Unit unit() const;

    Orientation orientation_;
    QString unitName_ = PointsUnit;
    double originOffset_ = 0;
    double scale_ = 1;
    QList<double> rulerlines_;
};
