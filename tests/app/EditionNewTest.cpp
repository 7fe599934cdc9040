#include "LaunchedAppTest.h"

#include "app/SiteOpening.h"
#include "app/TemplateChooser.h"
#include "app/WelcomeWindowController.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "document/SKTDocument.h"
#include "editions/EditionTable.h"
#include "features/FileCatalogSettingsWindowController.h"
#include "features/GalleryMaker.h"
#include "features/PhotoCatalogSettingsWindowController.h"
#include "support/LaunchSeams.h"
#include "support/TestWait.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application launched as each edition over the resources it installs,
// on a fresh account, with the page generator and the print services it
// runs with, its dialogs answered as a user would: the new site's folder in
// the save panel, the edition's sample in an open panel.
class EditionNewTest : public LaunchedAppTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    static QString displayName(int row)
    {
        const char *title = EditionTable::row(row).title;
        return title ? QString::fromUtf8(title) : QStringLiteral("Some Other Name");
    }

    TemplateWindowController *shownChooser() const
    {
        TemplateWindowController *window = delegate->templateChooser().window();
        return window && window->isVisible() && !delegate->templateChooser().isPreparing() ? window : nullptr;
    }

    bool pageShown() const
    {
        SKTWindowController *window = delegate->documentController().mainWindowController();
        return window && window->document() && window->isVisible();
    }

    bool galleryWindowShown() const
    {
        const GalleryMaker &maker = delegate->galleryMaker();
        const QWidget *photos = maker.photoCatalogSettingsWindowController();
        const QWidget *files = maker.fileCatalogSettingsWindowController();
        return (photos && photos->isVisible()) || (files && files->isVisible());
    }

    // Waits until the press has led somewhere: a page, the edition's own
    // window, the chooser, or an alert.
    bool somethingShown() const
    {
        return TestWait::until(
            [this] { return pageShown() || galleryWindowShown() || shownChooser() || !dialogs.alerts.isEmpty(); },
            60000);
    }

    LaunchSeams seams;
    ScriptedDialogService &dialogs = seams.dialogs;
    QTemporaryDir folders;
};

// The welcome window's first button, then the first template where the
// chooser comes up and its Select: a page in an editor window, or the
// gallery editions' settings window; never an alert.
TEST_P(EditionNewTest, FirstButtonLeadsToAPage)
{
    const QString edition = displayName(GetParam());
    launch(edition);
    dialogs.saveAnswers = {QDir(folders.path()).filePath("New Site")};
    dialogs.openAnswers = {QStringList{QDir(SiteOpening::templatesFolderPath()).filePath(gSampleDocumentName)}};
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(welcome->addNewWebsiteButton()->isEnabled());
    QTest::mouseClick(welcome->addNewWebsiteButton(), Qt::LeftButton);

    ASSERT_TRUE(somethingShown());
    if (TemplateWindowController *chooser = shownChooser()) {
        ASSERT_FALSE(chooser->iconButtons().isEmpty());
        QTest::mouseClick(chooser->iconButtons().first(), Qt::LeftButton);
        QTest::mouseClick(chooser->selectButton(), Qt::LeftButton);
        EXPECT_TRUE(TestWait::until([this] { return pageShown() || !dialogs.alerts.isEmpty(); }, 60000));
    }
    for (const AlertRequest &alert : dialogs.alerts)
        ADD_FAILURE() << "alert: " << alert.message.toStdString() << " " << alert.informativeText.toStdString();
    EXPECT_TRUE(pageShown() || galleryWindowShown());
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, EditionNewTest,
                         ::testing::Range(EditionTable::kFirstRow, EditionTable::kDefaultRow + 1),
                         [](const ::testing::TestParamInfo<int> &info) { return "Row" + std::to_string(info.param); });

} // namespace
