/*
 * Puts a picture behind a table's cells or takes it away, with undo for the parts the page does
 * not record. Both commands take a BackgroundState snapshot and register it before their first
 * change to the table; StateUndo then swaps snapshots back and forth for undo and redo. Applying
 * reads the file first, clears the colours, fills a new picture record, stores the redrawn picture
 * and at last hands the record to the table.
 */
#include "TableBackgrounds.h"

#include "FactoryCanvas.h"
#include "OriginalImageStore.h"
#include "PictureFile.h"
#include "StateUndo.h"

#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTTable.h"

#include <QColor>
#include <QDateTime>

namespace {

// What a background changes that the page does not record itself: the
// picture record and the cells' colours.
struct BackgroundState {
    TransformViewPointer picture;
    OptionalText tableColour;
    QColor fill;
    // Colours are paired with the cell records themselves, not with positions, so a restore
    // reaches the same records even if the table's cell list has changed since.
    QList<std::pair<myTextViewPointer, std::pair<OptionalText, QString>>> cellColours;

    static BackgroundState of(const SKTTable &table)
    {
        BackgroundState state{table.tableBackgroundImage(), table.backgroundHexColorString(), table.fillColor(), {}};
        for (const myTextViewPointer &cell : table.cellHelperArray())
            state.cellColours.append({cell, {cell->backgroundHexColorString(), cell->colorString()}});
        return state;
    }
    void applyTo(SKTTable &table) const
    {
        table.setTableBackgroundImage(picture);
        table.setBackgroundHexColorString(tableColour);
        table.setFillColor(fill);
        for (const auto &[cell, colours] : cellColours) {
            cell->setBackgroundHexColorString(colours.first);
            cell->setColorString(colours.second);
        }
        // Hands the table its own column count and bounds after the colours are back, so neither
        // value changes here.
        table.setNumOfColumns(table.numOfColumns());
        table.setBounds(table.bounds());
    }
};

} // namespace

std::optional<TableBackgrounds::Failure> TableBackgrounds::applySectionBackgroundImage(SKTTable &table,
                                                                                       const QString &path)
{
    const std::optional<QImage> picture = PictureFile::read(path);
    // Leaves before the undo is registered, so an unreadable picture changes nothing and adds no
    // undo step.
    if (!picture)
        return Failure{path, std::nullopt};
    SKTDocument &document = canvas_.document();
    registerStateRestore(document.undoManager(), QPointer<SKTTable>(&table), BackgroundState::of(table));

    const QString type = PictureFile::pictureType(path);
    const QSizeF size = DataCentre::returnNewSize(picture->size(), int(table.bounds().width()));
    // The aspect ratio can be ignored because the size was already worked out from the picture's
    // own size and the table's width.
    const QImage redrawn =
        picture->scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The picture lies behind the cells, so a colour left on the table or on a cell would cover
    // it.
    table.setBackgroundHexColorString(QString(ClearColor));
    table.setFillColor(QColor(Qt::transparent));
    for (const myTextViewPointer &cell : table.cellHelperArray()) {
        cell->setBackgroundHexColorString(QString(ClearColor));
        cell->setColorString(QString(ClearColor));
    }

    auto record = std::make_shared<TransformView>();
    record->setImage(redrawn);
    // The name must be set before the store call below, which dereferences it.
    record->setImageName(document.getNextImageName());
    record->setImageEnlargeFlag(SKTTable::NoSpot);
    record->setSlideShowNumber(SKTTable::NoSpot);
    record->setImageType(type);
    record->setForceNonRetinaFlag(true);
    record->setRowSpot(SKTTable::NoSpot);
    record->setColumnSpot(SKTTable::NoSpot);
    record->setImageLastModDate(QDateTime::currentDateTime());

    std::optional<Failure> failure;
    const QString folder = document.pageFolderPath().value_or(QString());
    QString reason;
    const std::optional<QString> original =
        OriginalImageStore(folder).saveOriginalImage(redrawn, *record->imageName(), type, size, &reason);
    // A failed store leaves the record without an original path and is reported to the caller, but
    // the picture is still applied.
    if (original)
        record->setOriginalImagePath(*original);
    else
        failure = Failure{QString(), ImageFactory::StoreFailure{folder, reason}};
    table.setTableBackgroundImage(record);
    ++document.savingState().documentChangedCounter;
    table.setNumOfColumns(table.numOfColumns());
    return failure;
}

void TableBackgrounds::removeTableBackgroundImage(SKTTable &table)
{
    SKTDocument &document = canvas_.document();
    registerStateRestore(document.undoManager(), QPointer<SKTTable>(&table), BackgroundState::of(table));
    table.setTableBackgroundImage(nullptr);
    ++document.savingState().documentChangedCounter;
    table.setBounds(table.bounds());
}

// Tells whether a picture record is set, which is also true when its original could not be stored.
bool TableBackgrounds::hasBackgroundImage(const SKTTable &table) { return table.tableBackgroundImage() != nullptr; }
