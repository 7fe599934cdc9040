#include "PicturePackageTest.h"

#include "platform/MemorySecretStore.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"
#include "publish/PagePublisher.h"

#include "support/FileTree.h"
#include "support/OwnersPictures.h"
#include "support/PublishTestSupport.h"
#include "support/TestServer.h"

#include <string>

namespace {

// A web-site designer, a responsive one and the recipe manager, which
// offers no Export This Page.
struct Edition {
    const char *name;
    bool exportsThisPage;
};

std::ostream &operator<<(std::ostream &out, const Edition &edition) { return out << edition.name; }

constexpr Edition kEditions[] = {{"HTML Quib Pro", true}, {"Tarnel", true}, {"Morvish Recipe Manager", false}};

// Photos as phones and editors leave them (OwnersPictures), placed with the
// toolbar's Image as the user places them, the page saved, exported with
// Export This Page where the edition offers it and published with Publish
// This Page to an FTP server on 127.0.0.1: no file of the package, the export or the upload holds any of
// their owners' data, nor a byte after a picture's end. The photos: one
// held upright, whose original is its own bytes and which is shown smaller
// than it is (its retina copy an encoding), one held turned, whose original
// is an encoding, a PNG with texts and Exif, and an animated PNG.
class OwnersPicturesTest : public PicturePackageTest, public ::testing::WithParamInterface<Edition> {
protected:
    void TearDown() override
    {
        closeApplication();
        forgetTestServer();
        PicturePackageTest::TearDown();
    }

    // The item of the menu path, where the window shows it enabled.
    bool offers(SKTWindowController *window, const QStringList &path)
    {
        QMenu *menu = openMenu(window, path.first());
        QMenu *opened = menu;
        const QAction *item = nullptr;
        for (qsizetype i = 1; menu && i < path.size(); ++i) {
            item = itemTitled(menu->actions(), path.at(i));
            const bool shown = item && item->isVisible() && item->isEnabled();
            menu = shown && i + 1 < path.size() ? item->menu() : nullptr;
            if (!shown)
                item = nullptr;
        }
        if (opened)
            opened->close();
        return item != nullptr;
    }

    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam{&secrets};
};

TEST_P(OwnersPicturesTest, NoFileThatLeavesWithAPlacedPhotoHoldsItsOwnersData)
{
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::baseurl), QStringLiteral("http://example.test"));
    const Edition edition = GetParam();
    launch(QString::fromLatin1(edition.name));
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);

    const QImage small = OwnersPictures::photo({64, 48});
    const struct {
        const char *name;
        QByteArray bytes;
    } photos[] = {
        {"upright.jpg", OwnersPictures::phoneJpeg(OwnersPictures::photo({1200, 900}))},
        {"turned.jpg", OwnersPictures::phoneJpeg(small, 6)},
        {"texts.png", OwnersPictures::pngWithTexts(small)},
        {"animated.png", OwnersPictures::animatedPng(small, OwnersPictures::photo({64, 48}, 2))},
    };
    for (const auto &photo : photos) {
        SCOPED_TRACE(photo.name);
        ASSERT_FALSE(OwnersPictures::foundIn(photo.bytes).isEmpty());
        const QString path = FileTree::writeFile(pictureFiles.path(), QLatin1String(photo.name), photo.bytes);
        const qsizetype before = window->document()->images().size();
        ASSERT_TRUE(placeWithToolbarImage(window, path));
        ASSERT_EQ(window->document()->images().size(), before + 1);
    }
    ASSERT_TRUE(save(window, QStringLiteral("photos.") + gDocumentExtension));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    // Where the files go, and what they are there.
    QList<std::pair<std::string, QMap<QString, QByteArray>>> left;
    QMap<QString, QByteArray> packed;
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(window->document()->fileURL()))
        packed.insert(entry.name, entry.data);
    left.append({"the package", packed});

    const QStringList exportThisPage{"Export", "Export Source Files", "Export This Page"};
    ASSERT_EQ(offers(window, exportThisPage), edition.exportsThisPage);
    if (edition.exportsThisPage) {
        QTemporaryDir folder;
        dialogs.openAnswers = {QStringList{folder.path()}};
        dialogs.alertAnswers = {0, 0, 0};
        ASSERT_TRUE(choose(window, exportThisPage));
        left.append({"Export This Page", FileTree::read(folder.path())});
    }
    const QStringList publishThisPage{"Publish", "Publish This Page"};
    ASSERT_TRUE(offers(window, publishThisPage));
    dialogs.alertAnswers = {0, 0, 0};
    ASSERT_TRUE(choose(window, publishThisPage));
    ASSERT_TRUE(TestWait::until([window] { return !window->publisher()->isPublishing(); }, 60000));
    left.append({"Publish This Page", FileTree::read(server->root())});

    for (const auto &[where, files] : left) {
        SCOPED_TRACE(where);
        int pictures = 0;
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            EXPECT_EQ(OwnersPictures::foundIn(file.value()), QStringList()) << file.key().toStdString();
            pictures += file.value().startsWith("\xFF\xD8") || file.value().startsWith("\x89PNG");
        }
        EXPECT_GE(pictures, std::size(photos)) << "the pictures are there";
    }
}

std::string ownersEditionName(const ::testing::TestParamInfo<Edition> &info)
{
    return PicturePackageTest::testNameOf(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Editions, OwnersPicturesTest, ::testing::ValuesIn(kEditions), ownersEditionName);

} // namespace
