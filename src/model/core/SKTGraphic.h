#pragma once

#include "AttributeValue.h"
#include "BoxModel.h"
#include "BoxModelFields.h"
#include "ResponsiveGridFields.h"
#include "PageRecord.h"
#include "PropertyValues.h"
#include "platform/Scheduler.h"

#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QPainter;
struct DrawingView;
struct ZavidiError;

// The attributes of every element, declared once. Each row generates the
// member, the getter `getter()`, the setter `setSetter()`, the by-name entry
// and the key: the setter's name with its first letter in lower case, so the
// key of `isDrawingFill`/`setDrawingFill` is "drawingFill". Values after the
// plain initialisation are the last column; the properties reader then gives
// most of them its own defaults.
//
// X(type, getter, Setter, initial): plain accessors.
// V(type, getter, Setter, initial): accessors element kinds may override.
// R(type, getter, Setter, initial): plain accessors of values that the
//   drawing bounds query works out again at every call (a cache, mutable).
#define SKT_GRAPHIC_ATTRIBUTES(X, V, R)                                  \
    /* Geometry and placement */                                         \
    V(QRectF, bounds, Bounds, QRectF())                                  \
    X(float, rotationAngle, RotationAngle, 0)                            \
    R(QPainterPath, rotatedBoundingPath, RotatedBoundingPath, {})        \
    X(QRectF, lastNoOverlapRect, LastNoOverlapRect, QRectF())            \
    X(bool, movingAsPartOfSection, MovingAsPartOfSection, false)         \
    X(int, moveLock, MoveLock, 0)                                        \
    X(int, scrollFlag, ScrollFlag, 0)                                    \
    X(bool, matchScreenFlag, MatchScreenFlag, false)                     \
    X(int, manualLayerIndex, ManualLayerIndex, 0)                        \
    X(int, maxWidth, MaxWidth, 0)                                        \
    X(int, originX, OriginX, 0)                                          \
    X(int, originY, OriginY, 0)                                          \
    /* Fill, opacity and colours */                                      \
    V(bool, isDrawingFill, DrawingFill, false)                           \
    V(QColor, fillColor, FillColor, QColor(Qt::transparent))             \
    V(bool, isDrawingStroke, DrawingStroke, true)                        \
    V(QColor, strokeColor, StrokeColor, QColor())                        \
    V(double, strokeWidth, StrokeWidth, 1.0)                             \
    X(double, opacity, Opacity, 1.0)                                     \
    X(double, backgroundOpacity, BackgroundOpacity, 0)                   \
    X(OptionalText, backgroundHexColorString, BackgroundHexColorString, std::nullopt) \
    X(OptionalText, textHexColorString, TextHexColorString, std::nullopt) \
    X(OptionalText, hoverColorString, HoverColorString, std::nullopt)    \
    X(OptionalText, hoverTextColorString, HoverTextColorString, std::nullopt) \
    X(double, cornerRadius, CornerRadius, 0)                             \
    X(int, fillColorIndex, FillColorIndex, -99)                          \
    X(int, fontColorIndex, FontColorIndex, -99)                          \
    X(int, shapeFlag, ShapeFlag, 0)                                      \
    /* Border */                                                         \
    X(OptionalText, borderStyle, BorderStyle, QStringLiteral("none"))    \
    X(int, borderWidth, BorderWidth, 0)                                  \
    X(QColor, borderColor, BorderColor, QColor())                        \
    X(OptionalText, borderHexColorString, BorderHexColorString, std::nullopt) \
    /* Shadow and image effects */                                       \
    X(int, shadowFlag, ShadowFlag, 0)                                    \
    X(float, shadowRadius, ShadowRadius, 0)                              \
    X(float, shadowHorizontalOffset, ShadowHorizontalOffset, 0)          \
    X(float, shadowVerticalOffset, ShadowVerticalOffset, 0)              \
    X(double, reflection, Reflection, 0)                                 \
    X(int, maskFlag, MaskFlag, 0)                                        \
    X(OptionalText, bubbleShape, BubbleShape, std::nullopt)              \
    /* Text and font */                                                  \
    X(OptionalText, fontFamily, FontFamily, std::nullopt)                \
    X(int, fontSize, FontSize, 0)                                        \
    X(QColor, fontColor, FontColor, QColor())                            \
    X(int, fontAlignment, FontAlignment, 0)                              \
    X(int, verticalAlignment, VerticalAlignment, 0)                      \
    X(float, lineSpacing, LineSpacing, 0)                                \
    X(OptionalText, textType, TextType, std::nullopt)                    \
    X(int, textHeight, TextHeight, 0)                                    \
    X(OptionalText, textLineBreakType, TextLineBreakType, std::nullopt)  \
    X(int, indentFlag, IndentFlag, 0)                                    \
    X(bool, snippetFormatFlag, SnippetFormatFlag, false)                 \
    /* Link and behaviour in the generated page */                       \
    X(OptionalText, link, Link, std::nullopt)                            \
    X(OptionalText, linkOption, LinkOption, QStringLiteral("_self"))     \
    X(OptionalText, linkType, LinkType, QStringLiteral("text"))          \
    X(OptionalText, altText, AltText, std::nullopt)                      \
    X(OptionalText, onClickShowString, OnClickShowString, std::nullopt)  \
    X(OptionalText, onClickHideString, OnClickHideString, std::nullopt)  \
    /* Membership and origin (-99 = none once read from a dictionary) */ \
    X(int, groupNumber, GroupNumber, 0)                                  \
    X(int, galleryNumber, GalleryNumber, 0)                              \
    X(int, slideShowNumber, SlideShowNumber, 0)                          \
    X(int, slideNumber, SlideNumber, 0)                                  \
    X(int, slideShowAutomaticFlag, SlideShowAutomaticFlag, 0)            \
    X(int, sectionNumber, SectionNumber, 0)                              \
    X(int, sectionRowSpot, SectionRowSpot, 0)                            \
    X(int, sectionColumnSpot, SectionColumnSpot, 0)                      \
    X(OptionalText, templateName, TemplateName, std::nullopt)            \
    X(bool, selectable, Selectable, false)                               \
    /* Images */                                                         \
    X(OptionalText, imageName, ImageName, std::nullopt)                  \
    X(OptionalText, imageType, ImageType, std::nullopt)                  \
    X(QDateTime, imageLastModDate, ImageLastModDate, QDateTime())        \
    X(bool, retinaFlag, RetinaFlag, false)                               \
    X(int, imageEnlargeFlag, ImageEnlargeFlag, 0)                        \
    X(int, backdropLightingFlag, BackdropLightingFlag, 0)                \
    /* Form fields */                                                    \
    X(OptionalText, formType, FormType, std::nullopt)                    \
    X(int, formTag, FormTag, 0)                                          \
    X(int, formOptionTag, FormOptionTag, 0)                              \
    X(int, formRequiredFlag, FormRequiredFlag, 0)                        \
    X(int, markAsReplyToEmailFlag, MarkAsReplyToEmailFlag, 0)            \
    /* Box model: amounts, unit types ("%" or "pixel"), preset levels */ \
    QUIB_BOX_MODEL_FIELDS(X)                                             \
    QUIB_BOX_MODEL_LEVEL_FIELDS(X)                                       \
    /* Box model, run-time: pixel sizes and rectangles */                \
    QUIB_BOX_MODEL_PX_FIELDS(R)                                          \
    R(QRectF, drawRect, DrawRect, QRectF())                              \
    R(QRectF, noMarginRect, NoMarginRect, QRectF())                      \
    R(QRectF, noMarginNoBorderRect, NoMarginNoBorderRect, QRectF())      \
    R(QRectF, noPaddingNoMarginRect, NoPaddingNoMarginRect, QRectF())    \
    R(QRectF, contentRect, ContentRect, QRectF())                        \
    /* Responsive layout */                                              \
    X(int, responsiveResizeFlag, ResponsiveResizeFlag, 0)                \
    X(int, responsiveAlignment, ResponsiveAlignment, 0)                  \
    QUIB_RESPONSIVE_GRID_FIELDS(X)                                       \
    X(int, fixedWidthFlag, FixedWidthFlag, 0)                            \
    X(int, fixedHeightFlag, FixedHeightFlag, 0)                          \
    X(int, numOfColumns, NumOfColumns, 0)                                \
    X(int, numOfRows, NumOfRows, 0)                                      \
    X(int, sameWidthForAllColumnsFlag, SameWidthForAllColumnsFlag, 0)    \
    X(int, sameHeightForAllRowsFlag, SameHeightForAllRowsFlag, 0)        \
    X(OptionalText, sectionIDString, SectionIDString, std::nullopt)      \
    X(int, initialLaunchStateFlag, InitialLaunchStateFlag, 0)            \
    X(OptionalText, videoBackground, VideoBackground, std::nullopt)      \
    X(OptionalText, parallaxScrollEffect, ParallaxScrollEffect, std::nullopt) \
    /* Grid kinds: navigation bars, menus, carousels, captions */        \
    X(OptionalText, navbarFixedToTopFlag, NavbarFixedToTopFlag, std::nullopt) \
    X(OptionalText, navbarCenteredFlag, NavbarCenteredFlag, std::nullopt) \
    X(int, navbarShadowFlag, NavbarShadowFlag, 0)                        \
    X(int, dropdownMenuShowBrandFlag, DropdownMenuShowBrandFlag, 0)      \
    X(OptionalText, hoverPhotoCaptionStyle, HoverPhotoCaptionStyle, std::nullopt) \
    X(int, tableStyleFlag, TableStyleFlag, 0)                            \
    X(OptionalText, carouselStyle, CarouselStyle, std::nullopt)          \
    X(int, carouselAutoPlayFlag, CarouselAutoPlayFlag, 0)                \
    X(int, carouselSpeed, CarouselSpeed, 0)                              \
    X(int, carouselArrowFlag, CarouselArrowFlag, 0)                      \
    X(int, carouselIndicatorFlag, CarouselIndicatorFlag, 0)              \
    X(OptionalText, carouselArrowColor, CarouselArrowColor, std::nullopt) \
    X(OptionalText, carouselIndicatorColor, CarouselIndicatorColor, std::nullopt)

// The base of every element on a page canvas: one flat set of attributes
// covering all element kinds (each kind uses those that concern it), by-name
// access to them, change signals, the properties dictionary that is every
// element's storage form, and the behaviour all kinds share: drawing bounds,
// box model, hit testing, undo keys and the moves of several elements.
//
// Ownership: elements have no QObject parent. The factories return a
// std::unique_ptr, which the owner keeps or turns into shared ownership (the
// page document does); everyone else holds plain non-owning pointers.
//
// A kind derives from SKTGraphic with Q_OBJECT, adds a line in
// GraphicKindRegistry (which names what it is stored under, "className"),
// marks its plain constructor Q_INVOKABLE (copy() makes one), writes only its
// own keys and overrides the behaviour it changes (the virtual functions
// below; the base never tells kinds apart by their type):
//
//   class SKTWidget : public SKTGraphic {
//       Q_OBJECT
//   public:
//       Q_INVOKABLE SKTWidget() = default;
//       static std::unique_ptr<SKTWidget> initWithProperties(const PropertyValues &p)
//       { return buildWithProperties<SKTWidget>(p); }
//       QVariantMap properties() const override
//       { QVariantMap d = SKTGraphic::properties(); /* add own keys */ return d; }
//       QPainterPath bezierPathForDrawing(QPainter &painter) override;
//   protected:
//       void readProperties(const PropertyValues &p) override
//       { SKTGraphic::readProperties(p); /* read own keys */ }
//   };
//
// Sections: a section is a table laid out as a band of the responsive page.
// Only the table kind answers sectionKind() with other than None, from its
// grid type; everything here that treats sections apart asks isSection() (a
// "section" or a "sectionTemplate") or sectionKind() == Section (exactly a
// "section").
class SKTGraphic : public QObject {
    Q_OBJECT

public:
#define SKT_ATTRIBUTE_ENUMERATOR(type, getter, Setter, initial) Setter,
    // One enumerator per attribute, named after its setter.
    enum class Attribute {
        SKT_GRAPHIC_ATTRIBUTES(SKT_ATTRIBUTE_ENUMERATOR, SKT_ATTRIBUTE_ENUMERATOR, SKT_ATTRIBUTE_ENUMERATOR)
    };
#undef SKT_ATTRIBUTE_ENUMERATOR

    // What by-name access knows of an attribute. get and set go through the
    // accessors, so a kind's overrides apply.
    struct AttributeInfo {
        QString key;
        AttributeKind kind;
        QVariant (*get)(const SKTGraphic &);
        void (*set)(SKTGraphic &, const QVariant &);
    };

    enum class SectionKind { None, Section, SectionTemplate };

    // "className": the element kind, in the array forms only.
    static constexpr QLatin1String ClassNameKey{"className"};
    // The template name of elements merged in from the site's base template.
    static constexpr QLatin1String BaseTemplateName{"basetemplate"};
    // The group, gallery, slideshow, section or spot number of no membership.
    static constexpr int NoMembership = -99;
    // The clear colour wherever a hex colour text is stored; readers test
    // for it before converting.
    static constexpr QLatin1String ClearColorToken{"CLEAR0"};
    // The position keys: views of bounds for the inspector's X, Y, Width and
    // Height fields, by name only.
    static constexpr QLatin1String XPositionKey{"xPosition"};
    static constexpr QLatin1String YPositionKey{"yPosition"};
    static constexpr QLatin1String WidthKey{"width"};
    static constexpr QLatin1String HeightKey{"height"};
    // The clear colour of fills and fonts.
    static bool isClearColor(const QColor &color) { return color == QColor(Qt::transparent); }

    // The plain initialisation, which is also the creation defaults: every
    // attribute at its initial value. Only elements made by a script or by
    // copy() start like this; all others are built from a properties
    // dictionary.
    Q_INVOKABLE SKTGraphic() = default;
    ~SKTGraphic() override = default;

    // Texts and dates are answered by reference: a copy would touch their
    // shared data, which lies apart from the element.
    template <typename T>
    using Answer = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T &>;
#define SKT_PLAIN_ACCESSORS(type, getter, Setter, initial)           \
    Answer<type> getter() const { return m_##getter; }               \
    void set##Setter(const type &value) { assign(m_##getter, value, Attribute::Setter); }
#define SKT_VIRTUAL_ACCESSORS(type, getter, Setter, initial)         \
    virtual type getter() const { return m_##getter; }               \
    virtual void set##Setter(const type &value) { assign(m_##getter, value, Attribute::Setter); }
    SKT_GRAPHIC_ATTRIBUTES(SKT_PLAIN_ACCESSORS, SKT_VIRTUAL_ACCESSORS, SKT_PLAIN_ACCESSORS)
#undef SKT_PLAIN_ACCESSORS
#undef SKT_VIRTUAL_ACCESSORS

    // --- By name ---------------------------------------------------------
    static const QStringList &attributeKeys();
    static const AttributeInfo &attributeInfo(Attribute attribute);
    static std::optional<Attribute> attributeForKey(const QString &key);
    // An invalid QVariant for an unknown key (and for an unset text). The
    // position keys answer parts of bounds. Kinds with attributes of their
    // own extend both.
    virtual QVariant valueForKey(const QString &key) const;
    // Ignores unknown keys. Numbers are read leniently (texts, numbers and
    // booleans alike); an invalid QVariant unsets a text.
    virtual void setValueForKey(const QString &key, const QVariant &value);
    // Sets each key to its value, as Undo and Redo give an element its
    // recorded values back; a kind whose keys depend on the order they are
    // set in sets them in its own.
    virtual void setValuesForKeys(const QVariantMap &values);

    // The position keys: each answers one part of bounds; setting one
    // replaces that part through setBounds(). A value that is not a finite
    // number leaves the bounds as they are.
    double xPosition() const { return bounds().x(); }
    double yPosition() const { return bounds().y(); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    void setXPosition(double x);
    void setYPosition(double y);
    void setWidth(double width);
    void setHeight(double height);

    // A plain text of the element's properties dictionary (for logs).
    QString description();

    // --- Creation and copy -------------------------------------------------
    // A new element of the same kind with this one's bounds, fill and stroke
    // (drawing flags, colours, stroke width); everything else keeps the
    // creation defaults. Kinds that copy more override it, calling the base
    // first.
    virtual std::unique_ptr<SKTGraphic> copy() const;
    // The cursor of the canvas while a new element is drawn out.
    static QCursor creationCursor();
    // The handle that follows the mouse while a new element is drawn out
    // (lower right).
    virtual int creationSizingHandle() const { return 8; }

    // --- Sections ----------------------------------------------------------
    virtual SectionKind sectionKind() const { return SectionKind::None; }
    bool isSection() const { return sectionKind() != SectionKind::None; }

    // --- Drawing -----------------------------------------------------------
    // The side of a drawn selection handle at the zoom of the canvas it is
    // drawn in: the larger of 10 / zoom and 5, in single precision. A zoom
    // that is not a positive number counts as 1.
    static float handleSize(double zoom);
    // The area the element may paint at 100 %: bounds grown by drawingOutset() plus 2
    // on every side, and when rotated the box around that rectangle turned
    // about its centre. Also rebuilds rotatedBoundingPath and the box model,
    // which are as fresh as the last call: caches, rewritten unannounced.
    // Worked out again only after a change of an attribute since the last call.
    virtual QRectF drawingBounds() const;
    // How far the element may paint beyond its bounds: half a handle at
    // 100 % here (a canvas at another zoom adds the difference itself);
    // lines reach further for their arrow heads.
    virtual double drawingOutset() const { return 0.5 * handleSize(1.0); }
    // The width the border takes in the element's box: its border width;
    // kinds whose border can take no room say so.
    virtual int borderRoom() const { return borderWidth(); }
    // Recomputes the box model into the attributes (margin and padding pixel
    // sizes, drawRect ... contentRect); draws nothing.
    void drawBoxModel() const;
    // Paints the element with the painter, whose coordinates are the
    // canvas's. view is none when drawing without a view; the flag is set for
    // the element being created or edited in place. Draws nothing here.
    virtual void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited);
    // Whether drawContentsInView paints nothing at all, whatever the element
    // holds: the canvas then spares it the clip and the call. A kind that
    // paints, or derives from one that does not, answers no.
    virtual bool paintsNothing() const { return false; }
    // A rectangle that holds all drawContentsInView paints, pens included,
    // but for the pixel or two that antialiasing, hinting and rounding add
    // around outlines; none when the kind cannot tell (here). The canvas
    // spares the clip of an element that paints well inside its drawing
    // bounds.
    virtual std::optional<QRectF> paintedArea() { return std::nullopt; }
    // The part of paintedArea() that the element paints over its own fill
    // and may leave out alone (a text's glyphs), when it can tell; none here.
    // The canvas tells the drawing when elements above hide it wholly
    // (DrawingView::overlayHidden).
    virtual std::optional<QRectF> overlayArea() { return std::nullopt; }
    // A rectangle of the page (unturned) over which drawContentsInView
    // surely paints an opaque colour in the normal way, so that nothing drawn
    // before it shows there: the canvas leaves out the elements below that it
    // hides wholly. None here; a kind that knows its fill answers it. Asked
    // right after drawingBounds(), whose box model it may use.
    virtual QRectF opaqueArea(const DrawingView *view) const;
    // For an element the canvas leaves out because elements above hide it:
    // does what drawContentsInView with the same arguments would have done
    // to the element (no painting) and answers true. Kinds whose drawing
    // keeps state they cannot bring up to date this way answer false, and
    // are drawn all the same.
    virtual bool settleWithoutDrawing(const DrawingView *view, bool isBeingCreateOrEdited);
    // What drawing leaves in the element that the page writes (a text's
    // height, a table's cell records), brought up to date without drawing:
    // the page generator asks it before it writes, since the canvas may not
    // have drawn the element since it changed (after an Undo, or out of
    // view). Nothing here.
    virtual void settleForWriting() {}
    // Draws the element's outline and decorations with the painter and
    // answers the outline. Every kind that draws supplies its own: here it
    // asserts in debug builds and draws nothing.
    virtual QPainterPath bezierPathForDrawing(QPainter &painter);

    // --- Margin and padding levels -------------------------------------------
    // Applies the eight level names chosen in the inspector ("None", "Tiny",
    // "Small", "Medium", "Large", "XL", "XXL"; other names leave their value)
    // and sets the height that fits the new margins and paddings around the
    // content. A section pushes what lies below it by the difference. side
    // is the pop-up that changed: "top", "bottom", "left" or "right".
    void applyPaddingAndMargin(const QString &side);

    // --- Hit testing and colours ---------------------------------------------
    // Whether the point lies on the element: in its rotated outline (as the
    // last drawingBounds() built it) when rotated, else in bounds, left and
    // top edges in, right and bottom edges out. Only answers: the canvas
    // publishes the colours of the element a click lands on.
    virtual bool isContentsUnderPoint(const QPointF &point) const;
    // A colour dropped on the element fills it (turning the fill on), when
    // the element can take a fill at all.
    void setColor(const QColor &color);

    // --- Selection handles and resizing ---------------------------------------
    // Handle codes are those of SelectionHandles: 0 none, 1 to 8 the handles
    // of bounds row by row from the upper left. Kinds with handles of their
    // own (lines: their two end points) override the virtual functions.

    // Texts that show no handles: the handle bar of a section (textType),
    // radio buttons and check boxes (formType).
    static constexpr QLatin1String HandleBarTextType{"handleBar"};
    static constexpr QLatin1String RadioFormType{"radio"};
    static constexpr QLatin1String CheckboxFormType{"checkbox"};
    // The button half of a form option (a radio button or check box).
    bool isFormOptionButton() const { return formType() == RadioFormType || formType() == CheckboxFormType; }
    // The side of an option button as made and as every reading gives it:
    // its page file keeps no size.
    static constexpr int OptionButtonSide = 15;
    // Whether clicks and rubber bands can pick the element: it is
    // selectable, no form option button, and the edition is no template
    // pack.
    bool isPickable() const;

    // Draws the handles of a selected element, then its dashed outline
    // (bounds turned by the rotation): eight handles; on a rotated element
    // one on each turned corner (none on a rotated picture); in the
    // responsive layout six at the unturned positions, without the middle
    // left and right ones. Nothing in template packs, on elements that
    // cannot be selected, on radio buttons and check boxes, nor on a
    // section's handle bar. Changes no selection.
    virtual void drawHandlesInView(QPainter &painter, const DrawingView *view);
    // Whether a rotated element shows handles on its turned corners; pictures
    // show none.
    virtual bool drawsRotatedHandles() const { return true; }
    // One handle centred on the point, with its bar on a section; nothing
    // without a view.
    void drawHandleInView(QPainter &painter, const DrawingView *view, const QPointF &point) const;
    // The code of the first handle whose hit square holds the point, 0 for
    // none: handles 1 to 8 in order or, when rotated, the turned corners 3,
    // 1, 6 and 8. Handles that are not drawn (the middle left and right ones
    // of the responsive layout, a rotated picture's) are found all the same.
    // The hit squares are sized for the zoom of the canvas asking.
    virtual int handleUnderPoint(const QPointF &point, double zoom);
    bool isHandleAtPoint(const QPointF &handlePoint, const QPointF &point, double zoom) const;
    // A corner of bounds turned by rotationAngle (any angle, 0 too) about
    // their centre: 1 the upper left, 3 the upper right, 6 the lower left,
    // any other code the lower right.
    QPointF grabHandlePoint(int handle) const;
    // The position of handles 1 to 8 on the unturned bounds.
    QPointF grabHandlePoint_noRotation(int handle) const;
    // One step of a handle drag to the point (canvas coordinates, after the
    // grid's constraint), as GraphicResize describes. Answers the code to
    // pass with the next point: it changes when the drag crosses the
    // opposite edge.
    virtual int resizeByMovingHandle(int handle, const QPointF &point);
    // Pictures answer the pixel size of their picture: a handle drag keeps
    // their shape, in the responsive layout the shape of the picture itself
    // (see GraphicResize). None for elements that take any shape.
    virtual std::optional<QSize> naturalPictureSize() const { return std::nullopt; }
    // After each horizontal step of a handle drag, before the new bounds are
    // applied: pictures take the part of bounds their picture fills (the rest
    // shows the reflection). Nothing here.
    virtual void updateOriginalRect() {}

    // --- Undo ----------------------------------------------------------------
    // The keys whose changes the page document records for undo: fill and
    // stroke settings, bounds and the keys of changes being gathered. Kinds
    // add or remove keys.
    virtual QSet<QString> keysForValuesToObserveForUndo() const;
    // Whether other undo keys set the key's value (a line's bounds, made from
    // its points and the direction it points in): such a key is never
    // recorded, not even by an edit that records every key it changes, since
    // setting it back would take the direction of another state.
    virtual bool isSetByOtherUndoKeys(const QString & /*key*/) const { return false; }
    // The readable name of an undo key, as the Undo menu shows it ("Bounds"
    // in "Change of Bounds"), translated in the context "UndoStrings"; none
    // for other keys; the empty text for a key that goes with another, which
    // names the step. Kinds answer their own keys and pass the rest here.
    virtual std::optional<QString> presentablePropertyNameForKey(const QString &key) const;

    // --- Observation ---------------------------------------------------------
    // The keys whose changes move or resize the painted area (announced by
    // drawingBoundsChanged) and those that change what is painted inside it
    // (drawingContentsChanged). Kinds add their own keys.
    virtual QSet<QString> keyPathsForValuesAffectingDrawingBounds() const;
    virtual QSet<QString> keyPathsForValuesAffectingDrawingContents() const;

    // --- What the element asks of the editor window ----------------------------
    QString getNextImageName() const;
    QString getCurrentDocPath() const;
    // The canvas's last mouse-down point; (0, 0) without an editor window.
    QPointF getLastTouchPoint() const;

    // --- Overridable defaults --------------------------------------------------
    virtual bool canSetDrawingFill() const { return true; }
    virtual bool canSetDrawingStroke() const { return true; }
    // Whether "Make Natural Size" applies: here when width and height differ.
    virtual bool canMakeNaturalSize() const;
    // Whether the element keeps its own width in a section cell of the
    // responsive layout, where elements take the width of their cell, and
    // its own size on the published page: none here.
    virtual bool keepsItsSizeInCell() const { return false; }
    virtual void makeNaturalSize() {}
    virtual void flipHorizontally() {}
    virtual void flipVertically() {}
    virtual void autoConvertLeftMargins() {}
    // The in-place editor (owned by the caller), none here; the canvas hands
    // it back to finalizeEditingView() when editing ends.
    virtual QObject *newEditingViewWithSuperviewBounds(const QRectF &superviewBounds);
    virtual void finalizeEditingView(QObject *editingView);

    // --- Several elements --------------------------------------------------------
    // The union of the elements' bounds (drawing bounds): a rectangle without
    // area adds nothing; no elements give the zero rectangle.
    static QRectF boundsOfGraphics(const QList<SKTGraphic *> &graphics);
    static QRectF drawingBoundsOfGraphics(const QList<SKTGraphic *> &graphics);
    // Which section cell an element settles into when its move's overlap
    // check runs: the one under the last touch point (a drag's end, a
    // paste's point), or its own for a move the pointer took no part in (a
    // keyboard nudge), whatever the user clicked on last.
    enum class SettleInto { CellUnderTouch, OwnCell };
    // Moves the elements by (dx, dy), in order. In the responsive layout the
    // move is vertical only, never further above the page top, a section
    // carries its members along, and with no overlap a move stays inside the
    // element's section and schedules the overlap check of each element
    // 0.2 s after its last move, which settles it as asked. Locked,
    // unselectable elements and template packs stay put. A limit met by one
    // element holds for those after it. An offset that is not a finite
    // number within the int range moves nothing.
    static void translateGraphics(const QList<SKTGraphic *> &graphics, double dx, double dy,
                                  SettleInto settle = SettleInto::CellUnderTouch);
    // Whether moving the element by dy would take its top above or its
    // bottom below the content of its section ("section" grid only).
    static bool isGraphicOutsideOfSection(SKTGraphic *graphic, int dy);
    // Whether the rectangle sticks out of the content of the element's
    // section on any side (without a section any rectangle with area does).
    static bool rectSticksOutOfSection(SKTGraphic *graphic, const QRectF &rect);
    // The overlap check after a move: an element lying on another returns to
    // its last position free of overlap (a section with its members), and in
    // the responsive layout it is settled into the section cell the move
    // asked for.
    static void checkforOverlap(SKTGraphic *graphic, SettleInto settle);
    // How long after its last move an element's overlap is checked.
    static constexpr std::chrono::milliseconds OverlapCheckDelay{200};
    // Drops the overlap check still waiting for the element's last move. An
    // element taken off its page calls it: kept alive by the undo record, it
    // would otherwise be checked where it no longer is, and carry along the
    // elements that now lie in its place.
    void cancelOverlapCheck();

    // --- Properties dictionary -------------------------------------------
    // (The class operations of the array and pasteboard forms name and build
    // kinds: they are defined with the kind registry, in SKTGraphicArrays.cpp.)
    // The element's state as a new dictionary, with the writer's fallbacks
    // for what is unset (link "", link type "shape", border hex from the
    // border colour, ...); the element itself is left as it is. An image kind
    // writes "000000" under "fontColor" itself.
    virtual QVariantMap properties() const;
    // Stores those fallbacks into the element, as announced changes. The
    // array and pasteboard writers call it once per element they write, so
    // the element holds what its stored form says.
    void storeWriterFallbacks();

    // The element of the kind stored under className built from the
    // dictionary; none when no kind of that name is registered.
    static std::unique_ptr<SKTGraphic> graphicWithProperties(const QString &className,
                                                             const QVariantMap &properties);
    // One dictionary per element, in order, each with the "className" its
    // kind is registered under (none for an unregistered kind). Stores each
    // element's writer fallbacks first.
    static QVariantList propertiesWithGraphics(const QList<SKTGraphic *> &graphics);
    // The elements of the dictionaries in order. Items that are no
    // dictionary, carry no "className" text or name no registered kind are
    // skipped without trace.
    static std::vector<std::unique_ptr<SKTGraphic>> graphicsWithProperties(const QVariantList &items);
    // The elements of a page reader's records: their dictionaries
    // (RecordConversion, which stores fallbacks back into the records), then
    // the elements of those, templateName stamped into each.
    static std::vector<std::unique_ptr<SKTGraphic>> graphicsWithProperties(const QList<PageRecord> &records,
                                                                           const QString &templateName);

    // --- Pasteboard form ---------------------------------------------------
    // The elements as pasteboard data: their array form as a binary property
    // list; empty when a value has no property-list form.
    static QByteArray pasteboardDataWithGraphics(const QList<SKTGraphic *> &graphics);
    // The elements of pasteboard data, which comes from outside: only plain
    // property-list values are decoded, and only registered kinds are built
    // (graphicsWithPropertiesPasted). Data that is no property list, or
    // whose root is no array, gives none and, when asked for, the error of
    // code 2.
    static std::optional<std::vector<std::unique_ptr<SKTGraphic>>>
    graphicsWithPasteboardData(const QByteArray &data, ZavidiError *error = nullptr);
    // graphicsWithProperties of the decoded array, each kind built by its
    // pasted builder (in the responsive layout a pasted section keeps the
    // group number -8888; see SKTTable::initWithPastedProperties).
    static std::vector<std::unique_ptr<SKTGraphic>> graphicsWithPropertiesPasted(const QVariantList &items);

signals:
    // Emitted after an attribute changed to a different value, by setter or
    // by name, with the attribute's key and its value before the change.
    void valueChanged(const QString &key, const QVariant &oldValue);
    // The painted area may have moved or changed size: after a change of a
    // key of keyPathsForValuesAffectingDrawingBounds(), and also when such a
    // key is set to its current value (how kinds ask to be redrawn: setting
    // bounds to themselves). The canvas repaints both rectangles.
    void drawingBoundsChanged(const QRectF &oldDrawingBounds, const QRectF &newDrawingBounds);
    // What is painted inside the drawing bounds may have changed: after a
    // key of keyPathsForValuesAffectingDrawingContents() was set.
    void drawingContentsChanged();
    // The position keys (xPosition, yPosition, width, height) may have
    // changed: once per change of bounds.
    void positionChanged();
    // Around the overlap check that ends a move a moment after it: what it
    // changes, of this element or others, belongs to the move and is taken
    // back with it.
    void lateMoveEndWillRun();
    void lateMoveEndDidRun();

protected:
    // Reads the base keys: every key absent from the dictionary takes the
    // reader's default. Kinds call this first, then read their own keys.
    virtual void readProperties(const PropertyValues &properties);

    // Builds a plain Kind and reads the dictionary into it (a constructor
    // could not reach the kind's readProperties).
    template <typename Kind>
    static std::unique_ptr<Kind> buildWithProperties(const PropertyValues &properties)
    {
        auto graphic = std::make_unique<Kind>();
        static_cast<SKTGraphic &>(*graphic).readProperties(properties);
        return graphic;
    }

    // Stores a value under a key and announces it as the base attributes are
    // announced (valueChanged and, for drawing keys, the drawing signals).
    // Kinds store their own attributes through it; for a type without an
    // AttributeValue they call willChangeValueForKey() before the change and
    // didChangeValueForKey() after it.
    template <typename T>
    void assignValue(T &member, const T &value, const QString &key)
    {
        if (!isObserved()) {
            member = value;
            ++changeCount_;
            return;
        }
        if (AttributeValue<T>::same(member, value)) {
            didSetSameValueForKey(key);
            return;
        }
        const ChangeNotice notice = willChangeValueForKey(key);
        const QVariant oldValue = AttributeValue<T>::toVariant(member);
        member = value;
        didChangeValueForKey(key, oldValue, notice);
    }
    // What must be known before a change to announce it afterwards.
    struct ChangeNotice {
        std::optional<QRectF> oldDrawingBounds;
    };
    ChangeNotice willChangeValueForKey(const QString &key);
    void didChangeValueForKey(const QString &key, const QVariant &oldValue, const ChangeNotice &notice);
    void didSetSameValueForKey(const QString &key);
    // A change made in pieces (keystrokes, a script's edits) announced as
    // one: opening keeps the key's value from before the first piece;
    // closing announces the key once with it, when the value changed. While
    // open, the key is one of the undo keys.
    void openGatheredChange(const QString &key);
    void closeGatheredChange(const QString &key);
    bool isGatheringChange(const QString &key) const { return gatheredBefore_.contains(key); }
    // Whether anyone listens to the element's change signals at all.
    bool isObserved() const;
    void connectNotify(const QMetaMethod &signal) override;

private:
    // The key is looked up only for an element someone observes.
    template <typename T>
    void assign(T &member, const T &value, Attribute attribute)
    {
        if (!isObserved()) {
            member = value;
            ++changeCount_;
        } else {
            assignValue(member, value, attributeInfo(attribute).key);
        }
    }
    void storeBoxModel(const BoxModel &box) const;
    void storePixelSizes(const BoxModel::Sides &margins, const BoxModel::Sides &paddings) const;
    void scheduleOverlapCheck(SettleInto settle);
    static void returnToLastFreePosition(SKTGraphic *graphic);

    std::vector<std::pair<Attribute, QString>> writerFallbacks() const;
    void writeFontColor(QVariantMap &properties) const;
    void readFontColor(const PropertyValues &properties);
    void deriveSelectable();

#define SKT_MEMBER(type, getter, Setter, initial) type m_##getter = initial;
#define SKT_CACHED_MEMBER(type, getter, Setter, initial) mutable type m_##getter = initial;
    SKT_GRAPHIC_ATTRIBUTES(SKT_MEMBER, SKT_MEMBER, SKT_CACHED_MEMBER)
#undef SKT_MEMBER
#undef SKT_CACHED_MEMBER

    // Counts the changes of attributes, the element's own and its kind's:
    // drawingBounds() is asked for every element at every paint, and works
    // its answer out again only when the count has moved since.
    quint64 changeCount_ = 0;
    mutable quint64 drawingBoundsCount_ = ~quint64(0);
    mutable QRectF drawingBounds_;
    // The overlap check waiting for this element's last move to settle.
    Scheduler::TaskId pendingOverlapCheck_ = 0;
    // The values from before the changes being gathered, by key.
    QHash<QString, QVariant> gatheredBefore_;
    // Whether anything ever connected to the element's signals. Until then
    // nobody observes it (an element being read, for one), and its setters
    // skip the signal lookups, each of which takes the signal-slot lock.
    std::atomic<bool> everConnected_ = false;
};
