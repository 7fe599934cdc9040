/*
 * Uses the address of the element or record as the picture's identity, beside its name and type.
 */
#include "PageImage.h"

#include "model/core/SKTGraphic.h"
#include "model/records/TransformView.h"

PageImage PageImage::of(const SKTGraphic &image) { return {&image, image.imageName(), image.imageType()}; }

PageImage PageImage::of(const TransformView &record) { return {&record, record.imageName(), record.imageType()}; }
