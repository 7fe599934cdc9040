#include "ElementPasteboard.h"

#include "SKTRenderingView.h"
#include "model/core/SKTGraphic.h"

#include <QMimeData>

std::unique_ptr<QMimeData> ElementPasteboard::mimeDataWithGraphics(const QList<SKTGraphic *> &graphics)
{
    auto mimeData = std::make_unique<QMimeData>();
    const QByteArray data = SKTGraphic::pasteboardDataWithGraphics(graphics);
    mimeData->setData(TextBoxPasteboardType, data);
    mimeData->setData(ZavidiPasteboardType, data);
    const QByteArray pdf = SKTRenderingView::pdfDataWithGraphics(graphics);
    if (!pdf.isEmpty())
        mimeData->setData(PdfType, pdf);
    if (const std::optional<QByteArray> tiff = SKTRenderingView::tiffDataWithGraphics(graphics))
        mimeData->setData(TiffType, *tiff);
    return mimeData;
}

std::optional<std::vector<std::unique_ptr<SKTGraphic>>>
ElementPasteboard::graphicsFromMimeData(const QMimeData &mimeData, ZavidiError *error)
{
    return SKTGraphic::graphicsWithPasteboardData(mimeData.data(ZavidiPasteboardType), error);
}
