/*
 * Edits a copy of one section's column layout as tiles held in splitViewMutableArray_.
 * openOnSection builds a tile per column, prepSectionViews pads them to twelve and gives each its
 * number button, and columnUpdated puts the chosen number of them into a fresh split view.
 * Clicking a tile's button loads its spans into the four pop-ups, and a choice in one of these is
 * stored back in that tile. Tiles beyond the chosen count stay alive but hidden, so raising the
 * count again brings them back, and columns() hands out all of them for saving.
 */
#include "SectionEditorWindowController.h"

#include "SectionView.h"

#include "model/kinds/SKTTable.h"
#include "platform/ui/CustomSplitView.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSplitterHandle>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSplitViewTop = 50;
constexpr int kSectionTileHeight = 50;
constexpr int kFillerTileSize = 50;
constexpr int kFillerTileHeight = 100;
constexpr int kBorderWidth = 5;
constexpr int kSnapStep = 50;

QComboBox *countPopUp(QWidget *parent)
{
    auto *popUp = new QComboBox(parent);
    // Entry n sits at index n - 1, which the reading and setting of these pop-ups relies on.
    for (int value = 1; value <= SectionEditorWindowController::MaxColumns; ++value)
        popUp->addItem(QString::number(value));
    return popUp;
}

// A span of 0 shows no choice.
void showSpan(QComboBox *popUp, int span) { popUp->setCurrentIndex(span - 1); }

} // namespace

SectionEditorWindowController::SectionEditorWindowController(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Configure Section Grid"));
    setFixedSize(SplitViewWidth + 40, 320);

    mainView_ = new QWidget(this);
    mainView_->setGeometry(20, 10, SplitViewWidth, 300);

    auto *countLabel = new QLabel(tr("Columns:"), mainView_);
    countLabel->setGeometry(0, 12, 70, 24);
    numOfColumnsPopupButton_ = countPopUp(mainView_);
    numOfColumnsPopupButton_->setGeometry(75, 10, 80, 28);
    // activated comes from the user's choice only, not from setCurrentIndex, so code that sets the
    // count calls columnUpdated itself.
    connect(numOfColumnsPopupButton_, &QComboBox::activated, this, [this] { columnUpdated(); });

    // Drawn over the tiles, as a layer border is, without narrowing them.
    splitViewBorder_ = new QFrame(mainView_);
    splitViewBorder_->setGeometry(0, kSplitViewTop, SplitViewWidth, SplitViewHeight);
    splitViewBorder_->setStyleSheet(
        QStringLiteral("QFrame { border: %1px solid black; background: transparent; }").arg(kBorderWidth));
    splitViewBorder_->setAttribute(Qt::WA_TransparentForMouseEvents);

    columnGridLabel_ = new QLabel(mainView_);
    columnGridLabel_->setGeometry(0, kSplitViewTop + SplitViewHeight + 12, SplitViewWidth, 24);
    xsPopUpButton_ = spanPopUp(mainView_, tr("Extra small"), 0);
    smallPopUpButton_ = spanPopUp(mainView_, tr("Small"), 1);
    mediumPopUpButton_ = spanPopUp(mainView_, tr("Medium"), 2);
    largePopUpButton_ = spanPopUp(mainView_, tr("Large"), 3);

    saveButton_ = new QPushButton(tr("Save"), mainView_);
    saveButton_->setGeometry(SplitViewWidth - 90, 260, 90, 30);
    saveButton_->setDefault(true);
}

QComboBox *SectionEditorWindowController::spanPopUp(QWidget *parent, const QString &title, int row)
{
    const int top = kSplitViewTop + SplitViewHeight + 42;
    // The pop-ups stand side by side, a quarter of 600 apart, so row gives a left edge of 0, 150,
    // 300 or 450.
    const int left = row * (SplitViewWidth / 4);
    auto *label = new QLabel(title, parent);
    label->setGeometry(left, top, 140, 20);
    QComboBox *popUp = countPopUp(parent);
    popUp->setGeometry(left, top + 22, 80, 28);
    connect(popUp, &QComboBox::activated, this, [this] { saveSectionViewGridProperties(); });
    return popUp;
}

void SectionEditorWindowController::openOnSection(const SKTTable &section)
{
    if (!section.isSection())
        return;
    // The tiles first: the split view deletes the ones it shows.
    qDeleteAll(splitViewMutableArray_);
    splitViewMutableArray_.clear();
    // Null at the first opening, which delete accepts; the QPointer clears itself afterwards, as
    // selectedSectionView_ did when its tile was deleted.
    delete columnSplitView_;
    const int count = section.numOfColumns();
    for (int column = 0; column < count; ++column) {
        const myTextViewPointer cell = section.grabSelectedTableCellHelper(0, column);
        // A cell 400 wide gives a tile 200 wide; a missing cell still gets a tile, of width 0, so
        // tile and column indexes stay equal.
        const int width = cell ? cell->width() / 2 : 0;
        auto *tile = new SectionView(QRect(0, 0, width, kSectionTileHeight), this);
        if (cell) {
            tile->setXsGridColumns(cell->xsGridColumns());
            tile->setSmallGridColumns(cell->smallGridColumns());
            tile->setMediumGridColumns(cell->mediumGridColumns());
            tile->setLargeGridColumns(cell->largeGridColumns());
        }
        tile->hide();
        splitViewMutableArray_ << tile;
    }
    // Counted before the fillers join, as applyFillerSpans starts from this index.
    sectionColumnCount_ = int(splitViewMutableArray_.size());
    prepSectionViews();
    // A count of 3 selects index 2; 0 shows as one column, and 15 is held at index 11.
    numOfColumnsPopupButton_->setCurrentIndex(count < 1 ? 0 : std::min(count, MaxColumns) - 1);
    columnUpdated();
}

void SectionEditorWindowController::prepSectionViews()
{
    // Twelve fillers of 50 add up to the view's 600. A section with more than twelve columns gets
    // none and keeps all its tiles.
    while (splitViewMutableArray_.size() < MaxColumns) {
        auto *tile = new SectionView(QRect(0, 0, kFillerTileSize, kFillerTileHeight), this);
        tile->hide();
        splitViewMutableArray_ << tile;
    }
    for (int i = 0; i < splitViewMutableArray_.size(); ++i) {
        SectionView *tile = splitViewMutableArray_[i];
        // Added to every tile, so this runs once per set of tiles; a second run would stack second
        // buttons.
        auto *button = new QPushButton(QString::number(i + 1), tile);
        button->setGeometry(10, 10, 30, 30);
        tile->setButton(button);
        connect(button, &QPushButton::clicked, this, [this, button] { sectionViewButtonClicked(button); });
    }
    if (!splitViewMutableArray_.isEmpty())
        updateSectionViewGridEditor(splitViewMutableArray_.first());
}

void SectionEditorWindowController::applyFillerSpans()
{
    const int count = chosenColumnCount();
    for (int i = sectionColumnCount_; i < splitViewMutableArray_.size(); ++i) {
        SectionView *tile = splitViewMutableArray_[i];
        // Defaults depend on the chosen count, so a filler is reset at each count change until the
        // user picks a span for it.
        if (tile->spansChosen())
            continue;
        tile->setXsGridColumns(SectionColumns::defaultXsSpan());
        tile->setSmallGridColumns(SectionColumns::defaultSpan(count));
        tile->setMediumGridColumns(SectionColumns::defaultSpan(count));
        tile->setLargeGridColumns(SectionColumns::defaultSpan(count));
    }
}

void SectionEditorWindowController::columnUpdated()
{
    // The tiles outlive the split view that shows them.
    for (SectionView *tile : std::as_const(splitViewMutableArray_)) {
        // A split view deletes its child widgets, so shown tiles go back to this window before the
        // old one is deleted.
        if (tile->parentWidget() != this) {
            tile->setParent(this);
            tile->hide();
        }
    }
    delete columnSplitView_;
    columnSplitView_ = new CustomSplitView(Qt::Horizontal, mainView_);
    columnSplitView_->setGeometry(0, kSplitViewTop, SplitViewWidth, SplitViewHeight);
    columnSplitView_->setHandleWidth(1);
    columnSplitView_->setChildrenCollapsible(false);

    applyFillerSpans();
    const int shown = numOfColumnsPopupButton_->currentIndex() + 1;
    QList<int> sizes;
    for (int i = 0; i < shown && i < splitViewMutableArray_.size(); ++i) {
        SectionView *tile = splitViewMutableArray_[i];
        // Read before addWidget, after which the split view sets the tile's width.
        sizes << tile->width();
        columnSplitView_->addWidget(tile);
        tile->show();
    }
    columnSplitView_->setSizes(sizes);
    // Handle 0 is never shown; three tiles have their dividers at handles 1 and 2.
    for (int i = 1; i < columnSplitView_->count(); ++i)
        columnSplitView_->handle(i)->setEnabled(!dividersLocked());
    columnSplitView_->show();
    // The new split view was created on top of the border.
    splitViewBorder_->raise();
    if (selectedSectionView_)
        updateSectionViewGridEditor(selectedSectionView_);
}

bool SectionEditorWindowController::dividersLocked() const
{
    return numOfColumnsPopupButton_->currentIndex() == MaxColumns - 1;
}

void SectionEditorWindowController::sectionViewButtonClicked(QPushButton *button)
{
    if (auto *tile = qobject_cast<SectionView *>(button ? button->parentWidget() : nullptr))
        updateSectionViewGridEditor(tile);
}

void SectionEditorWindowController::updateSectionViewGridEditor(SectionView *tile)
{
    columnGridLabel_->setText(tr("Grid options for column %1").arg(splitViewMutableArray_.indexOf(tile) + 1));
    showSpan(xsPopUpButton_, tile->xsGridColumns());
    showSpan(smallPopUpButton_, tile->smallGridColumns());
    showSpan(mediumPopUpButton_, tile->mediumGridColumns());
    showSpan(largePopUpButton_, tile->largeGridColumns());
    selectedSectionView_ = tile;
}

void SectionEditorWindowController::saveSectionViewGridProperties()
{
    SectionView *tile = selectedSectionView_;
    if (!tile)
        return;
    // All four are stored, so a blank pop-up, index -1, writes 0 and stays without a choice. The
    // chosen mark then keeps applyFillerSpans from replacing them.
    tile->setXsGridColumns(xsPopUpButton_->currentIndex() + 1);
    tile->setSmallGridColumns(smallPopUpButton_->currentIndex() + 1);
    tile->setMediumGridColumns(mediumPopUpButton_->currentIndex() + 1);
    tile->setLargeGridColumns(largePopUpButton_->currentIndex() + 1);
    tile->setSpansChosen(true);
}

int SectionEditorWindowController::snappedWidth(int width)
{
    // Rounds to the nearest 50, halves up, then adds 50: 120 gives 100 + 50 = 150, 125 gives 150 +
    // 50 = 200, and 0 gives 50.
    return int(std::floor(double(width) / kSnapStep + 0.5) * kSnapStep + kSnapStep);
}

void SectionEditorWindowController::splitViewResized()
{
    if (!columnSplitView_)
        return;
    QList<int> sizes = columnSplitView_->sizes();
    if (sizes.isEmpty())
        return;
    // The last tile takes what is left, so the row still fills the view.
    int total = 0;
    for (int size : std::as_const(sizes))
        total += size;
    // Sizes 120, 210 and 268 total 598: the first two become 150 and 250, leaving 198 for the
    // last.
    for (qsizetype i = 0; i + 1 < sizes.size(); ++i) {
        sizes[i] = snappedWidth(sizes[i]);
        total -= sizes[i];
    }
    // The snapped tiles may use up the total or more; the last is then given 1.
    sizes.last() = std::max(1, total);
    columnSplitView_->setSizes(sizes);
}

int SectionEditorWindowController::chosenColumnCount() const
{
    return numOfColumnsPopupButton_->currentIndex() + 1;
}

QList<SectionColumns::Column> SectionEditorWindowController::columns() const
{
    QList<SectionColumns::Column> result;
    // Hidden tiles are included, and widths are in the editor's half scale.
    for (const SectionView *tile : splitViewMutableArray_)
        result << SectionColumns::Column{tile->width(), tile->xsGridColumns(), tile->smallGridColumns(),
                                         tile->mediumGridColumns(), tile->largeGridColumns()};
    return result;
}
