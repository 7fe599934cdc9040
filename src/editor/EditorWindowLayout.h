#pragma once

#include "platform/Scheduler.h"

#include <QObject>

#include <chrono>

class CanvasAreaView;
class PageListingScrollview;
class QSplitter;
class QWidget;

// How the editor window lays its content out: a main split view of the
// page-list side bar, the canvas area and the inspector column, and the
// side bar's own split view of a fixed top strip over the page list. Only
// the first divider of the main split view can be dragged and only the
// canvas area takes up size changes, so the side bar and the inspector keep
// their widths when the window is resized.
class EditorWindowLayout : public QObject {
    Q_OBJECT

public:
    static constexpr int TopSidebarHeight = 80;
    static constexpr int InspectorWidth = 300;
    // How long after the side bar last changed size its page tiles are laid
    // out again: a drag gives one re-layout once it pauses.
    static constexpr std::chrono::milliseconds SubviewChangeDelay{100};

    // Takes the canvas's scroll view in as the canvas area.
    EditorWindowLayout(QWidget *canvasArea, QWidget *owner);
    ~EditorWindowLayout() override;

    QSplitter *splitView() const { return splitView_; }
    QSplitter *sidebarSplitView() const { return sidebarSplitView_; }
    QWidget *topSidebarView() const { return topSidebarView_; }
    PageListingScrollview *pageListingView() const { return pageListingView_; }
    QWidget *inspectorView() const { return inspectorView_; }

    void setSidebarWidth(int width);
    bool isInspectorShown() const;
    void setInspectorShown(bool shown);
    // The width the canvas area takes in a site window: what a shown side
    // bar and a shown inspector leave of the main split view, or the
    // canvas's own width when that is smaller.
    int canvasAreaWidthFor(int canvasWidth) const;
    void setCanvasAreaWidth(int width);
    // A window of a single page shows no page list: the side bar takes no
    // room and the dividers are thin.
    void collapseSidebar();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The side bar's size settled after a change.
    void sidebarResized();

private:
    void scheduleSidebarResized();

    QSplitter *splitView_;
    QSplitter *sidebarSplitView_;
    QWidget *topSidebarView_;
    PageListingScrollview *pageListingView_;
    CanvasAreaView *mainCanvasView_;
    QWidget *inspectorView_;
    Scheduler::TaskId pendingSidebarResize_ = 0;
};
