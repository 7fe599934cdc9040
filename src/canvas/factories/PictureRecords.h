#pragma once

#include "PictureFailures.h"
#include "PictureFile.h"

#include "model/records/TransformView.h"

#include <QString>

class SKTDocument;

// The picture records that galleries, tables and slideshows keep for the
// files the user adds to them.
class PictureRecords {
public:
    PictureRecords() = delete;

    // The file's picture (type "JPG" or "PNG") under the page's next
    // picture name, dated now, in no group, its own size as its original
    // size, retina as the user's "PobbleRetinaFlag" (which gRetinaFlag
    // takes), its original stored in the page folder as the image factory
    // stores a file's (a failure noted, the record made all the same) and
    // kept with it for a save that finds the file missing.
    static TransformViewPointer newPicture(SKTDocument &page, const PictureFile::Loaded &loaded, const QString &type,
                                           PictureFailures &failures);
};
