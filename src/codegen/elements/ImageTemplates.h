#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The texts of pictures in the design form: the rules the page reader reads
// back, the double-resolution rules of the separate style file and the
// markup of the page body. They are part of the file format and are kept
// exactly as the reader expects them.
namespace ImageTemplates {

// --- Rules ---------------------------------------------------------------------
// name, position word, left, top, z-index, name, type, width, height,
// reflection flag and fraction, border width, style and colour, lock, alpha
// and alpha x 100, shadow offset twice and blur, shadow opacity and radius,
// shadow offset, alpha, display word, double-resolution flag, slideshow,
// group, enlarge flag, gallery, row, column, table, template name, backdrop,
// layer index, height as drawn, bubble flag and shape, mask flag, shadow
// blur and distances, rotation, responsive resize and alignment, section
// number, row and column, the eight box amounts and their eight units
inline const CodeTemplate translucentRule{
    u".%@{position:%v;left:%dpx;top:%dpx;z-index:%d;imagename:%v;imagetype:%v;width:%dpx;height:%dpx;reflection:%d;"
    u"reflection-fraction:%f;border-width:%dpx;border-style:%v;border-color:#%v;fixed:%d;opacity:%f;"
    u"filter:alpha(opacity=%f);box-shadow:%dpx %dpx %fpx #000000;shadowOpacity:%f;shadowRadius:%f;shadowOffSetY:%d;"
    u"imageAlpha:%f;display:%v;retina:%d;slideShowNumber:%d;groupNumber:%d;enlarge:%d;galleryNumber:%d;"
    u"galleryRowSpot:%d;galleryColumnSpot:%d;tableNumber:%d;templateName:%v;backdrop:%d;manualLayerIndex:%d;"
    u"originalHeight:%d;bubbleFlag:%d;bubbleShape:%v;imageMaskFlag:%d;shadowBlurRadius:%f;shadowDistanceX:%f;"
    u"shadowDistanceY:%f;rotationAngle:%f;responsiveResizeFlag:%d;responsiveAlignmentFlag:%d;sectionNumber:%d;"
    u"sectionRowSpot:%d;sectionColumnSpot:%d;topPaddingStr:%d;bottomPaddingStr:%d;leftPaddingStr:%d;"
    u"rightPaddingStr:%d;topMarginStr:%d;bottomMarginStr:%d;leftMarginStr:%d;rightMarginStr:%d;"
    u"topPaddingTypeStr:%v;bottomPaddingTypeStr:%v;leftPaddingTypeStr:%v;rightPaddingTypeStr:%v;"
    u"topMarginTypeStr:%v;bottomMarginTypeStr:%v;leftMarginTypeStr:%v;rightMarginTypeStr:%v;}\n\n"};
// The same without the two opacity declarations, ending with the slide
// number.
inline const CodeTemplate opaqueRule{
    u".%@{position:%v;left:%dpx;top:%dpx;z-index:%d;imagename:%v;imagetype:%v;width:%dpx;height:%dpx;reflection:%d;"
    u"reflection-fraction:%f;border-width:%dpx;border-style:%v;border-color:#%v;fixed:%d;"
    u"box-shadow:%dpx %dpx %fpx #000000;shadowOpacity:%f;shadowRadius:%f;shadowOffSetY:%d;imageAlpha:%f;display:%v;"
    u"retina:%d;slideShowNumber:%d;groupNumber:%d;enlarge:%d;galleryNumber:%d;galleryRowSpot:%d;"
    u"galleryColumnSpot:%d;tableNumber:%d;templateName:%v;backdrop:%d;manualLayerIndex:%d;originalHeight:%d;"
    u"bubbleFlag:%d;bubbleShape:%v;imageMaskFlag:%d;shadowBlurRadius:%f;shadowDistanceX:%f;shadowDistanceY:%f;"
    u"rotationAngle:%f;responsiveResizeFlag:%d;responsiveAlignmentFlag:%d;sectionNumber:%d;sectionRowSpot:%d;"
    u"sectionColumnSpot:%d;topPaddingStr:%d;bottomPaddingStr:%d;leftPaddingStr:%d;rightPaddingStr:%d;"
    u"topMarginStr:%d;bottomMarginStr:%d;leftMarginStr:%d;rightMarginStr:%d;topPaddingTypeStr:%v;"
    u"bottomPaddingTypeStr:%v;leftPaddingTypeStr:%v;rightPaddingTypeStr:%v;topMarginTypeStr:%v;"
    u"bottomMarginTypeStr:%v;leftMarginTypeStr:%v;rightMarginTypeStr:%v;slideNumber:%d;}\n\n"};
inline const QString inlineDisplay = QStringLiteral("inline");
// name, position word, width, height, z-index, folder, name, type
inline const CodeTemplate doubleResolutionRule{
    u".%@{position:%v;background-size:%dpx %dpx !important;z-index:%d;"
    u"background:transparent url(\"%@/%@@2x.%@\");}"};

// --- Markup ------------------------------------------------------------------------
// name, folder, name, type, alt text twice
inline const CodeTemplate picture{
    u"<div class=%@><img src=\"%@/%@@2x.%@\" width=100%% class=\"img-responsive\" title=\"%@\" alt=\"%@\"></div>\n"};
// name, link, target, folder, name, type, alt text twice
inline const CodeTemplate linkedPicture{
    u"<div class=%@><a href=%@ target=%@><img src=\"%@/%@@2x.%@\" width=100%% class=\"img-responsive\" "
    u"title=\"%@\" alt=\"%@\"></a></div>\n"};
// The same at the picture's own size (name, folder, name, type, width,
// height, alt text twice; the linked one with link and target after the
// name).
inline const CodeTemplate sizedPicture{
    u"<div class=%@><img src=\"%@/%@@2x.%@\" width=%d height=%d title=\"%@\" alt=\"%@\"></div>\n"};
inline const CodeTemplate sizedLinkedPicture{
    u"<div class=%@><a href=%@ target=%@><img src=\"%@/%@@2x.%@\" width=%d height=%d class=\"img-responsive\" "
    u"title=\"%@\" alt=\"%@\"></a></div>\n"};
// Around the header of an enlarging picture in the rules.
inline const QString enlargeSeparator = QStringLiteral("\n");

} // namespace ImageTemplates
