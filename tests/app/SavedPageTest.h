#pragma once

#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/DocumentController.h"
#include "app/WelcomeWindowController.h"
#include "canvas/SKTGraphicView.h"
#include "codegen/PageGenerator.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"

#include "support/ArchiveEntry.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QTemporaryDir>
#include <QTest>

// Pages built in a launched edition's editor windows as the user builds
// them, saved with File > Save As and opened again with File > Open, the
// user's answers scripted.
class SavedPageTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    SKTWindowController *openNewPage()
    {
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        return window;
    }

    // New in the launched edition, its site folder of that name among the
    // test's packages: the window of the site's first page.
    SKTWindowController *openNewSite(const QString &folderName)
    {
        dialogs.saveAnswers = {packages.filePath(folderName)};
        delegate->router().sendAction(QStringLiteral("addNewWebsite"));
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::exposed(window));
        return window;
    }

    // File > Save As to the package of that name.
    QString saveAs(SKTWindowController *window, const QString &fileName)
    {
        const QString package = packages.filePath(fileName);
        dialogs.saveAnswers = {package};
        EXPECT_TRUE(choose(window, {"File", "Save As..."}));
        return package;
    }

    // The window closed, the package opened as the user opens a file; the
    // window it opens in.
    SKTWindowController *reopen(SKTWindowController *window, const QString &package)
    {
        window->close();
        EXPECT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
        delegate->openFiles({package});
        SKTWindowController *opened = delegate->documentController().mainWindowController();
        EXPECT_TRUE(opened && TestWait::exposed(opened));
        return opened;
    }

    // The page file at the package's top, whatever the page was called.
    static QByteArray pageFileIn(const QString &package, const QString &extension)
    {
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
            if (!entry.name.contains(QLatin1Char('/')) && entry.name.endsWith(QLatin1Char('.') + extension))
                return entry.data;
        return {};
    }

    QStringList alertTexts() const
    {
        QStringList texts;
        for (const AlertRequest &alert : dialogs.alerts)
            texts << alert.message + QStringLiteral(": ") + alert.informativeText;
        return texts;
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    QTemporaryDir packages;
};
