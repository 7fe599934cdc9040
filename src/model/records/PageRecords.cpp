/*
 * Reads the stacking order through one generic visitor, so each record kind must offer tag().
 */
#include "PageRecords.h"

#include "GalleryGridView.h"
#include "LineView.h"
#include "OuterSlideShow.h"
#include "TableGridView.h"
#include "TransformView.h"
#include "myTextView.h"

int PageRecords::tag(const PageRecord &record)
{
    return std::visit([](const auto &pointer) { return pointer ? pointer->tag() : 0; }, record);
}
