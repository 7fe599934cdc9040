#pragma once

#include "FlippedNSView.h"
#include "TabbedInspectorPages.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class InspectorBindings;
class InspectorColors;
class InspectorControls;
class QWidget;

// Size of the inspector column and of each of its pages, in points.
inline constexpr int gInspectorWidth = 270;
inline constexpr int gInspectorHeight = 540;

// The tabbed inspector of the editions without side bar, built into the
// editor window's inspector column: the X, Y, Width and Height fields with
// their labels, the lock, the page switch ("Style", "Color", "Effects"), a
// separator, and below it the page the switch chooses. Every build starts
// from scratch, on the Style page; the controls are the window's long-lived
// ones (InspectorControls), borrowed and handed back, bound as they are
// placed. In side-bar editions the same entry points only size the column
// and hand over to the side bar's switch.
class TabbedInspector : public QObject {
    Q_OBJECT

public:
    TabbedInspector(QWidget *inspectorView, InspectorControls &controls, InspectorBindings &bindings,
                    InspectorColors &colors, QObject *parent = nullptr);
    ~TabbedInspector() override;

    // What the side bar's switch does in side-bar editions.
    void setSwitchSideBarView(std::function<void()> switchSideBarView);
    // The side bar's switch, which clearing the column keeps.
    void setSidebarSwitch(QWidget *sidebarSwitch) { sidebarSwitch_ = sidebarSwitch; }

    // Sizes the column and, without side bar, builds it anew; then shows the
    // chosen page.
    void createInspectorPanel();
    void setupInspectorViewCommonElements();
    // Shows the page of the chosen segment (the Style page when none is).
    void switchInspectorView();
    // Takes every view out of the column but the side bar's switch, and every
    // view out of the pages; controls go back to their holder. Views the
    // window put there are only hidden: they stay the window's.
    void removeAllInspectorSubViews();
    void clearInspectorComponentViews();
    // Makes the three pages anew, fills them (TabbedInspectorPages) and
    // centres the wide controls in the column.
    void createInspectorPanel_noDrag();

    // Centres the view horizontally in the width of the container; without
    // a view nothing changes, without a container the centre is 0.
    static void centerInView(const QWidget *container, QWidget *view);
    // The same on frames: any fraction of the old x is kept.
    static QRectF centeredFrame(std::optional<double> containerWidth, const QRectF &frame);

    FlippedNSView *fontView() const { return fontView_; }
    FlippedNSView *colorView() const { return colorView_; }
    FlippedNSView *effectsView() const { return effectsView_; }

private:
    // Takes a view out of the column for good: its controls go back first.
    void retire(QWidget *view);
    // Views this inspector made (labels, separators, pages), which it may
    // delete.
    template <typename View, typename... Args>
    View *makeView(Args &&...args);
    // Takes a page out of the column and keeps it for later.
    void shelve(QWidget *page);

    QPointer<QWidget> inspectorView_;
    InspectorControls &controls_;
    InspectorBindings &bindings_;
    TabbedInspectorPages pages_;
    std::function<void()> switchSideBarView_;
    QPointer<QWidget> sidebarSwitch_;
    // Holds the pages no segment shows.
    std::unique_ptr<QWidget> shelf_;
    QPointer<FlippedNSView> fontView_;
    QPointer<FlippedNSView> colorView_;
    QPointer<FlippedNSView> effectsView_;
    QMetaObject::Connection pageSwitchAction_;
    QList<QPointer<QWidget>> madeViews_;
};
