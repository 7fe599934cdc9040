#pragma once

#include "PictureFailures.h"

#include "model/records/TransformView.h"

#include <QImage>
#include <QString>

class SKTDocument;

// The picture records that galleries, tables and slideshows keep for the
// files the user adds to them.
class PictureRecords {
public:
    PictureRecords() = delete;

    // The picture (type "JPG" or "PNG") under the page's next picture name,
    // dated now, in no group, its own size as its original size, retina as
    // the user's "PobbleRetinaFlag" (which gRetinaFlag takes), its original
    // stored in the page folder (a failure noted, the record made all the
    // same).
    static TransformViewPointer newPicture(SKTDocument &page, const QImage &picture, const QString &type,
                                           PictureFailures &failures);
};
