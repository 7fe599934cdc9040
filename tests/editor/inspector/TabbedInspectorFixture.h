/*
 * Sets up the inspector for its tests: a column inside a window, with the inspector wired to the
 * base fixture's page, controls and bindings. SetUp only sizes and shows the window, so a test has
 * to build the panel itself before it looks at the column.
 */
#pragma once

#include "InspectorTestSupport.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/SharedPopover.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/TabbedInspector.h"

#include <QFrame>

// The tabbed inspector in a column of its size, in a shown window.
class TabbedInspectorTest : public InspectorFixture {
protected:
    void SetUp() override
    {
        InspectorFixture::SetUp();
        window.resize(600, 600);
        column.resize(gInspectorWidth, gInspectorHeight);
        window.show();
    }
    // Tests switch global edition options, which would otherwise carry over into the next test.
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    // Collapsing lets go of the bindings; reopening builds anew.
    void collapseAndReopen()
    {
        bindings.unbindEverything();
        inspector.createInspectorPanel();
    }

    template <typename View>
    QList<View *> inColumn() const
    {
        return column.findChildren<View *>(Qt::FindDirectChildrenOnly);
    }
    QList<QFrame *> separators() const
    {
        // QLabel is itself a QFrame, so the shape has to tell lines from captions.
        QList<QFrame *> lines;
        for (QFrame *frame : inColumn<QFrame>())
            if (frame->frameShape() == QFrame::HLine)
                lines << frame;
        return lines;
    }

    QWidget window;
    // The window owns the column and deletes it; the members below only refer to it.
    QWidget &column = *new QWidget(&window);
    SharedPopover quibPopOver;
    InspectorColors colors{controls, page->proxy, {}, quibPopOver};
    TabbedInspector inspector{&column, controls, bindings, colors};
};

