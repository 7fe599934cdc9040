#pragma once

#include "EditorTestSupport.h"

#include "codegen/PageGenerator.h"
#include "document/DocumentWindowServices.h"
#include "document/SiteListing.h"
#include "editions/EditionSetup.h"
#include "editor/QuibNSButton.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTLine.h"
#include "platform/BundleInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include "support/ScriptedDialogService.h"
#include "support/SiteFixture.h"
#include "support/GeneratedPages.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// A page document that saves as the page saver does: the page's design
// form into its page file in the site's temporary folder, packed into its
// page document. It notes which page each save was for and how the window
// looked then.
class SavingDocument : public SKTDocument {
public:
    void saveDocument(const std::function<void(bool)> &completion) override
    {
        saved << QFileInfo(fileURL()).fileName();
        const QWidget *window = QApplication::activeWindow();
        opacities << (windowShown ? windowShown->windowOpacity() : (window ? window->windowOpacity() : -1));
        if (failingSaves > 0 || saved.last() == failingPage) {
            failingSaves = std::max(0, failingSaves - 1);
            completion(false);
            return;
        }
        PageGenerator generator;
        const bool written = PageTextCodec::writeFile(location().pagePath, generatePage(generator, *this, location().pageName))
                             && DataCentre::zipDoc(fileURL(), location().pagePath);
        if (written)
            setDocumentEdited(false);
        completion(written);
    }

    QStringList saved;
    QList<double> opacities;
    int failingSaves = 0;
    // Every save of the page of this name fails.
    QString failingPage;
    QPointer<QWidget> windowShown;
};

// A site of the web-site designer, its pages opened in an editor window as
// the site opener opens them: the first page read from a work folder of the
// site, then the window given the site folder and told that the site
// changed. Alerts are answered from a script.
class SiteWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BundleInfo bundle;
        bundle.displayName = QStringLiteral("HTML Quib Pro");
        EditionSetup::runAppSpecificSetups(bundle);
        gZoomFactorList = DataCentre::zoomFactorLabels();
        gDefaultZoomFactor = 1.0f;
        gSidebarWidth = 200;
        gWorkingFolderPath = working.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        ASSERT_TRUE(QDir(working.path()).mkdir(gReceivedPagesFolderName));
        documents.current = &document;
    }
    void TearDown() override
    {
        window.reset();
        resetEditionSettings();
        resetRuntimeState();
    }

    // A page generated with one line from (x, 10) to (x + 100, 10); a form
    // page for the extension "calvent".
    void addPage(const QString &name, const QString &title, int x, const QString &markers = {},
                 const QString &extension = QStringLiteral("vorezevu"))
    {
        SKTDocument page;
        page.location().pageName = name;
        page.location().pageFileExtension = "html";
        page.pageSettings().pageOfficialName = title;
        auto line = std::make_shared<SKTLine>();
        line->setBeginPoint(QPointF(x, 10));
        line->setEndPoint(QPointF(x + 100, 10));
        page.insertGraphic(line, 0);
        PageGenerator generator;
        // Flag markers stand on lines of their own, as their writers put them.
        const QString flags = markers.isEmpty() ? QString() : u'\n' + markers;
        fixture.addPage(name + "." + extension, generatePage(generator, page, name) + flags);
    }

    void openSite(const QString &firstPage)
    {
        const QString first = fixture.pagePath(firstPage);
        const QString pending = QDir(working.path()).filePath(gReceivedPagesFolderName + "/site_opening");
        ASSERT_TRUE(QDir().mkpath(pending));
        ASSERT_FALSE(SiteListing(fixture.sitePath(), pending).migratePage(first).isEmpty());
        document.setFileURL(first);
        const OperationResult read = document.refreshDocument(pending);
        ASSERT_TRUE(read) << read.errorText().toStdString();

        window = std::make_unique<SKTWindowController>(&document);
        windowSeam = std::make_unique<ScopedSeam<DocumentWindowServices>>(window.get());
        document.windowShown = window.get();
        window->setOpenWebsiteFolderPath(fixture.sitePath());
        window->show();
        ASSERT_TRUE(TestWait::exposed(window.get()));
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), nullptr);
    }

    QString shownPage() const { return QFileInfo(document.fileURL()).fileName(); }
    QuibNSButton *button(const QString &documentName) const
    {
        return window->grabQuibButtonWithPageName(documentName);
    }
    // The page file stored in the page document on disk; none when the
    // document holds none or several.
    std::optional<QString> pageTextOnDisk(const QString &documentName) const
    {
        QTemporaryDir unpacked;
        EXPECT_TRUE(PackageArchive::unzipDocument(fixture.pagePath(documentName), unpacked.path()));
        const QStringList pageFiles = QDir(unpacked.path()).entryList({"*.html", "*.php"}, QDir::Files);
        if (pageFiles.size() != 1)
            return std::nullopt;
        return PageTextCodec::readFile(QDir(unpacked.path()).filePath(pageFiles.first())).value_or(QString());
    }
    // The page title stored in the page document on disk.
    QString titleOnDisk(const QString &documentName) const
    {
        const std::optional<QString> text = pageTextOnDisk(documentName);
        return text ? DataCentre::grabPageTitle(*text) : QStringLiteral("<no page file>");
    }

    QTemporaryDir working;
    QTemporaryDir root;
    SiteFixture fixture{root.path()};
    SavingDocument document;
    FakeDocumentController documents;
    ScopedSeam<DocumentControllerServices> documentsSeam{&documents};
    RecordingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    std::unique_ptr<SKTWindowController> window;
    std::unique_ptr<ScopedSeam<DocumentWindowServices>> windowSeam;
};
