#pragma once

#include "DragOffer.h"

#include "canvas/factories/PictureFailures.h"
#include "canvas/factories/PictureFile.h"

#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class DropFactories;
class PageQueries;
class SectionLayoutEngine;
class QMimeData;
class SKTGraphic;
class SKTGraphicView;

// The canvas as a place to drop onto. While a drag moves over the page it
// says whether the drop would be taken; the drop itself is one undo step: a
// colour fills the element under the pointer, palette codes become elements
// through the palette router, picture files become pictures (or pictures of
// the gallery, table or slideshow under the pointer) and a picture from
// another application becomes a picture. In the responsive layout whatever
// lands outside a section gets a new section first. Picture files that
// cannot be read are named in one alert at the end of the drop. In the
// absolute layout what a drop adds is fitted inside the page.
class DropTarget {
public:
    enum class DragOperation { None, Copy, Generic };

    static constexpr QLatin1String MenuAlertMessage{"Page already contains menu"};
    static constexpr QLatin1String MenuAlertDetail{"Please remove existing menu before adding a new one."};
    // How far apart the pictures of one drop are put.
    static constexpr double PictureSpacing = 50;
    // How far into the part of the page in view a dropped picture is
    // placed in the responsive layout.
    static constexpr double PictureInViewOffset = 100;

    // Whether a drag that offers the type, and the item first when it
    // offers items, would be taken at the point of the page (what lies
    // there, and its sections).
    static DragOperation dragOperationForDraggingInfo(DragOffer::Type type, const QString &firstItem,
                                                      bool responsiveLayout, const QPointF &point,
                                                      const PageQueries &page, const SectionLayoutEngine &sections);

    DropTarget(SKTGraphicView &canvas, DropFactories &factories) : canvas_(canvas), factories_(factories) {}

    // The canvas's drag handlers: the offer is read when the drag enters
    // and asked at every move.
    DragOperation draggingEntered(const QMimeData &data, const QPointF &point);
    DragOperation draggingUpdated(const QPointF &point);
    void draggingExited() { offer_.reset(); }
    // Carries the drop out at the point, as offered when the drag entered
    // (or as the data says, without a drag that entered); all work of a
    // drop is done here.
    void concludeDragOperation(const QMimeData &data, const QPointF &point);

    // Whether the code is one of a menu and the page has a menu already.
    bool isThereAlreadyAMenu(const QString &code) const;
    // A picture element from the file at the point, sized to the inserted
    // width limit; false when the file is no picture that can be read.
    bool makeNewImageFromContentsOfFile(const QString &path, const QPointF &point);
    // A picture element from the picture the data carries, at the point;
    // false when it carries none that can be read.
    bool makeNewImageFromPasteboard(const QMimeData &data, const QPointF &point);
    // Tells the user once about what the drop, or the paste, made of the
    // last calls could not add.
    void reportFailures();

private:
    void dropItems(const QStringList &items, QPointF point);
    // The point of a drop in the responsive layout: where it lies in a
    // section, or else in a new section made for it.
    QPointF guaranteeSection(const QString &item, const QPointF &point);
    // The element under the point takes the file; with none, or one the
    // drop itself added, the file becomes a picture at the free point.
    void addPictureFile(const QString &path, const QPointF &point, const QPointF &freePoint,
                        const QSet<const SKTGraphic *> &addedByDrop);
    bool addPicture(const PictureFile::Prepared &prepared, const QString &type, QPointF origin, QPointF point);
    // The files gathered for a gallery or table go to it.
    void sendFilesToGrid();
    // What the drop added lies inside the page: no larger than the page
    // (pictures, galleries and slideshows scaled keeping their proportions,
    // other elements cut side by side) and moved back from its far edges.
    // The responsive layout places by sections instead.
    void fitInsidePage(const QSet<const SKTGraphic *> &addedByDrop);

    SKTGraphicView &canvas_;
    DropFactories &factories_;
    std::optional<DragOffer> offer_;
    // Of the drop being concluded.
    PictureFailures failures_;
    // Picture files falling in turn on the same gallery or table at the same
    // point go to it together, so that they fill its spots from there on
    // instead of each replacing the one before.
    struct FilesForGrid {
        SKTGraphic *grid = nullptr;
        QPointF point;
        QStringList paths;
    };
    FilesForGrid filesForGrid_;
};
