#pragma once

#include "FactoryProperties.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class SectionEngine;
class SKTGraphic;

// How a picture fills the section cell it is placed in on a responsive page:
// the element spans the placement rectangle, the picture is at most 300
// points high and no wider than the rectangle but at least a point each way,
// and equal side paddings (per cent of the width) centre it.
class ResponsiveImageFit {
public:
    struct Placement {
        QRectF frame;
        int sidePaddingPercent = 0;

        // The side paddings onto a picture element or record.
        template <typename Target>
        void applyPaddingsTo(Target &target) const
        {
            target.setLeftPadding(sidePaddingPercent);
            target.setRightPadding(sidePaddingPercent);
            target.setLeftPaddingType(QString(FactoryProperties::PercentUnit));
            target.setRightPaddingType(QString(FactoryProperties::PercentUnit));
        }
    };

    // placement: the rectangle the section engine gives; imageSize: the
    // picture's own size (a zero side counts as 1); aspectSize: the
    // proportions of the placed picture.
    static Placement fit(const QRectF &placement, const QSizeF &imageSize, const QSizeF &aspectSize);
    // A picture placed at the point, fitted into the placement of the
    // section cell under it, room made for it there. placed: the picture
    // itself, when it is on the page already.
    static Placement placeInCell(SectionEngine &sections, const QPointF &point, const QSizeF &imageSize,
                                 const QSizeF &aspectSize, const SKTGraphic *placed = nullptr);

    static constexpr int MaxHeight = 300;
};
