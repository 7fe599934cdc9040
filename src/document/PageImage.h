#pragma once

#include <QString>

#include <optional>

class SKTGraphic;
class TransformView;

// One picture of a page as naming and the page folder's files see it: which
// picture it is (an image element or a picture record), its name and its
// stored type ("JPG", "PNG").
struct PageImage {
    const void *identity = nullptr;
    std::optional<QString> imageName;
    std::optional<QString> imageType;

    static PageImage of(const SKTGraphic &image);
    static PageImage of(const TransformView &record);
};
