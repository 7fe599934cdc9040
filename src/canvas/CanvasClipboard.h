#pragma once

#include "CanvasCommandFamily.h"
#include "PasteCascade.h"

#include "platform/DialogService.h"

#include <QLatin1String>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class SKTGraphic;
class SKTTable;

// Copy, cut, paste and duplicate on one canvas, through the system
// clipboard, so that elements move between pages and windows; and Delete,
// which Cut ends with.
//
// A copy writes the selection's element data (ElementPasteboard) beside a
// fresh copy id of its own, and keeps the copied tables themselves, shared,
// in lastCopy(): tables never travel as data, and a section's handle bar
// comes only with its section's copy, never from data. A paste rebuilds
// every copied table as a new one (new cells, picture names and files,
// section numbers) while the clipboard still carries that copy's id; it
// pastes element data, else one picture file, else a picture. Pictures get
// new names and originals. Clipboard data is outside input: what cannot be
// read, or holds more than MaxPastedGraphics elements, is refused with one
// alert and nothing is pasted.
//
// Pasted copies cascade by the canvas's PasteCascade. Where pasted sections
// stack (gStackPastedSections) copied sections go below one another from the
// insertion point's y, 50 points apart, and pasted elements line up in the
// section cell under the insertion point, keeping their vertical gaps; in
// the responsive layout a section is made for them where the insertion
// point lies in none.
//
// Each command is one undo step ("Cut", "Paste"). A drag under way ends
// before a command that changes the page.
class CanvasClipboard : public CanvasCommandFamily {
    Q_OBJECT

public:
    // The tables of a copy, shared with the pages that show them, so that
    // they outlive their page and a cut.
    using CopiedTableList = QList<std::shared_ptr<SKTTable>>;
    // The last copy of the run, which a paste into any page of any window
    // rebuilds while the clipboard still holds it.
    struct LastCopy {
        CopiedTableList tables;
        // As the clipboard names the copy.
        QString copyId;
    };
    static LastCopy &lastCopy();

    // The copy a clipboard's element data came from; the data of other
    // programs has none.
    static constexpr QLatin1String CopyIdType{"application/x-quib-copy-id"};
    // More elements than this are not pasted at once.
    static constexpr int MaxPastedGraphics = 10000;
    // Where a pasted picture or picture file goes.
    static constexpr QPointF PictureInsertionPoint{50, 50};
    // Between copied sections stacked by a paste.
    static constexpr int StackedSectionGap = 50;

    static constexpr QLatin1String SlideshowAlertMessage{"Slideshows do not support copy"};
    static constexpr QLatin1String SlideshowAlertDetailOne{"Sorry slideshows can not be copied."};
    static constexpr QLatin1String SlideshowAlertDetailSeveral{
        "Sorry slideshows can not be copied, please de-select slideshows and try copying the other objects again"};
    static constexpr QLatin1String TooManyAlertMessage{"Too many elements to paste"};
    static constexpr QLatin1String TooManyAlertDetail{"The clipboard holds %1 elements; at most %2 are pasted at once."};

    explicit CanvasClipboard(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    PasteCascade &cascade() { return cascade_; }
    const PasteCascade &cascade() const { return cascade_; }

    // The table's deep copy on top of the page (TableDuplicator); see there
    // for y. One alert tells of originals that could not be written.
    SKTTable *duplicateTable(SKTTable &table, int y);

    // The tables among the elements, shared with the page that holds them.
    static CopiedTableList entireArrayTablesCheck(const QList<std::shared_ptr<SKTGraphic>> &graphics);
    // How far up the last paste moved the copy of the copied section with
    // the number; 0 without one.
    static int checkForInterimSectionTranslateY(int sectionNumber);

    // The elements of the clipboard's element data, tables included; none,
    // and the alert that says why, when it cannot be read or holds too many.
    static std::vector<std::unique_ptr<SKTGraphic>> graphicsFromMimeData(const QMimeData &data,
                                                                         std::optional<AlertRequest> &refusal);

public slots:
    // Writes the selection to the clipboard; false, with the clipboard and
    // the copied tables unchanged, when nothing is selected or a slideshow
    // is (which is said in an alert).
    bool copy();
    // Copy, then Delete, as one step "Cut"; nothing is deleted when the copy
    // was refused.
    void cut();
    void paste();
    // A table first in the selection is duplicated alone, in its place;
    // anything else is copied and pasted.
    void duplicate();
    // The Delete command (delete is a word of the language): removes the
    // selection with the buttons of selected option labels, the sections of
    // selected handle bars and, in the responsive layout, the handle bars and
    // (once confirmed) the contents of selected sections; one undo step
    // "Delete". The layer list follows.
    void delete_();

private:
    // The sections of selected handle bars join the selection.
    void fetchSectionsOfHandleBars();
    // The option buttons of selected option labels join the selection.
    void fetchAllPartnerViews();
    // The handle bars of selected sections join the selection and, once the
    // user confirms, their contents; a refusal empties the selection.
    void checkForSelectedSections();

    PasteCascade cascade_;
};
