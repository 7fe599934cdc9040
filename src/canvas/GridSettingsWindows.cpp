/*
 * Fills the table and gallery settings windows from the selected element and carries their edits
 * back to it. Each window is made at its first opening and reused, with its controls refilled
 * every time. Edits go through changeTable or changeGallery, which look up the selection again and
 * group the change for undo. In the table window, column widths, row heights and their fixed marks
 * apply at once, while counts, spacing and the same-size choices wait for Save. In the gallery
 * window, the steppers, typed counts, slider and segments apply at once, and Save adds the typed
 * spacing and refreshes the pictures.
 */
#include "GridSettingsWindows.h"

#include "GalleryGridEditorWindowController.h"
#include "SKTGraphicView.h"
#include "TableGridWindowController.h"
#include "canvas/factories/GalleryEditing.h"
#include "canvas/factories/GridPicturesUndo.h"
#include "canvas/factories/RecordedEdit.h"
#include "canvas/factories/TableGridSettings.h"
#include "editions/EditionSettings.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTTable.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kTickMarks = 10;

// The window in the middle of the screen the canvas is on.
void centre(QWidget &window, const QWidget &canvas)
{
    // Sized first, because the frame is centred by its current size. Only the functions that make
    // the windows call this, so opening a window again does not centre it anew.
    window.adjustSize();
    const QScreen *screen = canvas.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void showInFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

// White on the window's dark ground, as the window titles its marks.
void titleFixed(CheckBoxControl &checkmark)
{
    checkmark.setText(QCoreApplication::translate("TableGridWindowController", "Fixed"));
}

// Runs the answerer on each edit the control reports. The window serves as the context object, so
// the connection ends when the window is destroyed.
template <typename Control, typename Answer>
void answer(Control *control, QWidget *context, Answer &&answerer)
{
    QObject::connect(control->editSignals(), &EditSignals::edited, context, std::forward<Answer>(answerer));
}

// Nullopt when the field holds no valid value. Callers then skip the change or fall back to the
// present count, so an empty field is not taken for 0.
std::optional<int> integerIn(const NumberField &field)
{
    const QVariant value = field.controlValue();
    return value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt;
}

void showInteger(NumberField &field, int value)
{
    field.setFormat(NumberField::Format::Integer);
    field.showValue(value);
}

} // namespace

// Null until configureTableGrid has first opened the window for a table.
TableGridWindowController *GridSettingsWindows::tableGridWindowController() const { return tableWindow_; }

GalleryGridEditorWindowController *GridSettingsWindows::galleryGridEditorWindowController() const
{
    return galleryWindow_;
}

// Looked up at every call instead of being remembered by the window, so an edit reaches the table
// selected at that moment, which need not be the one the window was filled from.
SKTTable *GridSettingsWindows::table() const { return onPage(canvas_.selectedTable()); }

SKTGalleryGrid *GridSettingsWindows::gallery() const { return onPage(canvas_.selectedGalleryGrid()); }

// Does nothing without a table, and only then is the bound document used. The group stays open
// until the function returns, so all that the change does is undone in one step.
void GridSettingsWindows::changeTable(const std::function<void()> &change)
{
    if (!table())
        return;
    const UndoGroup group(canvas_.boundDocument()->undoManager());
    change();
}

// The change receives the gallery found here, so it need not look up the selection itself.
void GridSettingsWindows::changeGallery(const std::function<void(SKTGalleryGrid &)> &change)
{
    SKTGalleryGrid *target = gallery();
    if (!target)
        return;
    SKTDocument &page = *canvas_.boundDocument();
    const UndoGroup group(page.undoManager());
    // Declared after the group and therefore destroyed before it: the recording ends while the
    // undo group is still open. Swapping the two lines would reverse that.
    const RecordedEdit recorded(page);
    change(*target);
}

// --- The table window ------------------------------------------------------------------------

void GridSettingsWindows::makeTableWindow()
{
    // The canvas is the parent and so owns the window. The count and spacing fields have no answer
    // of their own, since their values are read on Save.
    tableWindow_ = new TableGridWindowController(&canvas_);
    TableGridWindowController *w = tableWindow_;
    QObject::connect(w->saveButton(), &QPushButton::clicked, w, [this] { saveTableSettings(); });
    answer(w->spacingSlider(), w, [this] { adjustTableSpacing(); });
    answer(w->columnStepper(), w, [this] { updateTableNumOfColumns(); });
    answer(w->rowStepper(), w, [this] { updateTableNumOfRows(); });
    answer(w->columnWidthPopUpButton(), w, [this] { adjustTableColumnWidth(); });
    answer(w->rowHeightPopUpButton(), w, [this] { adjustTableRowHeight(); });
    answer(w->widthTextField(), w, [this] { updateColumnWidth(); });
    answer(w->heightTextField(), w, [this] { updateRowHeight(); });
    answer(w->fixedWidthCheckmark(), w, [this] { updateFixedWidth(); });
    answer(w->fixedHeightCheckmark(), w, [this] { updateFixedHeight(); });
    answer(w->sameWidthForAllColumnsCheckmark(), w, [this] { adjustSameWidthAndHeightForTableSettings(); });
    answer(w->sameHeightForAllRowsCheckmark(), w, [this] { adjustSameWidthAndHeightForTableSettings(); });
    centre(*w, canvas_);
}

// Opens nothing unless a table is selected. The order of the later steps matters, because the
// adjust functions called here read the pop-ups and checkmarks filled just before them.
void GridSettingsWindows::configureTableGrid()
{
    const SKTTable *target = table();
    if (!target)
        return;
    if (!tableWindow_)
        makeTableWindow();
    TableGridWindowController &w = *tableWindow_;
    showInteger(*w.numOfColumnsTextField(), target->numOfColumns());
    showInteger(*w.numOfRowsTextField(), target->numOfRows());
    showInteger(*w.spacingTextField(), target->padding());
    w.spacingSlider()->setRange(0, TableGridWindowController::MaxSpacing);
    w.spacingSlider()->setNumberOfTickMarks(kTickMarks);
    w.spacingSlider()->setDoubleValue(target->padding());
    // Starting at 1 keeps the stepper from reaching a table without columns.
    w.columnStepper()->setRange(1, SKTTable::MaxGridCount);
    w.columnStepper()->setValue(target->numOfColumns());
    w.rowStepper()->setRange(1, SKTTable::MaxGridCount);
    w.rowStepper()->setValue(target->numOfRows());
    // Rebuilt at each opening, as the table or its counts may have changed. Titles count from 1
    // but item indexes from 0, so "Column 3" is item 2, and that index is the column number used
    // everywhere else here.
    w.columnWidthPopUpButton()->clear();
    for (int column = 1; column <= target->numOfColumns(); ++column)
        w.columnWidthPopUpButton()->addItemWithTitle(
            QCoreApplication::translate("TableGridWindowController", "Column %1").arg(column));
    titleFixed(*w.fixedWidthCheckmark());
    w.rowHeightPopUpButton()->clear();
    for (int row = 1; row <= target->numOfRows(); ++row)
        w.rowHeightPopUpButton()->addItemWithTitle(
            QCoreApplication::translate("TableGridWindowController", "Row %1").arg(row));
    titleFixed(*w.fixedHeightCheckmark());
    // The first column and row must be chosen before adjustTableColumnWidth and
    // adjustTableRowHeight, which show the size of whichever item is selected.
    w.columnWidthPopUpButton()->selectItemAtIndex(0);
    w.rowHeightPopUpButton()->selectItemAtIndex(0);
    w.widthTextField()->setFormat(NumberField::Format::Integer);
    w.heightTextField()->setFormat(NumberField::Format::Integer);
    adjustTableColumnWidth();
    adjustTableRowHeight();
    w.sameWidthForAllColumnsCheckmark()->showValue(target->sameWidthForAllColumnsFlag());
    w.sameHeightForAllRowsCheckmark()->showValue(target->sameHeightForAllRowsFlag());
    // Called after both checkmarks are shown, since it takes the enabled state from them.
    adjustSameWidthAndHeightForTableSettings();
    showInFront(w);
}

// A size shared by all columns leaves nothing to set for one column, so its pop-up, fixed mark and
// width field are disabled; the same goes for rows. Only the controls change here, and the table
// learns of the choice on Save.
void GridSettingsWindows::adjustSameWidthAndHeightForTableSettings()
{
    if (!tableWindow_)
        return;
    TableGridWindowController &w = *tableWindow_;
    const bool eachWidth = !w.sameWidthForAllColumnsCheckmark()->isChecked();
    const bool eachHeight = !w.sameHeightForAllRowsCheckmark()->isChecked();
    for (QWidget *control : {static_cast<QWidget *>(w.columnWidthPopUpButton()),
                             static_cast<QWidget *>(w.fixedWidthCheckmark()), static_cast<QWidget *>(w.widthTextField())})
        control->setEnabled(eachWidth);
    for (QWidget *control : {static_cast<QWidget *>(w.rowHeightPopUpButton()),
                             static_cast<QWidget *>(w.fixedHeightCheckmark()), static_cast<QWidget *>(w.heightTextField())})
        control->setEnabled(eachHeight);
}

// The cell in the first row stands for its whole column: with "Column 3" chosen, the width and
// fixed mark come from row 0, column 2. If there is no such cell, the controls keep what they
// show.
void GridSettingsWindows::adjustTableColumnWidth()
{
    const SKTTable *target = table();
    if (!tableWindow_ || !target)
        return;
    const myTextViewPointer cell
        = target->grabSelectedTableCellHelper(0, tableWindow_->columnWidthPopUpButton()->indexOfSelectedItem());
    if (!cell)
        return;
    tableWindow_->widthTextField()->showValue(cell->width());
    tableWindow_->fixedWidthCheckmark()->showValue(cell->fixedWidthFlag());
}

// The counterpart for rows, read from the first column: "Row 2" takes its height from row 1,
// column 0.
void GridSettingsWindows::adjustTableRowHeight()
{
    const SKTTable *target = table();
    if (!tableWindow_ || !target)
        return;
    const myTextViewPointer cell
        = target->grabSelectedTableCellHelper(tableWindow_->rowHeightPopUpButton()->indexOfSelectedItem(), 0);
    if (!cell)
        return;
    tableWindow_->heightTextField()->showValue(cell->height());
    tableWindow_->fixedHeightCheckmark()->showValue(cell->fixedHeightFlag());
}

// Applies a typed width at once to the column chosen in the pop-up. A field without a value
// changes nothing and opens no undo group.
void GridSettingsWindows::updateColumnWidth()
{
    const std::optional<int> width = tableWindow_ ? integerIn(*tableWindow_->widthTextField()) : std::nullopt;
    if (!width)
        return;
    const int column = tableWindow_->columnWidthPopUpButton()->indexOfSelectedItem();
    changeTable([this, column, width] { TableGridSettings(canvas_).setColumnWidth(column, *width); });
}

void GridSettingsWindows::updateRowHeight()
{
    const std::optional<int> height = tableWindow_ ? integerIn(*tableWindow_->heightTextField()) : std::nullopt;
    if (!height)
        return;
    const int row = tableWindow_->rowHeightPopUpButton()->indexOfSelectedItem();
    changeTable([this, row, height] { TableGridSettings(canvas_).setRowHeight(row, *height); });
}

// Reads the mark after the click has changed it, so the column is set to the state now shown.
void GridSettingsWindows::updateFixedWidth()
{
    if (!tableWindow_)
        return;
    const int column = tableWindow_->columnWidthPopUpButton()->indexOfSelectedItem();
    const bool fixed = tableWindow_->fixedWidthCheckmark()->isChecked();
    changeTable([this, column, fixed] { TableGridSettings(canvas_).setColumnFixed(column, fixed); });
}

void GridSettingsWindows::updateFixedHeight()
{
    if (!tableWindow_)
        return;
    const int row = tableWindow_->rowHeightPopUpButton()->indexOfSelectedItem();
    const bool fixed = tableWindow_->fixedHeightCheckmark()->isChecked();
    changeTable([this, row, fixed] { TableGridSettings(canvas_).setRowFixed(row, fixed); });
}

// Only the number field follows the stepper. The table keeps its columns until saveTableSettings
// reads that field.
void GridSettingsWindows::updateTableNumOfColumns()
{
    if (tableWindow_)
        tableWindow_->numOfColumnsTextField()->showValue(int(tableWindow_->columnStepper()->value()));
}

void GridSettingsWindows::updateTableNumOfRows()
{
    if (tableWindow_)
        tableWindow_->numOfRowsTextField()->showValue(int(tableWindow_->rowStepper()->value()));
}

// The slider's fraction is cut off, so 7.8 shows as 7. The table's padding is left alone until
// Save.
void GridSettingsWindows::adjustTableSpacing()
{
    if (tableWindow_)
        tableWindow_->spacingTextField()->showValue(int(tableWindow_->spacingSlider()->doubleValue()));
}

// Gathers all the controls into one value first, then applies it as a single undo group. The
// window is hidden even if no table is selected any more.
void GridSettingsWindows::saveTableSettings()
{
    if (!tableWindow_)
        return;
    const TableGridWindowController &w = *tableWindow_;
    const SKTTable *target = table();
    TableGridSettings::Saved saved;
    saved.sameWidthForAllColumns = w.sameWidthForAllColumnsCheckmark()->isChecked();
    saved.sameHeightForAllRows = w.sameHeightForAllRowsCheckmark()->isChecked();
    saved.chosenColumn = w.columnWidthPopUpButton()->indexOfSelectedItem();
    saved.columnWidth = integerIn(*w.widthTextField());
    saved.chosenRow = w.rowHeightPopUpButton()->indexOfSelectedItem();
    saved.rowHeight = integerIn(*w.heightTextField());
    saved.spacing = integerIn(*w.spacingTextField());
    // A field left empty keeps its count.
    saved.columns = integerIn(*w.numOfColumnsTextField()).value_or(target ? target->numOfColumns() : 1);
    // The fallback of 1 is never applied, because without a table changeTable returns before
    // saving.
    saved.rows = integerIn(*w.numOfRowsTextField()).value_or(target ? target->numOfRows() : 1);
    // Captured by value, so the change works from the settings as they were read above.
    changeTable([this, saved] { TableGridSettings(canvas_).save(saved); });
    tableWindow_->hide();
}

// --- The gallery window ----------------------------------------------------------------------

void GridSettingsWindows::makeGalleryWindow()
{
    // Unlike in the table window, the count fields are answered too, so a typed count takes effect
    // without Save. The spacing field is not connected and is read by saveGallerySettings.
    galleryWindow_ = new GalleryGridEditorWindowController(&canvas_);
    GalleryGridEditorWindowController *w = galleryWindow_;
    QObject::connect(w->saveButton(), &QPushButton::clicked, w, [this] { saveGallerySettings(); });
    answer(w->columnStepper(), w, [this] { updateGalleryNumOfColumns(); });
    answer(w->rowStepper(), w, [this] { updateGalleryNumOfRows(); });
    answer(w->spacingSlider(), w, [this] { adjustGallerySpacing(); });
    answer(w->shadowSegmentedControl(), w, [this] { adjustGalleryShadow(); });
    answer(w->backdropSegmentedControl(), w, [this] { adjustGalleryBackdrop(); });
    answer(w->numOfColumnsTextField(), w, [this] { galleryColumnsTyped(); });
    answer(w->numOfRowsTextField(), w, [this] { galleryRowsTyped(); });
    centre(*w, canvas_);
}

// Opens nothing unless a gallery grid is selected. Since the window is reused, the visibility of
// the layout controls is set both ways at every opening: controls hidden in responsive mode come
// back when the mode is off.
void GridSettingsWindows::configureGalleryGrid()
{
    const SKTGalleryGrid *target = gallery();
    if (!target)
        return;
    if (!galleryWindow_)
        makeGalleryWindow();
    GalleryGridEditorWindowController &w = *galleryWindow_;
    showInteger(*w.numOfColumnsTextField(), target->numOfGalleryColumns());
    showInteger(*w.numOfRowsTextField(), target->numOfGalleryRows());
    showInteger(*w.spacingTextField(), target->padding());
    w.spacingSlider()->setRange(0, GalleryGridEditorWindowController::MaxSpacing);
    w.spacingSlider()->setNumberOfTickMarks(kTickMarks);
    w.spacingSlider()->setDoubleValue(target->padding());
    w.shadowSegmentedControl()->setSelectedSegment(target->shadowFlag());
    w.backdropSegmentedControl()->setSelectedSegment(target->backdropLightingFlag());
    w.columnStepper()->setRange(1, SKTTable::MaxGridCount);
    w.columnStepper()->setValue(target->numOfGalleryColumns());
    w.rowStepper()->setRange(1, SKTTable::MaxGridCount);
    w.rowStepper()->setValue(target->numOfGalleryRows());
    // A responsive gallery offers only its counts.
    for (QWidget *control : w.absoluteLayoutControls())
        control->setVisible(!gResponsiveLayoutMode);
    showInFront(w);
}

// Sets the number field and the gallery together, each step being an undo group of its own.
void GridSettingsWindows::updateGalleryNumOfColumns()
{
    if (!galleryWindow_)
        return;
    const int columns = int(galleryWindow_->columnStepper()->value());
    galleryWindow_->numOfColumnsTextField()->showValue(columns);
    changeGallery([columns](SKTGalleryGrid &target) { target.setNumOfGalleryColumns(columns); });
}

void GridSettingsWindows::updateGalleryNumOfRows()
{
    if (!galleryWindow_)
        return;
    const int rows = int(galleryWindow_->rowStepper()->value());
    galleryWindow_->numOfRowsTextField()->showValue(rows);
    changeGallery([rows](SKTGalleryGrid &target) { target.setNumOfGalleryRows(rows); });
}

// The typed count is brought into the stepper's range before use: 0 becomes 1, and anything above
// MaxGridCount becomes MaxGridCount. An empty field leaves both stepper and gallery as they are.
void GridSettingsWindows::galleryColumnsTyped()
{
    const std::optional<int> typed = galleryWindow_ ? integerIn(*galleryWindow_->numOfColumnsTextField()) : std::nullopt;
    if (!typed)
        return;
    const int columns = std::clamp(*typed, 1, SKTTable::MaxGridCount);
    galleryWindow_->columnStepper()->setValue(columns);
    changeGallery([columns](SKTGalleryGrid &target) { target.setNumOfGalleryColumns(columns); });
}

void GridSettingsWindows::galleryRowsTyped()
{
    const std::optional<int> typed = galleryWindow_ ? integerIn(*galleryWindow_->numOfRowsTextField()) : std::nullopt;
    if (!typed)
        return;
    const int rows = std::clamp(*typed, 1, SKTTable::MaxGridCount);
    galleryWindow_->rowStepper()->setValue(rows);
    changeGallery([rows](SKTGalleryGrid &target) { target.setNumOfGalleryRows(rows); });
}

void GridSettingsWindows::adjustGallerySpacing()
{
    if (!galleryWindow_)
        return;
    const int spacing = int(galleryWindow_->spacingSlider()->doubleValue());
    galleryWindow_->spacingTextField()->showValue(spacing);
    changeGallery([spacing](SKTGalleryGrid &target) { target.setPadding(spacing); });
}

void GridSettingsWindows::adjustGalleryShadow()
{
    if (!galleryWindow_)
        return;
    const int shadow = galleryWindow_->shadowSegmentedControl()->selectedSegment() != 0 ? 1 : 0;
    changeGallery([shadow](SKTGalleryGrid &target) { target.setShadowFlag(shadow); });
}

void GridSettingsWindows::adjustGalleryBackdrop()
{
    if (!galleryWindow_)
        return;
    // The segment index itself is stored, so White, Dark and Clear are kept as 0, 1 and 2, and
    // configureGalleryGrid selects the segment by the same number.
    const int backdrop = galleryWindow_->backdropSegmentedControl()->selectedSegment();
    changeGallery([backdrop](SKTGalleryGrid &target) { target.setBackdropLightingFlag(backdrop); });
}

// The counts are not read here, as the steppers and typed fields have already applied them. An
// empty spacing field keeps the padding, but the pictures are refreshed all the same.
void GridSettingsWindows::saveGallerySettings()
{
    if (!galleryWindow_)
        return;
    const std::optional<int> spacing = integerIn(*galleryWindow_->spacingTextField());
    changeGallery([this, spacing](SKTGalleryGrid &target) {
        if (spacing)
            target.setPadding(*spacing);
        // Made before the refresh and alive until the lambda ends, so it spans the change to the
        // pictures, inside the undo group that changeGallery holds open.
        const GridPicturesUndo pictures(canvas_.boundDocument()->undoManager(), target);
        GalleryEditing::refreshGalleryImage(target);
    });
    galleryWindow_->hide();
}
