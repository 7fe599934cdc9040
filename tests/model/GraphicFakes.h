/*
 * Stands in for the window controller and for section elements, so that model code can be tested
 * without a real canvas. Tests fill the canvas through add and set selection and touchPoint
 * themselves; questions about overlaps, sections and section members are then answered from the
 * elements list. Calls to push, realign or regrid are not carried out but noted in lists or a
 * counter, which a test can read afterwards.
 */
#pragma once

#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTRectangle.h"

#include <QList>
#include <QSet>

#include <memory>
#include <vector>

// A section as the table kind will answer it; the base treats it by
// sectionKind() alone.
class FakeSection : public SKTRectangle {
public:
    explicit FakeSection(SectionKind kind = SectionKind::Section) : kind_(kind) {}
    SectionKind sectionKind() const override { return kind_; }

private:
    SectionKind kind_;
};

// A canvas with the section engine's answers worked out on its own elements.
class FakeCanvas : public WindowControllerServices {
public:
    bool hasEditorWindow() const override { return true; }
    QPointF grabLastTouchPoint() const override { return touchPoint; }

    // Elements of the same tier (sections with sections, others with
    // others) meet when their bounds intersect.
    bool isThereGraphicAtNewLocation(SKTGraphic *graphic, const QRectF &rect) const override
    {
        // The graphic itself is left out, or a small move would collide with its own old position.
        // Edges that only touch do not count: (0, 0, 10, 10) and (10, 0, 10, 10) do not intersect.
        for (SKTGraphic *other : elements)
            if (other != graphic && other->isSection() == graphic->isSection() && other->bounds().intersects(rect))
                return true;
        return false;
    }
    SKTGraphic *grabMySection(int sectionNumber) const override
    {
        for (SKTGraphic *g : elements)
            if (g->sectionKind() == SKTGraphic::SectionKind::Section && g->sectionNumber() == sectionNumber)
                return g;
        return nullptr;
    }
    QList<SKTGraphic *> findObjectsInSection(SKTGraphic *section) override
    {
        QList<SKTGraphic *> members;
        if (!section->isSection())
            return members;
        for (SKTGraphic *g : elements) {
            if (g->isSection() || g->sectionNumber() != section->sectionNumber())
                continue;
            // Finding the members also marks them: unselected ones are set to move with the
            // section and selected ones are not, yet both are returned.
            g->setMovingAsPartOfSection(!selection.contains(g));
            members.append(g);
        }
        return members;
    }
    void pushSectionObjectsDown(int sectionNumber, int delta) override { pushes.append({sectionNumber, delta}); }
    void identifyAndPushSectionsDownwardByDifference(const QRectF &rect) override { sectionPushes.append(rect); }
    void reAlignSectionObjects(SKTGraphic *section) override { realignedSections.append(section); }
    void reAlignFormOptions() override { ++formRealignments; }
    SKTGraphic *isObjectStillInSameSectionGrid(const QPointF &point, SKTGraphic *graphic) override
    {
        regridded.append({point, graphic});
        return graphic;
    }

    // An element of the canvas, kept alive by the canvas.
    template <typename Kind = SKTRectangle, typename... Args>
    Kind *add(const QRectF &bounds, Args &&...args)
    {
        // Ownership is held in owned, while elements has bare pointers for the lookups, so the
        // returned pointer stays valid at least as long as owned keeps its entry.
        auto graphic = std::make_shared<Kind>(std::forward<Args>(args)...);
        graphic->setBounds(bounds);
        graphic->setSelectable(true);
        owned.push_back(graphic);
        elements.append(graphic.get());
        return graphic.get();
    }

    QPointF touchPoint;
    QList<SKTGraphic *> elements;
    QSet<const SKTGraphic *> selection;
    std::vector<std::shared_ptr<SKTGraphic>> owned;
    QList<std::pair<int, int>> pushes;
    QList<QRectF> sectionPushes;
    QList<SKTGraphic *> realignedSections;
    QList<std::pair<QPointF, SKTGraphic *>> regridded;
    int formRealignments = 0;
};
