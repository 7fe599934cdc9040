/*
 * Keeps three lines in each of the two rulers in step with a rectangle. The constructor adds them,
 * follow moves them and the destructor takes them away, all through moveLines. RulerView finds a
 * line by its old location, so echoedBounds_ has to hold exactly the rectangle last sent.
 */
#include "RulerEcho.h"

#include "RulerView.h"
#include "SKTGraphicView.h"
#include "SKTZoomingScrollView.h"

#include <array>

namespace {

// A ruler line location that is nowhere.
constexpr double kNowhere = -1;

std::array<double, 3> acrossLocations(const QRectF &rect)
{
    // A rectangle from 10 to 50 gives 10, 30 and 50.
    return {rect.left(), rect.center().x(), rect.right()};
}

std::array<double, 3> downLocations(const QRectF &rect) { return {rect.top(), rect.center().y(), rect.bottom()}; }

SKTZoomingScrollView *enclosingScrollView(const SKTGraphicView &view)
{
    for (QWidget *parent = view.parentWidget(); parent; parent = parent->parentWidget())
        if (auto *scrollView = qobject_cast<SKTZoomingScrollView *>(parent))
            return scrollView;
    return nullptr;
}

} // namespace

RulerEcho::RulerEcho(const SKTGraphicView &view, const QRectF &rect)
{
    SKTZoomingScrollView *scrollView = enclosingScrollView(view);
    // Decided once: rulers shown later in the same drag get no lines from this echo.
    if (!scrollView || !scrollView->rulersVisible())
        return;
    scrollView_ = scrollView;
    moveLines({}, rect, true, false);
    echoedBounds_ = rect;
}

RulerEcho::~RulerEcho()
{
    // scrollView_ clears itself if the scroll view is destroyed first.
    if (scrollView_)
        moveLines(echoedBounds_, {}, false, true);
}

void RulerEcho::follow(const QRectF &rect)
{
    if (!scrollView_)
        return;
    moveLines(echoedBounds_, rect, false, false);
    echoedBounds_ = rect;
}

void RulerEcho::moveLines(const QRectF &from, const QRectF &to, bool fromNowhere, bool toNowhere)
{
    const auto move = [&](RulerView *ruler, const std::array<double, 3> &old, const std::array<double, 3> &now) {
        for (size_t i = 0; i < old.size(); ++i)
            ruler->moveRulerline(fromNowhere ? kNowhere : old[i], toNowhere ? kNowhere : now[i]);
    };
    move(scrollView_->horizontalRulerView(), acrossLocations(from), acrossLocations(to));
    move(scrollView_->verticalRulerView(), downLocations(from), downLocations(to));
}
