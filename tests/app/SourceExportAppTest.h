#pragma once

#include "SiteAppTest.h"

#include "codegen/PageGenerator.h"

#include "support/FileTree.h"
#include "support/OpenedAddresses.h"

#include <QDesktopServices>
#include <QDir>

// A site of the web-site designer, "My Site", whose page "alpha" is
// exported with Export > Export Source Files > Export This Page or Export
// All Pages as the user does, the dialogs answered from a script.
class SourceExportAppTest : public SiteAppTest {
protected:
    // One command's export of "alpha", holding a picture, into a folder of
    // its own below the test's.
    struct AlphaExport {
        const char *command;
        const char *folder;
        // What it writes there, at least; the first is the page file.
        QStringList written;
    };
    static inline const AlphaExport alphaExports[] = {
        {"Export This Page", "this", {"alpha.html", "alpha/image0@2x.PNG", "popup-image-scaling.js"}},
        {"Export All Pages", "all", {"My Site_SourceFiles/alpha.html", "My Site_SourceFiles/alpha/image0@2x.PNG"}},
    };

    void SetUp() override
    {
        SiteAppTest::SetUp();
        useBundledFrameworks();
        // "Show Exported Folder" opens nothing here.
        QDesktopServices::setUrlHandler("file", &opened, "openUrl");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        SiteAppTest::TearDown();
    }

    // The site made in the folder with "alpha" as the page's text, opened:
    // the page's window.
    SKTWindowController *openMySite(const QString &root, const QString &pageText)
    {
        SiteFixture fixture(root);
        fixture.addPage("alpha.vorezevu", pageText);
        const QString site = QDir(root).filePath("My Site");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), site));
        return openSite(site, 1);
    }

    // A picture added to the open page from the toolbar's command.
    bool addPicture()
    {
        const QString picture =
            FileTree::writeFile(folders.path(), "photo.png", SiteFixture::pngOfSize(QSize(120, 80)));
        dialogs.openAnswers = {QStringList{picture}};
        return delegate->router().sendAction("addNewImage");
    }

    // Chooses Export > Export Source Files > the command with the folder as
    // destination, answering its alerts from the list, and waits for as many
    // alerts; the alerts' messages.
    QStringList exportInto(SKTWindowController *window, const char *command, const QString &folder,
                           QList<std::optional<int>> answers)
    {
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{folder}};
        dialogs.alertAnswers = answers;
        const qsizetype asked = answers.size();
        EXPECT_TRUE(choose(window, {"Export", "Export Source Files", command}));
        EXPECT_TRUE(TestWait::until([this, asked] { return dialogs.alerts.size() >= asked; }));
        return dialogs.alertMessages();
    }

    // The export made into its folder, which may hold files already, and
    // reported complete: what the folder holds then.
    QMap<QString, QByteArray> exportAlpha(SKTWindowController *window, const AlphaExport &alphaExport)
    {
        const QString folder = folders.filePath(alphaExport.folder);
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(exportInto(window, alphaExport.command, folder, {1}), QStringList{"Export Complete"})
            << alertTexts().toStdString();
        const QMap<QString, QByteArray> files = FileTree::read(folder);
        for (const QString &name : alphaExport.written)
            EXPECT_TRUE(files.contains(name)) << name.toStdString();
        return files;
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    OpenedAddresses opened;
};
