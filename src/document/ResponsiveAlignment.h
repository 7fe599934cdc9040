#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

// Where an element of a responsive page stands in its section cell by its
// alignment code, and how a picture is padded inside its box by the same
// code. Pure answers: the editor window's commands take them to the elements.
class ResponsiveAlignment {
public:
    // The codes of the Alignment control's segments.
    enum Code { Auto = 0, Left = 1, Center = 2, Right = 3 };

    struct Paddings {
        int left = 0;
        int right = 0;
        bool operator==(const Paddings &) const = default;
    };

    ResponsiveAlignment() = delete;

    // The new x of an element with the bounds in the cell: the cell's left
    // edge, the whole-point middles made one (a fractional x is kept) or
    // the element's right edge on the cell's whole-point right edge. None
    // for "Auto" and unknown codes, and where no cell lies under the element
    // (it stays where it is rather than leave the page).
    static std::optional<double> alignedX(const QRectF &bounds, int alignment, const std::optional<QRectF> &cell);

    // The left and right paddings, in whole percentages of the box width,
    // that show a picture of the size as high as the box: the free width on
    // both sides ("Auto", "Center") or all of it on one side. None when no
    // width is free, and when the picture or the box gives no number (a
    // missing picture, one of zero height, a box of zero width).
    static std::optional<Paddings> imagePaddings(const QSizeF &box, const QSizeF &picture, int alignment);
};
