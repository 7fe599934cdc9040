/*
 * Adds text boxes that hold a mail merge tag, either at a given point or at an offset into the
 * visible area. Single tags and the full address from the menu share tagBox and are sized in
 * multiples of the edition's font size. The dropped address fills its own arguments and takes its
 * size from the canvas instead. In each case TextBoxFactory creates the element.
 */
#include "MailMergeTags.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "TextBoxFactory.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "platform/TextForms.h"

namespace {

using P = FactoryProperties;

const QPointF kTagOffset(100, 100);
const QPointF kAddressOffset(10, 10);
const QPointF kTagBoxOffset(55, 10);
constexpr float kDroppedAddressFontSteps = 18;
constexpr float kCanvasWidthStep = 500;

// A box of the edition's font size in a new group.
TextBoxArguments tagBox(FactoryCanvas &canvas, const QString &text, const QRectF &frame, const QString &textColor)
{
    TextBoxArguments box;
    box.text = text;
    box.link = QString();
    box.frame = frame;
    box.groupNumber = canvas.document().findNextGroupNumber();
    box.backgroundColor = SKTGraphic::ClearColorToken;
    box.textColor = textColor;
    box.fontFamily = P::HelveticaNeue;
    box.fontSize = gDefaultFontSize;
    box.borderStyle = P::NoBorder;
    box.borderColor = P::BlackHex;
    box.alignment = P::LeftAlignment;
    box.textType = TextTypes::Text;
    return box;
}

} // namespace

SKTText *MailMergeTags::addPersonalizationTag(const QString &tag, const QPointF &point)
{
    // The point is cut to whole numbers before the offset is added: (10.6, 20.2) gives (65, 30).
    const QPointF origin = InsertionPoints::wholePoint(point) + kTagBoxOffset;
    // At a font size of 14 the box is 140 x 42.
    const QRectF frame(origin, QSizeF(10 * gDefaultFontSize, 3 * gDefaultFontSize));
    return TextBoxFactory(canvas_).addTextBox(tagBox(canvas_, tag, frame, P::GreyText));
}

SKTText *MailMergeTags::addPersonalizationTagInView(const QString &tag)
{
    return addPersonalizationTag(tag, InsertionPoints::fromVisibleArea(canvas_, kTagOffset));
}

SKTText *MailMergeTags::addPerson_FullAddress()
{
    const QPointF origin = InsertionPoints::fromVisibleArea(canvas_, kAddressOffset);
    const QRectF frame(origin, QSizeF(20 * gDefaultFontSize, 7 * gDefaultFontSize));
    return TextBoxFactory(canvas_).addTextBox(tagBox(canvas_, QString(FullAddress), frame, P::BlackHex));
}

SKTText *MailMergeTags::addFullAddress_drag(const QPointF &point)
{
    TextBoxArguments box;
    box.text = FullAddress;
    const int canvasWidth = canvas_.document().pageSettings().defaultCanvasWidth();
    box.frame = QRectF(point, QSizeF(TextForms::truncateToInt(0.75 * canvasWidth),
                                     TextForms::truncateToInt(0.6 * gCanvasDefaultHeight)));
    box.fontFamily = P::HelveticaNeue;
    // The font grows with the canvas, 18 for each 500 of width: a canvas 1000 wide gives a font
    // size of 36 and a box 750 wide. The division is done in float, so widths between the steps
    // count too: 750 gives 27.
    box.fontSize = TextForms::truncateToInt(float(canvasWidth) / kCanvasWidthStep * kDroppedAddressFontSteps);
    box.textColor = P::BlackHex;
    return TextBoxFactory(canvas_).addTextBox(box);
}
