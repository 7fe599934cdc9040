#include "SectionLayoutEngine.h"

#include "PageQueries.h"

#include "document/FormFieldRecords.h"
#include "document/SectionCells.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/kinds/TableGrid.h"
#include "platform/TextForms.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

int truncateToInt(double value) { return TextForms::truncateToInt(value); }

// How far a new element keeps from its cell's sides and from the point.
constexpr int kPlacementInset = 2;
// The gap a growing section leaves above the section it pushes.
constexpr int kGapAboveNextSection = 50;
// Option rows sit this far right of their cell.
constexpr int kOptionIndent = 30;
constexpr int kImageInset = 2;

// Left and top edges in, right and bottom edges out.
bool holds(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
           && point.y() < rect.bottom();
}

QPointF wholePoint(const QPointF &point) { return {double(truncateToInt(point.x())), double(truncateToInt(point.y()))}; }

int topOf(const SKTGraphic &graphic) { return truncateToInt(graphic.bounds().y()); }

int bottomOf(const SKTGraphic &graphic) { return truncateToInt(graphic.bounds().y() + graphic.bounds().height()); }

bool isSectionGrid(const SKTGraphic &graphic) { return graphic.sectionKind() == SKTGraphic::SectionKind::Section; }

// A section number with a row and column.
using CellKey = std::pair<int, std::pair<int, int>>;
CellKey cellKey(int sectionNumber, int row, int column) { return {sectionNumber, {row, column}}; }

void moveDown(SKTGraphic &graphic, double distance)
{
    graphic.setBounds(graphic.bounds().translated(0, distance));
}

// The cells of a section as they lie now.
TableGrid freshGrid(SKTTable &section)
{
    section.drawBoxModel();
    return section.cellGrid();
}

// The first element of the list answering the key that is lowest (by the
// comparison), ties in list order.
template <typename Key, typename Better>
SKTGraphic *firstBest(const QList<SKTGraphic *> &graphics, Key key, Better better)
{
    SKTGraphic *best = nullptr;
    for (SKTGraphic *graphic : graphics)
        if (!best || better(key(*graphic), key(*best)))
            best = graphic;
    return best;
}

} // namespace

SectionLayoutEngine::SectionLayoutEngine(SectionFound sectionFound) : sectionFound_(std::move(sectionFound)) {}

const std::vector<SKTDocument::GraphicPtr> &SectionLayoutEngine::graphics() const
{
    static const std::vector<SKTDocument::GraphicPtr> none;
    return page_ ? page_->graphics() : none;
}

// --- Cells -------------------------------------------------------------------------

std::optional<SectionLayoutEngine::CellHit> SectionLayoutEngine::sectionCellUnder(const QPointF &point)
{
    if (!page_)
        return std::nullopt;
    const std::optional<SectionCells::Hit> hit = SectionCells::sectionCellUnder(*page_, point);
    if (hit && sectionFound_)
        sectionFound_(hit->section);
    return hit;
}

std::optional<QRectF> SectionLayoutEngine::cellRectUnder(const QPointF &point)
{
    const std::optional<CellHit> hit = sectionCellUnder(point);
    if (!hit)
        return std::nullopt;
    return SectionCells::cellRect(*hit);
}

QRectF SectionLayoutEngine::grabOverLappingSectionCell(const QPointF &point)
{
    return cellRectUnder(point).value_or(QRectF());
}

myTextViewPointer SectionLayoutEngine::grabOverLappingSectionCellView(const QPointF &point)
{
    const std::optional<CellHit> hit = sectionCellUnder(point);
    return hit ? hit->section->grabSelectedTableCellHelper(hit->row, hit->column) : nullptr;
}

QRectF SectionLayoutEngine::grabSectionRect(const QPointF &point, const QRectF &proposed)
{
    const std::optional<QRectF> cell = cellRectUnder(point);
    if (!cell)
        return proposed;
    // The top is a whole point, as the page file writes it: a drop point
    // between pixels would leave the element a fraction off what reading
    // the page gives back, and the published gaps around it would differ.
    // An element lower than the insets (a picture of one pixel) or a cell
    // narrower than them would be laid out, written and read back with a
    // negative size.
    return QRectF(cell->x() + kPlacementInset, truncateToInt(point.y()) + kPlacementInset,
                  std::max(1.0, cell->width() - 2 * kPlacementInset),
                  std::max(1, truncateToInt(proposed.height()) - 2 * kPlacementInset));
}

SKTGraphic *SectionLayoutEngine::applySection(const QPointF &point, SKTGraphic *graphic)
{
    for (const SKTDocument::GraphicPtr &g : graphics()) {
        auto *section = qobject_cast<SKTTable *>(g.get());
        if (!section || !section->isSection() || !holds(section->bounds(), point))
            continue;
        const myTextView *cell = freshGrid(*section).cellUnder(wholePoint(point));
        const bool inCell = cell && cell->rowSpot() >= 0 && cell->columnSpot() >= 0;
        graphic->setSectionNumber(section->sectionNumber());
        graphic->setSectionRowSpot(inCell ? cell->rowSpot() : 0);
        graphic->setSectionColumnSpot(inCell ? cell->columnSpot() : 0);
        return graphic;
    }
    return nullptr;
}

SKTGraphic *SectionLayoutEngine::isObjectStillInSameSectionGrid(const QPointF &point, SKTGraphic *graphic)
{
    const QPointF whole = wholePoint(point);
    for (const SKTDocument::GraphicPtr &g : graphics()) {
        auto *section = qobject_cast<SKTTable *>(g.get());
        if (!section || !section->isSection())
            continue;
        const myTextView *cell = freshGrid(*section).cellUnder(whole);
        if (!cell || cell->rowSpot() < 0 || cell->columnSpot() < 0)
            continue;
        if (graphic->sectionNumber() == section->sectionNumber() && graphic->sectionRowSpot() == cell->rowSpot()
            && graphic->sectionColumnSpot() == cell->columnSpot())
            return graphic;
        if (graphic->sectionNumber() != section->sectionNumber()) {
            const int row = cell->rowSpot();
            const int column = cell->columnSpot();
            graphic->setSectionNumber(section->sectionNumber());
            graphic->setSectionRowSpot(row);
            graphic->setSectionColumnSpot(column);
            reAlignSectionObjects(section);
            return graphic;
        }
    }
    return graphic;
}

// --- Making room, growing and pushing --------------------------------------------------------

void SectionLayoutEngine::shiftObjectsInSection(const QPointF &point, const QRectF &rect, const SKTGraphic *placed)
{
    const myTextViewPointer cell = grabOverLappingSectionCellView(point);
    QList<SKTGraphic *> members = PageQueries(page_, {}).findObjectsInSectionCell(cell.get());
    members.removeAll(placed);
    std::stable_sort(members.begin(), members.end(),
                     [](const SKTGraphic *a, const SKTGraphic *b) { return topOf(*a) < topOf(*b); });

    // A member starting at the insertion point or the new top counts:
    // elements added one after another at one point (placed 2 below it, or
    // pasted right at it) would otherwise lie on top of each other, and the
    // published page would pull the lower ones up over the upper ones.
    const double top = std::min(point.y(), rect.y());
    const double bottom = rect.y() + rect.height();
    const bool crowded = std::any_of(members.begin(), members.end(), [&](const SKTGraphic *member) {
        const double y = member->bounds().y();
        return top <= y && y <= bottom;
    });
    QList<SKTGraphic *> below;
    if (crowded)
        for (SKTGraphic *member : std::as_const(members))
            if (member->bounds().y() >= top)
                below << member;

    double newBottom = bottom;
    if (!below.isEmpty()) {
        const int distance = truncateToInt(bottom - below.first()->bounds().y());
        for (SKTGraphic *member : std::as_const(below))
            moveDown(*member, distance);
        const QRectF last = below.last()->bounds();
        newBottom = last.y() + last.height();
    }

    SKTTable *section = grabOverLappingSection(rect);
    if (!section)
        return;
    section->drawBoxModel();
    const QRectF content = section->contentRect();
    const int overflow = truncateToInt(newBottom - truncateToInt(content.y() + content.height()));
    if (overflow > 0) {
        const QRectF b = section->bounds();
        identifyAndPushSectionsDownward(QRectF(b.x(), b.y() + b.height(), b.width(), overflow + kGapAboveNextSection));
        const QRectF moved = section->bounds();
        section->setBounds(QRectF(moved.x(), moved.y(), moved.width(), moved.height() + overflow));
    }
    shiftSectionHandle(section);
}

void SectionLayoutEngine::identifyAndPushSectionsDownward(const QRectF &band)
{
    pushSectionsDownward(band, truncateToInt(band.y() + band.height()));
}

void SectionLayoutEngine::identifyAndPushSectionsDownwardByDifference(const QRectF &band)
{
    identifyAndPushSectionsDownward(band);
}

void SectionLayoutEngine::identifyAndPushSectionsDownwardByOnePixel(const QRectF &band)
{
    pushSectionsDownward(band, truncateToInt(band.y()));
}

void SectionLayoutEngine::pushSectionsDownward(const QRectF &band, int targetY)
{
    SKTTable *first = grabOverLappingSection(band);
    if (!first)
        return;
    const int distance = truncateToInt(targetY - first->bounds().y());
    // A section template is stamped with its own number, and a section lying
    // below the band may also be a member of one pushed before it: each
    // element moves once, so that everything below keeps its spacing.
    QSet<const SKTGraphic *> moved;
    const auto &all = graphics();
    for (size_t index = 0, count = all.size(); index < count; ++index) {
        SKTGraphic *graphic = all[index].get();
        if (graphic != first && !(graphic->isSection() && graphic->bounds().y() > band.y()))
            continue;
        if (!moved.contains(graphic)) {
            moveDown(*graphic, distance);
            moved.insert(graphic);
        }
        pushMembersDown(graphic->sectionNumber(), distance, moved);
    }
    if (gSectionGroups)
        levelAllHandleBars();
}

void SectionLayoutEngine::pushSectionObjectsDown(int sectionNumber, int distance)
{
    QSet<const SKTGraphic *> moved;
    pushMembersDown(sectionNumber, distance, moved);
    // After the moves, so that a handle bar carried along as a member and one
    // levelled with its table agree whatever their order in the list.
    if (gSectionGroups)
        levelAllHandleBars();
}

void SectionLayoutEngine::pushMembersDown(int sectionNumber, int distance, QSet<const SKTGraphic *> &moved)
{
    const auto &all = graphics();
    for (size_t index = 0, count = all.size(); index < count; ++index) {
        SKTGraphic *graphic = all[index].get();
        if (graphic->sectionNumber() != sectionNumber || isSectionGrid(*graphic) || moved.contains(graphic))
            continue;
        moveDown(*graphic, distance);
        moved.insert(graphic);
    }
}

void SectionLayoutEngine::levelAllHandleBars()
{
    QHash<int, QList<SKTGraphic *>> barsByGroup;
    for (const SKTDocument::GraphicPtr &g : graphics())
        if (PageQueries::isHandleBar(*g))
            barsByGroup[g->groupNumber()] << g.get();
    if (barsByGroup.isEmpty())
        return;
    for (const SKTDocument::GraphicPtr &g : graphics()) {
        if (!qobject_cast<SKTTable *>(g.get()))
            continue;
        const QRectF table = g->bounds();
        for (SKTGraphic *bar : std::as_const(barsByGroup[g->groupNumber()])) {
            const QRectF b = bar->bounds();
            bar->setBounds(QRectF(b.x(), table.y(), b.width(), table.height()));
        }
    }
}

// --- Re-alignment ------------------------------------------------------------------------

void SectionLayoutEngine::reAlignSectionObjects(SKTGraphic *graphic)
{
    auto *section = qobject_cast<SKTTable *>(graphic);
    if (!section)
        return;
    // The elements each cell may hold, by cell, in list order: one pass over
    // the page instead of one per cell.
    QHash<CellKey, QList<SKTGraphic *>> byCell;
    for (const SKTDocument::GraphicPtr &g : graphics())
        if (!PageQueries::isHandleBar(*g) && !isSectionGrid(*g) && !g->isFormOptionButton())
            byCell[cellKey(g->sectionNumber(), g->sectionRowSpot(), g->sectionColumnSpot())] << g.get();

    const TableGrid grid = freshGrid(*section);
    for (const myTextViewPointer &cell : section->cellHelperArray()) {
        if (!cell)
            continue;
        const auto members = byCell.constFind(cellKey(cell->sectionNumber(), cell->rowSpot(), cell->columnSpot()));
        if (members == byCell.cend())
            continue;
        const QRectF c = grid.cellRect(cell->rowSpot(), cell->columnSpot());
        for (SKTGraphic *member : *members) {
            const QRectF b = member->bounds();
            const double top = std::max(b.y(), c.y());
            int x = truncateToInt(c.x());
            int width = 0;
            int height = 0;
            if (member->responsiveResizeFlag() == 1) {
                width = truncateToInt(b.width());
                height = truncateToInt(b.height());
            } else if (member->keepsItsSizeInCell()) {
                // A shape is published at its own size: stretched here, a
                // circle would show as a band on the canvas alone.
                width = truncateToInt(b.width());
                height = truncateToInt(b.height());
                x = truncateToInt(std::max(c.x(), std::min(b.x(), c.right() - b.width())));
            } else {
                // What stuck out above the cell is cut off; the bottom stays.
                // A member wholly above its cell (a move left it there)
                // has nothing in it to keep: it comes to the cell's top
                // whole, never with a negative height.
                const double above = std::max(0.0, c.y() - b.y());
                height = truncateToInt(above < b.height() ? b.height() - above : b.height());
                width = truncateToInt(c.width());
                if (qobject_cast<SKTImage *>(member)) {
                    x += kImageInset;
                    width -= 2 * kImageInset;
                }
            }
            // A shape is no option row, whatever option tag it was left
            // with.
            const int option = member->formOptionTag();
            if (option != FormFieldRecords::NoOptions && option != FormFieldRecords::EmailOptionTag
                && member->formType() != FormFieldRecords::SubmitType && !member->keepsItsSizeInCell()) {
                x = truncateToInt(c.x() + kOptionIndent);
                width -= kOptionIndent;
            }
            member->setBounds(QRectF(x, truncateToInt(top), width, height));
        }
    }
    // The members' alignment in their cells is the editor window's to
    // apply.
    WindowControllerServices::current().refocusResponsiveAlignment(section);
    shiftSectionHandle(section);
    reAlignFormOptions();
}

void SectionLayoutEngine::reAlignAllSectionObjects()
{
    if (!page_)
        return;
    for (SKTTable *table : page_->tables())
        if (isSectionGrid(*table))
            reAlignSectionObjects(table);
}

void SectionLayoutEngine::shiftSectionHandle(SKTGraphic *section)
{
    if (!section)
        return;
    const QRectF s = section->bounds();
    for (const SKTDocument::GraphicPtr &g : graphics())
        if (PageQueries::isHandleBar(*g) && g->groupNumber() == section->groupNumber()) {
            const QRectF b = g->bounds();
            g->setBounds(QRectF(b.x(), s.y(), b.width(), s.height()));
        }
}

void SectionLayoutEngine::reAlignFormOptions()
{
    if (!gRealignFormOptions)
        return;
    const int dx = gNoOverlapLayout ? 20 : 30;
    const int dy = gNoOverlapLayout ? 0 : 8;
    // The first two texts of each form and option tag, in list order: the
    // partner of a text is the first of them that is not itself.
    QHash<std::pair<int, int>, QList<SKTGraphic *>> pairs;
    QList<SKTGraphic *> labels;
    for (const SKTDocument::GraphicPtr &g : graphics()) {
        if (!qobject_cast<SKTText *>(g.get()))
            continue;
        QList<SKTGraphic *> &pair = pairs[{g->formTag(), g->formOptionTag()}];
        if (pair.size() < 2)
            pair << g.get();
        if (g->formType() == FormFieldRecords::LabelType)
            labels << g.get();
    }
    for (SKTGraphic *label : std::as_const(labels)) {
        const QList<SKTGraphic *> &pair = pairs[{label->formTag(), label->formOptionTag()}];
        const auto partner = std::find_if(pair.begin(), pair.end(), [label](SKTGraphic *g) { return g != label; });
        if (partner == pair.end() || !(*partner)->isFormOptionButton())
            continue;
        const QRectF l = label->bounds();
        const QRectF o = (*partner)->bounds();
        (*partner)->setBounds(QRectF(l.x() - dx, l.y() + dy, o.width(), o.height()));
    }
}

// --- Sections ----------------------------------------------------------------------------

SKTTable *SectionLayoutEngine::grabMySection(int sectionNumber) const
{
    if (!page_)
        return nullptr;
    for (SKTTable *table : page_->tables())
        if (isSectionGrid(*table) && table->sectionNumber() == sectionNumber)
            return table;
    return nullptr;
}

SKTTable *SectionLayoutEngine::grabOverLappingSection(const QRectF &rect) const
{
    QList<SKTGraphic *> meeting;
    for (const SKTDocument::GraphicPtr &g : graphics())
        if (g->isSection() && g->bounds().intersects(rect))
            meeting << g.get();
    return qobject_cast<SKTTable *>(firstBest(meeting, topOf, std::less<int>()));
}

SKTGraphic *SectionLayoutEngine::grabTopMostObjectInSection(SKTGraphic *section) const
{
    const PageQueries page(page_, {});
    QList<SKTGraphic *> members = page.membersOfSection(section);
    if (section)
        members.removeOne(page.grabHandleBarForSection(section));
    return firstBest(members, topOf, std::less<int>());
}

SKTGraphic *SectionLayoutEngine::grabBottomMostObjectInSection(SKTGraphic *section) const
{
    const PageQueries page(page_, {});
    QList<SKTGraphic *> members = page.membersOfSection(section);
    if (section)
        members.removeOne(page.grabHandleBarForSection(section));
    return firstBest(members, bottomOf, std::greater<int>());
}

int SectionLayoutEngine::findNextSectionNumber() const
{
    const auto &all = graphics();
    if (all.empty())
        return 1;
    int highest = std::numeric_limits<int>::min();
    for (const SKTDocument::GraphicPtr &g : all)
        highest = std::max(highest, g->sectionNumber());
    return highest == std::numeric_limits<int>::max() ? highest : highest + 1;
}

// --- Overlap -------------------------------------------------------------------------------

bool SectionLayoutEngine::isThereGraphicAtRect_includingSection(const QRectF &rect) const
{
    const auto &all = graphics();
    return std::any_of(all.begin(), all.end(),
                       [&rect](const SKTDocument::GraphicPtr &g) { return g->bounds().intersects(rect); });
}

bool SectionLayoutEngine::isThereGraphicAtRect(const QRectF &rect) const
{
    const auto &all = graphics();
    return std::any_of(all.begin(), all.end(), [&rect](const SKTDocument::GraphicPtr &g) {
        return !g->isSection() && g->bounds().intersects(rect);
    });
}

bool SectionLayoutEngine::isThereGraphicAtPoint(const QPointF &point) const
{
    return grabOverlappingGraphic(point) != nullptr;
}

SKTGraphic *SectionLayoutEngine::grabOverlappingGraphic(const QPointF &point) const
{
    for (const SKTDocument::GraphicPtr &g : graphics())
        if (!g->isSection() && holds(g->bounds(), point))
            return g.get();
    return nullptr;
}

bool SectionLayoutEngine::isThereGraphicAtNewLocation(const SKTGraphic *graphic, const QRectF &rect) const
{
    const auto &all = graphics();
    return std::any_of(all.begin(), all.end(), [&](const SKTDocument::GraphicPtr &g) {
        return g.get() != graphic && g->isSection() == graphic->isSection() && g->bounds().intersects(rect);
    });
}
