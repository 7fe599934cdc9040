#pragma once

#include <QString>

#include <optional>

class SKTGraphic;
class TransformView;

// One picture of a page as image naming sees it: which picture it is (an
// image element or a picture record) and its name.
struct PageImage {
    const void *identity = nullptr;
    std::optional<QString> imageName;

    static PageImage of(const SKTGraphic &image);
    static PageImage of(const TransformView &record);
};
