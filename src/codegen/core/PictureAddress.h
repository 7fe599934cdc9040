#pragma once

#include "platform/HtmlEscape.h"

#include <optional>

#include <QString>

// A picture's name and type as they stand in the address of its file:
// percent-encoded, so no name can end the address or the attribute around
// it. Plain names ("image3", "PNG") stand as they are.
struct PictureAddress {
    std::optional<QString> name;
    std::optional<QString> type;

    template <typename Picture>
    static PictureAddress of(const Picture &picture)
    {
        return {HtmlEscape::escapeUrlSegment(picture.imageName()), HtmlEscape::escapeUrlSegment(picture.imageType())};
    }
};
