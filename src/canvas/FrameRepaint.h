#pragma once

#include "platform/Scheduler.h"

#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <chrono>
#include <span>
#include <vector>

// Repaints the areas marked on a widget at most once per frame of its
// screen: a mark after a quiet frame is repainted at once and starts a
// frame; marks that arrive while the frame runs only widen what is repainted
// when it ends. Frames are timed by Scheduler::current().
class FrameRepaint {
public:
    explicit FrameRepaint(QWidget &widget);
    ~FrameRepaint();
    FrameRepaint(const FrameRepaint &) = delete;
    FrameRepaint &operator=(const FrameRepaint &) = delete;

    // The area in widget coordinates.
    void mark(const QRect &rect);
    // Repaints what is marked at once; the frame ends.
    void flush();
    bool isFramePending() const { return frame_ != 0; }

    // The widget's screen's refresh interval (60 a second without a screen).
    static std::chrono::milliseconds frameInterval(const QWidget &widget);
    // The union of the rectangles, joined in halves: adding them one at a
    // time would cost each one the whole region gathered before it.
    static QRegion unionOf(std::span<const QRect> rects);

private:
    void startFrame();
    void frameEnded();
    void cancelFrame();

    QPointer<QWidget> widget_;
    std::vector<QRect> marked_;
    // The frame under way, on the scheduler that times it.
    Scheduler::TaskId frame_ = 0;
    Scheduler *scheduler_ = nullptr;
};
