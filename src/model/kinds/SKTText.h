#pragma once

#include "model/core/SKTGraphic.h"
#include "model/text/AttributedText.h"
#include "model/text/LaidOutText.h"

#include <QPainterPath>

#include <memory>

class ShadowLayer;
class TextLayoutManager;
class TextStorage;

// The element of every piece of text on a page: text boxes, form fields,
// labels and choices, the handle bar of a responsive section, zoom bubbles
// and HTML snippets. Its content is a text storage with one style for the
// whole text (font, size, colour, alignment, line height), applied from the
// element's attributes. It draws its box decorations (fill, border, shadow,
// bubble outline, design guides) and then the text, laid out by the shared
// layout manager; it keeps no layout objects of its own.
class SKTText : public SKTGraphic {
    Q_OBJECT

public:
    // "textString": the plain text.
    static constexpr QLatin1String TextStringKey{"textString"};
    // "zoomBubbleFlag".
    static constexpr QLatin1String ZoomBubbleFlagKey{"zoomBubbleFlag"};
    // "undoContents": the text as undo and scripts see it, observed for undo
    // while a script changes the text.
    static constexpr QLatin1String UndoContentsKey{"undoContents"};
    // Written for the family of a text without characters (or without a font).
    static constexpr QLatin1String DefaultFontFamily{"Helvetica Neue"};

    Q_INVOKABLE SKTText();
    ~SKTText() override;

    // colorTarget: the colour target of the inspector of the window the
    // text is read for, which its palette colour follows (0: the fill).
    static std::unique_ptr<SKTText> initWithProperties(const PropertyValues &properties, int colorTarget = 0);
    QVariantMap properties() const override;
    std::unique_ptr<SKTGraphic> copy() const override;

    // The text, created empty on first use. Every edit of it (by the
    // in-place editor, a script, a style change) is followed on the next
    // turn of the main loop by setHeightToMatchContents().
    TextStorage &contents();
    static TextLayoutManager &sharedLayoutManager();
    // The padding the absolute layout's text rule gives a text box in the
    // browser, so the canvas and its pictures set the text where a browser
    // does: the smaller of 10 and 0.11 of its height (whole pixels), none
    // for a text of blanks only.
    static int absoluteLayoutPadding(int height, const QString &text);
    // Where the text is set and edited: the content rectangle, in the
    // absolute layout moved inside that padding.
    QRectF textRect();

    // --- Style and size --------------------------------------------------
    // Gives the whole text the style of the attributes (font family and
    // size, alignment, line height fontSize x lineSpacing, colour fontColor
    // at opacity) and redraws.
    void refreshStyle();
    // Replaces the text by the string, in the element's style.
    void updateTextString(const QString &string);
    // The size the text takes laid out as wide as bounds, without a height limit.
    QSizeF naturalSize();
    // A text keeps its size whatever its text: this only applies the bounds
    // again (so observers redraw), without an undo step.
    void setHeightToMatchContents();

    // --- Drawing -----------------------------------------------------------
    QRectF drawingBounds() const override;
    // Draws the box decorations (fill, border, shadow, bubble outline,
    // guides) and answers the outline. Follows the palette: a fill colour
    // index picks the fill while the colour selector targets shapes.
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    // The decorations, then the text (unless the in-place editor shows it),
    // placed in the content box by verticalAlignment (0 top, 1 middle,
    // 2 bottom); measures textHeight on the way. A text without room for one
    // line in its content box draws the decorations only and keeps its
    // textHeight.
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited) override;
    // A plain box (unturned, without shadow, bubble or guides) paints its
    // outline, its border and its glyphs' outlines: it lays its text out to
    // tell.
    std::optional<QRectF> paintedArea() override;
    // The laid-out glyphs' outlines in a plain box.
    std::optional<QRectF> overlayArea() override;
    // The fill of an unturned box without a bubble outline, at full opacity
    // with a colour of its own, inside its rounded corners.
    QRectF opaqueArea(const DrawingView *view) const override;
    // Measures textHeight as drawing does; answers false for a text whose
    // drawing would set more (a fill from the palette, a border's least
    // width, a bubble's shape).
    bool settleWithoutDrawing(const DrawingView *view, bool isBeingCreateOrEdited) override;
    // Measures textHeight in the text's box as drawing does.
    void settleForWriting() override;

    // --- In-place editing ----------------------------------------------------
    // A shape (the toolbar's circles, rectangles and rounded boxes: a box
    // without text, no form field, handle bar or table's text) keeps its
    // size in a section cell, so that a circle stays round.
    bool keepsItsSizeInCell() const override;

    // Whether the in-place editor may edit this text: selectable, and no
    // form field or choice, zoom bubble, handle bar or bot-check question.
    bool canEditInPlace() const;
    // A TextEditingSession (owned by the caller) on the content box, as wide
    // as it and growing down to the canvas's bottom; none when the text
    // cannot be edited in place.
    QObject *newEditingViewWithSuperviewBounds(const QRectF &superviewBounds) override;
    // Ends the session: the editor no longer reaches the text.
    void finalizeEditingView(QObject *editingView) override;

    // --- Undo, observation and scripting --------------------------------------
    QSet<QString> keysForValuesToObserveForUndo() const override;
    std::optional<QString> presentablePropertyNameForKey(const QString &key) const override;
    QSet<QString> keyPathsForValuesAffectingDrawingContents() const override;
    QVariant valueForKey(const QString &key) const override;
    void setValueForKey(const QString &key, const QVariant &value) override;

    // Opens a scripting change of the text ("undoContents" becomes an undo key).
    void willChangeScriptingContents();
    // Closes it, announcing "undoContents" with the text from before.
    void didChangeScriptingContents();
    // The text for a script to edit; the change closes on the next turn of
    // the main loop.
    TextStorage &scriptingContents();
    // Replaces the whole text: a plain string takes the text's style, an
    // attributed text brings its own.
    void setScriptingContents(const QString &string);
    void setScriptingContents(const AttributedText &text);
    // A string or attributed text stays as it is; anything else becomes its
    // text.
    static QVariant coerceValueForScriptingContents(const QVariant &value);
    AttributedText undoContents() const;
    void setUndoContents(const AttributedText &text);

    // --- Fields of this kind ---------------------------------------------------
    bool contentsBeingChangedByScripting() const { return isGatheringChange(UndoContentsKey); }
    bool boundsBeingChangedToMatchContents() const { return boundsBeingChangedToMatchContents_; }
    // Marks a text that belongs to a table; never stored.
    bool partOfTableFlag() const { return partOfTableFlag_; }
    void setPartOfTableFlag(bool flag) { partOfTableFlag_ = flag; }
    // 1: the text is a zoom bubble.
    int zoomBubbleFlag() const { return zoomBubbleFlag_; }
    void setZoomBubbleFlag(int flag) { zoomBubbleFlag_ = flag; }
    // The outline of the named bubble shape, as last fetched for drawing.
    QPainterPath bubbleShapeBezierPath() const { return bubbleShapeBezierPath_; }

protected:
    void readProperties(const PropertyValues &properties) override;
    void readText(const PropertyValues &properties, int colorTarget);

private:
    // The style the attributes describe.
    TextStyle styleFromAttributes() const;
    void followPaletteForText(int colorTarget);
    void followPaletteForFill(int colorTarget);
    // Whether drawing in the view sets the fill from the palette.
    bool fillFollowsPalette(const DrawingView *view) const;
    void adoptContents(std::unique_ptr<TextStorage> storage);
    void textStorageDidProcessEditing();
    QPainterPath drawDecorations(ShadowLayer &layer, const DrawingView *view);
    QPainterPath bubbleOutline(const QPainterPath &path, const QTransform &rotation);
    void drawBorder(QPainter &painter, const QPainterPath &path);
    bool hasOffsetShadow() const;
    // Unturned, without shadow, bubble or guides: paints only inside its box
    // and its glyphs' outlines.
    bool isPlainBox() const;
    // The laid-out glyphs' outlines, of a box that isPlainBox() answers for.
    std::optional<QRectF> glyphArea();
    // The height of the laid-out lines, as the element keeps it.
    int laidOutTextHeight() const;
    // Where the laid-out lines start in the text box, for the vertical
    // alignment and the lines' height.
    QPointF textOrigin(const QRectF &box, int height) const;
    // Lays the text out and, unless hidden, draws its glyphs.
    void drawText(QPainter &painter, bool hidden);
    // Lays the text out in its content box (box: textRect()) and keeps
    // textHeight; answers whether any of it fits.
    bool layOutText(const QRectF &box);

    std::unique_ptr<TextStorage> contents_;
    bool boundsBeingChangedToMatchContents_ = false;
    bool partOfTableFlag_ = false;
    int zoomBubbleFlag_ = 0;
    QPainterPath bubbleShapeBezierPath_;
    // The text as last drawn: laying it out costs more than drawing it.
    LaidOutText drawnText_;
};
