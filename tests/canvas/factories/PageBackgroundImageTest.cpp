/*
 * Checks choosing and removing a page's background picture, with the effect on the page settings,
 * the page folder and undo. A scripted dialog service answers the open panel and records panels
 * and alerts; PageBackgroundImage acts on the answer, and the tests then look at the settings, the
 * change counter and the files. Settings and files have to agree: the folder holds the original of
 * the picture the settings name and no earlier one. Undo and redo are held to the same rule, so
 * they have to exchange both together.
 */
#include "FactoryCanvasFake.h"
#include "PictureSamples.h"

#include "canvas/factories/PageBackgroundImage.h"
#include "document/DocumentWindowServices.h"
#include "editions/RuntimeState.h"
#include "platform/UndoManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <iterator>

#include <gtest/gtest.h>

namespace {

// Records the calls in order and keeps repeats, so a page hidden twice is listed twice.
class PanelsFake : public DocumentWindowServices {
public:
    void hideAllDocPanels(SKTDocument *document) override { hidden << document; }
    QList<SKTDocument *> hidden;
};

class PageBackgroundImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        gWorkingFolderPath = work.path();
        // A colour to begin with, so that the tests can tell a cleared colour from a kept one.
        page.pageSettings().pageColorHexString = "FFFFFF";
    }
    // QDir::filePath returns an absolute name unchanged, so a test can also use this to write
    // straight into the page folder.
    QString pictureFile(const QString &name, const QByteArray &data)
    {
        const QString path = QDir(work.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
        return path;
    }
    // The answer is queued before newBackground asks for it; nullopt plays a cancelled panel. Each
    // call makes a new PageBackgroundImage, so whatever lasts from one choice to the next is held
    // by the page.
    std::optional<QImage> choose(const std::optional<QStringList> &answer)
    {
        dialogs.openAnswers << answer;
        return PageBackgroundImage(page, dialogs).newBackground();
    }

    QTemporaryDir work;
    SKTDocument page;
    ScriptedDialogService dialogs;
    PanelsFake panels;
    // Declared after panels, so it is destroyed first and does not outlive the fake it points to.
    ScopedSeam<DocumentWindowServices> panelsSeam{&panels};
};

TEST_F(PageBackgroundImageTest, TheChosenPictureBecomesThePageBackgroundWithItsOriginalKept)
{
    struct Case {
        const char *name;
        const char *format;
        const char *type;
    };
    const Case cases[] = {{"paper.jpeg", "jpeg", "JPG"}, {"paper.png", "png", "PNG"}};
    const QDir folder(*page.pageFolderPath());
    // A leftover under the name without the o. Neither round writes this name, so it disappears
    // only if choosing a background clears such files as well.
    pictureFile(folder.filePath("background.PNG"), "stale");
    for (const Case &c : cases) {
        // Read anew in each round, because both rounds share the page. A choice alters several
        // settings but has to count as one change.
        const int changes = page.savingState().documentChangedCounter;
        const QString path = pictureFile(c.name, encodedPicture(samplePicture(64, 32), c.format));
        const std::optional<QImage> chosen = choose(QStringList{path});

        ASSERT_TRUE(chosen.has_value()) << c.name;
        const PageSettings &settings = page.pageSettings();
        EXPECT_EQ(settings.backgroundImageFlag, 2) << c.name;
        EXPECT_EQ(settings.backgroundImageType, QString(c.type)) << c.name;
        EXPECT_EQ(settings.backgroundImage.size(), QSize(64, 32)) << c.name;
        EXPECT_TRUE(settings.pageColorHexString.isEmpty()) << c.name;
        EXPECT_EQ(page.savingState().documentChangedCounter, changes + 1) << c.name;
        const QString original = QDir(*page.pageFolderPath()).filePath(QStringLiteral("backgroundo.") + c.type);
        EXPECT_TRUE(QFileInfo::exists(original)) << original.toStdString();
    }
    // Listed after both rounds, so the first round's backgroundo.JPG must be gone as well as the
    // stale file.
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"backgroundo.PNG"})
        << "the earlier backgrounds' files would be read back in its place";
    ASSERT_EQ(dialogs.openPanels.size(), 2);
    EXPECT_EQ(dialogs.openPanels[0].prompt, QStringLiteral("Select"));
    EXPECT_EQ(dialogs.openPanels[0].allowedExtensions,
              QStringList({"jpg", "JPG", "png", "PNG", "jpeg", "JPEG", "GIF", "gif"}));
    EXPECT_FALSE(dialogs.openPanels[0].allowsMultipleSelection);
    EXPECT_EQ(panels.hidden, QList<SKTDocument *>({&page, &page})) << "the page's panels go first";
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

TEST_F(PageBackgroundImageTest, ACancelledOrUnreadableChoiceKeepsTheBackground)
{
    // The file exists and begins as a JPEG, so the failure comes from reading the picture and not
    // from a missing file.
    const QString cut = pictureFile("cut.jpg", encodedPicture(samplePicture(200, 100), "jpeg").left(400));
    EXPECT_FALSE(choose(std::nullopt));
    // Checked between the two choices, because cancelling has to be silent while the unreadable
    // file brings an alert.
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_FALSE(choose(QStringList{cut}));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(cut));

    EXPECT_EQ(page.pageSettings().backgroundImageFlag, 0);
    EXPECT_EQ(page.pageSettings().pageColorHexString, QStringLiteral("FFFFFF"));
    EXPECT_EQ(page.savingState().documentChangedCounter, 0);
}

// A new background and its removal are each one undo step: Undo gives back
// the settings the page had and the folder the background files of its
// picture (none without one), Redo the new ones, and each marks the page.
TEST_F(PageBackgroundImageTest, UndoAndRedoGiveBackThePageSettingsWithTheirFiles)
{
    const QDir folder(*page.pageFolderPath());
    // Reads the folder again at each call, so the result follows the undo steps.
    const auto files = [&folder] { return folder.entryList(QDir::Files); };
    UndoManager &undo = page.undoManager();
    // A copy, like the three taken below: the page's own settings change with each step, and the
    // table further down compares against these snapshots.
    const PageSettings plain = page.pageSettings();
    ASSERT_TRUE(choose(QStringList{pictureFile("paper.jpeg", encodedPicture(samplePicture(64, 32), "jpeg"))}));
    const PageSettings paper = page.pageSettings();
    ASSERT_TRUE(choose(QStringList{pictureFile("tiles.png", encodedPicture(samplePicture(16, 16), "png"))}));
    const PageSettings tiles = page.pageSettings();
    PageBackgroundImage(page, dialogs).removeBackground();
    const PageSettings removed = page.pageSettings();
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(undo.count(), 3);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Remove Background"));
    // Clears the mark left by the three changes. The saved state is now the page with its
    // background removed, so undoing leads away from it and the last redo comes back to it.
    page.setDocumentEdited(false);

    // Undo three times, then Redo three times; only the last gives the page
    // marked saved.
    struct Step {
        const char *name;
        void (UndoManager::*take)();
        const PageSettings &settings;
        QStringList files;
    };
    // Undo walks back through tiles and paper to plain, and redo returns the same way. The files
    // follow the settings: a PNG for tiles, a JPG for paper and none where no picture is set.
    const Step steps[] = {{"removal undone", &UndoManager::undo, tiles, {"backgroundo.PNG"}},
                          {"second picture undone", &UndoManager::undo, paper, {"backgroundo.JPG"}},
                          {"first picture undone", &UndoManager::undo, plain, {}},
                          {"first picture redone", &UndoManager::redo, paper, {"backgroundo.JPG"}},
                          {"second picture redone", &UndoManager::redo, tiles, {"backgroundo.PNG"}},
                          {"removal redone", &UndoManager::redo, removed, {}}};
    for (const Step &step : steps) {
        (undo.*step.take)();
        EXPECT_TRUE(page.pageSettings() == step.settings) << step.name;
        EXPECT_EQ(files(), step.files) << step.name;
        // Comparing addresses picks out the last step. The plain page, three undos back, counts as
        // edited too, because the mark was cleared only after the removal.
        EXPECT_EQ(page.isDocumentEdited(), &step != &steps[std::size(steps) - 1]) << step.name;
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

} // namespace
