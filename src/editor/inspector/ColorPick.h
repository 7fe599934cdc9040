#pragma once

#include <QColor>
#include <QString>

class SKTGraphic;

// One swatch picked for an inspector's colour target: what it does to an
// element, by the element's kind and the target. Text boxes and
// tables take every target but the page, tables handing the colour on to
// their cells (the checked ones only, where the edition selects cells and
// some are); lines and images take only the border; other kinds nothing.
// Targets outside 0 to 5 are the fill.
class ColorPick {
public:
    enum Target { Shape = 0, Text = 1, HoverBackground = 2, HoverText = 3, Canvas = 4, Border = 5 };

    // hex: six hex digits, or "CLEAR0" for no colour.
    ColorPick(int target, const QString &hex);

    int target() const { return target_; }
    QString hex() const { return hex_; }
    // The clear colour for "CLEAR0".
    QColor color() const { return color_; }

    // "CLEAR0" would leave a text or border colour object black beside a
    // hex text saying none: for these targets it is no pick.
    bool isAllowed() const;
    // Whether the element takes this pick at all.
    bool touches(const SKTGraphic &graphic) const { return takes(target_, graphic); }
    // Whether the element takes a pick for the target at all; no element
    // takes the page's colour.
    static bool takes(int target, const SKTGraphic &graphic);
    // Sets both halves of the target's colour (the hex text alone for the
    // hover colours) and restyles what shows it; false when the element
    // does not take the pick.
    bool applyTo(SKTGraphic &graphic) const;

    // The Undo menu's name of a pick for the target ("Change of Fill Color").
    static QString undoName(int target);

private:
    int target_;
    QString hex_;
    QColor color_;
};
