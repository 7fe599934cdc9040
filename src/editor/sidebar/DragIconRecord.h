#pragma once

#include <QString>

// One row of a list of icons with two lines of text: the data part of a
// palette tile, which the welcome window's lists use as plain records.
struct DragIconRecord {
    QString objectTitle;
    QString objectDescription;
    QString imageName;          // an image of the resources, drawn 50 x 50
    QString dragAndDropCodeName; // the row's key
    bool includeInMoreListFlag = false;

    bool operator==(const DragIconRecord &) const = default;
};
