#pragma once

#include "AppTestSupport.h"
#include "UserInput.h"

#include "app/ActionRouter.h"
#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "canvas/SKTGraphicView.h"
#include "editor/EditorToolbar.h"
#include "editor/FloatWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/sidebar/DragIconView.h"
#include "model/datacentre/DataCentre.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <memory>

// The application launched as an edition by its delegate. A test's
// tear-down calls closeApplication() before forgetting its own settings.
class LaunchedAppTest : public AppTest, protected UserInput {
protected:
    // Each launch starts from no edition's settings, as a new process does.
    void launch(const QString &displayName)
    {
        resetEditionSettings();
        const BundleInfo bundle = testBundle(displayName);
        delegate->applicationWillFinishLaunching(bundle);
        delegate->applicationDidFinishLaunching();
    }

    // The edition launched with an untitled page in its editor window.
    SKTWindowController *launchWithPage(const QString &displayName)
    {
        launch(displayName);
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        return window;
    }

    void closeApplication()
    {
        delegate.reset();
        QApplication::closeAllWindows();
        DataCentre::releaseWorkingFolder();
    }

    std::unique_ptr<SKTAppDelegate> delegate = std::make_unique<SKTAppDelegate>();
};
