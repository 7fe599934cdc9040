/*
 * Builds the window's nested splitters and lets the canvas give way when widths change. Adding the
 * widgets to the splitters gives them parents, but the outer splitter gets none here, so whoever
 * takes it from splitView() must place it. An event filter on the side bar turns a burst of
 * resizes into one delayed sidebarResized().
 */
#include "EditorWindowLayout.h"

#include "CanvasAreaView.h"
#include "PageListingScrollview.h"

#include <QEvent>
#include <QScrollArea>
#include <QSplitter>

namespace {

// The values are splitter indexes and must match the order of the addWidget() calls.
enum MainPane { SidebarPane, CanvasPane, InspectorPane };
enum SidebarPane { TopStripPane, PageListPane };

// Only the divider at the index can be dragged.
void allowDraggingOnly(QSplitter *splitter, int handleIndex)
{
    // Handle i sits before pane i and handle 0 is never shown, so index 1 is the divider between
    // side bar and canvas, and -1 locks them all.
    for (int i = 1; i < splitter->count(); ++i)
        splitter->handle(i)->setEnabled(i == handleIndex);
}

} // namespace

EditorWindowLayout::EditorWindowLayout(QWidget *canvasArea, QWidget *owner)
    : QObject(owner),
      splitView_(new QSplitter(Qt::Horizontal)),
      sidebarSplitView_(new QSplitter(Qt::Vertical)),
      topSidebarView_(new QWidget),
      pageListingView_(new PageListingScrollview),
      mainCanvasView_(new CanvasAreaView(canvasArea)),
      inspectorView_(new QWidget)
{
    topSidebarView_->setFixedHeight(TopSidebarHeight);
    sidebarSplitView_->addWidget(topSidebarView_);
    sidebarSplitView_->addWidget(pageListingView_);
    sidebarSplitView_->setStretchFactor(TopStripPane, 0);
    sidebarSplitView_->setStretchFactor(PageListPane, 1);
    sidebarSplitView_->setChildrenCollapsible(false);
    allowDraggingOnly(sidebarSplitView_, -1);

    inspectorView_->setFixedWidth(InspectorWidth);
    splitView_->addWidget(sidebarSplitView_);
    splitView_->addWidget(mainCanvasView_);
    splitView_->addWidget(inspectorView_);
    splitView_->setStretchFactor(SidebarPane, 0);
    splitView_->setStretchFactor(CanvasPane, 1);
    splitView_->setStretchFactor(InspectorPane, 0);
    splitView_->setCollapsible(CanvasPane, false);
    splitView_->setCollapsible(InspectorPane, false);
    allowDraggingOnly(splitView_, CanvasPane);

    sidebarSplitView_->installEventFilter(this);
}

// The pending task holds a pointer to this object, so it must not run afterwards.
EditorWindowLayout::~EditorWindowLayout() { Scheduler::cancel(pendingSidebarResize_); }

void EditorWindowLayout::setSidebarWidth(int width)
{
    QList<int> sizes = splitView_->sizes();
    // The canvas pays for the change: sizes 200, 700, 300 with a width of 250 become 250, 650,
    // 300, the same total.
    const int change = width - sizes[SidebarPane];
    sizes[SidebarPane] = width;
    sizes[CanvasPane] = qMax(0, sizes[CanvasPane] - change);
    splitView_->setSizes(sizes);
}

bool EditorWindowLayout::isInspectorShown() const { return !inspectorView_->isHidden(); }

void EditorWindowLayout::setInspectorShown(bool shown) { inspectorView_->setHidden(!shown); }

int EditorWindowLayout::canvasAreaWidthFor(int canvasWidth) const
{
    int free = splitView_->width();
    if (!sidebarSplitView_->isHidden())
        free -= sidebarSplitView_->width();
    if (isInspectorShown())
        free -= inspectorView_->width();
    // With 1440 less 240 and 300, 900 is free: a canvas of 1200 gets 900, one of 640 gets 640.
    return qMin(free, canvasWidth);
}

void EditorWindowLayout::setCanvasAreaWidth(int width) { mainCanvasView_->setCanvasAreaWidth(width); }

void EditorWindowLayout::collapseSidebar()
{
    setSidebarWidth(0);
    splitView_->setHandleWidth(1);
    splitView_->update();
    sidebarSplitView_->update();
}

bool EditorWindowLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sidebarSplitView_ && event->type() == QEvent::Resize)
        scheduleSidebarResized();
    return QObject::eventFilter(watched, event);
}

void EditorWindowLayout::scheduleSidebarResized()
{
    Scheduler &scheduler = Scheduler::current();
    // Each resize restarts the wait: resizes at 0, 40 and 80 ms give one signal at about 180 ms.
    scheduler.cancel(pendingSidebarResize_);
    pendingSidebarResize_ = scheduler.schedule(SubviewChangeDelay, [this] {
        // Cleared before the signal, since a slot that resizes the side bar may lead to a new id
        // that must not be overwritten.
        pendingSidebarResize_ = 0;
        emit sidebarResized();
    });
}
