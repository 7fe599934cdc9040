#pragma once

#include "LaunchedAppTest.h"

#include "app/WelcomeWindowController.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The application launched as an edition over resources made per test (a
// templates folder the test fills), its dialogs answered from a script,
// with a folder of the test's own for sites and fixtures.
class ResourcesAppTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        qputenv("QUIB_RESOURCES", resources.path().toUtf8());
    }

    void TearDown() override
    {
        closeApplication();
        UserDefaults::standard().removeObjectForKey(WelcomeWindowController::kLastSavedWebsiteKey);
        qunsetenv("QUIB_RESOURCES");
        AppTest::TearDown();
    }

    // The script files the application ships, which a page exported to a
    // folder takes along.
    void useBundledFrameworks()
    {
        const QString frameworks = QStringLiteral("frameworks");
        ASSERT_TRUE(QFile::link(QDir(BundleInfo::bundledResourcePath()).filePath(frameworks),
                                QDir(resources.path()).filePath(frameworks)));
    }

    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    QTemporaryDir folders;
    QTemporaryDir resources;
};
