#pragma once

#include "model/core/SKTGraphic.h"
#include "model/records/RecordPictures.h"

// The slideshow: one of its slides at a time in its bounds, with an arrow at
// each side to step through them on the canvas; the published page makes a
// carousel of it from the carousel settings every element carries. The
// slides are picture records, not elements, in show order.
//
// Slideshows are never copied (copy() gives none). The dictionary's slides
// are read only; properties() writes the base keys alone.
class SKTSlideshow : public SKTGraphic {
    Q_OBJECT

public:
    static constexpr QLatin1String ImageArrayKey{"imageArray"};
    // Side boxes the arrows are drawn in and clicked in, from the bounds'
    // vertical middle down.
    static constexpr int ArrowWidth = 40;
    static constexpr int ArrowHeight = 50;

    Q_INVOKABLE SKTSlideshow() = default;

    // The slides of "imageArray" (a list of picture records) become a list
    // of the slideshow's own, in order; without it there are none. The first
    // slide is current.
    static std::unique_ptr<SKTSlideshow> initWithProperties(const PropertyValues &properties);
    std::unique_ptr<SKTGraphic> copy() const override { return nullptr; }

    // --- Slides ---------------------------------------------------------------
    const TransformViewList &imageArray() const { return imageArray_; }
    int totalNumofSlides() const { return int(imageArray_.size()); }
    // The slide shown; a valid index whenever there are slides.
    int currentImageIndex() const { return currentImageIndex_; }
    void setCurrentImageIndex(int index) { currentImageIndex_ = index; }
    // The slides replaced, the one at the index shown (the last when the
    // index leads to none, -1 without slides, as deleting the only one
    // leaves it), and a redraw asked for.
    void setImageArray(const TransformViewList &slides, int currentIndex);
    // Appends the slide, shows it and asks to be redrawn.
    void addIntoImageArray(const TransformViewPointer &slide);
    // The slide shown; none when the index leads to none.
    TransformViewPointer currentSlide() const;
    // The slide at the index is replaced, or removed (the current index
    // stays as it is); nothing for an index outside the list.
    void replaceSlide(int index, const TransformViewPointer &slide);
    void removeSlide(int index);
    // One slide on, never past the last.
    void moveSlideForward();
    // One slide back, never before the first.
    void moveSlideBackward();

    // --- Arrows ------------------------------------------------------------------
    QRectF previousArrowBox() const;
    QRectF nextArrowBox() const;
    bool nextButtonClicked(const QPointF &point) const;
    bool previousButtonClicked(const QPointF &point) const;
    // A click on the canvas: steps to the next slide in the next arrow's box
    // (which wins where the boxes overlap), or back in the previous arrow's,
    // and asks to be redrawn; elsewhere nothing happens.
    void activateSlideshowArrows(const QPointF &point);

    // --- Layout and drawing -------------------------------------------------------
    // Lays the slides out side by side one slideshow width apart, each fitted
    // to the width on its longer side and centred in its place (their
    // frames). The page generator calls it before writing the slideshow.
    void grabTransformViewBounds();
    // Gives every slide its place in the slideshow and the slideshow's
    // template and selectability, which decide where its picture files go:
    // the same whether or not the slide was ever drawn.
    void numberSlides();
    // The bounds grown by a point are painted too.
    QRectF drawingBounds() const override;
    // Half the border reaches out of the bounds.
    double drawingOutset() const override;
    // A light-grey dashed outline; then, in the element's opacity: the border
    // while created or edited, else an inset shadow frame when the shadow
    // flag is on; the current slide, left-aligned and centred vertically,
    // the arrows that lead somewhere, and over them the element's own border
    // when it has a width. Every slide takes its index as slideNumber.
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited) override;
    // Strokes the border ("solid", "dashed" or "dotted", in the font colour)
    // while stroking is on, sets the fill to the clear colour, and answers
    // the bounds as a path.
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    // Whether the point lies in the bounds (left and top edges in, right and
    // bottom edges out).
    bool isContentsUnderPoint(const QPointF &point) const override;
    QSet<QString> keyPathsForValuesAffectingDrawingBounds() const override;
    QSet<QString> keyPathsForValuesAffectingDrawingContents() const override;

protected:
    void readProperties(const PropertyValues &properties) override;

private:
    // Re-setting the bounds to themselves is how an element asks the canvas
    // to redraw it.
    void redraw() { setBounds(bounds()); }
    void drawShadowFrame(QPainter &painter);
    // Pictures and arrows cast the shadow, when there is one.
    void drawCurrentSlide(QPainter &painter, const std::optional<Shadow> &shadow);
    void drawArrows(QPainter &painter, const std::optional<Shadow> &shadow);

    TransformViewList imageArray_;
    int currentImageIndex_ = 0;
};
