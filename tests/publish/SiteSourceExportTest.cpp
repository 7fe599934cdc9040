/*
 * Checks the export of a site's work folder as source files, both the bare copy and the whole
 * command with its folder panel, conflict question and closing alert. The fixture lays out a work
 * folder and an empty "chosen" folder under a temporary root. A test either hands a job to
 * SiteSourceCopy or calls exportAll, which scripts the dialogs, waits for the end and returns the
 * alerts asked. Results are read back as maps from relative path to content, so a comparison shows
 * missing, extra and changed files alike.
 */
#include "publish/SiteSourceCopy.h"
#include "publish/SiteSourceExport.h"

#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "document/SitePage.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "publish/OutsideSectionsAlert.h"

#include "support/FileTree.h"
#include "support/GeneratedPages.h"
#include "support/OpenedAddresses.h"
#include "support/ScriptedDialogService.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Files = QMap<QString, QByteArray>;

SitePage page(const QString &local, const QString &publish)
{
    SitePage page;
    page.pageLocalFileName = local;
    page.pagePublishFileName = publish;
    return page;
}

// The work folder of a site "My Site" with the pages about (published as
// HTML), contact (a page file "contact.html" published as "contact.php")
// and the shared footer, each with its thumbnail, pictures, style sheet,
// design form and text fragments.
class SiteSourceExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gWorkingFolderPath = working.path();
        // The design form about/about.html has the same file name as the page beside its folder,
        // so only its place tells them apart. The notes.txt one level down is no fragment and has
        // to survive the export.
        FileTree::write(work(), {{"about.html", "about page"},
                                 {"about.png", "thumb"},
                                 {"about@2x.png", "thumb2"},
                                 {"about/about.html", "design form"},
                                 {"about/about_body.txt", "body"},
                                 {"about/image1.PNG", "picture"},
                                 {"about/full.css", "rules"},
                                 {"about/more/notes.txt", "deeper"},
                                 {"contact.html", "contact page"},
                                 {"contact/contact_header.txt", "rules"},
                                 {"contact/photo.JPG", "photo"},
                                 {"website_shared_footer.html", "footer page"},
                                 {"website_shared_footer/website_shared_footer_body.txt", "footer"},
                                 {"website_shared_footer/logo.PNG", "logo"}});
        // The folder the user picks in the panel, which exists before the export; the export
        // folder inside it does not.
        QDir().mkpath(root.filePath("chosen"));
        pages = {page("about.html", "about.html"), page("contact.html", "contact.php"),
                 page("website_shared_footer.html", "website_shared_footer.html")};
        // Sends file addresses to the recorder, so showing the export folder is noted and no file
        // manager starts.
        QDesktopServices::setUrlHandler("file", &opened, "openUrl");
    }
    // Runs before the members are destroyed, so the handler is taken away while the recorder still
    // exists, and the global path does not outlive its temporary folder.
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        gWorkingFolderPath.clear();
    }

    QString work() const { return root.filePath("work/My Site"); }
    // The name is that of the site's folder with "_SourceFiles" added.
    QString exported() const { return root.filePath("chosen/My Site_SourceFiles"); }
    // Reads pages at the time of the call, so a test that replaces them has to do it first.
    SiteSourceCopy::Job job() const
    {
        SiteSourceCopy::Job job{work(), exported(), false, {}};
        for (const SitePage &p : pages)
            job.pages.append({p.pageLocalFileName, p.pagePublishFileName});
        return job;
    }
    // Export All Pages into "chosen", answering the alerts from the list;
    // the alerts asked.
    QStringList exportAll(QList<std::optional<int>> answers)
    {
        // Made anew for each call, so a test that exports twice gets only the alerts of the run in
        // question.
        ScriptedDialogService dialogs;
        ScopedSeam<DialogService> seam(&dialogs);
        dialogs.openAnswers = {QStringList{root.filePath("chosen")}};
        dialogs.alertAnswers = answers;
        SiteSourceExport siteExport;
        // Attached before the export starts; attached later, it could miss the signal.
        QSignalSpy finished(&siteExport, &SiteSourceExport::finished);
        siteExport.exportAllFileTo(root.filePath("sites/My Site"), work(), pages);
        // An export the user declines is already over at this point. Waiting then would run into
        // the timeout, as the spy waits for a new signal.
        if (siteExport.isExporting()) {
            EXPECT_TRUE(finished.wait(10000));
        }
        QStringList asked;
        // Joins message and detail with a colon, and leaves the colon out when there is no detail,
        // so the plain ending reads "Export Complete".
        for (const AlertRequest &alert : dialogs.alerts)
            asked << alert.message + (alert.informativeText.isEmpty() ? QString() : ": " + alert.informativeText);
        // The fatal form of this check cannot be used in a function that returns a value, so the
        // test goes on and first() is guarded below.
        EXPECT_EQ(dialogs.openPanels.size(), 1);
        if (!dialogs.openPanels.isEmpty()) {
            EXPECT_EQ(dialogs.openPanels.first().prompt, "Export");
            EXPECT_EQ(dialogs.openPanels.first().title, "Select location for export");
            EXPECT_TRUE(dialogs.openPanels.first().chooseDirectories);
        }
        return asked;
    }

    QTemporaryDir root;
    QTemporaryDir working;
    QList<SitePage> pages;
    OpenedAddresses opened;
};

TEST_F(SiteSourceExportTest, TheWorkFolderIsCopiedWithoutFragmentsAndWithPublishNames)
{
    // The list returned names what could not be copied; empty means that everything was.
    EXPECT_EQ(SiteSourceCopy::moveFilesToExportedLocation(job()), QStringList());
    // Missing against the work folder are the design form and the three body and header fragments.
    // The contact page takes its publish name contact.php, while its folder stays "contact".
    const Files expected{{"about.html", "about page"},
                         {"about.png", "thumb"},
                         {"about@2x.png", "thumb2"},
                         {"about", "<folder>"},
                         {"about/image1.PNG", "picture"},
                         {"about/full.css", "rules"},
                         {"about/more", "<folder>"},
                         {"about/more/notes.txt", "deeper"},
                         {"contact.php", "contact page"},
                         {"contact", "<folder>"},
                         {"contact/photo.JPG", "photo"},
                         {"website_shared_footer.html", "footer page"},
                         {"website_shared_footer", "<folder>"},
                         {"website_shared_footer/logo.PNG", "logo"}};
    EXPECT_EQ(FileTree::read(exported()), expected);
    EXPECT_EQ(FileTree::read(work()).value("about/about_body.txt"), "body") << "the work folder is only read";
}

TEST_F(SiteSourceExportTest, ExportAllPagesEndsWithItsAlertAndShowsTheFolder)
{
    // A leftover of an earlier run, which the export has to clear away.
    FileTree::write(working.filePath("tempFiles"), {{"left.html", "from before"}});
    // Answer 0 in the closing alert shows the folder, answer 1 only closes it.
    EXPECT_EQ(exportAll({0}), QStringList{"Export Complete"});
    EXPECT_EQ(FileTree::read(exported()).value("contact.php"), "contact page");
    EXPECT_EQ(FileTree::read(working.filePath("tempFiles")), Files());
    EXPECT_EQ(opened.addresses, QStringList{QUrl::fromLocalFile(exported()).toString()});
}

TEST_F(SiteSourceExportTest, AnExistingExportFolderIsReplacedOnlyWhenTheUserSaysSo)
{
    FileTree::write(exported(), {{"old.html", "old"}});
    const QString question = "File Name Conflict: File or folder with the same name exists already, would you like to "
                             "replace?\n\nExport will output a folder named \"My Site_SourceFiles\" containing all files";
    // Answer 1 declines the replacement, so the question is the only alert and no closing one
    // follows.
    EXPECT_EQ(exportAll({1}), QStringList{question});
    EXPECT_EQ(FileTree::read(exported()), Files({{"old.html", "old"}})) << "declining keeps it";

    // The first answer, 0, agrees to replace, and the second, 1, closes the final alert without
    // showing the folder.
    EXPECT_EQ(exportAll({0, 1}), QStringList({question, "Export Complete"}));
    const Files now = FileTree::read(exported());
    // The old folder is replaced as a whole and not merged, so a file the new export lacks must be
    // gone.
    EXPECT_FALSE(now.contains("old.html"));
    EXPECT_EQ(now.value("about.html"), "about page");
    EXPECT_TRUE(opened.addresses.isEmpty()) << "OK does not open the folder";
}

TEST_F(SiteSourceExportTest, WhatCouldNotBeCopiedIsNamedInTheClosingAlert)
{
    // Neither a pipe nor a link is a file that can be copied (permissions
    // stop nothing for root).
    const QString pipe = QDir(work()).filePath("about/stream.PNG");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The target does not exist, so the link has nothing behind it that could be copied.
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere"), QDir(work()).filePath("contact/linked")));
    FileTree::write(exported(), {{"about.html", "earlier"}, {"about/image1.PNG", "earlier picture"}});
    // Taken of the whole chosen folder and not just the export in it, so a half-made folder left
    // beside the earlier one would show up as well.
    const Files earlier = FileTree::read(root.filePath("chosen"));

    // The user agrees to replace, yet the earlier export must still be there when the copy fails.
    const QStringList asked = exportAll({0, 1});
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.last().startsWith("The Export Is Incomplete: ")) << asked.last().toStdString();
    // Each is named by the file the user was to get, never by the work
    // file it copies.
    EXPECT_TRUE(asked.last().contains(QDir(exported()).filePath("about/stream.PNG"))) << asked.last().toStdString();
    EXPECT_TRUE(asked.last().contains(QDir(exported()).filePath("contact/linked"))) << asked.last().toStdString();
    EXPECT_FALSE(asked.last().contains(work())) << asked.last().toStdString();
    EXPECT_TRUE(asked.last().endsWith(QString("Nothing in “%1” was changed.").arg(root.filePath("chosen"))))
        << asked.last().toStdString();
    EXPECT_EQ(FileTree::read(root.filePath("chosen")), earlier) << "the earlier export stays whole";
}

// A page of a responsive site that holds a text outside every section,
// written in an earlier run and not generated in this one: Export All Pages
// reads the page as it exports it and says what is left out.
TEST_F(SiteSourceExportTest, EachPageIsCountedFromItsOwnElements)
{
    gAppDisplayName = QStringLiteral("Tarnel");
    gResponsiveLayoutMode = true;
    SKTDocument about;
    about.location().pageName = QStringLiteral("about");
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QString(SKTTable::SectionGridType));
    // The section covers heights 300 to 600, and its one cell fills it.
    section->setBounds(QRectF(0, 300, 1000, 300));
    auto cell = std::make_shared<myTextView>();
    cell->setOriginY(300);
    cell->setWidth(1000);
    cell->setHeight(300);
    cell->setLargeGridColumns(12);
    section->setCellHelperArray({cell});
    const auto text = [](const char *bounds) {
        return std::shared_ptr<SKTText>(SKTText::initWithProperties({{"bounds", bounds},
                                                                     {"textString", "words"},
                                                                     {"fontFamily", "Helvetica Neue"},
                                                                     {"fontSize", "14"},
                                                                     {"opacity", "1"},
                                                                     {"textType", "Text"}}));
    };
    // The first text spans heights 320 to 360, inside the section; the second spans 800 to 840,
    // below its end at 600. That gives the one element counted in the alert.
    about.insertGraphics({text("{{10, 320}, {200, 40}}"), text("{{10, 800}, {200, 40}}"), section}, {0, 1, 2});
    PageGenerator generator;
    // Takes the place of the fixture's design form in the page's own folder. The page file beside
    // that folder stays as it was, which the last check relies on.
    FileTree::write(work(), {{"about/about.html", generatePage(generator, about, "about").toUtf8()}});

    const QStringList asked = exportAll({1});
    // The warning stands in for the plain closing alert, so there is one alert and not two.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith(OutsideSectionsAlert::Message + ": 1 element lies outside every section"))
        << asked.first().toStdString();
    EXPECT_EQ(FileTree::read(exported()).value("about.html"), "about page") << "the files are written";
}

TEST_F(SiteSourceExportTest, PageNamesBecomePathsOnlyWhenPlain)
{
    // One page has a publish name that climbs out of the folder, the other a local name that does.
    // Neither is followed: both files keep the names they have in the work folder, and no failure
    // is reported.
    pages = {page("contact.html", "../contact.php"), page("../about.html", "about.php")};
    EXPECT_EQ(SiteSourceCopy::moveFilesToExportedLocation(job()), QStringList());
    const Files copied = FileTree::read(exported());
    EXPECT_TRUE(copied.contains("contact.html"));
    EXPECT_TRUE(copied.contains("about.html"));
    // This is where "../contact.php" would land when taken from the export folder.
    EXPECT_FALSE(QFile::exists(root.filePath("chosen/contact.php")));
}

} // namespace
