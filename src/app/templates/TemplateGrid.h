#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

// Where the chooser's icons go: three columns stepped by the first icon's
// size, each icon at its own size.
struct TemplateGrid {
    static constexpr int kColumns = 3;

    QSize documentSize;
    QList<QPoint> positions;

    // The grid of icons of those sizes, in order; an empty list is laid out
    // as if its first icon were 200 x 200 points.
    static TemplateGrid layout(const QList<QSize> &iconSizes);
};

// Where the site-level chooser's tiles go: one 300-point band per site
// template below a 50-point heading, so that every one can be scrolled to.
struct SiteTemplateGrid {
    static constexpr int kWidth = 1000;
    static constexpr int kHeading = 50;
    static constexpr int kBand = 300;
    static constexpr int kThumbnail = 200;

    static QSize documentSize(int count) { return {kWidth, kHeading + kBand * count}; }
    static int bandTop(int index) { return kHeading + kBand * index; }
};
