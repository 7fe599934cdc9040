/*
 * Implements the drop factory interface for one canvas, so that code which reads drops can work
 * with DropFactories without knowing the canvas. Each override passes its request to a builder or
 * command object of that canvas. The class holds nothing but the canvas reference.
 */
#pragma once

#include "canvas/factories/DropFactories.h"

class SKTGraphicView;

// The drop factories of a canvas: what palette codes and dropped files make
// on its page.
class CanvasDropFactories : public DropFactories {
public:
    explicit CanvasDropFactories(SKTGraphicView &canvas) : canvas_(canvas) {}

    SectionEngine &sections() override;
    int findNextGroupNumber() override;

    void addTextBox(const TextBoxArguments &arguments) override;
    void addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                   int zoomBubbleFlag) override;
    void addTrueLine(const LineArguments &arguments) override;
    void addPaletteLine(const QString &code, const QPointF &point) override;
    void addSnippet_drag(const QString &code, const QRectF &frame) override;
    void alertMoreBuyButtonStyles() override;
    // Serves the elements that need only a place; those with further arguments have methods of
    // their own.
    void addAtPoint(PointFactory factory, const QPointF &point) override;

    void addSection(const QStringList &widths, int count, const QPointF &point) override;
    void addSectionTemplate(int columnCount, const QPointF &point) override;
    void addTable_Responsive(const QStringList &widths, int count, const QPointF &point) override;

    // No value when no section cell lies at the point.
    std::optional<QRectF> grabOverLappingSectionCell(const QPointF &point) override;
    void newBackground() override;
    void addSectionBackgroundImage() override;
    void launchVideoBackgroundWindowController() override;

    PictureFailures proceedsToAddGalleryImages(const QStringList &paths) override;
    PictureFailures proceedsToAddGalleryImagesToTable(const QStringList &paths) override;
    PictureFailures proceedsToAddSlideshowImage(const QStringList &paths) override;

private:
    // Not owned: the canvas must outlive this object.
    SKTGraphicView &canvas_;
};
