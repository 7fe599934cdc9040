#pragma once

#include "AttributeValue.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// The attributes of every element, declared once. Each row generates the
// member, the getter `getter()`, the setter `setSetter()`, the by-name entry
// and the key: the setter's name with its first letter in lower case, so the
// key of `isDrawingFill`/`setDrawingFill` is "drawingFill". Values after the
// plain initialisation are the last column; the properties reader then gives
// most of them its own defaults.
//
// X(type, getter, Setter, initial): plain accessors.
// V(type, getter, Setter, initial): accessors element kinds may override.
#define SKT_GRAPHIC_ATTRIBUTES(X, V)                                     \
    /* Geometry and placement */                                         \
    V(QRectF, bounds, Bounds, QRectF())                                  \
    X(float, rotationAngle, RotationAngle, 0)                            \
    X(QPainterPath, rotatedBoundingPath, RotatedBoundingPath, {})        \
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
    X(int, topPadding, TopPadding, 0)                                    \
    X(int, bottomPadding, BottomPadding, 0)                              \
    X(int, leftPadding, LeftPadding, 0)                                  \
    X(int, rightPadding, RightPadding, 0)                                \
    X(int, topMargin, TopMargin, 0)                                      \
    X(int, bottomMargin, BottomMargin, 0)                                \
    X(int, leftMargin, LeftMargin, 0)                                    \
    X(int, rightMargin, RightMargin, 0)                                  \
    X(OptionalText, topPaddingType, TopPaddingType, std::nullopt)        \
    X(OptionalText, bottomPaddingType, BottomPaddingType, std::nullopt)  \
    X(OptionalText, leftPaddingType, LeftPaddingType, std::nullopt)      \
    X(OptionalText, rightPaddingType, RightPaddingType, std::nullopt)    \
    X(OptionalText, topMarginType, TopMarginType, std::nullopt)          \
    X(OptionalText, bottomMarginType, BottomMarginType, std::nullopt)    \
    X(OptionalText, leftMarginType, LeftMarginType, std::nullopt)        \
    X(OptionalText, rightMarginType, RightMarginType, std::nullopt)      \
    X(OptionalText, topPaddingLevelString, TopPaddingLevelString, std::nullopt) \
    X(OptionalText, bottomPaddingLevelString, BottomPaddingLevelString, std::nullopt) \
    X(OptionalText, leftPaddingLevelString, LeftPaddingLevelString, std::nullopt) \
    X(OptionalText, rightPaddingLevelString, RightPaddingLevelString, std::nullopt) \
    X(OptionalText, topMarginLevelString, TopMarginLevelString, std::nullopt) \
    X(OptionalText, bottomMarginLevelString, BottomMarginLevelString, std::nullopt) \
    X(OptionalText, leftMarginLevelString, LeftMarginLevelString, std::nullopt) \
    X(OptionalText, rightMarginLevelString, RightMarginLevelString, std::nullopt) \
    /* Box model, run-time: pixel sizes and rectangles */                \
    X(float, topPaddingInPx, TopPaddingInPx, 0)                          \
    X(float, bottomPaddingInPx, BottomPaddingInPx, 0)                    \
    X(float, leftPaddingInPx, LeftPaddingInPx, 0)                        \
    X(float, rightPaddingInPx, RightPaddingInPx, 0)                      \
    X(float, topMarginInPx, TopMarginInPx, 0)                            \
    X(float, bottomMarginInPx, BottomMarginInPx, 0)                      \
    X(float, leftMarginInPx, LeftMarginInPx, 0)                          \
    X(float, rightMarginInPx, RightMarginInPx, 0)                        \
    X(QRectF, drawRect, DrawRect, QRectF())                              \
    X(QRectF, noMarginRect, NoMarginRect, QRectF())                      \
    X(QRectF, noMarginNoBorderRect, NoMarginNoBorderRect, QRectF())      \
    X(QRectF, noPaddingNoMarginRect, NoPaddingNoMarginRect, QRectF())    \
    X(QRectF, contentRect, ContentRect, QRectF())                        \
    /* Responsive layout */                                              \
    X(int, responsiveResizeFlag, ResponsiveResizeFlag, 0)                \
    X(int, responsiveAlignment, ResponsiveAlignment, 0)                  \
    X(int, xsGridColumns, XsGridColumns, 0)                              \
    X(int, smallGridColumns, SmallGridColumns, 0)                        \
    X(int, mediumGridColumns, MediumGridColumns, 0)                      \
    X(int, largeGridColumns, LargeGridColumns, 0)                        \
    X(int, xsGridColumns_shift, XsGridColumns_shift, 0)                  \
    X(int, smallGridColumns_shift, SmallGridColumns_shift, 0)            \
    X(int, mediumGridColumns_shift, MediumGridColumns_shift, 0)          \
    X(int, largeGridColumns_shift, LargeGridColumns_shift, 0)            \
    X(OptionalText, xsGridColumns_shiftType, XsGridColumns_shiftType, std::nullopt) \
    X(OptionalText, smallGridColumns_shiftType, SmallGridColumns_shiftType, std::nullopt) \
    X(OptionalText, mediumGridColumns_shiftType, MediumGridColumns_shiftType, std::nullopt) \
    X(OptionalText, largeGridColumns_shiftType, LargeGridColumns_shiftType, std::nullopt) \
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
// access to them, change signals, and the properties dictionary that is every
// element's storage form.
//
// Ownership: elements have no QObject parent. The factories return a
// std::unique_ptr, which the owner keeps or turns into shared ownership (the
// page document does); everyone else holds plain non-owning pointers.
//
// A kind derives from SKTGraphic, adds Q_OBJECT (its class name is the one
// stored under "className") and a line in GraphicKindRegistry, and writes only
// its own keys:
//
//   class SKTWidget : public SKTGraphic {
//       Q_OBJECT
//   public:
//       static std::unique_ptr<SKTWidget> initWithProperties(const QVariantMap &p)
//       { return buildWithProperties<SKTWidget>(p); }
//       QVariantMap properties() override
//       { QVariantMap d = SKTGraphic::properties(); /* add own keys */ return d; }
//   protected:
//       void readProperties(const QVariantMap &p) override
//       { SKTGraphic::readProperties(p); /* read own keys */ }
//   };
class SKTGraphic : public QObject {
    Q_OBJECT

public:
#define SKT_ATTRIBUTE_ENUMERATOR(type, getter, Setter, initial) Setter,
    // One enumerator per attribute, named after its setter.
    enum class Attribute { SKT_GRAPHIC_ATTRIBUTES(SKT_ATTRIBUTE_ENUMERATOR, SKT_ATTRIBUTE_ENUMERATOR) };
#undef SKT_ATTRIBUTE_ENUMERATOR

    // What by-name access knows of an attribute. get and set go through the
    // accessors, so a kind's overrides apply.
    struct AttributeInfo {
        QString key;
        AttributeKind kind;
        QVariant (*get)(const SKTGraphic &);
        void (*set)(SKTGraphic &, const QVariant &);
    };

    // "className": the element kind, in the array forms only.
    static constexpr QLatin1String ClassNameKey{"className"};
    // The template name of elements merged in from the site's base template.
    static constexpr QLatin1String BaseTemplateName{"basetemplate"};
    // The clear colour wherever a hex colour text is stored; readers test
    // for it before converting.
    static constexpr QLatin1String ClearColorToken{"CLEAR0"};
    // The clear colour of fills and fonts.
    static bool isClearColor(const QColor &color) { return color == QColor(Qt::transparent); }

    // The plain initialisation: every attribute at its initial value. Only
    // elements made by a script stay like this; all others are built from a
    // properties dictionary.
    SKTGraphic() = default;
    ~SKTGraphic() override = default;

#define SKT_PLAIN_ACCESSORS(type, getter, Setter, initial)           \
    type getter() const { return m_##getter; }                       \
    void set##Setter(const type &value) { assign(m_##getter, value, Attribute::Setter); }
#define SKT_VIRTUAL_ACCESSORS(type, getter, Setter, initial)         \
    virtual type getter() const { return m_##getter; }               \
    virtual void set##Setter(const type &value) { assign(m_##getter, value, Attribute::Setter); }
    SKT_GRAPHIC_ATTRIBUTES(SKT_PLAIN_ACCESSORS, SKT_VIRTUAL_ACCESSORS)
#undef SKT_PLAIN_ACCESSORS
#undef SKT_VIRTUAL_ACCESSORS

    // --- By name ---------------------------------------------------------
    static const QStringList &attributeKeys();
    static const AttributeInfo &attributeInfo(Attribute attribute);
    static std::optional<Attribute> attributeForKey(const QString &key);
    // An invalid QVariant for an unknown key (and for an unset text). Kinds
    // with attributes of their own extend both.
    virtual QVariant valueForKey(const QString &key) const;
    // Ignores unknown keys. Numbers are read leniently (texts, numbers and
    // booleans alike); an invalid QVariant unsets a text.
    virtual void setValueForKey(const QString &key, const QVariant &value);

    // The keys whose changes the page document records for undo. None yet:
    // the undoable keys and their readable names come with the element
    // behaviour; kinds add or remove keys on top of the base set.
    virtual QSet<QString> keysForValuesToObserveForUndo() const;
    // The readable name of an undo key, as the Undo menu shows it ("Bounds"
    // in "Change of Bounds"); none for keys that are not undoable.
    virtual std::optional<QString> presentablePropertyNameForKey(const QString &key) const;

    // "SKTGraphic", "SKTRectangle", ...: the kind's class name.
    virtual QString className() const;

    // --- Properties dictionary -------------------------------------------
    // The element's state as a new dictionary. Writing stores the writer's
    // fallbacks back into the element first (unset link becomes "", unset
    // link type "shape", border hex recomputed, ...), so it changes the
    // element. An image kind writes "000000" under "fontColor" itself.
    virtual QVariantMap properties();

    // The element of the kind named className built from the dictionary;
    // none when no kind of that name is registered.
    static std::unique_ptr<SKTGraphic> graphicWithProperties(const QString &className,
                                                             const QVariantMap &properties);
    // One dictionary per element, in order, each with "className" added.
    static QVariantList propertiesWithGraphics(const QList<SKTGraphic *> &graphics);
    // The elements of the dictionaries in order. Items that are no
    // dictionary, carry no "className" text or name no registered kind are
    // skipped without trace.
    static std::vector<std::unique_ptr<SKTGraphic>> graphicsWithProperties(const QVariantList &items);

signals:
    // Emitted after an attribute changed to a different value, by setter or
    // by name, with the attribute's key and its value before the change.
    void valueChanged(const QString &key, const QVariant &oldValue);

protected:
    // Reads the base keys: every key absent from the dictionary takes the
    // reader's default. Kinds call this first, then read their own keys.
    virtual void readProperties(const QVariantMap &properties);

    // Builds a plain Kind and reads the dictionary into it (a constructor
    // could not reach the kind's readProperties).
    template <typename Kind>
    static std::unique_ptr<Kind> buildWithProperties(const QVariantMap &properties)
    {
        auto graphic = std::make_unique<Kind>();
        static_cast<SKTGraphic &>(*graphic).readProperties(properties);
        return graphic;
    }

private:
    template <typename T>
    void assign(T &member, const T &value, Attribute attribute)
    {
        if (!hasValueObservers() || AttributeValue<T>::same(member, value)) {
            member = value;
            return;
        }
        const QVariant oldValue = AttributeValue<T>::toVariant(member);
        member = value;
        emit valueChanged(attributeInfo(attribute).key, oldValue);
    }
    bool hasValueObservers() const;

    void storeBackWriterFallbacks();
    void writeFontColor(QVariantMap &properties) const;
    void readFontColor(const QVariantMap &properties);
    void deriveSelectable();

#define SKT_MEMBER(type, getter, Setter, initial) type m_##getter = initial;
    SKT_GRAPHIC_ATTRIBUTES(SKT_MEMBER, SKT_MEMBER)
#undef SKT_MEMBER
};
