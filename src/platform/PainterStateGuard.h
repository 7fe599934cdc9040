#pragma once

#include <QPainter>

// Saves the painter's state and restores it when the scope ends, on every
// path out of it.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter &painter) : painter_(painter) { painter_.save(); }
    ~PainterStateGuard() { painter_.restore(); }
    PainterStateGuard(const PainterStateGuard &) = delete;
    PainterStateGuard &operator=(const PainterStateGuard &) = delete;

private:
    QPainter &painter_;
};
