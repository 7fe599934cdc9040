/*
 * Works out new bounds for an element from one handle movement and writes them back in a single
 * call at the end. The step first maps the point to an unrotated target, copies the current bounds
 * into working fields and fixes the picture ratio, then resizes horizontally (absolute layout
 * only) and vertically. In the responsive layout the result is then checked against neighbours and
 * section members, and a refusal reloads the current bounds into the working fields. The
 * horizontal and vertical steps may replace the handle on a flip, so later code must not assume it
 * is still the one passed in.
 */
#include "GraphicResize.h"

#include "BoxModel.h"
#include "SKTGraphic.h"
#include "WindowControllerServices.h"
#include "editions/EditionSettings.h"
#include "model/drawing/SelectionHandles.h"
#include "platform/TextForms.h"

#include <cmath>

namespace {

using Handles = SelectionHandles;

// responsiveAlignment of a picture narrower than its element: at the left or
// at the right edge; any other value centres it.
constexpr int kAlignedLeft = 1;
constexpr int kAlignedRight = 3;

// A zero height gives infinity, or not-a-number when the width is zero too. Both fail the test, so
// callers may divide by a ratio that is present.
std::optional<float> positiveRatio(double width, double height)
{
    const float ratio = float(width / height);
    if (std::isfinite(ratio) && ratio > 0)
        return ratio;
    return std::nullopt;
}

int truncated(double value) { return TextForms::truncateToInt(value); }

} // namespace

GraphicResize::GraphicResize(SKTGraphic &graphic, int handle, const QPointF &point)
    : graphic_(graphic), picture_(graphic.naturalPictureSize()), handle_(handle), point_(point), target_(point)
{
}

int GraphicResize::apply()
{
    // Guard: a point that is no number has no integer offset from the handle.
    if (!std::isfinite(point_.x()) || !std::isfinite(point_.y()))
        return handle_;

    const float angle = graphic_.rotationAngle();
    if (angle > 0) {
        const QPointF rotated = graphic_.grabHandlePoint(handle_);
        // The movement is measured while the element is still rotated, and the angle must be
        // cleared only afterwards. With the rotated handle at (100, 50), the point at (107, 48)
        // and the unrotated handle at (90, 60), the movement is (7, -2) and the target (97, 58).
        const int dx = truncated(point_.x() - rotated.x());
        const int dy = truncated(point_.y() - rotated.y());
        graphic_.setRotationAngle(0);
        const QPointF unrotated = graphic_.grabHandlePoint_noRotation(handle_);
        target_ = QPointF(truncated(dx + unrotated.x()), truncated(dy + unrotated.y()));
    }
    keepCurrentBounds();
    // Must come before the resizing, as the absolute layout takes the ratio from the bounds not
    // yet changed. The responsive layout uses the picture's natural size instead.
    if (picture_)
        ratio_ = gResponsiveLayoutMode ? positiveRatio(picture_->width(), picture_->height()) : positiveRatio(w_, h_);

    if (!gResponsiveLayoutMode)
        resizeHorizontally();
    // Kept because a vertical flip changes handle_, while the section check needs the side on
    // which the drag began.
    const int enteringHandle = handle_;
    resizeVertically();

    if (gResponsiveLayoutMode && graphic_.isSection()) {
        if (isSectionResizeRefused(enteringHandle))
            keepCurrentBounds();
        WindowControllerServices::current().shiftSectionHandle(&graphic_);
    } else if (gResponsiveLayoutMode && gNoOverlapLayout && isOverlapRefused()) {
        keepCurrentBounds();
    }

    graphic_.setBounds(QRectF(x_, y_, w_, h_));
    if (angle > 0)
        graphic_.setRotationAngle(angle);
    return handle_;
}

void GraphicResize::keepCurrentBounds()
{
    const QRectF b = graphic_.bounds();
    x_ = b.x();
    y_ = b.y();
    w_ = b.width();
    h_ = b.height();
}

void GraphicResize::resizeHorizontally()
{
    const bool left = Handles::isLeftColumn(handle_);
    const bool right = Handles::isRightColumn(handle_);
    if (left) {
        // The width is taken before x_ moves, which holds the right edge still. With x 100, width
        // 50 and a target of 120, the width becomes 30 and the right edge stays at 150.
        w_ = x_ + w_ - target_.x();
        x_ = target_.x();
    } else if (right) {
        w_ = target_.x() - x_;
    }
    // The size that follows the ratio is taken from the dragged size
    // without its sign: a drag across the opposite edge flips a picture
    // along the drag only, never leaving it a negative size.
    if ((left || right) && ratio_)
        h_ = std::abs(w_) / *ratio_;
    // The left edge dragged from 100 to 180 over a width of 50 gives x 180 and width -30. Negating
    // the width first and then subtracting it gives x 150 and width 30, so the old right edge at
    // 150 is now the left one.
    if (w_ < 0) {
        handle_ = Handles::horizontalFlip(handle_);
        w_ = -w_;
        x_ -= w_;
        graphic_.flipHorizontally();
    }
    graphic_.updateOriginalRect();
}

void GraphicResize::resizeVertically()
{
    const bool top = Handles::isTopRow(handle_);
    if (top || Handles::isBottomRow(handle_)) {
        const float height = top ? float(y_ + h_ - target_.y()) : float(target_.y() - y_);
        // The padding rule is reached only for pictures in the responsive layout, and it writes
        // paddings to the element when it accepts the height.
        if (!gResponsiveLayoutMode || !picture_ || applyImagePaddingRule(height)) {
            h_ = height;
            if (top)
                y_ = float(target_.y());
            // For a handle that also moves a side edge this runs after the horizontal step, so the
            // width derived from the height replaces the dragged one.
            if (!gResponsiveLayoutMode && ratio_)
                w_ = double(*ratio_) * std::abs(h_);
        } else {
            keepCurrentBounds();
        }
    }
    if (h_ < 0) {
        handle_ = Handles::verticalFlip(handle_);
        h_ = -h_;
        y_ -= h_;
        graphic_.flipVertically();
    }
}

bool GraphicResize::applyImagePaddingRule(double height)
{
    if (!ratio_)
        return false;
    const float natural = *ratio_ * float(std::abs(height));
    const float gap = float((w_ - natural) * 0.5);
    // Written as a negation so that not-a-number is refused too. A picture exactly as wide as the
    // element is also refused.
    if (!(gap > 0))
        return false;
    // With width 400, ratio 1.5 and height 200 the picture is 300 wide, the gap 50 and the
    // percentage 12.5 for each side. Aligned left, the right side takes all 25.
    const float percent = float(gap / w_ * 100);
    float left = percent;
    float right = percent;
    if (graphic_.responsiveAlignment() == kAlignedLeft) {
        left = 0;
        right = 2 * percent;
    } else if (graphic_.responsiveAlignment() == kAlignedRight) {
        left = 2 * percent;
        right = 0;
    }
    graphic_.setLeftPadding(truncated(left));
    graphic_.setRightPadding(truncated(right));
    graphic_.setLeftPaddingType(QString(BoxModel::PercentType));
    graphic_.setRightPaddingType(QString(BoxModel::PercentType));
    return true;
}

bool GraphicResize::isSectionResizeRefused(int enteringHandle)
{
    WindowControllerServices &window = WindowControllerServices::current();
    const bool upper = Handles::isTopRow(enteringHandle);
    // The section's own margin and padding on the dragged side must stay
    // clear of other sections.
    const float space = upper ? graphic_.topMarginInPx() + graphic_.topPaddingInPx()
                              : graphic_.bottomMarginInPx() + graphic_.bottomPaddingInPx();
    // A strip as high as the margin plus padding, lying inside the dragged edge. For a target of
    // 300 and a space of 20 it covers 300 to 320 at the top, and 280 to 300 at the bottom.
    const QRectF edge(x_, upper ? target_.y() : target_.y() - space, w_, space);

    const QRectF current = graphic_.bounds();
    const int y = truncated(target_.y());
    const bool pastBottom = truncated(current.y() + current.height()) < y;
    const bool downward = truncated(current.y()) < y || pastBottom;

    if (upper && !downward)
        return window.isThereGraphicAtNewLocation(&graphic_, edge);
    if (upper) {
        // The top edge moves down, so the section shrinks: it may not pass its topmost object.
        const SKTGraphic *topMost = window.grabTopMostObjectInSection(&graphic_);
        if (topMost && target_.y() > topMost->bounds().y())
            return true;
        return window.isThereGraphicAtRect(edge);
    }
    // Growing downwards is not refused: sections in the way are asked to move instead, one pixel
    // for each step of the drag.
    if (pastBottom) {
        if (window.isThereGraphicAtNewLocation(&graphic_, edge))
            window.identifyAndPushSectionsDownwardByOnePixel(QRectF(x_, target_.y(), w_, 1));
        return false;
    }
    // The bottom edge moves up or stays, so it may not cut into the section's lowest object.
    const SKTGraphic *bottomMost = window.grabBottomMostObjectInSection(&graphic_);
    if (bottomMost && bottomMost->bounds().y() + bottomMost->bounds().height() > target_.y())
        return true;
    return window.isThereGraphicAtRect(edge);
}

bool GraphicResize::isOverlapRefused() const
{
    const QRectF rect(x_, y_, w_, h_);
    return WindowControllerServices::current().isThereGraphicAtNewLocation(&graphic_, rect) ||
           SKTGraphic::rectSticksOutOfSection(&graphic_, rect);
}
