#pragma once

#include "model/core/SKTGraphic.h"
#include "model/records/TransformView.h"

#include <variant>

// What the generator reads of an element or of the record that stands for
// one (the pictures of galleries, slideshows and tables), so each rule is
// written once for both. It only reads.
class GraphicCodeView {
public:
    GraphicCodeView(const SKTGraphic &graphic) : source_(&graphic) {}
    GraphicCodeView(const TransformView &record) : source_(&record) {}

    OptionalText imageName() const
    {
        return std::visit([](auto *s) -> OptionalText { return s->imageName(); }, source_);
    }
    OptionalText imageType() const
    {
        return std::visit([](auto *s) -> OptionalText { return s->imageType(); }, source_);
    }
    int imageEnlargeFlag() const
    {
        return std::visit([](auto *s) -> int { return s->imageEnlargeFlag(); }, source_);
    }

private:
    std::variant<const SKTGraphic *, const TransformView *> source_;
};
