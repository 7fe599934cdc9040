#pragma once

#include "model/GalleryGridView.h"
#include "model/LineView.h"
#include "model/OuterSlideShow.h"
#include "model/TableGridView.h"
#include "model/TransformView.h"
#include "model/myTextView.h"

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
