#include "SectionGuarantee.h"

#include "FactoryCanvas.h"
#include "InsertionPoints.h"
#include "ResponsiveImageFit.h"
#include "SectionEngine.h"
#include "SectionFactory.h"

#include "editions/EditionSettings.h"
#include "model/core/BoxModel.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"

#include <algorithm>

namespace {

QRectF unitRect(const QPointF &point) { return QRectF(point, QSizeF(1, 1)); }

// Left and top edges in, right and bottom edges out.
bool holds(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
           && point.y() < rect.bottom();
}

} // namespace

bool SectionGuarantee::isInsideSection(FactoryCanvas &canvas, const QPointF &point)
{
    // Computed afresh: a section that was never drawn has no content
    // rectangle stored yet.
    const SKTTable *under = canvas.sections().grabOverLappingSection(unitRect(point));
    return under && holds(BoxModel::of(*under).contentRect, point);
}

QPointF SectionGuarantee::guaranteeSection(FactoryCanvas &canvas, const QPointF &point, const AddSection &addSection)
{
    if (!gResponsiveLayoutMode || isInsideSection(canvas, point))
        return point;
    if (addSection)
        addSection(point);
    else
        SectionFactory(canvas).addSection({QStringLiteral("12")}, 1, point);
    const QPointF inset(Inset, Inset);
    SKTTable *section = canvas.sections().grabOverLappingSection(unitRect(point));
    if (!section)
        return inset;
    // The section found may be one that was there before, its cell's width
    // then a change Undo takes back with the new section.
    if (const myTextViewPointer cell = section->grabFirstCellAtRow(0))
        section->setWidthOfCell(*cell, CellWidth);
    return BoxModel::of(*section).contentRect.topLeft() + inset;
}

QPointF SectionGuarantee::intoSection(FactoryCanvas &canvas, const QPointF &point)
{
    if (!gResponsiveLayoutMode)
        return point;
    if (const SKTTable *under = canvas.sections().grabOverLappingSection(unitRect(point))) {
        const QRectF content = BoxModel::of(*under).contentRect;
        if (content.width() > 2 * Inset && content.height() > 2 * Inset && !holds(content, point))
            return {std::clamp(point.x(), content.left() + Inset, content.right() - Inset),
                    std::clamp(point.y(), content.top() + Inset, content.bottom() - Inset)};
    }
    return guaranteeSection(canvas, point);
}

QPointF SectionGuarantee::menuPoint(FactoryCanvas &canvas)
{
    return intoSection(canvas, InsertionPoints::calculateOriginPoint(canvas));
}

QRectF SectionGuarantee::placeInCell(FactoryCanvas &canvas, const QPointF &point, const QRectF &proposed,
                                     const SKTGraphic *placed)
{
    if (!gResponsiveLayoutMode)
        return proposed;
    SectionEngine &sections = canvas.sections();
    const QRectF rect = sections.grabSectionRect(point, proposed);
    sections.shiftObjectsInSection(point, rect, placed);
    return rect;
}

void SectionGuarantee::place(FactoryCanvas &canvas, const QPointF &point, SKTGraphic &graphic)
{
    if (!gResponsiveLayoutMode)
        return;
    graphic.setBounds(placeInCell(canvas, point, QRectF(point, graphic.bounds().size()), &graphic));
    canvas.sections().applySection(graphic.bounds().topLeft(), &graphic);
}

void SectionGuarantee::placeAtOwnSize(FactoryCanvas &canvas, const QPointF &point, SKTGraphic &graphic)
{
    if (!gResponsiveLayoutMode)
        return;
    SectionEngine &sections = canvas.sections();
    QRectF placed(point, graphic.bounds().size());
    // The cell's placement gives its inner edges and the top of every
    // element placed at the point, so that the next one there finds this
    // one at its own top and moves it down; where there is no cell it is
    // the rectangle itself and nothing moves.
    const QRectF within = sections.grabSectionRect(point, placed);
    placed.moveTop(within.top());
    placed.moveLeft(std::max(within.left(), std::min(placed.left(), within.right() - placed.width())));
    sections.shiftObjectsInSection(point, placed, &graphic);
    graphic.setBounds(placed);
    sections.applySection(placed.topLeft(), &graphic);
}

void SectionGuarantee::placePicture(FactoryCanvas &canvas, const QPointF &point, SKTGraphic &picture,
                                    const QSizeF &imageSize)
{
    if (!gResponsiveLayoutMode)
        return;
    const ResponsiveImageFit::Placement fit =
        ResponsiveImageFit::placeInCell(canvas.sections(), point, imageSize, imageSize, &picture);
    picture.setBounds(fit.frame);
    fit.applyPaddingsTo(picture);
    canvas.sections().applySection(point, &picture);
}
