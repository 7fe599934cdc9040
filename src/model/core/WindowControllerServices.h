#pragma once

#include "platform/Seam.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class SKTGraphic;
class SKTTable;

// What elements ask of the editor window of the application's main window:
// its canvas, the element factories and the section engine behind it. With
// no main window (the null implementation) every request answers none, zero
// or false and changes nothing.
class WindowControllerServices : public Seam<WindowControllerServices> {
public:
    // Whether a main window with an editor exists at all.
    virtual bool hasEditorWindow() const { return false; }

    // Canvas
    virtual QPointF grabLastTouchPoint() const { return {}; }
    virtual void deSelectAllObjects() {}

    // Pages and images
    virtual QString getDocumentPageName() const { return {}; }
    virtual QString grabCurrentDocPath() const { return {}; }
    virtual QString getCurrentDocPath() const { return {}; }
    virtual QString grabNextImageName() const { return {}; }
    virtual int findNextGroupNumber() { return 0; }

    // Responsive sections. Sections are passed as elements where elements
    // treat them alike (SKTGraphic::isSection()).
    virtual QList<SKTGraphic *> findObjectsInSection(SKTGraphic *) { return {}; }
    virtual SKTGraphic *grabMySection(int /*sectionNumber*/) const { return nullptr; }
    virtual SKTGraphic *grabHandleBarSection(SKTGraphic *) const { return nullptr; }
    virtual void addHandleBarForSection(SKTTable *) {}
    virtual SKTGraphic *grabTopMostObjectInSection(SKTGraphic *) { return nullptr; }
    virtual SKTGraphic *grabBottomMostObjectInSection(SKTGraphic *) { return nullptr; }
    virtual bool isThereGraphicAtNewLocation(SKTGraphic *, const QRectF &) const { return false; }
    virtual bool isThereGraphicAtRect(const QRectF &) const { return false; }
    virtual void pushSectionObjectsDown(int /*sectionNumber*/, int /*delta*/) {}
    virtual void identifyAndPushSectionsDownwardByOnePixel(const QRectF &) {}
    virtual void identifyAndPushSectionsDownwardByDifference(const QRectF &) {}
    virtual void shiftSectionHandle(SKTGraphic *) {}
    virtual void reAlignSectionObjects(SKTGraphic *) {}
    virtual void reAlignAllSectionObjects() {}
    virtual void reAlignFormOptions() {}
    // Answers the element itself, moved into the section cell under the
    // point when that lies in another section.
    virtual SKTGraphic *isObjectStillInSameSectionGrid(const QPointF &, SKTGraphic *graphic) { return graphic; }
    // The section engine has laid the section out again: its members go to
    // their place in their cells by their own alignment.
    virtual void refocusResponsiveAlignment(SKTGraphic *) {}
    // The section cell under the point (the zero rectangle without one); the
    // section found becomes the canvas's selected table.
    virtual QRectF grabOverLappingSectionCell(const QPointF &) { return {}; }
    // The proposed rectangle fitted into the cell under the point.
    virtual QRectF grabSectionRect(const QPointF &, const QRectF &) { return {}; }
    virtual bool isThereGraphicAtRect_includingSection(const QRectF &) const { return false; }
    virtual void identifyAndPushSectionsDownward(const QRectF &) {}

    // Selection and tables of the canvas
    virtual void manuallySelectGraphic(SKTGraphic *) {}
    virtual void manuallyRemoveGraphic(SKTGraphic *) {}
    // The label maker's address placeholder text at the point.
    virtual void addPlaceHolderAddress(const QPointF &) {}
    virtual void removeTableBackgroundPattern() {}
    virtual bool doesSelectedTableContainBackgroundPattern() const { return false; }

    // Slideshows, galleries and table pictures (file paths of the pictures)
    virtual void proceedsToAddSlideshowImage(const QStringList &) {}
    virtual void proceedsToAddGalleryImages(const QStringList &) {}
    virtual void proceedsToAddGalleryImagesToTable(const QStringList &) {}
};
