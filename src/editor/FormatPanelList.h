#pragma once

#include "editor/sidebar/FormatPanelControls.h"
#include "editor/sidebar/FormatPanelMatcher.h"

#include <QList>
#include <QPointer>

class FormatIconView;
class InspectorBindings;
class InspectorColors;
class InspectorControls;
class QLabel;
class SideBarHost;
class SKTGraphic;

// The side bar's Format list of one editor window (showFormattingOptions):
// on every call the panels the selection and the edition call for, made
// anew under a header that counts the selection, with the window's controls
// moved into them and bound to the selection. Panels the selection does not
// call for stay records of the match: only shown panels are views.
class FormatPanelList {
public:
    FormatPanelList(InspectorControls &controls, InspectorBindings &bindings, InspectorColors &colors,
                    FormatPanelControls::SendAction sendAction);

    // Rebuilds the list in the side bar for the selected elements, in page
    // order, and leaves the side bar's switch on its Format segment.
    void showFormattingOptions(SideBarHost &sideBar, const QList<SKTGraphic *> &selectedInPageOrder);

    // The last build's match: every catalogue panel, shown or not.
    const FormatPanelMatcher::Result &lastMatch() const { return match_; }
    QLabel *formatPanelLabelTextField() const { return formatPanelLabelTextField_; }

    // The running edition, as the matcher takes it.
    static FormatPanelMatcher::Edition runningEdition();

private:
    FormatIconView *makePanel(int index, QWidget *documentView, int width, int y);

    InspectorBindings &bindings_;
    InspectorColors &colors_;
    FormatPanelControls panelControls_;
    FormatPanelMatcher::Result match_;
    QPointer<QLabel> formatPanelLabelTextField_;
};
