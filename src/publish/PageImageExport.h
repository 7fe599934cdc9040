#pragma once

#include "platform/OperationResult.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

class QPainter;
class SKTDocument;

// The picture of a page as the canvas draws it (page colour, then the
// elements back to front; no grid, no handles), from the page's top left
// corner, one pixel per point. It is drawn on a canvas of its own bound to
// the page, so neither the page's colour nor the editor's canvas ever
// changes while a picture is taken, and no window is needed.
//
// Its size, first match wins: the edition's fixed canvas; the page's own
// fixed canvas; in the two classic e-mail editions the default width (the
// content's width for a "Flex" e-mail) by the content's height; else the
// content's extent with a 50-point margin, none where the edition exports
// without margins.
class PageImageExport {
public:
    static constexpr int Margin = 50;
    static constexpr QLatin1String FlexMail{"Flex"};
    // Pictures beyond this many pixels are refused, not drawn.
    static constexpr double MaxPixels = double(1 << 27);

    PageImageExport() = delete;

    static QSize imageSize(const SKTDocument &document);
    // generatePNG: the page's picture, also kept as the page's mail image. A
    // transparent one leaves out the page colour where the edition allows
    // it and the page has no background picture; a clear page colour is
    // always left out. Null for a size without area or beyond MaxPixels.
    static QImage generatePNG(SKTDocument &document, bool transparent);
    // The page's picture drawn as vectors from the painter's origin, at
    // imageSize; false (nothing drawn) for a size without area.
    static bool drawPicture(SKTDocument &document, QPainter &painter);
    // The page as a one-page PDF of the picture's size, drawn as vectors.
    static std::optional<QByteArray> pdfData(SKTDocument &document);
};
