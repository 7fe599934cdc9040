/*
 * Sets group numbers, move locks and scroll flags on selected elements, centres them horizontally,
 * and decides which of these commands are shown. The type tests isGroupable and isScrollLockable
 * filter both the changes and the lock and scroll conditions, so a command is offered for the same
 * kinds it alters. The centring methods each work out one whole-number distance, how far the
 * selection's middle lies to the right of the target's, and hand it to PageExtent::trimAllObjects.
 */
#include "GroupArrangement.h"

#include "document/PageExtent.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The distinct group numbers of the selected elements that take part in
// groups.
QSet<int> groupNumbersOf(const QList<SKTGraphic *> &selection)
{
    // Ungrouped elements put NoMembership into the set, and the callers rely on finding it there.
    // Elements that cannot be grouped add nothing.
    QSet<int> numbers;
    for (const SKTGraphic *graphic : selection)
        if (GroupArrangement::isGroupable(*graphic))
            numbers.insert(graphic->groupNumber());
    return numbers;
}

// The test gets a reference, so the list must not hold null pointers. An empty selection gives
// false.
template <typename Test>
bool anyOf(const QList<SKTGraphic *> &selection, Test test)
{
    return std::any_of(selection.begin(), selection.end(), [&](const SKTGraphic *g) { return test(*g); });
}

} // namespace

// The values are matched by position, so their order must follow the one in which Switches
// declares them.
GroupArrangement::Switches GroupArrangement::Switches::current()
{
    return {gHideGroupCommands, gHideLockCommands, gHidePositionAndScrollCommands, gHideCenterGroupCommand,
            gShowAddBranchCommand};
}

// Lines are the one kind that can be grouped and move-locked but not fixed against scrolling.
bool GroupArrangement::isGroupable(const SKTGraphic &graphic)
{
    return qobject_cast<const SKTLine *>(&graphic) || isScrollLockable(graphic);
}

bool GroupArrangement::isScrollLockable(const SKTGraphic &graphic)
{
    return qobject_cast<const SKTText *>(&graphic) || qobject_cast<const SKTImage *>(&graphic)
           || qobject_cast<const SKTSlideshow *>(&graphic) || qobject_cast<const SKTGalleryGrid *>(&graphic)
           || qobject_cast<const SKTTable *>(&graphic);
}

// An element already in another group leaves it, because its number is simply overwritten.
void GroupArrangement::groupObjects(const QList<SKTGraphic *> &selection, int newGroupNumber)
{
    for (SKTGraphic *graphic : selection)
        if (isGroupable(*graphic))
            graphic->setGroupNumber(newGroupNumber);
}

void GroupArrangement::unGroupObjects(const QList<SKTGraphic *> &selection)
{
    groupObjects(selection, SKTGraphic::NoMembership);
}

// Changes just the elements it is given; widening the selection to whole groups is up to the
// caller. The flag is written as 1 or 0, the values that lockShown and unLockShown compare with.
void GroupArrangement::setMoveLock(const QList<SKTGraphic *> &expanded, bool locked)
{
    for (SKTGraphic *graphic : expanded)
        if (isGroupable(*graphic))
            graphic->setMoveLock(locked ? 1 : 0);
}

void GroupArrangement::setScrollFlag(const QList<SKTGraphic *> &expanded, bool fixed)
{
    for (SKTGraphic *graphic : expanded)
        if (isScrollLockable(*graphic))
            graphic->setScrollFlag(fixed ? 1 : 0);
}

// Halves are whole-number divisions, truncated toward zero.
void GroupArrangement::centerGroup(const QList<SKTGraphic *> &selection, const QList<SKTGraphic *> &page)
{
    const int a = PageExtent::findMinScreenXForArray(selection);
    const int b = PageExtent::findMaxScreenWidthForArray(selection);
    const int c = PageExtent::findMinScreenX(page);
    const int d = PageExtent::findMaxScreenWidth(page);
    // The target is half the extent of the page's elements, not half the canvas width as in
    // centerOnCanvas.
    PageExtent::trimAllObjects(a + (b - a) / 2 - (d - c) / 2, selection);
}

void GroupArrangement::centerOnCanvas(const QList<SKTGraphic *> &selection, int canvasWidth)
{
    if (selection.isEmpty())
        return;
    const int a = PageExtent::findMinScreenXForArray(selection);
    const int b = PageExtent::findMaxScreenWidthForArray(selection);
    // For a selection from 100 to 301 on a canvas 960 wide, half of 201 is cut to 100, so the
    // distance is 100 + 100 - 480 = -280.
    PageExtent::trimAllObjects(a + (b - a) / 2 - canvasWidth / 2, selection);
}

void GroupArrangement::centerWithinGroup(const QList<SKTGraphic *> &selection, const QList<SKTGraphic *> &rest)
{
    if (selection.isEmpty())
        return;
    int c = 0;
    int b = 0;
    if (!rest.isEmpty()) {
        c = PageExtent::findMinScreenXForArray(rest);
        b = PageExtent::findMaxScreenWidthForArray(rest);
    } else {
        // With no other elements to centre within, the first selected element serves as the frame.
        // Its edges are cut toward zero to whole numbers, so -2.7 becomes -2.
        const QRectF first = selection.first()->bounds();
        c = int(std::trunc(first.left()));
        b = int(std::trunc(first.right()));
    }
    const int d = PageExtent::findMinScreenXForArray(selection);
    const int e = PageExtent::findMaxScreenWidthForArray(selection);
    // With the rest from 100 to 500 and the selection from 150 to 250, this is 50 - 200 + 50 =
    // -100: the selection's middle is 200 and the target's is 300.
    PageExtent::trimAllObjects((d - c) - (b - c) / 2 + (e - d) / 2, selection);
}

bool GroupArrangement::groupShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    if (switches.hideGroupCommands || selection.size() < 2)
        return false;
    const QSet<int> numbers = groupNumbersOf(selection);
    // False only when the groupable elements already share one real group. Numbers 3 and 3 give
    // false; 3 and 4, 3 and NoMembership, or NoMembership alone give true.
    return numbers.size() != 1 || numbers.contains(SKTGraphic::NoMembership);
}

bool GroupArrangement::ungroupShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    if (switches.hideGroupCommands || selection.isEmpty())
        return false;
    const QSet<int> numbers = groupNumbersOf(selection);
    // The mirror of groupShown: false only when NoMembership is the single number found. One
    // grouped element is enough here, and a mix of grouped and ungrouped elements shows both
    // commands.
    return numbers.size() != 1 || !numbers.contains(SKTGraphic::NoMembership);
}

// One unlocked element is enough, so a selection with both locked and unlocked elements shows this
// command and its opposite.
bool GroupArrangement::lockShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    return !switches.hideLockCommands
           && anyOf(selection, [](const SKTGraphic &g) { return isGroupable(g) && g.moveLock() == 0; });
}

bool GroupArrangement::unLockShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    return !switches.hideLockCommands
           && anyOf(selection, [](const SKTGraphic &g) { return isGroupable(g) && g.moveLock() == 1; });
}

bool GroupArrangement::scrollShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    return !switches.hidePositionAndScrollCommands
           && anyOf(selection, [](const SKTGraphic &g) { return isScrollLockable(g) && g.scrollFlag() == 0; });
}

// Takes no switches, so a fixed element can still be released in editions where scrollShown is
// false.
bool GroupArrangement::unScrollShown(const QList<SKTGraphic *> &selection)
{
    return anyOf(selection, [](const SKTGraphic &g) { return isScrollLockable(g) && g.scrollFlag() == 1; });
}

bool GroupArrangement::positionSettingsShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    return !switches.hidePositionAndScrollCommands && !selection.isEmpty();
}

bool GroupArrangement::centerGroupShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    return !switches.hideCenterGroupCommand && !selection.isEmpty();
}

bool GroupArrangement::addBranchShown(const QList<SKTGraphic *> &selection, const Switches &switches)
{
    // The check for an empty selection is needed because all_of is true for an empty list. A
    // single element that is not a text hides the command.
    return switches.showAddBranchCommand && !selection.isEmpty()
           && std::all_of(selection.begin(), selection.end(),
                          [](const SKTGraphic *g) { return qobject_cast<const SKTText *>(g) != nullptr; });
}
