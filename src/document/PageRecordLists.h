#pragma once

#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QList>

// The records of the last page read, one list per kind, in the order of
// their rules: what the page reader filled before the elements were built.
struct PageRecordLists {
    QList<myTextViewPointer> textViewArray;
    QList<TransformViewPointer> imageViewArray;
    QList<myTextViewPointer> htmlSnippetArray;
    QList<OuterSlideShowPointer> slideshowArray;
    QList<GalleryGridViewPointer> galleryArray;
    QList<TableGridViewPointer> tableArray;
    QList<LineViewPointer> lineArray;
};
