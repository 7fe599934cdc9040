/*
 * Checks how a saved page becomes a list of uploads and how a job sends that list to a local FTP
 * server. The list tests fill a snapshot by hand over a small folder tree and compare the chosen
 * files, their remote names and their order. Two further tests cover what a snapshot takes from a
 * document and how page text turns into bytes. The job tests start from a document, run the whole
 * path with scripted dialogs, and look at signals, alerts, the server's files and the temporary
 * copies.
 */
#include "support/PublishTestSupport.h"

#include "publish/ConnectionLogWindowController.h"
#include "publish/PagePublishJob.h"
#include "publish/PagePublishList.h"

#include "document/FormMailPassword.h"
#include "document/FormSettings.h"
#include "document/OutgoingPageCopy.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextEdit>

#include <functional>

namespace {

using Files = QMap<QString, QByteArray>;

// The six high bytes are "Привет" in windows-1251. They are not valid UTF-8, because 0xF0 cannot
// follow 0xCF there, so a copy that passed through UTF-8 would not match them.
const QByteArray kCyrillicPage = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\" />\n"
                                 "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\n";

// The page "page" saved for upload: its media folder, the base template's
// folder and the site's shared pictures.
class PagePublishListTest : public ::testing::Test {
protected:
    // What is absent matters too: there is no image2 and no gone.mp4, and the site folder holds
    // only basetemplate. Cases that want the shared header and footer point
    // openWebsiteFolderTempPath at the shared folder.
    void SetUp() override
    {
        FileTree::write(root(), {{"save/page.html", kCyrillicPage},
                                 {"save/page/image1.PNG", "1"},
                                 {"save/page/image1o.PNG", "1o"},
                                 {"save/page/image1@2x.PNG", "1x"},
                                 {"save/page/background.JPG", "b"},
                                 {"save/page/backgroundo.PNG", "bo"},
                                 {"save/page/clip.mp4", "v"},
                                 {"site/basetemplate/image9@2x.PNG", "9x"},
                                 {"shared/website_shared_header/h.JPG", "h"},
                                 {"shared/website_shared_header/h2.png", "h2"},
                                 {"shared/website_shared_header/h3.PNG", "h3"},
                                 {"shared/website_shared_footer/f.JPG", "f"}});
        // The other fields keep their defaults, and the cases lean on that: pictures are expected
        // without uploadImages being set, so it has to start out true.
        page.pageName = QStringLiteral("page");
        page.pageFileExtension = QStringLiteral("html");
        page.tempSavePathLocal = root() + QStringLiteral("/save");
        page.openWebsiteFolderTempPath = root() + QStringLiteral("/site");
    }

    QString root() const { return work.path(); }
    // "remote folder/remote name <- local path below the root" per item.
    QStringList describe(const QList<UploadItem> &items) const
    {
        QStringList lines;
        for (const UploadItem &item : items)
            lines << item.remoteFolder + QLatin1Char('/') + item.remoteFileName + QStringLiteral(" <- ") +
                         QDir(root()).relativeFilePath(item.localPath);
        return lines;
    }

    QTemporaryDir work;
    PagePublishSnapshot page;
};

// The flags go by position: image("image1", true, false, true) is selectable, not forced and
// enlargeable. The folder "basetemplate" shows up in a remote path only when the picture is not
// selectable and the page is not responsive, as with image9.
PagePublishSnapshot::Image image(const char *name, bool selectable, bool forced, bool enlargeable)
{
    return {QLatin1String(name), QStringLiteral("PNG"), QStringLiteral("basetemplate"), selectable, forced,
            enlargeable};
}

} // namespace

TEST_F(PagePublishListTest, TheMediaItemsFollowThePicturesBackgroundSharedFilesAndVideos)
{
    struct Case {
        const char *name;
        std::function<void(PagePublishSnapshot &)> change;
        QStringList expected;
    };
    const QList<Case> cases{
        {"forced non-retina and enlargeable", [](auto &p) { p.images = {image("image1", true, true, true)}; },
         {"/page/image1.PNG <- save/page/image1.PNG", "/page/image1o.PNG <- save/page/image1o.PNG"}},
        {"forced non-retina", [](auto &p) { p.images = {image("image1", true, true, false)}; },
         {"/page/image1.PNG <- save/page/image1.PNG"}},
        {"enlargeable", [](auto &p) { p.images = {image("image1", true, false, true)}; },
         {"/page/image1o.PNG <- save/page/image1o.PNG"}},
        {"neither, and a missing picture left out",
         [](auto &p) { p.images = {image("image1", true, false, false), image("image2", true, false, false)}; },
         {"/page/image1@2x.PNG <- save/page/image1@2x.PNG"}},
        {"inherited from the base template", [](auto &p) { p.images = {image("image9", false, false, false)}; },
         {"/basetemplate/image9@2x.PNG <- site/basetemplate/image9@2x.PNG"}},
        {"inherited but responsive is the page's own",
         [](auto &p) {
             // With selectable false the picture would be looked for in the base template's
             // folder, as image9 is. The responsive flag overrides that, and enlargeable then
             // picks the o file from save/page.
             p.images = {image("image1", false, false, true)};
             p.responsive = true;
         },
         {"/page/image1o.PNG <- save/page/image1o.PNG"}},
        {"background without the base template",
         [](auto &p) {
             p.backgroundImageFlag = 1;
             p.backgroundImageType = QStringLiteral("JPG");
         },
         {"/page/background.JPG <- save/page/background.JPG"}},
        {"background under the base template",
         [](auto &p) {
             p.backgroundImageFlag = 1;
             p.backgroundImageType = QStringLiteral("JPG");
             p.useBaseTemplateFlag = 1;
         },
         {}},
        {"background of the base template itself",
         [](auto &p) {
             // The flag that dropped the background in the case before has no such effect when the
             // page being sent is itself named basetemplate. The file written here stays on disk
             // for the later cases, which expect nothing from that folder.
             FileTree::write(p.tempSavePathLocal, {{"basetemplate/background.JPG", "b"}});
             p.pageName = QStringLiteral("basetemplate");
             p.backgroundImageFlag = 1;
             p.backgroundImageType = QStringLiteral("JPG");
             p.useBaseTemplateFlag = 1;
         },
         {"/basetemplate/background.JPG <- save/basetemplate/background.JPG"}},
        {"responsive background",
         [](auto &p) {
             p.backgroundImageFlag = 1;
             p.responsive = true;
         },
         {"/page/backgroundo.PNG <- save/page/backgroundo.PNG"}},
        {"shared header and footer, exact extensions",
         [this](auto &p) { p.openWebsiteFolderTempPath = root() + QStringLiteral("/shared"); },
         {"/website_shared_header/h.JPG <- shared/website_shared_header/h.JPG",
          "/website_shared_header/h3.PNG <- shared/website_shared_header/h3.PNG",
          "/website_shared_footer/f.JPG <- shared/website_shared_footer/f.JPG"}},
        {"quick refresh: videos only",
         [this](auto &p) {
             // Pictures, background and shared files are all switched on, so the single expected
             // line shows that uploadImages false holds them back together. Videos do not depend
             // on it; gone.mp4 is left out because it is not on disk.
             p.uploadImages = false;
             p.images = {image("image1", true, true, true)};
             p.backgroundImageFlag = 1;
             p.openWebsiteFolderTempPath = root() + QStringLiteral("/shared");
             p.tableVideos = {QStringLiteral("clip.mp4"), QStringLiteral("gone.mp4")};
         },
         {"/page/clip.mp4 <- save/page/clip.mp4"}},
    };
    for (const Case &c : cases) {
        // A fresh copy per case keeps a flag such as responsive from carrying over into the next
        // one.
        PagePublishSnapshot changed = page;
        c.change(changed);
        EXPECT_EQ(describe(PagePublishList::mediaItems(changed)), c.expected) << c.name;
    }
}

TEST_F(PagePublishListTest, ThePageFileGoesLastReEncodedUnderItsPublishExtension)
{
    // The two extensions differ to show which goes where: the local copy keeps the name page.html,
    // while the remote name takes publishExt and becomes page.php.
    page.publishExt = QStringLiteral("php");
    page.images = {image("image1", true, true, false)};
    const QString copies = root() + QStringLiteral("/copies");
    QDir().mkpath(copies);
    const PagePublishList::Result list = PagePublishList::build(page, FormMailPassword(), copies);
    ASSERT_TRUE(list.ok()) << qPrintable(list.failure);
    EXPECT_EQ(describe(list.items),
              QStringList({"/page/image1.PNG <- save/page/image1.PNG", "/page.php <- copies/page.html"}));
    EXPECT_EQ(FileTree::read(copies), Files({{"page.html", kCyrillicPage}}));
    EXPECT_EQ(list.temporaryFiles, QStringList({copies + QStringLiteral("/page.html")}));

    // Both extensions get the bad value, so a good page extension cannot stand in for a bad
    // publish extension. A refusal must also come with an empty item list, leaving a caller
    // nothing to send.
    for (const char *bad : {"", "ph/p", "h.tml", "123456789", ".."}) {
        page.publishExt = QLatin1String(bad);
        page.pageFileExtension = QLatin1String(bad);
        const PagePublishList::Result refused = PagePublishList::build(page, FormMailPassword(), copies);
        EXPECT_FALSE(refused.ok()) << bad;
        EXPECT_TRUE(refused.items.isEmpty()) << bad;
    }
}

// A page naming files of its media folder that are missing is not sent;
// every missing name is given once. Names outside the media folder are not
// the page's to check.
TEST_F(PagePublishListTest, APageNamingMissingMediaFilesIsRefused)
{
    // The names appear in double quotes, in single quotes, without quotes, in an href and in
    // script strings. image1@2x and image1o exist and pass, and image2@2x is named twice but
    // expected once. The words page/notes stand in plain text and are not taken for a file,
    // although they begin with the folder's name.
    FileTree::write(root(), {{"save/page.html", "<img src=\"page/image1@2x.PNG\"><img src='page/image2@2x.PNG'>"
                                                "<img src=page/image3@2x.PNG><a href=\"page/image2@2x.PNG\">"
                                                "<script>var s=[\"page/image1o.PNG\",\"page/image4o.PNG\"];</script>"
                                                "<a href=\"other/x.PNG\"></a><p>see page/notes</p>"}});
    const QString copies = root() + QStringLiteral("/copies");
    QDir().mkpath(copies);
    const PagePublishList::Result list = PagePublishList::build(page, FormMailPassword(), copies);
    EXPECT_FALSE(list.ok());
    EXPECT_TRUE(list.items.isEmpty());
    EXPECT_EQ(list.failure, PagePublishList::missingFilesText(
                                {"page/image2@2x.PNG", "page/image3@2x.PNG", "page/image4o.PNG"}));
    // The folder was made empty above and has to be empty still: a refusal leaves no copy behind.
    EXPECT_EQ(FileTree::read(copies), Files());
}

// Taking a snapshot is not a pure read: it also sets retinaFlag on the document's own pictures.
// The flag ends up true only when images are uploaded and the picture is not enlargeable.
TEST(PagePublishSnapshotTest, TakingThePageMarksThePicturesSentAtDoubleResolution)
{
    launchEditionInWorkFolder(QStringLiteral("HTML Quib Pro"), QString());
    struct Case {
        bool uploadImages;
        int enlarge;
        bool retinaAfter;
    };
    for (const Case &c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        SKTDocument document;
        // The pointer is kept after the document gets the picture, because the mark is read back
        // from this same object once the snapshot is taken.
        auto picture = std::make_shared<SKTImage>();
        picture->setImageName(QStringLiteral("image1"));
        picture->setImageType(QStringLiteral("PNG"));
        picture->setSelectable(true);
        picture->setImageEnlargeFlag(c.enlarge);
        document.addInGraphics(picture);
        document.publishingState().uploadImageFlag = c.uploadImages;
        const PagePublishSnapshot page = PagePublishSnapshot::take(document);
        ASSERT_EQ(page.images.size(), 1);
        EXPECT_EQ(page.images[0].imageName, QStringLiteral("image1"));
        EXPECT_EQ(page.images[0].enlargeable, c.enlarge == 1);
        EXPECT_EQ(picture->retinaFlag(), c.retinaAfter) << c.uploadImages << c.enlarge;
    }
}

// Case and the short form "win" must not change the result, so four spellings of windows-1251 give
// the same bytes. A character the charset lacks gives no value at all, not a replacement
// character.
TEST(PagePublishEncoding, ThePageIsEncodedAsItsCharsetSaysOrRefused)
{
    const QString cyrillic = QStringLiteral("Привет");
    struct Case {
        QString text;
        const char *encoding;
        std::optional<QByteArray> expected;
    };
    // In the UTF-16 rows "Aé" becomes the mark FF FE and then 41 00 E9 00, six bytes with the low
    // byte first. The length is passed because a zero byte would otherwise end the array early,
    // and the literal is split before A because A is a hex digit and would be read into the
    // escape. The last row is refused because windows-1251 has neither ü nor ß.
    const QList<Case> cases{
        {cyrillic, "windows-1251", QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")},
        {cyrillic, "Win-1251", QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")},
        {cyrillic, "Windows-1251", QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")},
        {cyrillic, "win-1251", QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")},
        {QStringLiteral("Aé"), "UTF-16", QByteArray("\xFF\xFE" "A\0\xE9\0", 6)},
        {QStringLiteral("Aé"), "utf-16", QByteArray("\xFF\xFE" "A\0\xE9\0", 6)},
        {QStringLiteral("é"), "utf-8", QByteArray("\xC3\xA9")},
        // A charset the settings do not offer gives UTF-16, which browsers
        // read by its mark.
        {QStringLiteral("é"), "ISO-8859-1", QByteArray("\xFF\xFE" "\xE9\0", 4)},
        {QStringLiteral("Grüße"), "windows-1251", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OutgoingPageCopy::encode(c.text, QLatin1String(c.encoding)), c.expected) << c.encoding;
        // Refused rows have no bytes to decode. For the others decode must resolve the name just
        // as encode did, so under "ISO-8859-1" it has to read UTF-16.
        if (c.expected) {
            EXPECT_EQ(OutgoingPageCopy::decode(*c.expected, QLatin1String(c.encoding)), c.text) << c.encoding;
        }
    }
}

namespace {

// A saved page with a background, a shared header picture and its page
// file, published to a local server.
class PagePublishJobTest : public PublishTest {
protected:
    // This gives the job three files to send: the background, the header picture and the page. The
    // progress texts and signal counts below rest on that number.
    void SetUp() override
    {
        PublishTest::SetUp();
        launchEditionInWorkFolder(QStringLiteral("HTML Quib Pro"), work_.filePath(QStringLiteral("working")));
        QDir().mkpath(gWorkingFolderPath);
        FileTree::write(work_.path(), {{"save/page.html", kCyrillicPage},
                                       {"save/page/background.JPG", "b"},
                                       {"site/website_shared_header/h.JPG", "h"}});
        PageLocation &location = document.location();
        location.pageName = QStringLiteral("page");
        location.pageFileExtension = QStringLiteral("html");
        location.tempSavePathLocal = work_.filePath(QStringLiteral("save"));
        location.openWebsiteFolderTempPath = work_.filePath(QStringLiteral("site"));
        document.pageSettings().backgroundImageFlag = 1;
        document.pageSettings().backgroundImageType = QStringLiteral("JPG");
        document.publishingState().uploadImageFlag = true;
    }

    // Members are destroyed in reverse order, so the seam goes before the dialog service it points
    // to. Keep the service declared first.
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    SKTDocument document;
};

} // namespace

TEST_F(PagePublishJobTest, APagePublishesItsFilesThenSucceedsOnce)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    setDefault(ConnectionKeys::baseurl, QStringLiteral("http://example.test"));

    // The spies are connected before start so that no early signal is missed. QSignalSpy::wait
    // only sees signals that arrive during the wait, so the test also relies on start returning
    // before the job ends.
    PagePublishJob job(document);
    QSignalSpy progressed(&job, &PagePublishJob::progressed);
    QSignalSpy succeeded(&job, &PagePublishJob::succeeded);
    QSignalSpy ended(&job, &PagePublishJob::ended);
    ASSERT_TRUE(job.start());
    ASSERT_TRUE(ended.wait(TestWait::kBoundMs));

    EXPECT_EQ(FileTree::read(server->root()), Files({{"page", "<folder>"},
                                                     {"page/background.JPG", "b"},
                                                     {"website_shared_header", "<folder>"},
                                                     {"website_shared_header/h.JPG", "h"},
                                                     {"page.html", kCyrillicPage}}));
    // Each signal carries a count and what comes next. At 1/3 the background is done and the
    // header picture is next; at 2/3 only the page is left, and it is not named; at 3/3 nothing is
    // left.
    QStringList steps;
    for (const QList<QVariant> &step : progressed)
        steps << step[0].toString() + QStringLiteral(" | ") + step[1].toString();
    EXPECT_EQ(steps, QStringList({"Please wait: 1/3 completed | Uploading: /website_shared_header/h.JPG",
                                  "Please wait: 2/3 completed | ", "Please wait: 3/3 completed | "}));
    ASSERT_EQ(succeeded.size(), 1);
    EXPECT_EQ(succeeded[0][0].toString(), QStringLiteral("http://example.test/page.html"));
    EXPECT_EQ(document.publishingState().shareLink, QStringLiteral("http://example.test/page.html"));
    EXPECT_EQ(document.pageSettings().publishExt, QStringLiteral("html"));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    // The page is the last item, so this path is the job's temporary copy. It has to be gone once
    // the job has ended, although items still lists it.
    EXPECT_FALSE(QFileInfo::exists(job.items().last().localPath));
}

// The e-mail designers count no files while their pictures go up.
TEST_F(PagePublishJobTest, MailEditionsOnlyAskToWait)
{
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);
    // gAppDisplayName is global and must be put back for later tests. The guard takes the old
    // value before the next line changes it, and it also runs when an ASSERT leaves the test
    // early.
    const auto restore = qScopeGuard([edition = gAppDisplayName] { gAppDisplayName = edition; });
    gAppDisplayName = QStringLiteral("Zantic Mails Express");

    PagePublishJob job(document);
    QSignalSpy progressed(&job, &PagePublishJob::progressed);
    QSignalSpy ended(&job, &PagePublishJob::ended);
    ASSERT_TRUE(job.start());
    ASSERT_TRUE(ended.wait(TestWait::kBoundMs));
    // There is still one signal for each of the three files; only the count in the text gives way
    // to a fixed wording.
    ASSERT_EQ(progressed.size(), 3);
    for (const QList<QVariant> &step : progressed)
        EXPECT_EQ(step[0].toString(), PagePublishJob::pleaseWaitText);
}

TEST_F(PagePublishJobTest, ARefusedFileGivesTheFailureAndItsLog)
{
    TestServer::Options options;
    // The background goes into this folder, so the job meets the refusal while the page file still
    // waits at the end of the list.
    options.readOnlyFolder = QStringLiteral("page");
    const auto server = TestServer::start(TestServer::Kind::Ftp, options);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);

    // Answers are button indexes: 0 is viewLogButton, the first of the two buttons checked below.
    dialogs.alertAnswers = {0};
    PagePublishJob job(document);
    QSignalSpy succeeded(&job, &PagePublishJob::succeeded);
    QSignalSpy failed(&job, &PagePublishJob::failed);
    QSignalSpy logRequested(&job, &PagePublishJob::connectionLogRequested);
    QSignalSpy ended(&job, &PagePublishJob::ended);
    ASSERT_TRUE(job.start());
    ASSERT_TRUE(ended.wait(TestWait::kBoundMs));

    EXPECT_EQ(succeeded.size(), 0);
    ASSERT_EQ(failed.size(), 1);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, PagePublishJob::failureMessage);
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({PagePublishJob::viewLogButton, PagePublishJob::okButton}));
    const QString log = document.publishingState().connectionLog;
    EXPECT_FALSE(log.isEmpty());
    EXPECT_EQ(failed[0][0].toString(), log);
    ASSERT_EQ(logRequested.size(), 1) << "the first button asks for the log";
    EXPECT_EQ(logRequested[0][0].toString(), log);
    // Because the page goes last, a refusal of an earlier file never leaves a new page on the
    // server without its pictures.
    EXPECT_FALSE(QFileInfo::exists(server->filePath(QStringLiteral("page.html"))));
}

TEST_F(PagePublishJobTest, OnlyTheSentFormPageHoldsThePasswordAndOneItsEncodingLacksStopsTheJob)
{
    const QByteArray head = FormMailPassword::placeholderLine.toLatin1() + '\n' + kCyrillicPage;
    FileTree::write(work_.path(), {{"save/page.html", head}});
    FormSettings &form = document.formSettings();
    form.formEmailServer = QStringLiteral("mail.example.test");
    form.formEmailUsername = QStringLiteral("forms");
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);

    // A Cyrillic password makes its encoding visible: "Пароль" has to arrive as CF E0 F0 EE EB FC,
    // in windows-1251 like the rest of the page.
    ASSERT_TRUE(secrets_.writeSecret(FormSettings::secretService, form.secretAccount(), QStringLiteral("Пароль 7")));
    PagePublishJob job(document);
    QSignalSpy ended(&job, &PagePublishJob::ended);
    ASSERT_TRUE(job.start());
    ASSERT_TRUE(ended.wait(TestWait::kBoundMs));
    EXPECT_EQ(server->fileContents(QStringLiteral("page.html")),
              "<?php defined('FORM_MAIL_PASSWORD') || "
              "define('FORM_MAIL_PASSWORD', \"\xCF\xE0\xF0\xEE\xEB\xFC 7\"); ?>\n" +
                  kCyrillicPage);
    EXPECT_EQ(FileTree::read(work_.filePath(QStringLiteral("save"))).value(QStringLiteral("page.html")), head);
    EXPECT_EQ(FileTree::read(gWorkingFolderPath + QStringLiteral("/tempFiles")), Files());
    // This test sets no base address itself, and success is told by an alert; the first job test
    // set one and saw no alert.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, PagePublishJob::completeMessage);

    // windows-1251 has neither ü nor ß, so a page with this password cannot be encoded. The
    // failure comes from start itself, and the unchanged event list shows that the server was not
    // contacted.
    ASSERT_TRUE(secrets_.writeSecret(FormSettings::secretService, form.secretAccount(), QStringLiteral("Grüße")));
    const QStringList eventsBefore = server->events();
    PagePublishJob refused(document);
    EXPECT_FALSE(refused.start());
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[1].message, PagePublishJob::notPublishedMessage);
    EXPECT_TRUE(dialogs.alerts[1].informativeText.contains(QLatin1String("windows-1251")));
    EXPECT_EQ(server->events(), eventsBefore);
    EXPECT_EQ(FileTree::read(gWorkingFolderPath + QStringLiteral("/tempFiles")), Files());
}

TEST_F(PagePublishJobTest, APageNamingAMissingPictureStopsBeforeConnecting)
{
    FileTree::write(work_.path(), {{"save/page.html", kCyrillicPage + "<img src=\"page/image1@2x.JPG\">\n"}});
    const auto server = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(server);
    useTestServer(*server, ConnectionKeys::typeFTP);

    PagePublishJob job(document);
    EXPECT_FALSE(job.start());
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, PagePublishJob::notPublishedMessage);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(QLatin1String("page/image1@2x.JPG")));
    // The page check runs while the list is being built, so the job gives up before it logs in and
    // the server stays empty.
    EXPECT_EQ(server->eventCount("LOGIN"), 0);
    EXPECT_EQ(FileTree::read(server->root()), Files());
}
