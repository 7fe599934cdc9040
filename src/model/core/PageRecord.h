#pragma once

#include <memory>
#include <variant>

class GalleryGridView;
class LineView;
class OuterSlideShow;
class TableGridView;
class TransformView;
class myTextView;

// One record of a page as the page reader fills it and the record
// conversion reads it: a text (text box, snippet, table cell), picture,
// line, grid, gallery or slideshow record (model/records), shared with
// whoever else holds it. What every kind answers alike is PageRecords.
using PageRecord = std::variant<std::shared_ptr<myTextView>, std::shared_ptr<TransformView>,
                                std::shared_ptr<LineView>, std::shared_ptr<TableGridView>,
                                std::shared_ptr<GalleryGridView>, std::shared_ptr<OuterSlideShow>>;
