#pragma once

#include "FormatPanelCatalogue.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>

class InspectorColors;
class InspectorControls;
class QAbstractButton;
class QWidget;

// The controls of the Format panels: for each panel the window's long-lived
// controls it shows, framed for the side bar's width, with their ranges,
// items, segments and the action each sends by name; the captions and Apply
// buttons a panel makes for itself; and the colour buttons, dressed for the
// current colours. Where panels are uniform the controls are a table (rows).
// Bound controls send their action once their edit is written; the plain
// buttons send theirs on a click.
class FormatPanelControls {
public:
    // A segment: its label (or, for image segments, the template image's
    // name) and width.
    struct Segment {
        const char *label;
        int width;
    };
    enum class SegmentLook { Text, LocalizedText, Image };
    enum class Field { None, Text, Integer, Decimal, DisplayOnly };

    // One control of a panel, as the table gives it.
    struct Row {
        FormatPanelCatalogue::Panel panel;
        // The outlet's name.
        const char *name;
        QWidget *(*control)(const InspectorControls &);
        // A width of 0 or less stands for the side bar's width plus it.
        QRect frame = {};
        // Sliders, steppers and the dial; the border and line widths reach
        // further with border colours for lines.
        double minimum = 0;
        double maximum = 0;
        int tickMarks = 0;
        bool widthRange = false;
        QStringList items = {};
        QList<Segment> segments = {};
        SegmentLook look = SegmentLook::Text;
        // Number fields: centred, with their format; display-only fields
        // show a value and take no typing.
        Field field = Field::None;
        // What a check box or button reads.
        const char *title = nullptr;
        // The window's action the control sends; none for a bound control
        // whose value is all it gives.
        const char *action = nullptr;
    };

    using SendAction = std::function<void(const QString &action, QObject *sender)>;

    FormatPanelControls(InspectorControls &controls, InspectorColors &colors, SendAction sendAction);
    ~FormatPanelControls();
    FormatPanelControls(const FormatPanelControls &) = delete;
    FormatPanelControls &operator=(const FormatPanelControls &) = delete;

    static const QList<Row> &rows();
    // The widest the border and line width sliders reach.
    static double widthMaximum();

    // Before a build: the Format panels' own controls exist and the canvas
    // colour follows the page's.
    void prepare();
    // Puts the panel's controls into its view for a side bar that wide.
    void fill(FormatPanelCatalogue::Panel panel, QWidget *view, int sideBarWidth);

    // The action name a control carries.
    static QString actionOf(const QWidget *control);

private:
    void apply(const Row &row, QWidget *control);
    void addCaptions(FormatPanelCatalogue::Panel panel, QWidget *view) const;
    void addColorButton(int target, QWidget *view);
    void addApplyButton(const char *action, QWidget *view);
    void connectOnce(QAbstractButton *button);

    InspectorControls &controls_;
    InspectorColors &colors_;
    SendAction sendAction_;
    // The buttons' clicks reach this object no longer than it lives.
    std::unique_ptr<QObject> clicks_;
    QList<QPointer<QAbstractButton>> connected_;
};
