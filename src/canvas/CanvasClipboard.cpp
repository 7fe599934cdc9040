#include "CanvasClipboard.h"

#include "DropTarget.h"
#include "GraphicViewWindowServices.h"
#include "PasteboardChangeCount.h"
#include "PastedPictures.h"
#include "SKTGraphicView.h"
#include "TableDuplicator.h"
#include "UndoStrings.h"

#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/SectionGuarantee.h"
#include "editions/EditionSettings.h"
#include "model/io/DragPasteboard.h"
#include "model/io/ElementPasteboard.h"
#include "model/io/ZavidiError.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/PropertyList.h"
#include "platform/TextForms.h"
#include "platform/UndoManager.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

#include <algorithm>

namespace {

QString clipboardText(QLatin1String text) { return QCoreApplication::translate("CanvasClipboard", text.data()); }

int whole(double value) { return TextForms::truncateToInt(value); }

QClipboard &systemClipboard() { return *QGuiApplication::clipboard(); }

ClipboardMark markOf(const QMimeData *data)
{
    const qint64 count = PasteboardChangeCount::changeCount();
    return {count, data ? QString::fromUtf8(data->data(CanvasClipboard::CopyIdType)) : QString()};
}

// One element a paste puts on the page: one read from the clipboard, or a
// copied table that is rebuilt.
struct PasteItem {
    std::shared_ptr<SKTGraphic> decoded;
    SKTTable *original = nullptr;

    SKTGraphic &source() const { return original ? *original : *decoded; }
};

// Stable, in the order given: by the y cut to a whole number.
template <typename Item, typename Graphic>
void sortByTop(QList<Item> &items, Graphic graphicOf, bool descending)
{
    std::stable_sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        const int ya = whole(graphicOf(a).bounds().y());
        const int yb = whole(graphicOf(b).bounds().y());
        return descending ? ya > yb : ya < yb;
    });
}

// One paste onto the canvas's page, its steps in order.
class Paste {
public:
    Paste(SKTGraphicView &canvas, PasteCascade &cascade, PastedPictures &pictures,
          CanvasClipboard::CopiedTableList copiedTables)
        : canvas_(canvas), page_(*canvas.boundDocument()), cascade_(cascade), pictures_(pictures),
          duplicator_(canvas, pictures), copiedTables_(std::move(copiedTables))
    {
    }

    // True when something was pasted that names the step.
    bool run(const QMimeData *data, const ClipboardMark &mark, std::optional<AlertRequest> &refusal)
    {
        QList<SKTTable *> sections;
        for (const std::shared_ptr<SKTTable> &table : copiedTables_)
            (table->isGridType(SKTTable::SectionGridType) ? sections : otherTables_) << table.get();
        const auto self = [](SKTTable *table) -> SKTGraphic & { return *table; };
        sortByTop(sections, self, false);
        sortByTop(otherTables_, self, false);
        duplicateSections(sections);

        if (data && data->hasFormat(ElementPasteboard::ZavidiPasteboardType))
            return pasteGraphics(CanvasClipboard::graphicsFromMimeData(*data, refusal), mark);
        DropTarget &pictures = canvas_.dropTarget();
        const QStringList files = data ? DragPasteboard::fileNamesFromMimeData(*data) : QStringList();
        if (!files.isEmpty())
            return files.size() == 1
                   && pictures.makeNewImageFromContentsOfFile(files.first(), CanvasClipboard::PictureInsertionPoint);
        return data && pictures.makeNewImageFromPasteboard(*data, CanvasClipboard::PictureInsertionPoint);
    }

    const QList<SKTGraphic *> &inserted() const { return inserted_; }

private:
    // Every copied section again, one below the other from the insertion
    // point down.
    void duplicateSections(const QList<SKTTable *> &sections)
    {
        double y = canvas_.lastTouchPoint().y();
        for (SKTTable *section : sections) {
            duplicator_.duplicateTable(*section, whole(y));
            y = whole(y) + section->bounds().height() + CanvasClipboard::StackedSectionGap;
        }
        duplicatedSections_ = int(sections.size());
    }

    bool pasteGraphics(std::vector<std::unique_ptr<SKTGraphic>> graphics, const ClipboardMark &mark)
    {
        // Tables are pasted by rebuilding the copied ones, never from data;
        // so are handle bars, which belong to their sections: a copy of a
        // section gets a bar of its own as it is made, and a bar from the
        // data would keep the group number of the section it was copied
        // with, a second bar of that section lying where none is.
        QList<PasteItem> items;
        for (std::unique_ptr<SKTGraphic> &graphic : graphics)
            if (!qobject_cast<SKTTable *>(graphic.get()) && !PageQueries::isHandleBar(*graphic))
                items.append({std::shared_ptr<SKTGraphic>(std::move(graphic)), nullptr});
        for (SKTTable *table : std::as_const(otherTables_))
            items.append({nullptr, table});
        // The lowest on the page first.
        sortByTop(items, [](const PasteItem &item) -> SKTGraphic & { return item.source(); }, true);

        cascade_.notice(mark);
        if (items.isEmpty())
            return false;
        offset_ = cascade_.nextOffset(!gNoOverlapLayout);
        if (!offset_.isNull()) {
            QList<SKTGraphic *> decoded;
            for (const PasteItem &item : std::as_const(items))
                if (item.decoded)
                    decoded << item.decoded.get();
            SKTGraphic::translateGraphics(decoded, offset_.x(), offset_.y());
        }
        placeFromTheTop(items);
        canvas_.changeSelectionIndexes(indexesOf(inserted_));
        return true;
    }

    // From the top of the page down; where pasted elements stack, each one
    // goes into the cell under the insertion point, below the one before,
    // keeping the gap there was between them.
    void placeFromTheTop(const QList<PasteItem> &items)
    {
        // Elements that follow no duplicated section go into the section at
        // the insertion point, one made for them where no section lies.
        const QPointF clicked = canvas_.lastTouchPoint();
        const bool homeless = duplicatedSections_ == 0
                              && !canvas_.sections().grabOverLappingSection(QRectF(clicked, QSizeF(1, 1)));
        const QPointF touch = homeless ? SectionGuarantee::guaranteeSection(canvas_, clicked) : clicked;
        SectionLayoutEngine &sections = canvas_.sections();
        const myTextViewPointer touchedCell = sections.grabOverLappingSectionCellView(touch);
        SKTTable *touchedSection = sections.grabOverLappingSection(QRectF(touch, QSizeF(1, 1)));
        const SKTGraphic &reference =
            std::min_element(items.begin(), items.end(), [](const PasteItem &a, const PasteItem &b) {
                return a.source().sectionColumnSpot() < b.source().sectionColumnSpot();
            })->source();

        int runningTop = whole(touch.y());
        for (qsizetype i = items.size() - 1; i >= 0; --i) {
            SKTGraphic &graphic = items[i].source();
            const QRectF bounds = graphic.bounds();
            Slot slot{runningTop, 0};
            if (gStackPastedSections) {
                runningTop = whole(runningTop + bounds.height());
                if (i > 0)
                    runningTop += whole(items[i - 1].source().bounds().y() - bounds.bottom());
                const int column = (touchedCell ? touchedCell->columnSpot() : 0) + graphic.sectionColumnSpot()
                                   - reference.sectionColumnSpot();
                const QRectF cell = touchedSection ? touchedSection->grabSelectedCellRect(0, column) : QRectF();
                slot.xOffset = whole(bounds.x() - cell.x());
            }
            pasteItem(items[i], slot);
        }
    }

    struct Slot {
        int top;
        int xOffset;
    };

    void pasteItem(const PasteItem &item, const Slot &slot)
    {
        if (item.original) {
            SKTTable *copy = duplicator_.duplicateTable(*item.original, 0);
            if (!offset_.isNull())
                SKTGraphic::translateGraphics({copy}, offset_.x(), offset_.y());
            inserted_ << copy;
            place(*copy, slot, item.original->sectionNumber());
            return;
        }
        SKTGraphic &graphic = *item.decoded;
        if (auto *image = qobject_cast<SKTImage *>(&graphic))
            renamePicture(*image);
        else if (!qobject_cast<SKTText *>(&graphic) && !qobject_cast<SKTLine *>(&graphic))
            return;
        // The page it lands on is its own, as a new element's is: a page
        // name copied along would be written, and reading would drop an
        // element named after the base template.
        graphic.setTemplateName(QString());
        page_.insertGraphic(item.decoded, 0);
        inserted_ << &graphic;
        if (!qobject_cast<SKTLine *>(&graphic))
            place(graphic, slot, graphic.sectionNumber());
    }

    // A new name, and the picture stored as the original under it: nothing
    // of the name or the file the clipboard gave is used.
    void renamePicture(SKTImage &image)
    {
        const QString type = OriginalImageStore::storedImageType(image.imageType().value_or(QString()));
        const QString name = pictures_.nextImageName();
        image.setSlideShowNumber(SKTGraphic::NoMembership);
        image.setImageName(name);
        image.setImageType(type);
        image.setOriginalImagePath(pictures_.storeOriginal(image.inputImage(), name, type));
    }

    void place(SKTGraphic &graphic, const Slot &slot, int sectionNumber)
    {
        if (gStackPastedSections) {
            const QRectF bounds = graphic.bounds();
            const QPointF origin =
                duplicatedSections_ == 0
                    ? QPointF(whole(bounds.x()) - slot.xOffset, slot.top)
                    : QPointF(whole(bounds.x()),
                              whole(bounds.y() - CanvasClipboard::checkForInterimSectionTranslateY(sectionNumber)));
            graphic.setBounds(QRectF(origin, bounds.size()));
        }
        SectionLayoutEngine &sections = canvas_.sections();
        const QPointF origin = graphic.bounds().topLeft();
        sections.applySection(origin, &graphic);
        if (SKTTable *section = sections.grabOverLappingSection(QRectF(origin, QSizeF(1, 1))))
            sections.reAlignSectionObjects(section);
        // Room from the copy's own top and height, as it lies in the cell:
        // the members there from its top down go below it.
        if (gResponsiveLayoutMode)
            sections.shiftObjectsInSection(origin, graphic.bounds(), &graphic);
    }

    SKTDocument::IndexSet indexesOf(const QList<SKTGraphic *> &graphics) const
    {
        SKTDocument::IndexSet indexes;
        for (SKTGraphic *graphic : graphics)
            if (const int index = page_.indexOfGraphic(graphic); index >= 0)
                indexes << index;
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }

    SKTGraphicView &canvas_;
    SKTDocument &page_;
    PasteCascade &cascade_;
    PastedPictures &pictures_;
    TableDuplicator duplicator_;
    const CanvasClipboard::CopiedTableList copiedTables_;
    QList<SKTTable *> otherTables_;
    int duplicatedSections_ = 0;
    QPointF offset_;
    QList<SKTGraphic *> inserted_;
};

} // namespace

bool CanvasClipboard::copy()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    if (!canvas_.boundDocument() || selected.isEmpty())
        return false;
    if (std::any_of(selected.begin(), selected.end(),
                    [](const SKTGraphic *graphic) { return qobject_cast<const SKTSlideshow *>(graphic); })) {
        const QLatin1String detail = selected.size() == 1 ? SlideshowAlertDetailOne : SlideshowAlertDetailSeveral;
        canvas_.dialogs().runAlert(
            {clipboardText(SlideshowAlertMessage), clipboardText(detail), {}, AlertRequest::Style::Warning});
        return false;
    }
    QList<std::shared_ptr<SKTGraphic>> shared;
    for (const int index : canvas_.selectionIndexes())
        shared << canvas_.graphics()[size_t(index)];
    lastCopy().tables = entireArrayTablesCheck(shared);

    std::unique_ptr<QMimeData> data = ElementPasteboard::mimeDataWithGraphics(selected);
    const QString copyId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    data->setData(CopyIdType, copyId.toUtf8());
    // Counting starts before the write, so that the write is counted.
    PasteboardChangeCount::changeCount();
    systemClipboard().setMimeData(data.release());
    lastCopy().copyId = copyId;
    cascade_.copied({PasteboardChangeCount::changeCount(), copyId});
    return true;
}

void CanvasClipboard::cut()
{
    canvas_.endDrag();
    SKTDocument *page = canvas_.boundDocument();
    if (!page)
        return;
    UndoManager &undoManager = page->undoManager();
    const UndoGroup group(undoManager);
    // What Cut takes off the page is what it copies.
    fetchSectionsOfHandleBars();
    if (!copy())
        return;
    delete_();
    undoManager.setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Cut")));
}

void CanvasClipboard::delete_()
{
    SKTDocument *page = canvas_.boundDocument();
    if (!page || !canvas_.boundSelection())
        return;
    // A drag must not go on with elements that left the page.
    canvas_.endDrag();
    {
        UndoManager &undoManager = page->undoManager();
        const UndoGroup group(undoManager);
        fetchAllPartnerViews();
        fetchSectionsOfHandleBars();
        if (gResponsiveLayoutMode)
            checkForSelectedSections();
        page->removeGraphicsAtIndexes(canvas_.selectionIndexes());
        undoManager.setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Delete")));
    }
    GraphicViewWindowServices::current().refreshLayerListing();
}

void CanvasClipboard::fetchAllPartnerViews()
{
    const PageQueries page = canvas_.queries();
    QList<SKTGraphic *> buttons;
    for (SKTGraphic *graphic : canvas_.selectedGraphics()) {
        if (!qobject_cast<SKTText *>(graphic))
            continue;
        SKTGraphic *partner = page.findMatchingOption(graphic);
        if (partner && partner->isFormOptionButton())
            buttons << partner;
    }
    if (!buttons.isEmpty())
        canvas_.changeSelectionIndexes(canvas_.selectionIndexes() + canvas_.indexesOfGraphics(buttons));
}

// A handle bar stands for its section, as a click on it does, however it
// came to be selected by itself (the layer list selects any element): a bar
// removed alone would leave its section to read back with a new bar.
void CanvasClipboard::fetchSectionsOfHandleBars()
{
    const PageQueries page = canvas_.queries();
    QList<SKTGraphic *> sections;
    for (SKTGraphic *graphic : canvas_.selectedGraphics())
        if (PageQueries::isHandleBar(*graphic))
            if (SKTTable *section = page.grabHandleBarSection(graphic))
                sections << section;
    if (!sections.isEmpty())
        canvas_.changeSelectionIndexes(canvas_.selectionIndexes() + canvas_.indexesOfGraphics(sections));
}

void CanvasClipboard::checkForSelectedSections()
{
    const PageQueries page = canvas_.queries();
    QList<SKTGraphic *> sections;
    for (SKTGraphic *graphic : canvas_.selectedGraphics())
        if (graphic->sectionKind() == SKTGraphic::SectionKind::Section)
            sections << graphic;
    if (sections.isEmpty())
        return;

    QList<SKTGraphic *> joining;
    QList<SKTGraphic *> contents;
    for (SKTGraphic *section : std::as_const(sections)) {
        if (SKTGraphic *handleBar = page.grabHandleBarForSection(section))
            joining << handleBar;
        else
            qInfo() << "handlebar is nil";
        contents << page.findObjectsInSection(section);
    }
    if (!contents.isEmpty()) {
        const AlertRequest alert{
            QStringLiteral("Deleting Section"),
            QStringLiteral("Deleting a section will delete ALL objects contained within the section."),
            {QStringLiteral("Delete"), QStringLiteral("Cancel")},
            AlertRequest::Style::Warning};
        // Anything but "Delete" keeps every element.
        if (DialogService::current().runAlert(alert) != 0) {
            canvas_.changeSelectionIndexes({});
            return;
        }
        joining << contents;
    }
    canvas_.changeSelectionIndexes(canvas_.selectionIndexes() + canvas_.indexesOfGraphics(joining));
}

void CanvasClipboard::paste()
{
    canvas_.endDrag();
    SKTDocument *page = canvas_.boundDocument();
    if (!page)
        return;
    const QMimeData *data = systemClipboard().mimeData();
    const ClipboardMark mark = markOf(data);
    // The copied tables belong to the clipboard's contents only while it
    // still holds the copy that chose them.
    const LastCopy &last = lastCopy();
    const bool holdsLastCopy = !last.copyId.isEmpty() && mark.copyId == last.copyId;
    PastedPictures pictures(*page);
    std::optional<AlertRequest> refusal;
    {
        UndoManager &undoManager = page->undoManager();
        const UndoGroup group(undoManager);
        Paste paste(canvas_, cascade_, pictures, holdsLastCopy ? last.tables : CopiedTableList());
        if (paste.run(data, mark, refusal))
            undoManager.setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Paste")));
    }
    if (refusal)
        canvas_.dialogs().runAlert(*refusal);
    canvas_.dropTarget().reportFailures();
    pictures.alertStoreFailure(canvas_.dialogs());
    GraphicViewWindowServices::current().refreshLayerListing();
}

void CanvasClipboard::duplicate()
{
    canvas_.endDrag();
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    if (selected.isEmpty())
        return;
    if (auto *table = qobject_cast<SKTTable *>(selected.first())) {
        duplicateTable(*table, 0);
        GraphicViewWindowServices::current().refreshLayerListing();
    } else if (copy()) {
        paste();
    }
}

SKTTable *CanvasClipboard::duplicateTable(SKTTable &table, int y)
{
    SKTDocument *page = canvas_.boundDocument();
    if (!page)
        return nullptr;
    PastedPictures pictures(*page);
    SKTTable *copy = nullptr;
    {
        const UndoGroup group(page->undoManager());
        copy = TableDuplicator(canvas_, pictures).duplicateTable(table, y);
    }
    pictures.alertStoreFailure(canvas_.dialogs());
    return copy;
}

CanvasClipboard::LastCopy &CanvasClipboard::lastCopy()
{
    static LastCopy last;
    return last;
}

CanvasClipboard::CopiedTableList CanvasClipboard::entireArrayTablesCheck(const QList<std::shared_ptr<SKTGraphic>> &graphics)
{
    CopiedTableList tables;
    for (const std::shared_ptr<SKTGraphic> &graphic : graphics)
        if (auto *table = qobject_cast<SKTTable *>(graphic.get()))
            tables << std::shared_ptr<SKTTable>(graphic, table);
    return tables;
}

int CanvasClipboard::checkForInterimSectionTranslateY(int sectionNumber)
{
    for (const std::shared_ptr<SKTTable> &table : std::as_const(lastCopy().tables))
        if (table->isGridType(SKTTable::SectionGridType) && table->sectionNumber() == sectionNumber)
            return table->interimTranslatedY();
    return 0;
}

std::vector<std::unique_ptr<SKTGraphic>> CanvasClipboard::graphicsFromMimeData(const QMimeData &data,
                                                                               std::optional<AlertRequest> &refusal)
{
    // Counted before anything is built: elements cost far more than the
    // values they are read from.
    const std::optional<QVariant> root = PropertyList::fromData(data.data(ElementPasteboard::ZavidiPasteboardType));
    if (!root || root->typeId() != QMetaType::QVariantList) {
        const ZavidiError error = ZavidiError::makeZavidiError(ZavidiError::PasteboardDataNotArrayCode);
        refusal = AlertRequest{
            error.localizedDescription, error.localizedFailureReason, {}, AlertRequest::Style::Warning};
        return {};
    }
    const QVariantList items = root->toList();
    if (items.size() > MaxPastedGraphics) {
        refusal = AlertRequest{clipboardText(TooManyAlertMessage),
                               clipboardText(TooManyAlertDetail).arg(items.size()).arg(MaxPastedGraphics),
                               {},
                               AlertRequest::Style::Warning};
        return {};
    }
    return SKTGraphic::graphicsWithPropertiesPasted(items);
}
