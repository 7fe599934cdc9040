#pragma once

#include "AppTestSupport.h"

#include "app/SKTAppDelegate.h"
#include "model/datacentre/DataCentre.h"

#include <QApplication>

#include <memory>

// The application launched as an edition by its delegate. A test's
// tear-down calls closeApplication() before forgetting its own settings.
class LaunchedAppTest : public AppTest {
protected:
    void launch(const QString &displayName)
    {
        const BundleInfo bundle = testBundle(displayName);
        delegate->applicationWillFinishLaunching(bundle);
        delegate->applicationDidFinishLaunching();
    }

    void closeApplication()
    {
        delegate.reset();
        QApplication::closeAllWindows();
        DataCentre::releaseWorkingFolder();
    }

    std::unique_ptr<SKTAppDelegate> delegate = std::make_unique<SKTAppDelegate>();
};
