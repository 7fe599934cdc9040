/*
 * Turns each request to add something to the page into one call on the object that builds it.
 * Several builders are temporaries made on the canvas for that call alone, while sections,
 * pictures and imports go through objects the canvas hands out. The arguments pass through as they
 * came, so measuring and placing belong to the builders. Only a few methods do more: addAtPoint()
 * picks the builder from an enumerator, grabOverLappingSectionCell() turns a null rectangle into
 * no value, and newBackground() applies the picture it gets to the canvas.
 */
#include "CanvasDropFactories.h"

#include "ImageImportCommands.h"
#include "PictureCommands.h"
#include "SKTGraphicView.h"

#include "canvas/factories/BadgeFactory.h"
#include "canvas/factories/FormBuilder.h"
#include "canvas/factories/LineFactory.h"
#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/NavigationFactory.h"
#include "canvas/factories/PageBackgroundImage.h"
#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/SitemapFactory.h"
#include "canvas/factories/SnippetFactory.h"
#include "canvas/factories/TableFactory.h"
#include "canvas/factories/TextBoxFactory.h"
#include "canvas/factories/ZoomBubbleFactory.h"

// The engine is the canvas's own, handed on by reference; the factories keep no second one whose
// state could drift from it.
SectionEngine &CanvasDropFactories::sections() { return canvas_.sections(); }

// The document is asked each time, so no counter is kept here that would have to follow changes to
// the page.
int CanvasDropFactories::findNextGroupNumber() { return canvas_.document().findNextGroupNumber(); }

void CanvasDropFactories::addTextBox(const TextBoxArguments &arguments)
{
    TextBoxFactory(canvas_).addTextBox(arguments);
}

// The factory's method takes the same four values in the same order. The corner radius and the
// flag are both int, so swapping them would still compile.
void CanvasDropFactories::addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius,
                                                    const QString &bubbleShape, int zoomBubbleFlag)
{
    ZoomBubbleFactory(canvas_).addZoomBubbleTextbox(point, cornerRadius, bubbleShape, zoomBubbleFlag);
}

void CanvasDropFactories::addTrueLine(const LineArguments &arguments) { LineFactory(canvas_).addTrueLine(arguments); }

void CanvasDropFactories::addPaletteLine(const QString &code, const QPointF &point)
{
    LineFactory(canvas_).addPaletteLine(code, point);
}

void CanvasDropFactories::addSnippet_drag(const QString &code, const QRectF &frame)
{
    SnippetFactory(canvas_).addSnippet_drag(code, frame);
}

// Needs only the canvas's dialogs, so the static function is called without making a factory.
void CanvasDropFactories::alertMoreBuyButtonStyles() { SnippetFactory::alertMoreBuyButtonStyles(canvas_.dialogs()); }

// Every case hands the point on unchanged and returns. The switch has no default, which lets a
// compiler warn when an enumerator is added without a case; a value that matches no case adds
// nothing.
void CanvasDropFactories::addAtPoint(PointFactory factory, const QPointF &point)
{
    switch (factory) {
    case PointFactory::addDropdownmenu: NavigationFactory(canvas_).addDropdownmenu(point); return;
    case PointFactory::addNavbar_centered: NavigationFactory(canvas_).addNavbar_centered(point); return;
    case PointFactory::addNavbar: NavigationFactory(canvas_).addNavbar(point); return;
    case PointFactory::addNavbar_Fixed: NavigationFactory(canvas_).addNavbar_Fixed(point); return;
    case PointFactory::addNavbar_Fixed_Centered: NavigationFactory(canvas_).addNavbar_Fixed_Centered(point); return;
    // The panels come from the canvas's picture commands, not from a temporary factory like the
    // navigation cases around them.
    case PointFactory::addCollapsibleTextPanel: canvas_.pictureCommands().addCollapsibleTextPanel(point); return;
    case PointFactory::addCollapsibleImagePanel: canvas_.pictureCommands().addCollapsibleImagePanel(point); return;
    case PointFactory::addTextCarousel: NavigationFactory(canvas_).addTextCarousel(point); return;
    case PointFactory::addPhoto_Hover_Caption: canvas_.pictureCommands().addPhoto_Hover_Caption(point); return;
    // The badge is fixed here by an enumerator, because addBadge() takes the kind as well as the
    // point.
    case PointFactory::addQuibLink_drag:
        BadgeFactory(canvas_).addBadge(BadgeFactory::Badge::MadeWithPro, point);
        return;
    case PointFactory::addIndividual_drag: BadgeFactory(canvas_).addIndividual_drag(point); return;
    case PointFactory::addFullAddress_drag: MailMergeTags(canvas_).addFullAddress_drag(point); return;
    case PointFactory::addTextField_drag: FormBuilder(canvas_).addTextField(point); return;
    case PointFactory::addParagraph_drag: FormBuilder(canvas_).addParagraph(point); return;
    case PointFactory::addMultipleChoice_drag: FormBuilder(canvas_).addMultipleChoice(point); return;
    case PointFactory::addCheckboxes_drag: FormBuilder(canvas_).addCheckboxes(point); return;
    case PointFactory::addSubmitButton_drag: FormBuilder(canvas_).addSubmitButton(point); return;
    case PointFactory::addBotCheckerTextField_drag: FormBuilder(canvas_).addBotCheckerTextField(point); return;
    case PointFactory::addEmailTextField_drag: FormBuilder(canvas_).addEmailTextField(point); return;
    case PointFactory::addTable_drag: TableFactory(canvas_).addTable_drag(point); return;
    // Although it stands among the tables, this one is built by the sitemap factory.
    case PointFactory::addTableOfContents: SitemapFactory(canvas_).addTableOfContents(point); return;
    case PointFactory::addTable_multiColumnWidth_drag: TableFactory(canvas_).addTable_multiColumnWidth_drag(point); return;
    case PointFactory::addTable_Strip: TableFactory(canvas_).addTable_Strip(point); return;
    case PointFactory::addTable_Strip2: TableFactory(canvas_).addTable_Strip2(point); return;
    case PointFactory::addSlideshow_drag: canvas_.pictureCommands().addSlideshow_drag(point); return;
    case PointFactory::addImageGallery_drag: canvas_.pictureCommands().addImageGallery_drag(point); return;
    case PointFactory::addEnlargeablePhoto_drag: canvas_.pictureCommands().addEnlargeablePhoto_drag(point); return;
    case PointFactory::addNewImage_drag: canvas_.imageImportCommands().addNewImage_drag(point); return;
    case PointFactory::addNewPDF_drag: canvas_.imageImportCommands().addNewPDF_drag(point); return;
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

// Shares its parameters with addSection() but goes to the table factory, so the two make their
// elements through different builders.
void CanvasDropFactories::addTable_Responsive(const QStringList &widths, int count, const QPointF &point)
{
    TableFactory(canvas_).addTable_Responsive(widths, count, point);
}

// No value means that no cell was found. Only a null rectangle counts as that, one with both width
// and height zero: a result of 0 by 0 becomes no value, while one of 200 by 0 is still returned as
// a rectangle.
std::optional<QRectF> CanvasDropFactories::grabOverLappingSectionCell(const QPointF &point)
{
    const QRectF cell = canvas_.sections().grabOverLappingSectionCell(point);
    return cell.isNull() ? std::nullopt : std::optional<QRectF>(cell);
}

void CanvasDropFactories::newBackground()
{
    const std::optional<QImage> picture = PageBackgroundImage(canvas_.document(), canvas_.dialogs()).newBackground();
    // Without a picture the page keeps its colour and its colour string, and no repaint is asked
    // for.
    if (!picture)
        return;
    // A brush made from an image paints it as a texture, repeated over whatever area the brush
    // fills.
    canvas_.setPageColor(QBrush(*picture));
    // Set together with the brush, so that the string of an earlier colour does not stay behind
    // beside a picture.
    canvas_.setPageColorHexString(QString());
    // Only schedules the repaint; Qt paints when control is back in the event loop, after both
    // values are set.
    canvas_.update();
}

void CanvasDropFactories::addSectionBackgroundImage() { canvas_.imageImportCommands().addSectionBackgroundImage(); }

void CanvasDropFactories::launchVideoBackgroundWindowController()
{
    canvas_.imageImportCommands().launchVideoBackgroundWindowController();
}

// The failures go back to the caller as they are. Nothing is reported to the user at this level,
// here or in the two methods that follow, so a caller that drops the result loses them.
PictureFailures CanvasDropFactories::proceedsToAddGalleryImages(const QStringList &paths)
{
    return canvas_.pictureCommands().proceedsToAddGalleryImages(paths);
}

PictureFailures CanvasDropFactories::proceedsToAddGalleryImagesToTable(const QStringList &paths)
{
    return canvas_.pictureCommands().proceedsToAddGalleryImagesToTable(paths);
}

PictureFailures CanvasDropFactories::proceedsToAddSlideshowImage(const QStringList &paths)
{
    return canvas_.pictureCommands().proceedsToAddSlideshowImage(paths);
}
