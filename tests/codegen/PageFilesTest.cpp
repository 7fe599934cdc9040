/*
 * Checks what generating a page puts on disk and which outside files the page links: its
 * background picture, its separate style sheet, copies of script frameworks and web fonts. The
 * fixture gives a test its own temporary folder, a work folder inside it and a plain document
 * pointing there; the test then changes settings or globals, runs the generator or one of its
 * helpers, and looks at the files by path. Work on disk goes through the document's location, so
 * the page name and work path must be set before a run. The tests outside the fixture compare page
 * text, links and hashes instead.
 */
#include "CodegenTestSupport.h"

#include "codegen/DesignForm.h"
#include "codegen/FrameworkLinks.h"
#include "codegen/PageBackground.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/WebFonts.h"
#include "model/datacentre/DataCentre.h"
#include "support/FileBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace codegen_test;

// Returns nothing because ASSERT_TRUE leaves a function with a bare return. A failed open
// therefore ends this helper, not the test that called it.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The odd little size, 4 by 4, is what a later check reads back from the saved file to know that
// it holds this picture.
QImage picture()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// A page "index" saved in a work folder of its own.
class PageFilesTest : public ::testing::Test {
protected:
    // The paths are taken from the temporary folder, so it has to be valid first; the plain page
    // is made before its location is pointed at the work folder.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        work = root.filePath(QStringLiteral("work"));
        ASSERT_TRUE(QDir().mkpath(work));
        makePlainPage(document);
        document.location().tempSavePathLocal = work;
        document.location().pagePath = work + QStringLiteral("/index.html");
    }

    // Owns the folder tree and deletes it with the fixture. Tests also use it for paths beside the
    // work folder, such as a renamed document.
    QTemporaryDir root;
    QString work;
    SKTDocument document;
};

TEST_F(PageFilesTest, BackgroundPictureIsSavedWhenThePageShowsItsOwn)
{
    // A page whose flag is 1 shows the base template's background, so the second row saves
    // nothing. The same flag still saves for the base template itself, in responsive layout, and
    // in the label edition, where the run sets the flag back to 0.
    const struct {
        const char *edition;
        const char *pageName;
        int useBaseTemplateFlag;
        bool responsive;
        bool saved;
    } cases[] = {
        {"HTML Quib Pro", "index", 0, false, true},
        {"HTML Quib Pro", "index", 1, false, false},
        {"HTML Quib Pro", "basetemplate", 1, false, true},
        {"HTML Quib Pro", "index", 1, true, true},
        {"Kestrane Label Maker", "index", 1, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.pageName);
        // Starts each row with an empty work folder; otherwise the pictures saved by the first row
        // would still be there when the second expects none.
        QDir(work).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(work));
        gResponsiveLayoutMode = c.responsive;
        gAppDisplayName = QString::fromLatin1(c.edition);
        document.location().pageName = QString::fromLatin1(c.pageName);
        document.location().pagePath = work + u'/' + c.pageName + QStringLiteral(".html");
        // Held by reference, so the check after generating sees the flag as the run left it.
        PageSettings &settings = document.pageSettings();
        settings.useBaseTemplateFlag = c.useBaseTemplateFlag;
        settings.backgroundImageFlag = 1;
        settings.backgroundImage = picture();
        PageGenerator generator;
        const QString page = generatePage(generator, document, document.location().pageName);
        const QString folder = work + u'/' + c.pageName;
        EXPECT_EQ(QFile::exists(folder + QStringLiteral("/background.PNG")), c.saved);
        EXPECT_EQ(QFile::exists(folder + QStringLiteral("/backgroundo.PNG")), c.saved);
        // This row went in with the flag at 1, so finding 0 and no marker in the page shows that
        // the run itself cleared it.
        if (gAppDisplayName == QStringLiteral("Kestrane Label Maker")) {
            EXPECT_EQ(settings.useBaseTemplateFlag, 0);
            EXPECT_FALSE(page.contains("<!--USE BASE TEMPLATE-->"));
        }
    }
}

TEST_F(PageFilesTest, BackgroundFilesAndTheirEncoding)
{
    const QString folder = work + QStringLiteral("/index");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Neither text is a readable picture, so the checks can tell a file written anew from one left
    // alone.
    write(folder + QStringLiteral("/background.PNG"), "old reduced copy");
    write(folder + QStringLiteral("/backgroundo.PNG"), "the full copy stays");
    document.pageSettings().backgroundImage = picture();
    // Saved under a new name, the page keeps its folder until it is renamed.
    document.setFileURL(root.filePath(QStringLiteral("renamed.vorezevu")));

    // The reduced picture is written over the old file, but a full copy that already exists under
    // the same extension is kept.
    PageBackground::saveBackgroundImage(document);
    EXPECT_EQ(QImage::fromData(bytesOf(folder + QStringLiteral("/background.PNG")), "PNG").size(), QSize(4, 4));
    EXPECT_EQ(bytesOf(folder + QStringLiteral("/backgroundo.PNG")), "the full copy stays");

    // With another extension neither file exists yet, so both are written. The bytes FF D8 open
    // any JPEG file.
    document.pageSettings().backgroundImageType = QStringLiteral("JPG");
    PageBackground::saveBackgroundImage(document);
    for (const char *name : {"/background.JPG", "/backgroundo.JPG"})
        EXPECT_TRUE(bytesOf(folder + QString::fromLatin1(name)).startsWith("\xFF\xD8")) << name;

    // Nothing without a picture, a work folder or a plain page name.
    QDir(folder).removeRecursively();
    // The folder has just been removed, so finding it again would mean the call made it before
    // looking for a picture.
    document.pageSettings().backgroundImage = QImage();
    PageBackground::saveBackgroundImage(document);
    EXPECT_FALSE(QDir(folder).exists());
    document.pageSettings().backgroundImage = picture();
    document.location().pageName = QStringLiteral("..");
    PageBackground::saveBackgroundImage(document);
    // Puts the good name back, so that the empty work path is the one thing left to stop the next
    // call.
    document.location().pageName = QStringLiteral("index");
    document.location().tempSavePathLocal.clear();
    PageBackground::saveBackgroundImage(document);
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(PageFilesTest, SeparateStyleFile)
{
    gSeparateCssFile = true;
    gResponsiveLayoutMode = true;
    // Compared character by character, blank lines included, so any change to the spacing the
    // style stage writes has to be made here too.
    const QString expected = QStringLiteral(
        "<style type=text/css>\n\nbody{background-image:url('index/backgroundo.PNG');\n"
        "background-attachment:scroll !important;}\n.tab {text-indent:40px;}\n"
        "table, td, th{border:0px solid black; padding:0px;text-align:left;vertical-align:top;}\n\n\n\n"
        "@media(-webkit-min-device-pixel-ratio: 2) {}\n\n\n\n\n\n</style>\n");
    generateTwice(document);
    EXPECT_EQ(PageGenerator().generate(document, {QStringLiteral("index")}).styleSheet, expected);
    // The sheet is pure ASCII here, so its Latin-1 bytes are the same as the file's.
    EXPECT_EQ(bytesOf(work + QStringLiteral("/index/full.css")), expected.toLatin1());

    // A mobile version writes "mobile.css", which the run's last step removes.
    document.savingState().mobileVersionFlag = true;
    PageGenerationRun run(document, QStringLiteral("index"), false, false);
    ASSERT_TRUE(DesignForm::writeStyleFile(run.document, expected));
    EXPECT_TRUE(QFile::exists(work + QStringLiteral("/index/mobile.css")));
    generateTwice(document);
    EXPECT_FALSE(QFile::exists(work + QStringLiteral("/index/mobile.css")));
    EXPECT_EQ(PageGenerator().generate(document, {QStringLiteral("index")}).styleSheet, expected);

    // Text beyond ASCII is stored as UTF-16 behind its mark.
    const QString accented = QStringLiteral("caf\u00E9 {}");
    ASSERT_TRUE(DesignForm::writeStyleFile(run.document, accented));
    const QByteArray bytes = bytesOf(work + QStringLiteral("/index/mobile.css"));
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    // Skips the two bytes of the mark and halves the rest: seven characters take 14 bytes, so a
    // file of 16 bytes gives (16 - 2) / 2 = 7.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2),
              accented);

    // A page folder that cannot be made keeps what is there and says so.
    document.location().pageName = QStringLiteral("blocked");
    // A plain file already holds the folder's name, so the folder cannot be created.
    write(work + QStringLiteral("/blocked"), "a file where the folder would be");
    PageGenerationRun blocked(document, QStringLiteral("blocked"), false, false);
    EXPECT_FALSE(DesignForm::writeStyleFile(blocked.document, expected));
    EXPECT_EQ(bytesOf(work + QStringLiteral("/blocked")), "a file where the folder would be");
}

TEST_F(PageFilesTest, PreviewCopiesOfTheFrameworks)
{
    // Text that differs from the bundled script, so an overwritten file would show at once.
    write(work + QStringLiteral("/bootstrap.min.js"), "the page's own copy");
    FrameworkLinks::transferJquery(work);
    EXPECT_EQ(bytesOf(work + QStringLiteral("/bootstrap.min.js")), "the page's own copy");
    for (const FrameworkLinks::Framework &framework : FrameworkLinks::frameworks()) {
        const QString copy = work + u'/' + framework.fileName.toString();
        // Its file here is the page's own text from above, so comparing it with the bundled copy
        // would fail.
        if (framework.fileName == u"bootstrap.min.js")
            continue;
        EXPECT_EQ(QFile::exists(copy), framework.localCopyForPreview) << copy.toStdString();
        if (framework.localCopyForPreview) {
            EXPECT_EQ(bytesOf(copy), bytesOf(FrameworkLinks::resourcePath(framework)));
        }
    }

    // A work folder that does not exist must not be created. An empty path must not be taken as
    // the current folder either, which is where a bare file name would end up.
    const QString missing = root.filePath(QStringLiteral("missing"));
    FrameworkLinks::transferJquery(missing);
    FrameworkLinks::transferJquery(QString());
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("jquery-2.2.2.min.js"))));
}

TEST(FrameworkLinks, EachIntegrityIsTheHashOfItsCopy)
{
    // A framework added to or taken from the list changes this number, and a new one needs its
    // hash and address as well.
    ASSERT_EQ(FrameworkLinks::frameworks().size(), 5u);
    for (const FrameworkLinks::Framework &framework : FrameworkLinks::frameworks()) {
        const QByteArray file = bytesOf(FrameworkLinks::resourcePath(framework));
        // Stops before hashing when the bundled copy gave no bytes, as the hash of nothing would
        // only produce a confusing mismatch.
        ASSERT_FALSE(file.isEmpty()) << framework.fileName.toString().toStdString();
        const QByteArray hash = QCryptographicHash::hash(file, QCryptographicHash::Sha384).toBase64();
        // A browser refuses a script whose hash differs from the integrity value, so replacing a
        // bundled copy means updating this text with it.
        EXPECT_EQ(framework.integrity.toString(), QStringLiteral("sha384-") + QString::fromLatin1(hash));
        EXPECT_TRUE(framework.address.startsWith(u"https://"));
    }
}

// A preview links the copies it writes beside the page, whether or not the
// network seems reachable; the page as saved and published links the CDN.
TEST(FrameworkLinks, APreviewLinksTheLocalCopies)
{
    const struct {
        bool previewPass;
        const char *links;
    } cases[] = {
        {false, "framework-links.txt"},
        {true, "framework-links-local.txt"},
    };
    for (const auto &c : cases) {
        SKTDocument document;
        makePlainPage(document);
        const QString page = generateTwice(
            document, c.previewPass ? GenerationOptions::Purpose::Preview : GenerationOptions::Purpose::Design);
        // The text in front of the links pins their place in the head, not just their presence.
        EXPECT_TRUE(page.contains("content=\"IE=edge\"/>\n\n" + readDataFile(QString::fromLatin1(c.links)) + "\n"))
            << c.links;
    }
}

TEST(WebFonts, LinksTheFamiliesThePageUses)
{
    DataCentre::prepCustomFont();
    EXPECT_EQ(WebFonts::webFontLink(), QString());

    WebFonts::markUsed("Lato");
    WebFonts::markUsed("Amatic SC");
    WebFonts::markUsed("Helvetica Neue");
    // Lato was marked first yet comes second, so the order is not that of marking. Spaces become
    // plus signs, each family ends with a bar, and Helvetica Neue adds nothing to the link.
    EXPECT_EQ(WebFonts::webFontLink(),
              "<link href='https://fonts.googleapis.com/css?family=Amatic+SC|Lato:300|"
              "&subset=latin,latin-ext' rel='stylesheet' type='text/css'>");

    // Each generation starts from a catalogue with nothing marked.
    SKTDocument document;
    makePlainPage(document);
    // The marks set above would put a link into this page if the run did not clear them first.
    EXPECT_FALSE(generateTwice(document).contains("fonts.googleapis.com"));
    EXPECT_EQ(WebFonts::webFontLink(), QString());
}

} // namespace
