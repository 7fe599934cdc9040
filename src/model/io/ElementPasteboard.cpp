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
    // The pictures are drawn from the copies a paste would make: drawing an
    // element may settle it (a table fits its cells to its frame), which a
    // copy must not do to the page.
    const std::optional<std::vector<std::unique_ptr<SKTGraphic>>> copies = SKTGraphic::graphicsWithPasteboardData(data);
    if (!copies)
        return mimeData;
    QList<SKTGraphic *> drawn;
    drawn.reserve(qsizetype(copies->size()));
    for (const std::unique_ptr<SKTGraphic> &copy : *copies)
        drawn << copy.get();
    const QByteArray pdf = SKTRenderingView::pdfDataWithGraphics(drawn);
    if (!pdf.isEmpty())
        mimeData->setData(PdfType, pdf);
    if (const std::optional<QByteArray> tiff = SKTRenderingView::tiffDataWithGraphics(drawn))
        mimeData->setData(TiffType, *tiff);
    return mimeData;
}

std::optional<std::vector<std::unique_ptr<SKTGraphic>>>
ElementPasteboard::graphicsFromMimeData(const QMimeData &mimeData, ZavidiError *error)
{
    return SKTGraphic::graphicsWithPasteboardData(mimeData.data(ZavidiPasteboardType), error);
}
