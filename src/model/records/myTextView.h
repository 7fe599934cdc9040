#pragma once

#include "MTextView.h"
#include "model/core/ResponsiveGridFields.h"

#include <QMetaType>
#include <QSizeF>

#include <memory>

class TextStorage;
class myTextView;

// Records are shared: a table keeps its cells, and the form bookkeeping its
// fields, as the same records the page reader made.
using myTextViewPointer = std::shared_ptr<myTextView>;

// The fields of a text record, under the element attributes' names (their
// meaning is the element's, see SKTGraphic and SKTText). Numbers start at 0,
// flags off, texts unset, except where the initial value says otherwise.
#define MY_TEXT_VIEW_FIELDS(X)                                                              \
    /* Identity, kind and placement */                                                      \
    X(QRectF, frame, Frame, QRectF())                                                       \
    X(OptionalText, textType, TextType, std::nullopt)                                       \
    X(OptionalText, templateName, TemplateName, std::nullopt)                               \
    X(int, groupNumber, GroupNumber, 0)                                                     \
    X(int, manualLayerIndex, ManualLayerIndex, 0)                                           \
    /* stacking order read from the page (the rule's z-index) */                            \
    X(int, tag, Tag, 0)                                                                     \
    X(bool, moveLock, MoveLock, false)                                                      \
    X(bool, selectable, Selectable, false)                                                  \
    X(bool, selected, Selected, false)                                                      \
    X(int, scrollFlag, ScrollFlag, 0)                                                       \
    /* as read from the page; width 9999 marks a full-width text */                         \
    X(int, originX, OriginX, 0)                                                             \
    X(int, originY, OriginY, 0)                                                             \
    X(int, width, Width, 0)                                                                 \
    X(int, height, Height, 0)                                                               \
    X(bool, matchScreenFlag, MatchScreenFlag, false)                                        \
    X(int, maxWidth, MaxWidth, 0)                                                           \
    X(int, fixedWidthFlag, FixedWidthFlag, 0)                                               \
    X(int, fixedHeightFlag, FixedHeightFlag, 0)                                             \
    X(int, indentFlag, IndentFlag, 0)                                                       \
    /* page body lines of the text (-99: none); 1 in containsLinkFlag: the first */         \
    /* of them is the text's link */                                                        \
    X(int, nlines, Nlines, 0)                                                               \
    X(int, containsLinkFlag, ContainsLinkFlag, 0)                                           \
    /* Text and font */                                                                     \
    X(std::shared_ptr<TextStorage>, textStorage, TextStorage, nullptr)                      \
    X(OptionalText, familyName, FamilyName, std::nullopt)                                   \
    X(int, fontSize, FontSize, 0)                                                           \
    /* "left", "center", "right" or "justify" */                                            \
    X(OptionalText, textAlignment, TextAlignment, std::nullopt)                             \
    X(int, verticalAlignment, VerticalAlignment, 0)                                         \
    X(float, lineSpacing, LineSpacing, 0)                                                   \
    X(int, textHeight, TextHeight, 0)                                                       \
    X(OptionalText, textLineBreakType, TextLineBreakType, std::nullopt)                     \
    X(bool, snippetFormatFlag, SnippetFormatFlag, false)                                    \
    /* Colours, border and shape; hex texts, "CLEAR0" for the clear colour */               \
    X(QString, colorString, ColorString, QStringLiteral(""))                                \
    X(OptionalText, backgroundHexColorString, BackgroundHexColorString, std::nullopt)       \
    X(QString, textColorString, TextColorString, QStringLiteral(""))                        \
    X(OptionalText, textHexColorString, TextHexColorString, std::nullopt)                   \
    X(QColor, textColor, TextColor, QColor())                                               \
    /* the record's own background as a view; its text view has another */                  \
    X(QColor, backgroundColor, BackgroundColor, QColor())                                   \
    X(OptionalText, hoverColorString, HoverColorString, std::nullopt)                       \
    X(OptionalText, hoverTextColorString, HoverTextColorString, std::nullopt)               \
    X(float, backgroundOpacity, BackgroundOpacity, 0)                                       \
    /* the opacity table cells keep; the record's own is alphaValue */                      \
    X(float, opacity, Opacity, 0)                                                           \
    /* the record's own opacity, full like any new view's */                                \
    X(double, alphaValue, AlphaValue, 1.0)                                                  \
    X(QColor, borderColor, BorderColor, QColor())                                           \
    X(OptionalText, borderHexColorString, BorderHexColorString, std::nullopt)               \
    X(int, borderWidth, BorderWidth, 0)                                                     \
    X(OptionalText, borderStyle, BorderStyle, std::nullopt)                                 \
    X(float, cornerRadius, CornerRadius, 0)                                                 \
    X(float, tableCellCornerRadius, TableCellCornerRadius, 0)                               \
    X(int, shapeFlag, ShapeFlag, 0)                                                         \
    X(float, strokeWidth, StrokeWidth, 0)                                                   \
    X(int, zoomBubbleFlag, ZoomBubbleFlag, 0)                                               \
    X(OptionalText, bubbleShape, BubbleShape, std::nullopt)                                 \
    /* Shadow, rotation, links and actions */                                               \
    X(bool, shadowFlag, ShadowFlag, false)                                                  \
    X(float, shadowRadius, ShadowRadius, 0)                                                 \
    X(float, shadowHorizontalOffset, ShadowHorizontalOffset, 0)                             \
    X(float, shadowVerticalOffset, ShadowVerticalOffset, 0)                                 \
    X(float, rotationAngle, RotationAngle, 0)                                               \
    /* the shadow of the record itself as a view (the page reader sets it; */              \
    /* the element's shadow is the attributes above) */                                     \
    X(float, layerShadowOpacity, LayerShadowOpacity, 0)                                     \
    X(float, layerShadowRadius, LayerShadowRadius, 0)                                       \
    X(QSizeF, layerShadowOffset, LayerShadowOffset, QSizeF(0, 0))                           \
    X(OptionalText, link, Link, std::nullopt)                                               \
    X(OptionalText, linkOption, LinkOption, std::nullopt)                                   \
    X(OptionalText, linkType, LinkType, std::nullopt)                                       \
    X(OptionalText, onClickShowString, OnClickShowString, std::nullopt)                     \
    X(OptionalText, onClickHideString, OnClickHideString, std::nullopt)                     \
    X(int, markAsReplyToEmailFlag, MarkAsReplyToEmailFlag, 0)                               \
    /* Forms; the label record of a checkbox or radio option names its field */             \
    X(OptionalText, formType, FormType, std::nullopt)                                       \
    X(int, formTag, FormTag, 0)                                                             \
    X(int, formOptionTag, FormOptionTag, 0)                                                 \
    X(int, formRequiredFlag, FormRequiredFlag, 0)                                           \
    X(myTextViewPointer, optionTextView, OptionTextView, nullptr)                           \
    /* Responsive layout, sections and box model */                                         \
    QUIB_RESPONSIVE_GRID_FIELDS(X)                                                          \
    X(int, responsiveResizeFlag, ResponsiveResizeFlag, 0)                                   \
    X(int, responsiveAlignment, ResponsiveAlignment, 0)                                     \
    X(int, sectionNumber, SectionNumber, 0)                                                 \
    X(int, sectionRowSpot, SectionRowSpot, 0)                                               \
    X(int, sectionColumnSpot, SectionColumnSpot, 0)                                         \
    QUIB_BOX_MODEL_FIELDS(X)                                                                \
    QUIB_BOX_MODEL_LEVEL_FIELDS(X)                                                          \
    /* no record operation sets these: they read 0 */                                       \
    QUIB_BOX_MODEL_PX_FIELDS(X)                                                             \
    /* Tables: the cell's table (-99: none) and its row and column */                       \
    X(int, tableNumber, TableNumber, 0)                                                     \
    X(int, rowSpot, RowSpot, 0)                                                             \
    X(int, columnSpot, ColumnSpot, 0)                                                       \
    X(bool, partOfTableFlag, PartOfTableFlag, false)                                        \
    X(bool, toRemoveFlag, ToRemoveFlag, false)

// The record of one text: a text box, form field or label, snippet, or the
// cell of a table, as the page reader and the element factories describe it
// before it becomes an SKTText (or stays a table's cell). Not a widget.
//
// The inner text view carries the characters and the font; textStorage is
// the styled text of a table cell. Copies share the text storage and the
// option record.
class myTextView {
public:
    // colorString and textColorString start empty (not unset); the inner
    // text view takes the same frame.
    explicit myTextView(const QRectF &frame = QRectF());

    MY_TEXT_VIEW_FIELDS(QUIB_RECORD_ACCESSORS)

    const MTextView &textView() const { return m_textView; }
    MTextView &textView() { return m_textView; }
    const QRectF &coverViewFrame() const { return m_coverViewFrame; }

    // Drawing a record only moves its inner text view and cover view to the
    // rectangle drawn.
    void drawRect(const QRectF &rect);

private:
    MY_TEXT_VIEW_FIELDS(QUIB_RECORD_MEMBER)
    MTextView m_textView;
    QRectF m_coverViewFrame;
};

Q_DECLARE_METATYPE(myTextViewPointer)
