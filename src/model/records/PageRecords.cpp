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

OptionalText PageRecords::templateName(const PageRecord &record)
{
    return std::visit([](const auto &pointer) { return pointer ? pointer->templateName() : OptionalText(); }, record);
}

void PageRecords::setTemplateName(const PageRecord &record, const OptionalText &name)
{
    std::visit(
        [&name](const auto &pointer) {
            if (pointer)
                pointer->setTemplateName(name);
        },
        record);
}
