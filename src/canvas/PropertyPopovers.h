#pragma once

#include "CanvasCommandFamily.h"
#include "HyperLinkViewController.h"
#include "LayerArrangementViewController.h"
#include "TooltipViewController.h"

#include <QPointer>
#include <QString>

#include <functional>

class SKTDocument;
class SKTGraphicView;

// The canvas's popovers of element properties: the tooltip (alternative
// text) of a picture, the manual layer index of the selection and the link
// of a text, picture, table cell or slide. Each opens in the canvas's one
// popover with the element's value and writes the edited value back on
// save as one undo step, then closes. Removing the selection's manual
// layer indexes is one undo step too.
class PropertyPopovers : public CanvasCommandFamily {
    Q_OBJECT

public:
    static constexpr QLatin1String SelectPageTitle{"---- Select a page within the website ----"};

    explicit PropertyPopovers(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

    // One picture is selected; prepares the tooltip shown.
    bool tooltipShown();
    void saveTooltip();

    // Prepares existingZIndex, which the layer-index popover shows; true
    // with any selection.
    bool manualLayerIndexShown();
    QString existingZIndex() const { return existingZIndex_; }
    void saveLayerIndex();

    // The one selected element can carry a link; prepares the values shown
    // (a table holds its current cell, a table without one answers false).
    bool linkShown();
    void updateHyperLink();
    void saveLink();

    // The text up to its first line feed.
    static QString firstLine(const QString &text);
    // Its first line after leading line ends, trimmed, spaces as "%20".
    static QString normalisedLink(const QString &typed);
    // Leading decimal digits with an optional sign after optional blanks;
    // 0 without them.
    static int layerIndexValue(const QString &typed);

    TooltipViewController *tooltipViewController() const { return tooltipViewController_; }
    LayerArrangementViewController *layerArrangementViewController() const { return layerArrangementViewController_; }
    HyperLinkViewController *hyperLinkViewController() const { return hyperLinkViewController_; }

public slots:
    void applyTooltip();
    void applyLayerIndex();
    void applyLinkPopOver();
    // The selection's manual layer indexes go.
    void removeManualLayerIndex();

private:
    // One undo step of the work, which records every value it changes on
    // the page's elements; nothing without a page.
    void recordEdit(const char *name, const std::function<void(SKTDocument &)> &work);
    // The popover beside the first selected element's left edge.
    void showBesideFirstSelected(QWidget *content);
    void fillLinkControls(HyperLinkViewController &editor);

    QString existingTooltip_;
    QString existingZIndex_;
    QString existingHyperLink_;
    QString existingOnClickShowString_;
    QString existingOnClickHideString_;
    QPointer<TooltipViewController> tooltipViewController_;
    QPointer<LayerArrangementViewController> layerArrangementViewController_;
    QPointer<HyperLinkViewController> hyperLinkViewController_;
};
