#pragma once

#include <QTest>
#include <QWindow>
#include <QWidget>

// How long a test waits for what it needs: its condition ends the wait, so
// the bound only says how long a broken run takes to fail. It is far beyond
// the slowest honest run on a loaded machine, never a promise of speed.
namespace TestWait {

inline constexpr int kBoundMs = 120000;

template <typename Condition>
[[nodiscard]] bool until(Condition condition, int boundMs = kBoundMs)
{
    return QTest::qWaitFor(condition, boundMs);
}

[[nodiscard]] inline bool exposed(QWindow *window)
{
    return QTest::qWaitForWindowExposed(window, kBoundMs);
}

[[nodiscard]] inline bool exposed(QWidget *widget)
{
    return QTest::qWaitForWindowExposed(widget, kBoundMs);
}

[[nodiscard]] inline bool active(QWidget *widget)
{
    return QTest::qWaitForWindowActive(widget, kBoundMs);
}

} // namespace TestWait
