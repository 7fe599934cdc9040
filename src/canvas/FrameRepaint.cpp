/*
 * Limits widget updates to one per frame by passing the first mark straight on and gathering later
 * ones in marked_ until the scheduled task ends the frame. A nonzero frame_ is what tells the two
 * cases apart.
 */
#include "FrameRepaint.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double defaultRefreshRate = 60;

} // namespace

FrameRepaint::FrameRepaint(QWidget &widget) : widget_(&widget) {}

FrameRepaint::~FrameRepaint() { cancelFrame(); }

std::chrono::milliseconds FrameRepaint::frameInterval(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : defaultRefreshRate;
    // Rounded down, at least 1 ms: 60 Hz gives 16, 144 Hz gives 6.
    return std::chrono::milliseconds(std::max(1, int(std::floor(1000 / rate))));
}

QRegion FrameRepaint::unionOf(std::span<const QRect> rects)
{
    // Also ends the recursion for none or one: halving a single rectangle would never shrink it.
    if (rects.size() <= 2) {
        QRegion region;
        for (const QRect &rect : rects)
            region += rect;
        return region;
    }
    const size_t half = rects.size() / 2;
    return unionOf(rects.first(half)).united(unionOf(rects.subspan(half)));
}

void FrameRepaint::mark(const QRect &rect)
{
    // A hidden widget paints nothing, as update() knows.
    if (rect.isEmpty() || !widget_ || !widget_->isVisible())
        return;
    if (frame_) {
        marked_.push_back(rect);
        return;
    }
    widget_->update(rect);
    startFrame();
}

void FrameRepaint::flush()
{
    cancelFrame();
    if (widget_ && !marked_.empty())
        widget_->update(unionOf(marked_));
    marked_.clear();
}

void FrameRepaint::startFrame()
{
    // Kept so that cancelFrame asks the scheduler that issued the id.
    scheduler_ = &Scheduler::current();
    frame_ = scheduler_->schedule(frameInterval(*widget_), [this] { frameEnded(); });
}

void FrameRepaint::cancelFrame()
{
    if (frame_)
        scheduler_->cancel(frame_);
    frame_ = 0;
}

void FrameRepaint::frameEnded()
{
    // A frame without marks starts no successor, so the next mark repaints at once.
    frame_ = 0;
    if (marked_.empty() || !widget_)
        return;
    widget_->update(unionOf(marked_));
    marked_.clear();
    startFrame();
}
