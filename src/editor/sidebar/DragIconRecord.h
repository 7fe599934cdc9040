#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The data of a palette tile: one row of the objects palette, and of the
// welcome window's lists, which use it as a plain record with two lines of
// text and an icon.
struct DragIconRecord {
    QString objectTitle;
    QString objectDescription;
    // An image of the resources, or the outline a drawn icon takes.
    QString imageName;
    // The element code a drag carries; the welcome window's row key.
    QString dragAndDropCodeName;
    bool includeInMoreListFlag = false;
    // The edition codes that offer the row; a row without a list is never
    // offered.
    std::optional<QStringList> typeArray = std::nullopt;
    // The icon is drawn from the outline instead of read from the
    // resources: stroked black for a shape, red around the zoom picture for
    // a zoom bubble.
    bool createOwnImageFlag = false;
    bool shapeFlag = false;
    bool zoomBubbleImageFlag = false;

    bool operator==(const DragIconRecord &) const = default;
};
