#pragma once

#include <QImage>

#include <optional>

// The mirrored reflection below a picture.
class MKAddReflection {
public:
    MKAddReflection() = delete;

    // A new image, taller by the fraction (0 < fraction <= 1) of the
    // picture's height, with the picture on top and below it its mirror
    // image fading from 20 % to nothing. Another fraction is refused
    // ("Please use percentage between 0 and 1"), as is a null picture.
    static std::optional<QImage> addReflection(const QImage &image, double fraction);
};
