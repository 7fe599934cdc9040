#include "CanvasDropFactories.h"

#include "SKTGraphicView.h"

#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/PageBackgroundImage.h"
#include "canvas/factories/SnippetFactory.h"

#include <QDebug>

namespace {

void notBuilt(QLatin1String factory)
{
    qInfo().noquote() << QStringLiteral("Nothing added: the factory %1 is not built yet.").arg(factory);
}

} // namespace

SectionEngine &CanvasDropFactories::sections() { return canvas_.sections(); }

int CanvasDropFactories::findNextGroupNumber() { return canvas_.document().findNextGroupNumber(); }

void CanvasDropFactories::addTextBox(const TextBoxArguments &arguments) { canvas_.addTextBox(arguments); }

void CanvasDropFactories::addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius,
                                                    const QString &bubbleShape, int zoomBubbleFlag)
{
    canvas_.addZoomBubbleTextbox_drag(point, cornerRadius, bubbleShape, zoomBubbleFlag);
}

void CanvasDropFactories::addTrueLine(const LineArguments &arguments) { canvas_.addTrueLine(arguments); }

void CanvasDropFactories::addPaletteLine(const QString &code, const QPointF &point)
{
    canvas_.addPaletteLine(code, point);
}

void CanvasDropFactories::addSnippet_drag(const QString &code, const QRectF &frame)
{
    SnippetFactory(canvas_).addSnippet_drag(code, frame);
}

void CanvasDropFactories::alertMoreBuyButtonStyles() { SnippetFactory::alertMoreBuyButtonStyles(canvas_.dialogs()); }

void CanvasDropFactories::addAtPoint(PointFactory factory, const QPointF &point)
{
    switch (factory) {
    case PointFactory::addQuibLink_drag: canvas_.addQuibLink_drag(point); return;
    case PointFactory::addIndividual_drag: canvas_.addIndividual_drag(point); return;
    case PointFactory::addFullAddress_drag: MailMergeTags(canvas_).addFullAddress_drag(point); return;
    case PointFactory::addTextField_drag: canvas_.addTextField_drag(point); return;
    case PointFactory::addParagraph_drag: canvas_.addParagraph_drag(point); return;
    case PointFactory::addMultipleChoice_drag: canvas_.addMultipleChoice_drag(point); return;
    case PointFactory::addCheckboxes_drag: canvas_.addCheckboxes_drag(point); return;
    case PointFactory::addSubmitButton_drag: canvas_.addSubmitButton_drag(point); return;
    case PointFactory::addBotCheckerTextField_drag: canvas_.addBotCheckerTextField_drag(point); return;
    case PointFactory::addEmailTextField_drag: canvas_.addEmailTextField_drag(point); return;
    default: notBuilt(name(factory));
    }
}

void CanvasDropFactories::addSection(const QStringList &, int, const QPointF &)
{
    notBuilt(QLatin1String("addSection"));
}

void CanvasDropFactories::addSectionTemplate(int, const QPointF &) { notBuilt(QLatin1String("addSectionTemplate")); }

void CanvasDropFactories::addTable_Responsive(const QStringList &, int, const QPointF &)
{
    notBuilt(QLatin1String("addTable_Responsive"));
}

std::optional<QRectF> CanvasDropFactories::grabOverLappingSectionCell(const QPointF &point)
{
    const QRectF cell = canvas_.grabOverLappingSectionCell(point);
    return cell.isNull() ? std::nullopt : std::optional<QRectF>(cell);
}

void CanvasDropFactories::newBackground()
{
    const std::optional<QImage> picture = PageBackgroundImage(canvas_.document(), canvas_.dialogs()).newBackground();
    if (!picture)
        return;
    canvas_.setPageColor(QBrush(*picture));
    canvas_.setPageColorHexString(QString());
    canvas_.update();
}

void CanvasDropFactories::addSectionBackgroundImage() { notBuilt(QLatin1String("addSectionBackgroundImage")); }

void CanvasDropFactories::launchVideoBackgroundWindowController()
{
    notBuilt(QLatin1String("launchVideoBackgroundWindowController"));
}

void CanvasDropFactories::proceedsToAddGalleryImages(const QStringList &)
{
    notBuilt(QLatin1String("proceedsToAddGalleryImages"));
}

void CanvasDropFactories::proceedsToAddGalleryImagesToTable(const QStringList &)
{
    notBuilt(QLatin1String("proceedsToAddGalleryImagesToTable"));
}

void CanvasDropFactories::proceedsToAddSlideshowImage(const QStringList &)
{
    notBuilt(QLatin1String("proceedsToAddSlideshowImage"));
}
