#include "PageImage.h"

#include "model/SKTGraphic.h"
#include "model/TransformView.h"

PageImage PageImage::of(const SKTGraphic &image) { return {&image, image.imageName()}; }

PageImage PageImage::of(const TransformView &record) { return {&record, record.imageName()}; }
