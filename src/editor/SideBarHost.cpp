/*
 * Builds the side bar's panels as document views and shows each in a new scroll view below the
 * segmented switch. The Objects and Layers builds run in a fixed order: clearInspectorView makes
 * the container if needed and empties it, panelWidth measures it, the views are laid out, and
 * showPanel puts them on screen. Views are held through QPointer because removal is deferred and a
 * parent may delete them first. objectsListShown_ remembers what the Objects palette was built
 * for, and both emptying methods reset it so that a removed palette is not taken for a current
 * one.
 */
#include "SideBarHost.h"

#include "EditorInspector.h"
#include "FormatIconView.h"

#include "editions/EditionSettings.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/Localizable.h"
#include "editor/sidebar/DragIconView.h"
#include "editor/sidebar/LayerListing.h"
#include "editor/sidebar/ObjectsPalette.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>

namespace {

struct SegmentLook {
    const char *label;
    QLatin1String image;
};
// Indexed by segment number, so the order must match the Segment enum. The labels are only marked
// for translation here; makeSwitch looks up the translated text.
const SegmentLook kSegments[] = {
    {QT_TRANSLATE_NOOP("Localizable", "Objects"), InspectorArtwork::FormatPanelAdd},
    {QT_TRANSLATE_NOOP("Localizable", "Format"), InspectorArtwork::FormatPanelFormat},
    {QT_TRANSLATE_NOOP("Localizable", "Layers"), InspectorArtwork::FormatPanelLayer},
};

QLabel *makeLayersHeader(int count, int width, QWidget *parent)
{
    return SideBarHost::makeHeaderLabel(LayerListing::header(count), width, LayerListView::HeaderHeight, parent);
}

QLabel *makeHeader(int width, QWidget *parent)
{
    QLabel *header = SideBarHost::makeHeaderLabel(Localizable::text(SideBarHost::HeaderText), width,
                                                  SideBarHost::HeaderHeight, parent);
    QFont font(SideBarHost::HeaderFont);
    font.setPixelSize(SideBarHost::HeaderFontSize);
    header->setFont(font);
    return header;
}

// The label has no parent yet; the caller hands it to the tile. A row with createOwnImageFlag set
// shows a picture made by the tile, any other a named artwork image.
QLabel *makeIconView(const DragIconRecord &row, const DragIconView &tile)
{
    auto *icon = new QLabel;
    icon->setPixmap(row.createOwnImageFlag ? QPixmap::fromImage(tile.createShapeImage())
                                           : InspectorArtwork::namedImage(row.imageName));
    return icon;
}

} // namespace

QLabel *SideBarHost::makeHeaderLabel(const QString &text, int width, int height, QWidget *parent)
{
    auto *header = new QLabel(text, parent);
    header->setGeometry(0, 0, width, height);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, Qt::darkGray);
    header->setPalette(palette);
    header->setAlignment(Qt::AlignCenter);
    header->setTextInteractionFlags(Qt::NoTextInteraction);
    return header;
}

SideBarHost::SideBarHost(QWidget &column, EditorInspector &inspector, QObject *parent)
    : QObject(parent), column_(&column), inspector_(inspector)
{
}

SideBarHost::~SideBarHost()
{
    if (column_)
        column_->removeEventFilter(this);
}

int SideBarHost::selectedSegment() const
{
    const int segment = sidebarSwitchSegmentedControl_ ? sidebarSwitchSegmentedControl_->selectedSegment() : -1;
    return segment < 0 ? ObjectsSegment : segment;
}

// Deleted tiles stay in the stored list as null pointers, so they are dropped from this copy and
// positions may differ between the two.
QList<DragIconView *> SideBarHost::gObjectPaletteIcons() const
{
    QList<DragIconView *> tiles;
    for (DragIconView *tile : gObjectPaletteIcons_)
        if (tile)
            tiles << tile;
    return tiles;
}

void SideBarHost::clearInspectorView()
{
    if (!inspectorView_ && column_) {
        inspectorView_ = new QWidget(column_);
        inspectorView_->setObjectName(QStringLiteral("sideBarView"));
        column_->installEventFilter(this);
        inspectorView_->installEventFilter(this);
        inspectorView_->setGeometry(column_->rect());
        // Above whatever else the inspector keeps in the column.
        inspectorView_->raise();
        inspectorView_->show();
    }
    // A null pointer is not among the children, so this covers a switch that was deleted as well
    // as one moved elsewhere.
    if (inspectorView_ && !inspectorView_->children().contains(sidebarSwitchSegmentedControl_.data()))
        makeSwitch();
    removeAllInspectorSubViews();
}

void SideBarHost::makeSwitch()
{
    const int width = inspectorView_->width();
    auto *control = new SegmentedControl(inspectorView_);
    control->setGeometry(SwitchX, 0, width, SwitchHeight);
    control->setSegmentCount(std::size(kSegments));
    for (int segment = 0; segment < int(std::size(kSegments)); ++segment) {
        control->setLabel(segment, Localizable::text(kSegments[segment].label));
        control->setIcon(segment, QIcon(InspectorArtwork::namedImage(kSegments[segment].image)));
        control->setSegmentWidth(segment, width / int(std::size(kSegments)));
    }
    // Chosen before the signal is connected, so the initial choice can't be reported as the
    // user's.
    control->setSelectedSegment(ObjectsSegment);
    connect(control->editSignals(), &EditSignals::edited, this, &SideBarHost::segmentChosen);
    control->show();
    sidebarSwitchSegmentedControl_ = control;
}

void SideBarHost::removeAllInspectorSubViews()
{
    objectsListShown_.reset();
    if (!inspectorView_)
        return;
    // findChildren returns its own list, so discard may detach views during the loop. Only direct
    // children need it, as deeper views go with their parents.
    for (QWidget *view : inspectorView_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (view != sidebarSwitchSegmentedControl_)
            discard(view);
}

void SideBarHost::showObjectsList(const QString &pageFileExtension)
{
    // Tiles are made for the rows shown only: the others would never be
    // seen.
    QList<const DragIconRecord *> shownRows;
    for (const DragIconRecord &row : ObjectsPalette::rows())
        if (ObjectsPalette::isShown(row, gPaletteEditionType, pageFileExtension))
            shownRows << &row;
    // Four shown rows need 75 * 4 + 30 + 30 = 360 pixels. The height matters to the reuse test
    // below, since a palette tall enough to scroll loses width to the scroll bar.
    const int height = TileHeight * int(shownRows.size()) + HeaderHeight + BottomSpace;
    if (inspectorView_ && dragObjectsClipView_ && objectsListShown_ == std::pair(pageFileExtension, panelWidth(height))) {
        clearDragAndDropIcons();
        return;
    }
    clearInspectorView();
    if (!inspectorView_)
        return;
    // Discarded tiles are deleted later, so their pointers are not null yet and the list has to be
    // emptied by hand.
    gObjectPaletteIcons_.clear();
    const int width = panelWidth(height);
    auto *documentView = new FlippedNSView(QRect(0, 0, width, height));
    makeHeader(width, documentView);
    for (int shown = 0; shown < shownRows.size(); ++shown) {
        const DragIconRecord &row = *shownRows[shown];
        auto *tile = new DragIconView(row, documentView);
        tile->setGeometry(0, HeaderHeight + TileHeight * shown, width, TileHeight);
        tile->setIconImageView(makeIconView(row, *tile));
        tile->setIconLabelString(IconTileView::labelString(row.objectTitle, row.objectDescription));
        tile->setupSubViews();
        gObjectPaletteIcons_ << tile;
    }
    showPanel(documentView);
    objectsListShown_ = std::pair(pageFileExtension, width);
}

// The horizontal scroll bar is always off, so a document view laid out too wide would be cut at
// the edge. In a container 200 wide and 425 high, 400 pixels are left below the switch: a document
// 400 high gets the full 200, one of 401 gets 200 less the scroll bar's extent. Returns 0 while
// there is no container.
int SideBarHost::panelWidth(int documentHeight) const
{
    if (!inspectorView_)
        return 0;
    const int width = inspectorView_->width();
    if (documentHeight <= inspectorView_->height() - SwitchHeight)
        return width;
    return width - inspectorView_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, inspectorView_);
}

// Doesn't call clearInspectorView, unlike the other two builds, so the container must be made and
// emptied before the call.
void SideBarHost::showFormatPanels(FlippedNSView *documentView, const QList<FormatIconView *> &panels)
{
    gFormatPaletteIcons_.clear();
    for (FormatIconView *panel : panels)
        gFormatPaletteIcons_ << panel;
    showPanel(documentView);
}

void SideBarHost::showLayers(const std::vector<std::shared_ptr<SKTGraphic>> &graphics)
{
    clearInspectorView();
    if (!inspectorView_)
        return;
    const QList<LayerRow> rows = LayerListing::rows(graphics);
    const int height = LayerListView::documentHeight(int(rows.size()));
    const int width = panelWidth(height);
    auto *documentView = new FlippedNSView(QRect(0, 0, width, height));
    layerListView_ = new LayerListView(rows, width, documentView);
    makeLayersHeader(int(rows.size()), width, documentView);
    showPanel(documentView);
}

QList<LayerRow> SideBarHost::gLayerListIcons() const { return layerListView_ ? layerListView_->rows() : QList<LayerRow>(); }

void SideBarHost::showPanel(FlippedNSView *documentView)
{
    auto *scrollView = new QScrollArea(inspectorView_);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the document view, so discarding the scroll view deletes
    // both.
    scrollView->setWidget(documentView);
    dragObjectsClipView_ = documentView;
    dragObjectsScrollView_ = scrollView;
    followColumnSize();
    scrollView->show();
}

void SideBarHost::clearDragAndDropScrollView()
{
    // The document view survives this call, so without the reset showObjectsList would take the
    // emptied palette for the one shown.
    objectsListShown_.reset();
    for (DragIconView *tile : gObjectPaletteIcons_)
        discard(tile);
    for (FormatIconView *tile : gFormatPaletteIcons_)
        discard(tile);
    // discard has already detached the tiles and panels, so this finds only what is left, such as
    // the header.
    if (dragObjectsClipView_)
        for (QWidget *view : dragObjectsClipView_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            discard(view);
    if (dragObjectsClipView_)
        dragObjectsClipView_->update();
    if (dragObjectsScrollView_)
        dragObjectsScrollView_->update();
}

void SideBarHost::clearDragAndDropIcons()
{
    for (DragIconView *tile : gObjectPaletteIcons_)
        if (tile) {
            tile->setHighlightFlag(false);
            tile->update();
        }
}

void SideBarHost::clearFormatDragAndDropIcons()
{
    for (FormatIconView *tile : gFormatPaletteIcons_)
        if (tile) {
            tile->setHighlightFlag(false);
            tile->update();
        }
}

void SideBarHost::clearLayerListingIcons()
{
    if (layerListView_)
        layerListView_->clearHighlight();
}

bool SideBarHost::eventFilter(QObject *watched, QEvent *event)
{
    // Sizing the container from here sends it a resize of its own, which leads back here; that
    // second pass finds the geometry unchanged and ends there.
    if (event->type() == QEvent::Resize && (watched == column_ || watched == inspectorView_))
        followColumnSize();
    return QObject::eventFilter(watched, event);
}

void SideBarHost::followColumnSize()
{
    if (!column_ || !inspectorView_)
        return;
    inspectorView_->setGeometry(column_->rect());
    if (dragObjectsScrollView_)
        dragObjectsScrollView_->setGeometry(0, SwitchHeight, inspectorView_->width(),
                                            qMax(0, inspectorView_->height() - SwitchHeight));
}

void SideBarHost::discard(QWidget *view)
{
    if (!view)
        return;
    inspector_.reclaim(*view);
    view->hide();
    // Detached at once, so a search of the parent's children no longer finds the view while its
    // deletion is pending.
    view->setParent(nullptr);
    // Later: the view may be the sender of what is rebuilding the panel.
    view->deleteLater();
}
