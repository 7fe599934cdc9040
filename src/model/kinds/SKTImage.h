#pragma once

#include "model/core/SKTGraphic.h"
#include "model/core/StoredPicture.h"
#include "model/drawing/MaskedPicture.h"

#include <QImage>
#include <QPainterPath>

class ShadowLayer;

// The element of pictures: photos, logos, badges, slides. It keeps the
// picture as inserted (inputImage) and the picture shown (contents: the
// input with its mirrored reflection below when reflection > 0), and draws
// the shown picture scaled into its content box, flipped, clipped to a
// bubble shape or through a grey-scale mask, with its own border and shadow.
// A picture kept smaller than it is (StoredPicture) is drawn from the pixels
// kept, which grow when it is drawn larger; inputImage and _contents give
// the whole picture.
//
// Pictures are written into the properties dictionary as PNG data
// (ImageArchive), at the quick effort: the pasteboard and scripts ask for
// them while the user waits. The page reader and the factories hand theirs
// over as pixels. A stored reflection above 1 is taken as 1.
class SKTImage : public SKTGraphic {
    Q_OBJECT

public:
    static constexpr QLatin1String ContentsKey{"contents"};
    static constexpr QLatin1String MaskImageKey{"maskImage"};
    static constexpr QLatin1String FlippedHorizontallyKey{"flippedHorizontally"};
    static constexpr QLatin1String FlippedVerticallyKey{"flippedVertically"};
    static constexpr QLatin1String BubbleFlagKey{"bubbleFlag"};
    static constexpr QLatin1String OriginalImagePathKey{"originalImagePath"};

    Q_INVOKABLE SKTImage() = default;

    static std::unique_ptr<SKTImage> initWithProperties(const PropertyValues &properties);
    // An element showing the picture at its own (point) size, centred on the point.
    static std::unique_ptr<SKTImage> initWithPosition(const QPointF &position, const QImage &contents);
    QVariantMap properties() const override;
    // The base copy and the shown picture; the other picture fields start empty.
    std::unique_ptr<SKTGraphic> copy() const override;

    // --- Pictures ----------------------------------------------------------
    // The picture shown: the whole picture placed with its reflection
    // (decoded anew where the picture is kept smaller).
    QImage _contents() const;
    // The picture placed, with the bytes of its stored original.
    const StoredPicture &picture() const { return picture_; }
    void setPicture(const StoredPicture &picture);
    QImage inputImage() const { return picture_.pixels(); }
    // A picture without a stored original.
    void setInputImage(const QImage &image) { setPicture(StoredPicture(image)); }
    // Null: none.
    QImage maskImage() const { return maskImage_; }
    void setMaskImage(const QImage &image) { maskImage_ = image; }
    QString originalImagePath() const { return originalImagePath_; }
    void setOriginalImagePath(const QString &path) { originalImagePath_ = path; }

    // --- Reflection and geometry ----------------------------------------------
    // The part of bounds the picture takes, without the reflection band.
    QRectF originalImageRect() const { return originalImageRect_; }
    void setOriginalImageRect(const QRectF &rect) { originalImageRect_ = rect; }
    // After the reflection changed: shows the input with the new reflection
    // and makes bounds tall enough for it (a reflection of 0 or less shows
    // the input and keeps bounds).
    void applyReflection();
    // After a resize: the picture's part of the new bounds.
    void updateOriginalRect() override;
    // The input picture's pixel size: handle drags keep the picture's shape.
    std::optional<QSize> naturalPictureSize() const override { return picture_.size(); }
    // A rotated picture shows no handles.
    bool drawsRotatedHandles() const override { return false; }
    void setBounds(const QRectF &bounds) override;
    // Bounds take the size of the shown picture; the flips go off.
    void makeNaturalSize() override;

    // --- Flips -------------------------------------------------------------------
    bool isFlippedHorizontally() const { return flippedHorizontally_; }
    bool isFlippedVertically() const { return flippedVertically_; }
    void setFlippedHorizontally(bool flipped);
    void setFlippedVertically(bool flipped);
    void flipHorizontally() override { setFlippedHorizontally(!flippedHorizontally_); }
    void flipVertically() override { setFlippedVertically(!flippedVertically_); }

    // --- Bubble clip -----------------------------------------------------------------
    // 1: the picture is clipped to its bubble shape ("circle" when unnamed).
    int bubbleFlag() const { return bubbleFlag_; }
    void setBubbleFlag(int flag) { bubbleFlag_ = flag; }
    QPainterPath bubbleShapeBezierPath() const { return bubbleShapeBezierPath_; }
    // Asks the image-file writer for the standard-resolution file; never stored.
    bool forceNonRetinaFlag() const { return forceNonRetinaFlag_; }
    void setForceNonRetinaFlag(bool flag) { forceNonRetinaFlag_ = flag; }

    // --- Drawing ---------------------------------------------------------------------
    // The picture draws its border itself: no fill, no stroke.
    bool isDrawingFill() const override { return false; }
    bool isDrawingStroke() const override { return false; }
    // Draws the border and sets the shadow; answers the outline.
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    // Border and shadow, then the shown picture in the content box (less
    // the shadow offsets on each side), flipped and rotated as set, through
    // the bubble clip or the mask. A slide leaves its picture to its
    // slideshow; an element without a picture draws border and shadow only.
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited) override;

    // --- Undo and observation -------------------------------------------------------
    QSet<QString> keysForValuesToObserveForUndo() const override;
    std::optional<QString> presentablePropertyNameForKey(const QString &key) const override;
    QSet<QString> keyPathsForValuesAffectingDrawingContents() const override;
    QVariant valueForKey(const QString &key) const override;
    // The picture shown follows the reflection set by name (by Undo as by
    // the slider).
    void setValueForKey(const QString &key, const QVariant &value) override;
    // The reflection before the bounds: set after it, they keep the
    // picture's part of them for the reflection they come with.
    void setValuesForKeys(const QVariantMap &values) override;

protected:
    void readProperties(const PropertyValues &properties) override;

private:
    // Stored reflections above 1 (which the reflection cannot show) count as
    // 1; one that is no number as none.
    void clampReflection();
    QImage reflected(const QImage &input) const;
    // A picture kept smaller than the device shows it is kept again at that
    // size, for this and the next drawing.
    void keepPixelsFor(const QPainter &painter, const QSizeF &drawn);
    QPainterPath drawDecorations(ShadowLayer &layer);
    void drawPicture(QPainter &painter);

    // The picture drawn: the pixels kept with the reflection.
    QImage contents_;
    StoredPicture picture_;
    QImage maskImage_;
    MaskedPicture maskedContents_;
    bool flippedHorizontally_ = false;
    bool flippedVertically_ = false;
    int bubbleFlag_ = 0;
    QPainterPath bubbleShapeBezierPath_;
    bool forceNonRetinaFlag_ = false;
    QString originalImagePath_;
    QRectF originalImageRect_;
};
