/*
 * Rebuilds the side bar's list of format panels for a selection. The matcher compares the selected
 * kinds and the running edition with the catalogue; the panels it shows are then made, stacked
 * under a header and filled with the shared controls. The match supplies the heights and header
 * text, so it must come before any view is built. Bindings are restored once the panels are
 * filled, and the finished list goes to the side bar.
 */
#include "FormatPanelList.h"

#include "FormatIconView.h"
#include "SideBarHost.h"

#include "editions/EditionSettings.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/InspectorBindings.h"
#include "editor/inspector/InspectorColors.h"

#include <QLabel>

namespace {

// The icon's own frame; the panel places it.
const QRect kIconFrame(0, 0, 40, 40);

} // namespace

FormatPanelList::FormatPanelList(InspectorControls &controls, InspectorBindings &bindings, InspectorColors &colors,
                                 FormatPanelControls::SendAction sendAction)
    : bindings_(bindings), colors_(colors),
      panelControls_(controls, colors, std::move(sendAction))
{
}

// Read anew from the globals on each call, so a rebuild follows their present values.
FormatPanelMatcher::Edition FormatPanelList::runningEdition()
{
    return {gPaletteEditionType, gResponsiveLayoutMode, gAppDisplayName};
}

void FormatPanelList::showFormattingOptions(SideBarHost &sideBar, const QList<SKTGraphic *> &selectedInPageOrder)
{
    // The earlier list goes, its controls taken back first.
    sideBar.clearInspectorView();
    // Without a container the build stops here: the old list is already cleared, while match_
    // still holds the previous result.
    QWidget *container = sideBar.inspectorView();
    if (!container)
        return;
    if (SegmentedControl *sideBarSwitch = sideBar.sidebarSwitchSegmentedControl())
        sideBarSwitch->setSelectedSegment(SideBarHost::FormatSegment);

    colors_.setInspectorView(container);
    panelControls_.prepare();
    match_ = FormatPanelMatcher::match(FormatPanelMatcher::selectionKinds(selectedInPageOrder),
                                       FormatPanelCatalogue::records(), runningEdition());
    // The wide controls and long descriptions end where the scroll bar begins.
    const int width = sideBar.panelWidth(match_.listHeight);

    auto *documentView = new FlippedNSView(QRect(0, 0, width, match_.listHeight));
    formatPanelLabelTextField_ =
        SideBarHost::makeHeaderLabel(match_.headerText, width, match_.labelHeight, documentView);
    // The nothing-selected text takes two lines.
    formatPanelLabelTextField_->setWordWrap(true);
    QList<FormatIconView *> panels;
    // Panels stack without gaps: with a label of 40 and panels of 100 and 60, they start at 40 and
    // 140 and end at 200.
    int y = match_.labelHeight;
    for (int index : match_.shownPanels()) {
        FormatIconView *panel = makePanel(index, documentView, width, y);
        y += panel->height();
        panels << panel;
    }
    bindings_.restoreBinding();
    sideBar.showFormatPanels(documentView, panels);
}

FormatIconView *FormatPanelList::makePanel(int index, QWidget *documentView, int width, int y)
{
    // One index addresses both the catalogue record and its match state, so the two lists must
    // keep the same order.
    const FormatPanelRecord &record = FormatPanelCatalogue::records().at(index);
    const FormatPanelMatcher::Panel &state = match_.panels.at(index);
    auto *panel = new FormatIconView(documentView);
    panel->setObjectTitle(FormatPanelCatalogue::localizedTitle(state.title));
    panel->setObjectDescription(state.description);
    panel->setImageName(record.imageName);
    panel->setDragAndDropCodeName(record.dragAndDropCodeName);
    panel->setTypeArray(record.typeArray);
    panel->setSupportedAppArray(record.supportedAppArray);
    panel->setIconViewHeight(record.iconViewHeight);
    panel->setIsUsed(true);
    panel->setGeometry(0, y, width, FormatPanelCatalogue::heightOf(record));

    auto *icon = new QLabel;
    icon->setGeometry(kIconFrame);
    icon->setPixmap(InspectorArtwork::namedImage(record.imageName));
    panel->setIconImageView(icon);
    // Built from the title and description set above, so those setters have to run first.
    panel->setIconLabelString(IconTileView::labelString(panel->objectTitle(), panel->objectDescription()));
    panel->setupSubViews();
    // Panel values start one above the list index: index 0 is Panel 1. Reordering the records
    // without the enum would fill panels with the wrong controls.
    panelControls_.fill(FormatPanelCatalogue::Panel(index + 1), panel, width);
    panel->show();
    return panel;
}
