#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>

class FactoryCanvas;
class SKTGraphic;

// In the responsive layout the published page takes what lies in the cells
// of its sections, so every element the user adds goes into one. A command
// that adds elements first makes sure of a section at its point, once: a
// point inside a section's content stays; at any other point a one-column
// section is added, its cell widened to the page, and the command's
// elements go just inside its content. Outside the responsive layout the
// point stays as it is.
class SectionGuarantee {
public:
    SectionGuarantee() = delete;

    // What the first cell of a section added for a command is widened to.
    static constexpr int CellWidth = 1078;
    // How far into a section added for a command its elements go.
    static constexpr double Inset = 3;

    // Whether the point lies in the content of the section under it.
    static bool isInsideSection(FactoryCanvas &canvas, const QPointF &point);
    // Adds a one-column section at the point.
    using AddSection = std::function<void(const QPointF &point)>;
    // The point where the command's elements go (adds a section where the
    // point lies in none, by the section factory unless told otherwise).
    static QPointF guaranteeSection(FactoryCanvas &canvas, const QPointF &point, const AddSection &addSection = {});
    // A point for commands that insert where the user did not point: in
    // the section under it, moved into its content when it lies in the
    // section's margins or padding; else made sure of as above.
    static QPointF intoSection(FactoryCanvas &canvas, const QPointF &point);
    // Where menu commands insert, into a section.
    static QPointF menuPoint(FactoryCanvas &canvas);

    // The rectangle an element proposed at the rectangle takes in the
    // section cell under the point, room made for it there (placed: the
    // element itself, when it is on the page already); the proposed
    // rectangle outside the responsive layout.
    static QRectF placeInCell(FactoryCanvas &canvas, const QPointF &point, const QRectF &proposed,
                              const SKTGraphic *placed = nullptr);
    // The element placed in the section cell under the point, stamped with
    // it; outside the responsive layout it stays as it is.
    static void place(FactoryCanvas &canvas, const QPointF &point, SKTGraphic &graphic);
    // The element at its own size, starting where the cell under the point
    // places new elements and moved left as far as it takes to end within
    // that cell, room made for it there, stamped with it: a drawn shape
    // keeps its proportions. Outside the responsive layout it stays as it
    // is.
    static void placeAtOwnSize(FactoryCanvas &canvas, const QPointF &point, SKTGraphic &graphic);
    // A picture placed in the cell under the point as the image factory
    // places a new one, fitted from the size given; room made for it
    // there, stamped with it. Outside the responsive layout it stays as it
    // is.
    static void placePicture(FactoryCanvas &canvas, const QPointF &point, SKTGraphic &picture,
                             const QSizeF &imageSize);
};
