/*
 * Applies one picked colour to an element. The constructor reduces the target to a known one and
 * derives the colour object from the hex text; applyTo then checks the pick and the element's kind
 * before setting anything.
 */
#include "ColorPick.h"

#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QCoreApplication>

namespace {

constexpr const char *kUndoContext = "UndoStrings";

// Every target that is not one of the others is the fill.
int normalised(int target)
{
    // Targets 1 to 5 pass through; -1, 0 and 9 all give 0.
    return target >= ColorPick::Text && target <= ColorPick::Border ? target : ColorPick::Shape;
}

} // namespace

ColorPick::ColorPick(int target, const QString &hex)
    : target_(normalised(target)), hex_(hex),
      color_(hex == SKTGraphic::ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(hex))
{
}

bool ColorPick::isAllowed() const
{
    return hex_ != SKTGraphic::ClearColorToken || (target_ != Text && target_ != Border);
}

bool ColorPick::takes(int target, const SKTGraphic &graphic)
{
    // Normalised again because this static method can be called with a raw target.
    target = normalised(target);
    if (target == Canvas)
        return false;
    if (qobject_cast<const SKTText *>(&graphic) || qobject_cast<const SKTTable *>(&graphic))
        return true;
    return target == Border && (qobject_cast<const SKTLine *>(&graphic) || qobject_cast<const SKTImage *>(&graphic));
}

bool ColorPick::applyTo(SKTGraphic &graphic) const
{
    // Both checks come before the first setter, so a refused pick leaves the element unchanged.
    if (!isAllowed() || !touches(graphic))
        return false;
    auto *text = qobject_cast<SKTText *>(&graphic);
    auto *table = qobject_cast<SKTTable *>(&graphic);
    switch (target_) {
    case Text:
        // The element's own colours are set before the refresh and update calls, which are passed
        // no colour.
        graphic.setFontColor(color_);
        graphic.setTextHexColorString(hex_);
        if (text)
            text->refreshStyle();
        if (table)
            table->updateTextColor();
        break;
    case HoverBackground:
        graphic.setHoverColorString(hex_);
        if (table)
            table->updateHoverBackgroundColor();
        break;
    case HoverText:
        graphic.setHoverTextColorString(hex_);
        if (table)
            table->updateHoverTextColor();
        break;
    case Border:
        graphic.setBorderColor(color_);
        graphic.setBorderHexColorString(hex_);
        if (text)
            text->refreshStyle();
        if (table)
            table->updateBorderColor();
        break;
    // Only Shape arrives here: touches has already turned Canvas away.
    default:
        graphic.setFillColor(color_);
        graphic.setBackgroundHexColorString(hex_);
        if (table)
            table->updateBackgroundColor();
        break;
    }
    return true;
}

QString ColorPick::undoName(int target)
{
    // Indexed by target, so the order must follow the Target enum. The macro only marks the texts
    // for translation; the lookup happens below.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("UndoStrings", "Fill Color"),       QT_TRANSLATE_NOOP("UndoStrings", "Text Color"),
        QT_TRANSLATE_NOOP("UndoStrings", "Hover Color"),      QT_TRANSLATE_NOOP("UndoStrings", "Hover Text Color"),
        QT_TRANSLATE_NOOP("UndoStrings", "Page Color"),       QT_TRANSLATE_NOOP("UndoStrings", "Border Color"),
    };
    // Target 5 gives "Change of Border Color", with pattern and colour name translated separately.
    return QCoreApplication::translate(kUndoContext, "Change of %1")
        .arg(QCoreApplication::translate(kUndoContext, names[normalised(target)]));
}
