/*
 * Runs page export on real files: to a folder, as a zip archive, as pictures and PDF, and also the
 * shrinking of stored originals. The fixture sets up a saved page in temporary directories, fixes
 * the generated page text and queues the answers for dialogs. An export then writes the page into
 * the work folder, takes the files from there to the target and reports through alerts. The tests
 * judge it by reading back the target files, the pictures and the alert titles. Picture size and
 * transparency also depend on global settings, which tests assign before drawing.
 */
#include "publish/OriginalsCompression.h"
#include "publish/PageExporter.h"
#include "publish/PageImageExport.h"

#include "document/CodeGenerationServices.h"
#include "document/PageFolderExport.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"

#include "support/ArchiveEntry.h"
#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogService.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// Gives every export the same known page text whatever the document holds, so tests can compare
// written files byte for byte. A test that needs other markup assigns source before it exports.
class FixedPageGenerator : public CodeGenerationServices {
public:
    GeneratedPage generate(const SKTDocument &, const GenerationOptions &) override
    {
        GeneratedPage page;
        page.pageText = source;
        return page;
    }

    QString source = QStringLiteral("<html>page</html>\n");
};

// Keeps the order in which the alerts were shown, so a comparison also proves that a question came
// before the final message.
QStringList messages(const QList<AlertRequest> &alerts)
{
    QStringList texts;
    for (const AlertRequest &alert : alerts)
        texts << alert.message;
    return texts;
}

// The web-site designer's saved page "page" with a picture in its folder,
// the script files in the resources, answers scripted.
class PageExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before scriptsFolder() is asked, so that the small script files written
        // below land in the temporary directory and not among the application's own resources.
        qputenv("QUIB_RESOURCES", resources.path().toUtf8());
        launchEditionInWorkFolder(QStringLiteral("HTML Quib Pro"), working.path());
        for (const QString &name : PageFolderExport::ScriptFiles)
            FileTree::write(PageExporter::scriptsFolder(), {{name, "script"}});
        // The page file starts out as "old", so an export that copied it without writing the page
        // first would be noticed.
        FileTree::write(work(), {{"page.html", "old"}, {"page/image1.png", "picture"}});
        // Having a file URL is what makes the document count as saved; the test of unsaved pages
        // clears it again.
        document.setFileURL(working.filePath("page.vorezevu"));
        PageLocation &location = document.location();
        location.pageName = QStringLiteral("page");
        location.tempSavePathLocal = work();
        location.pagePath = work("page.html");
        location.pageFileExtension = QStringLiteral("html");
    }
    // The environment belongs to the whole process, and the directory it names is deleted with
    // this fixture, so the variable must not outlive the test.
    void TearDown() override { qunsetenv("QUIB_RESOURCES"); }

    QString work(const QString &name = {}) const { return QDir(working.filePath("work")).filePath(name); }

    // Both the hex text and the colour are set, as the page keeps its colour in these two fields.
    void paintPageWhite()
    {
        PageSettings &settings = document.pageSettings();
        settings.pageColorHexString = QStringLiteral("FFFFFF");
        settings.pageColor = QColor(Qt::white);
    }

    QTemporaryDir resources;
    QTemporaryDir working;
    QTemporaryDir target;
    SKTDocument document;
    FixedPageGenerator generator;
    // Declared after generator, as dialogSeam is after dialogs, so that the seam is destroyed
    // before the object it points to.
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    // Built from document, and so declared below it: the document is there first and is destroyed
    // last.
    PageExporter exporter{document};
};

// A page that names pictures missing from its folder is neither exported to
// a folder nor packed, and the alert names the missing files.
TEST_F(PageExporterTest, APageNamingMissingFilesIsNotExported)
{
    generator.source = QStringLiteral("<img src=\"page/image1.png\"><div style=\"background:url('page/back.png')\">"
                                      "<img srcset=\"page/image1.png 1x, page/image3%402x.png 2x\"></div>\n");
    // Both exports have a destination ready, so an empty target proves that the check stopped them
    // and not a cancelled panel.
    dialogs.openAnswers = {QStringList{target.path()}};
    dialogs.saveAnswers = {target.filePath("page.zip")};
    exporter.exportFileTo();
    exporter.exportZip();
    ASSERT_EQ(messages(dialogs.alerts), QStringList({"Page Not Exported", "Page Not Exported"}));
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("page/back.png\npage/image3@2x.png\n"))
        << dialogs.alerts[0].informativeText.toStdString();
    EXPECT_FALSE(dialogs.alerts[0].informativeText.contains("image1"));
    EXPECT_EQ(FileTree::read(target.path()), Files());
}

// The page is written before it is copied; a name already there is
// replaced only when the user says so; success is told only when every
// file was written, else the failures are.
TEST_F(PageExporterTest, ExportsToAFolderAskingBeforeReplacing)
{
    // Answers are used up in order, one per alert. In "replacing" the 0 agrees to the conflict and
    // the 1 answers the final message; in "cancelled" the single 1 declines the conflict and
    // nothing follows.
    struct Case {
        const char *name;
        Files before;
        QList<std::optional<int>> answers;
        QStringList alerts;
        bool exported;
    };
    // The target as it must look after a cancelled export, with "<folder>" as the entry for a
    // directory. Comparing the whole tree shows that not even a script file was added.
    const Files old{{"page", "<folder>"}, {"page/stale.png", "stale"}};
    const Case cases[] = {
        {"into a new folder", {}, {1}, {"Export Complete"}, true},
        {"replacing", {{"page/stale.png", "stale"}}, {0, 1}, {"File Name Conflict", "Export Complete"}, true},
        {"cancelled", {{"page/stale.png", "stale"}}, {1}, {"File Name Conflict"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, since files exported by the case before would raise a conflict of
        // their own. The directory itself goes too, so it has to be made again.
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
        FileTree::write(target.path(), c.before);
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{target.path()}};
        dialogs.alertAnswers = c.answers;
        exporter.exportFileTo();
        EXPECT_EQ(messages(dialogs.alerts), c.alerts);
        const Files files = FileTree::read(target.path());
        if (c.exported) {
            EXPECT_EQ(files.value("page.html"), "<html>page</html>\n");
            EXPECT_EQ(files.value("page/image1.png"), "picture");
            // The page's folder is replaced as a whole, not merged, so a file that was only in the
            // earlier one is gone.
            EXPECT_FALSE(files.contains("page/stale.png"));
            EXPECT_EQ(files.value(PageFolderExport::ScriptFiles.first()), "script");
        } else {
            EXPECT_EQ(files, old);
        }
    }
    // The alerts were cleared at the start of each round, so these are from "cancelled", whose
    // first and only alert is the conflict.
    ASSERT_FALSE(dialogs.alerts.isEmpty());
    EXPECT_TRUE(dialogs.alerts.first().informativeText.startsWith(PageExporter::ConflictText));
    EXPECT_EQ(dialogs.openPanels.last().prompt, "Export");
}

// With the application's own resources every edition's export into an
// empty folder takes the four script files along, whole, and succeeds.
TEST_F(PageExporterTest, TakesTheShippedScriptFilesAlong)
{
    // Undoes what SetUp set, so that the scripts folder is the one belonging to the application.
    qunsetenv("QUIB_RESOURCES");
    for (const char *edition : {"HTML Quib Pro", "Zantic Mails Pro 2"}) {
        SCOPED_TRACE(edition);
        launchEditionInWorkFolder(QString::fromLatin1(edition), working.path());
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{target.path()}};
        dialogs.alertAnswers = {1};
        exporter.exportFileTo();
        EXPECT_EQ(messages(dialogs.alerts), QStringList({"Export Complete"}));
        const Files files = FileTree::read(target.path());
        for (const QString &name : PageFolderExport::ScriptFiles) {
            QFile shipped(QDir(PageExporter::scriptsFolder()).filePath(name));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray bytes = shipped.readAll();
            // Comparing a copy with its source would also pass for two empty files; the minimum
            // size rules that out.
            EXPECT_GT(bytes.size(), 500) << name.toStdString();
            EXPECT_EQ(files.value(name), bytes) << name.toStdString();
        }
    }
}

// A page never saved exports nothing and offers to save it; a template
// pack exports it as it is.
TEST_F(PageExporterTest, UnsavedPagesAreSavedFirst)
{
    document.setFileURL(QString());
    // Answer 0 accepts the offer to save, and the empty save answer then cancels that panel. The
    // one panel shown must be the document's own, so its proposed name lacks the export ending.
    dialogs.alertAnswers = {0};
    dialogs.saveAnswers = {std::nullopt};
    exporter.exportZip();
    EXPECT_EQ(messages(dialogs.alerts), QStringList({"Document Not Saved"}));
    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_FALSE(dialogs.savePanels.first().proposedName.endsWith("_MailChimpExport"));

    gTemplatePackMode = true;
    dialogs.saveAnswers = {target.filePath("archive")};
    exporter.exportZip();
    // The list still holds only the alert from the first attempt: template pack mode asked
    // nothing.
    EXPECT_EQ(messages(dialogs.alerts), QStringList({"Document Not Saved"}));
    EXPECT_EQ(dialogs.savePanels.last().proposedName, "page_MailChimpExport");
    // The answer was the bare name "archive", so the export added ".zip" itself.
    EXPECT_TRUE(QFileInfo::exists(target.filePath("archive.zip")));
}

// The archive holds the page's folder, its page file and thumbnails under
// their names relative to the work folder: the page file as stored, in the
// page text encoding, not an outgoing copy.
TEST_F(PageExporterTest, ZipsThePagePackage)
{
    // The accented letter makes the text more than plain ASCII, so the encoding of the stored page
    // file matters.
    generator.source = QStringLiteral("<html>café</html>\n");
    FileTree::write(work(), {{"page.png", "thumb"}, {"page@2x.png", "thumb2"}, {"page/sub/clip.mp4", "video"}});
    // The second answer lies in a directory that does not exist, which makes the second export
    // fail when it writes.
    dialogs.saveAnswers = {target.filePath("mail.zip"), target.filePath("missing/mail.zip")};
    exporter.exportZip();
    QStringList names = ArchiveEntry::namesIn(target.filePath("mail.zip"));
    names.sort();
    EXPECT_EQ(names, QStringList({"page.html", "page.png", "page/image1.png", "page/sub/clip.mp4", "page@2x.png"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(target.filePath("mail.zip")))
        if (entry.name == "page.html") {
            EXPECT_EQ(entry.data, FileTree::read(work()).value("page.html"));
            // FF FE is the byte order mark of little-endian UTF-16; a page file converted to UTF-8
            // for sending would not begin with it.
            EXPECT_TRUE(entry.data.startsWith("\xFF\xFE")) << entry.data.toHex().toStdString();
        }

    exporter.exportZip();
    EXPECT_EQ(messages(dialogs.alerts), QStringList({"The Export Is Incomplete"}));
}

// An archive that cannot be made (a page larger than a package may hold)
// leaves the earlier archive of that name as it was, and says why.
TEST_F(PageExporterTest, AFailedZipExportKeepsTheEarlierArchive)
{
    const QString archive = target.filePath("mail.zip");
    // The same path twice, so the second export would replace the archive made by the first.
    dialogs.saveAnswers = {archive, archive};
    exporter.exportZip();
    ASSERT_TRUE(dialogs.alerts.isEmpty());
    const Files earlier = FileTree::read(target.path());
    ASSERT_TRUE(earlier.contains("mail.zip"));

    QFile huge(work("page/huge.bin"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 3 << 30 is three gibibytes, more than a 32-bit int can hold, so the shift has to be done in
    // qint64.
    ASSERT_TRUE(huge.resize(qint64(3) << 30)) << "a sparse file, holding no disk space";
    huge.close();
    exporter.exportZip();
    EXPECT_EQ(messages(dialogs.alerts), QStringList({"The Export Is Incomplete"}));
    // The whole directory is compared, so a half-written file left beside the earlier archive
    // would fail the test too.
    EXPECT_EQ(FileTree::read(target.path()), earlier);
}

// First match wins: the edition's fixed canvas, the page's own, the
// classic e-mail editions, else the content with its margins.
TEST_F(PageExporterTest, PageImagesTakeTheSizeOfTheTable)
{
    struct Case {
        const char *name;
        const char *edition;
        bool fixedCanvas;
        bool ownCanvas;
        bool noMargin;
        const char *mailType;
        QSize size;
    };
    // The empty content gives 200 by 50 and the margins add 50 each way, hence 250 by 100.
    // "edition's canvas" sets both canvas flags and must give 600 by 800, which proves that the
    // edition's wins. The standard e-mail fixes only the width, and the flex one takes the content
    // without margins.
    const Case cases[] = {
        {"empty web page", "HTML Quib Pro", false, false, false, "", {250, 100}},
        {"without margins", "HTML Quib Pro", false, false, true, "", {200, 50}},
        {"edition's canvas", "HTML Quib Pro", true, true, false, "", {600, 800}},
        {"page's own canvas", "HTML Quib Pro", false, true, false, "", {640, 480}},
        {"standard e-mail", "Zantic Mails Pro 2", false, false, false, "Standard", {600, 50}},
        {"flex e-mail", "Zantic Mails Express", false, false, false, "Flex", {200, 50}},
    };
    PageSettings &settings = document.pageSettings();
    settings.docSpecificPageWidth = 640;
    settings.docSpecificPageHeight = 480;
    gCanvasDefaultWidth = 600;
    gCanvasDefaultHeight = 800;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every setting that takes part in the choice is assigned in each round, so no case
        // inherits a flag from the one before.
        gAppDisplayName = QString::fromLatin1(c.edition);
        gFixedCanvasSize = c.fixedCanvas;
        settings.docSpecificFixedCanvasFlag = c.ownCanvas ? 1 : 0;
        gNoExportMargin = c.noMargin;
        settings.mailCanvasSizeType = QString::fromLatin1(c.mailType);
        const QImage image = PageImageExport::generatePNG(document, false);
        EXPECT_EQ(image.size(), c.size);
        // Drawing also leaves the picture in the document's mail settings, so the call changes the
        // document as well as returning an image.
        EXPECT_EQ(document.mailSettings().mailImage.size(), c.size);
    }
}

// Pictures of the page show it as it is published: the canvas's dashed
// frame of an empty slideshow is not drawn into them.
TEST_F(PageExporterTest, PicturesLeaveOutTheCanvasGuides)
{
    paintPageWhite();
    auto show = std::make_shared<SKTSlideshow>();
    show->setBounds(QRectF(20, 20, 120, 60));
    document.insertGraphic(show, 0);
    const QImage image = PageImageExport::generatePNG(document, false);
    // Keeps the scan below inside the picture: it reads up to x = 139, the last column of a frame
    // that starts at 20 and is 120 wide.
    ASSERT_GE(image.width(), 140);
    // Counts pixels that are not white along y = 20, the top edge of the slideshow, where the
    // dashes of the frame would lie.
    int marked = 0;
    for (int x = 20; x < 140; ++x)
        marked += image.pixel(x, 20) != QColor(Qt::white).rgb() ? 1 : 0;
    EXPECT_EQ(marked, 0);
}

// In the absolute layout a browser sets a text box's text inside the padding
// of its rule (the smaller of 10 and 0.11 of its height): the picture too.
TEST_F(PageExporterTest, PicturesSetTextInsideTheBrowsersPadding)
{
    paintPageWhite();
    auto text = std::make_shared<SKTText>();
    text->setBounds(QRectF(20, 20, 200, 100));
    text->contents().setString(QStringLiteral("HHHH"));
    document.insertGraphic(text, 0);
    // 0.11 of 100 is 11, so the limit of 10 applies; 0.11 of 50 is 5.5, which is cut to 5. Text
    // made only of white space gets no padding, no-break and em spaces included, but one letter
    // among spaces is enough to bring it back.
    EXPECT_EQ(SKTText::absoluteLayoutPadding(100, QStringLiteral("HHHH")), 10);
    EXPECT_EQ(SKTText::absoluteLayoutPadding(50, QStringLiteral("HHHH")), 5);
    EXPECT_EQ(SKTText::absoluteLayoutPadding(100, QStringLiteral("  ")), 0);
    EXPECT_EQ(SKTText::absoluteLayoutPadding(100, QStringLiteral("\t\n\u00a0\u2003")), 0);
    EXPECT_EQ(SKTText::absoluteLayoutPadding(100, QStringLiteral(" x ")), 10);

    const QImage image = PageImageExport::generatePNG(document, false);
    // Both start one past the last pixel. If nothing dark is found they stay there, and the
    // assertion below fails instead of the two comparisons passing on a blank picture.
    int left = image.width();
    int top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    ASSERT_LT(left, image.width()) << "the text is drawn";
    // The box begins at 20 and its padding is 10, so no dark pixel may lie left of or above 30.
    EXPECT_GE(left, 30);
    EXPECT_GE(top, 30);
}

// A transparent picture leaves the page colour out, and the page keeps its
// colour, clear or not.
TEST_F(PageExporterTest, TransparentPicturesLeaveThePageAsItWas)
{
    gTransparentPngExport = true;
    gTransparentPageColor = true;
    auto box = std::make_shared<SKTRectangle>();
    // Ends at 100, so the pixel read at (120, 120) lies outside the box and shows only the page
    // behind it.
    box->setBounds(QRectF(0, 0, 100, 100));
    document.insertGraphic(box, 0);
    PageSettings &settings = document.pageSettings();
    for (const char *hex : {"FF0000", "CLEAR0"}) {
        SCOPED_TRACE(hex);
        settings.pageColorHexString = QString::fromLatin1(hex);
        settings.pageColor = QColor(Qt::red);
        EXPECT_EQ(qAlpha(PageImageExport::generatePNG(document, true).pixel(120, 120)), 0);
        // Without the transparent option the page colour is drawn, except for "CLEAR0": that page
        // stays fully clear, pixel value 0, even though its colour field holds red.
        EXPECT_EQ(PageImageExport::generatePNG(document, false).pixel(120, 120),
                  settings.pageColorHexString == "CLEAR0" ? 0u : QColor(Qt::red).rgba());
        // A transparent picture was drawn in between, so these two checks would catch a colour
        // changed for the drawing and not put back.
        EXPECT_EQ(settings.pageColorHexString, hex);
        EXPECT_EQ(settings.pageColor, QColor(Qt::red));
    }
}

// Each picture export writes its format, with the extension added to a
// bare name; the PDF is one page of the picture's size.
TEST_F(PageExporterTest, ExportsPicturesThatReadBack)
{
    document.pageSettings().pageColor = QColor(Qt::blue);
    // Three exports get the same bare name and do not collide, because each adds its own
    // extension. The fourth answer, in a directory that does not exist, is kept for the failing
    // export at the end.
    dialogs.saveAnswers = {target.filePath("picture"), target.filePath("picture"), target.filePath("picture"),
                           target.filePath("missing/picture.png")};
    exporter.exportPDFPage();
    exporter.exportPNGPage();
    exporter.exportJPEGPage();
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(target.filePath("picture.PDF")), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
    // An empty page with margins measures 250 by 100 pixels, and the PDF takes one point per
    // pixel.
    EXPECT_EQ(pdf.pagePointSize(0), QSizeF(250, 100));
    for (const char *name : {"picture.PNG", "picture.JPG"}) {
        SCOPED_TRACE(name);
        QImageReader reader(target.filePath(name));
        // Having a QByteArray on one side makes this compare the characters; two plain char
        // pointers would be compared by address.
        EXPECT_EQ(reader.format(), name == QByteArray("picture.PNG") ? "png" : "jpeg");
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(250, 100));
        // JPEG is lossy, so the blue is checked against a lower bound and not for exactly 255.
        EXPECT_GT(QColor(image.pixel(125, 50)).blue(), 240);
    }
    exporter.exportPNGPage();
    EXPECT_EQ(messages(dialogs.alerts), QStringList({"The Export Is Incomplete"}));
}

// Originals wider than the limit are redrawn to it in their own type;
// narrower ones are not touched at all.
TEST_F(PageExporterTest, CompressesOnlyOriginalsBeyondTheLimit)
{
    UserDefaults::standard().setObject(DataCentre::kMaxImageSizeKey, 1000);
    struct Case {
        const char *name;
        QSize size;
        const char *type;
        QSize stored;
        const char *format;
    };
    // The limit applies to the width and the height follows in proportion: 3000 by 1500 is divided
    // by 3 and 2000 by 500 by 2. At 800 the second picture is below the limit; its empty size
    // marks it as the one to leave alone.
    const Case cases[] = {
        {"image1", {3000, 1500}, "PNG", {1000, 500}, "png"},
        {"image2", {800, 600}, "PNG", {}, ""},
        {"image3", {2000, 500}, "JPG", {1000, 250}, "jpeg"},
    };
    const QString folder = work("page");
    for (const Case &c : cases) {
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(Qt::green);
        auto image = std::shared_ptr<SKTImage>(SKTImage::initWithPosition(QPointF(0, 0), picture));
        image->setImageName(QString::fromLatin1(c.name));
        image->setImageType(QString::fromLatin1(c.type));
        document.insertGraphic(image, 0);
    }
    // Plain text under the name of the second original: any attempt to redraw it would replace
    // these bytes, so finding them unchanged shows that the file was not written.
    FileTree::write(folder, {{"image2o.PNG", "untouched"}});
    exporter.compressAllOriginals();
    EXPECT_EQ(messages(dialogs.alerts), QStringList({"All Images Compressed"}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImageReader reader(QDir(folder).filePath(QString::fromLatin1(c.name) + "o." + c.type));
        if (c.stored.isEmpty()) {
            EXPECT_EQ(FileTree::read(folder).value(QString::fromLatin1(c.name) + "o." + c.type), "untouched");
            continue;
        }
        // The type has to survive as well as the size: a JPG original must not come back as PNG
        // data under its old name.
        EXPECT_EQ(reader.format(), c.format);
        EXPECT_EQ(reader.size(), c.stored);
    }
    // No value means no redrawing is needed, which differs from returning the unchanged size.
    EXPECT_EQ(OriginalsCompression::targetSize({800, 600}, 1000), std::nullopt);
}

} // namespace
