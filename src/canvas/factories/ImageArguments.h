#pragma once

#include "PictureFile.h"

#include "model/core/SKTGraphic.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What a picture element is made of: the values every caller of the image
// factory gives.
struct ImageArguments {
    QImage picture;
    // The bytes of the file or the data the picture was decoded from, when
    // it came from one: its original may be a copy of them.
    QByteArray pictureBytes;
    // A picture from a file made ready ahead (PictureFile::prepare): kept
    // at the size it is shown at, its original's bytes made; they are
    // written as they are. Null for the others, whose original is made
    // from `picture`.
    std::optional<PictureFile::Prepared> prepared;
    // "JPG" or "PNG": the type its original is stored as.
    QString type;
    // The drop or insertion point; in the responsive layout, where the
    // picture goes into a section.
    QPointF origin;
    QString link;
    // The picture's own size (pixels for pictures read from files): decides
    // whether the stored original is scaled down.
    QSizeF imageSize;
    int groupNumber = SKTGraphic::NoMembership;
    // In the responsive layout the placed height follows its proportions.
    QSizeF aspectSize;
    int imageEnlargeFlag = 0;
    QString borderStyle;
    QString borderColor;
    int borderWidth = 0;
    int shadowRadius = 0;
    // 1: a zoom-bubble picture, clipped to bubbleShape.
    int bubbleFlag = 0;
    QString bubbleShape;
    // Where the element goes in the absolute layout.
    QRectF frame;
};
