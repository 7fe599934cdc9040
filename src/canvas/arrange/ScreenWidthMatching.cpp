/*
 * Switches single texts or whole selections between screen-wide and ordinary width, keeping the
 * state in each text's own flag, which the two shown-tests read back.
 */
#include "ScreenWidthMatching.h"

#include "model/kinds/SKTText.h"

namespace {

bool oneTextMatched(const QList<SKTGraphic *> &selection, bool matched)
{
    // The size test comes first, so first() is not called on an empty list; a lone element of
    // another kind casts to null and fails both tests.
    const auto *text = selection.size() == 1 ? qobject_cast<const SKTText *>(selection.first()) : nullptr;
    return text && text->matchScreenFlag() == matched;
}

void setMatched(const QList<SKTGraphic *> &selection, bool matched, double x, double width)
{
    for (SKTGraphic *graphic : selection)
        if (auto *text = qobject_cast<SKTText *>(graphic)) {
            text->setMatchScreenFlag(matched);
            // Only x and width are replaced: (40, 30, 300, 50) becomes (0, 30, 9999, 50), and
            // unmatching then gives (200, 30, 200, 50), not the earlier x and width.
            const QRectF bounds = text->bounds();
            text->setBounds(QRectF(x, bounds.y(), width, bounds.height()));
        }
}

} // namespace

bool ScreenWidthMatching::matchScreenWidthShown(const QList<SKTGraphic *> &selection)
{
    return oneTextMatched(selection, false);
}

bool ScreenWidthMatching::unMatchScreenWidthShown(const QList<SKTGraphic *> &selection)
{
    return oneTextMatched(selection, true);
}

void ScreenWidthMatching::matchScreenWidth(const QList<SKTGraphic *> &selection)
{
    setMatched(selection, true, MatchedX, MatchedWidth);
}

void ScreenWidthMatching::unMatchScreenWidth(const QList<SKTGraphic *> &selection)
{
    setMatched(selection, false, UnmatchedX, UnmatchedWidth);
}
