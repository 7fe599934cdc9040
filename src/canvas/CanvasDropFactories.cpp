#include "CanvasDropFactories.h"

#include "SKTGraphicView.h"

#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/NavigationFactory.h"
#include "canvas/factories/PageBackgroundImage.h"
#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/SitemapFactory.h"
#include "canvas/factories/SnippetFactory.h"
#include "canvas/factories/TableFactory.h"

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
    case PointFactory::addDropdownmenu: NavigationFactory(canvas_).addDropdownmenu(point); return;
    case PointFactory::addNavbar_centered: NavigationFactory(canvas_).addNavbar_centered(point); return;
    case PointFactory::addNavbar: NavigationFactory(canvas_).addNavbar(point); return;
    case PointFactory::addNavbar_Fixed: NavigationFactory(canvas_).addNavbar_Fixed(point); return;
    case PointFactory::addNavbar_Fixed_Centered: NavigationFactory(canvas_).addNavbar_Fixed_Centered(point); return;
    case PointFactory::addCollapsibleTextPanel: canvas_.addCollapsibleTextPanel(point); return;
    case PointFactory::addCollapsibleImagePanel: canvas_.addCollapsibleImagePanel(point); return;
    case PointFactory::addTextCarousel: NavigationFactory(canvas_).addTextCarousel(point); return;
    case PointFactory::addPhoto_Hover_Caption: canvas_.addPhoto_Hover_Caption(point); return;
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
    case PointFactory::addTable_drag: TableFactory(canvas_).addTable_drag(point); return;
    case PointFactory::addTableOfContents: SitemapFactory(canvas_).addTableOfContents(point); return;
    case PointFactory::addTable_multiColumnWidth_drag: TableFactory(canvas_).addTable_multiColumnWidth_drag(point); return;
    case PointFactory::addTable_Strip: TableFactory(canvas_).addTable_Strip(point); return;
    case PointFactory::addTable_Strip2: TableFactory(canvas_).addTable_Strip2(point); return;
    case PointFactory::addSlideshow_drag: canvas_.addSlideshow_drag(point); return;
    case PointFactory::addImageGallery_drag: canvas_.addImageGallery_drag(point); return;
    case PointFactory::addEnlargeablePhoto_drag: canvas_.addEnlargeablePhoto_drag(point); return;
    case PointFactory::addNewImage_drag: canvas_.addNewImage_drag(point); return;
    case PointFactory::addNewPDF_drag: canvas_.addNewPDF_drag(point); return;
    }
}

void CanvasDropFactories::addSection(const QStringList &widths, int count, const QPointF &point)
{
    SectionFactory(canvas_).addSection(widths, count, point);
}

void CanvasDropFactories::addSectionTemplate(int columnCount, const QPointF &point)
{
    SectionFactory(canvas_).addSectionTemplate(columnCount, point);
}

void CanvasDropFactories::addTable_Responsive(const QStringList &widths, int count, const QPointF &point)
{
    TableFactory(canvas_).addTable_Responsive(widths, count, point);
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

void CanvasDropFactories::addSectionBackgroundImage() { canvas_.addSectionBackgroundImage(); }

void CanvasDropFactories::launchVideoBackgroundWindowController() { canvas_.launchVideoBackgroundWindowController(); }

PictureFailures CanvasDropFactories::proceedsToAddGalleryImages(const QStringList &paths)
{
    return canvas_.proceedsToAddGalleryImages(paths);
}

PictureFailures CanvasDropFactories::proceedsToAddGalleryImagesToTable(const QStringList &paths)
{
    return canvas_.proceedsToAddGalleryImagesToTable(paths);
}

PictureFailures CanvasDropFactories::proceedsToAddSlideshowImage(const QStringList &paths)
{
    return canvas_.proceedsToAddSlideshowImage(paths);
}
