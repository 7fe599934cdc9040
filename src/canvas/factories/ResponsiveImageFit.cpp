#include "ResponsiveImageFit.h"

#include "SectionEngine.h"

#include "model/datacentre/DataCentre.h"
#include "platform/TextForms.h"

#include <algorithm>

ResponsiveImageFit::Placement ResponsiveImageFit::fit(const QRectF &placement, const QSizeF &imageSize,
                                                      const QSizeF &aspectSize)
{
    const double imageWidth = std::max(1.0, imageSize.width());
    const double imageHeight = std::max(1.0, imageSize.height());
    int height = TextForms::truncateToInt(std::min(double(MaxHeight), placement.height()));
    height = std::max(1, TextForms::truncateToInt(std::min(double(height), imageHeight)));
    const float ratio = float(imageHeight) / float(imageWidth);
    const int width = TextForms::truncateToInt(float(height) / ratio);
    // A picture far higher than wide would be narrower than a point at the
    // height it may take, one far wider than high lower than a point across
    // the cell: it keeps a point each way, no higher than it may be.
    const int pictureWidth =
        std::max(1, placement.width() > width ? width : TextForms::truncateToInt(placement.width()));
    const QSizeF placed = DataCentre::returnNewSize(aspectSize, pictureWidth);

    Placement result;
    result.frame = QRectF(placement.x(), placement.y(), placement.width(),
                          std::clamp(placed.height(), 1.0, double(height)));
    if (placement.width() > 0) {
        const float halfDifference = std::max(0.0f, float(placement.width() - pictureWidth) / 2);
        result.sidePaddingPercent = TextForms::truncateToInt(halfDifference / placement.width() * 100);
    }
    return result;
}

ResponsiveImageFit::Placement ResponsiveImageFit::placeInCell(SectionEngine &sections, const QPointF &point,
                                                              const QSizeF &imageSize, const QSizeF &aspectSize,
                                                              const SKTGraphic *placed)
{
    const QRectF placement = sections.grabSectionRect(point, QRectF(point, imageSize));
    const Placement fitted = fit(placement, imageSize, aspectSize);
    sections.shiftObjectsInSection(point, fitted.frame, placed);
    return fitted;
}
