#pragma once

#include "FormatIconView.h"

#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/sidebar/DragIconView.h"
#include "LayerListView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class EditorInspector;
class QLabel;
class SKTGraphic;

// The side bar of one editor window in side-bar editions: a container in the
// window's inspector column holding the switch of its three panels
// ("Objects", "Format", "Layers") and the panel shown. It builds the
// Objects palette itself; the Format panels and the Layers list are the
// inspector's, built into the same container and scroll view. Panels are
// rebuilt, never edited in place, but for the Objects palette asked for
// again as it is shown (each page read asks for it); every view the side bar removes goes
// (after the inspector has taken its own controls back). The tile lists
// belong to this window alone, so one window's rebuild never leaves another
// holding deleted tiles.
class SideBarHost : public QObject {
    Q_OBJECT

public:
    enum Segment { ObjectsSegment, FormatSegment, LayersSegment };
    static constexpr int SwitchHeight = 25;
    static constexpr int SwitchX = -2;
    static constexpr int HeaderHeight = 30;
    static constexpr int TileHeight = 75;
    // Below the shown tiles.
    static constexpr int BottomSpace = 30;
    static constexpr int HeaderFontSize = 15;
    static constexpr QLatin1String HeaderFont{"Heiti TC"};
    static constexpr const char *HeaderText = "Drag and drop to add";

    // column: the window's inspector column, which the container fills.
    SideBarHost(QWidget &column, EditorInspector &inspector, QObject *parent = nullptr);
    ~SideBarHost() override;

    // Made with the switch, on the first panel build.
    QWidget *inspectorView() const { return inspectorView_; }
    SegmentedControl *sidebarSwitchSegmentedControl() const { return sidebarSwitchSegmentedControl_; }
    // The segment chosen; 0 while there is no switch or none is chosen.
    int selectedSegment() const;
    // The current panel's scroll view and its document view.
    QScrollArea *dragObjectsScrollView() const { return dragObjectsScrollView_; }
    FlippedNSView *dragObjectsClipView() const { return dragObjectsClipView_; }

    // The tiles of the last builds: the palette's shown tiles in table order
    // and the Format panels. A tile taken out of its panel is gone from its
    // list.
    QList<DragIconView *> gObjectPaletteIcons() const;
    QList<QPointer<FormatIconView>> &gFormatPaletteIcons() { return gFormatPaletteIcons_; }
    // The rows of the Layers list while it is shown, in row order.
    QList<LayerRow> gLayerListIcons() const;
    LayerListView *layerListView() const { return layerListView_; }

    // A list's grey, centred title line across the top of a panel.
    static QLabel *makeHeaderLabel(const QString &text, int width, int height, QWidget *parent);

    // Makes sure the switch is in the container, then empties the rest.
    void clearInspectorView();
    // Every view of the container but the switch goes.
    void removeAllInspectorSubViews();
    // Builds the Objects palette for a page whose page file has the
    // extension, in the running edition; the palette shown for the same
    // extension at the same width stays, its highlights dropped.
    void showObjectsList(const QString &pageFileExtension);
    // The width a panel's document view of that height is laid out at: the
    // container's, less the vertical scroll bar where the view will scroll.
    int panelWidth(int documentHeight) const;
    // Shows the Format list built into the document view, whose panels
    // are the given ones, in list order.
    void showFormatPanels(FlippedNSView *documentView, const QList<FormatIconView *> &panels);
    // Builds the Layers list of the elements, frontmost (index 0) first.
    void showLayers(const std::vector<std::shared_ptr<SKTGraphic>> &graphics);
    // Empties the current panel for another to be drawn into its document
    // view: palette tiles, Format panels, the document view's other views
    // and the layer rows go.
    void clearDragAndDropScrollView();
    // Drop the highlight of every palette tile, Format panel or layer row.
    void clearDragAndDropIcons();
    void clearFormatDragAndDropIcons();
    void clearLayerListingIcons();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The user chose a segment of the switch.
    void segmentChosen();

private:
    void makeSwitch();
    // Shows the document view in a new scroll view under the switch.
    void showPanel(FlippedNSView *documentView);
    void discard(QWidget *view);
    // The container fills the column, the scroll view the container below
    // the switch.
    void followColumnSize();

    QPointer<QWidget> column_;
    EditorInspector &inspector_;
    QPointer<QWidget> inspectorView_;
    QPointer<SegmentedControl> sidebarSwitchSegmentedControl_;
    QPointer<QScrollArea> dragObjectsScrollView_;
    QPointer<FlippedNSView> dragObjectsClipView_;
    QList<QPointer<DragIconView>> gObjectPaletteIcons_;
    // The page-file extension and width of the Objects palette shown, while
    // it is shown.
    std::optional<std::pair<QString, int>> objectsListShown_;
    QList<QPointer<FormatIconView>> gFormatPaletteIcons_;
    QPointer<LayerListView> layerListView_;
};
