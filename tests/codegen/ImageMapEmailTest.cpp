/*
 * Checks the e-mail form of a page: one picture with an image map whose areas carry the links of
 * the page's elements. The fixture fills a document through addImage, addText and addTable, and
 * the tests compare the generated markup with sections of a golden file or look for single parts
 * of it. The last test writes the file to disk and checks its encoding. The margin flag is global,
 * so it is cleared before and after each test.
 */
#include "CodegenTestSupport.h"

#include "codegen/ImageMapEmail.h"
#include "model/TableSamples.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTTable.h"

#include <QTemporaryDir>

namespace {

using namespace codegen_test;

// The picture's name as the generated page refers to it when it is sent along with the mail.
const QString attached = QStringLiteral("zanticmails.png");

class ImageMapEmailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gNoExportMargin = false;
        document.location().pageName = QStringLiteral("newsletter");
        document.mailSettings().mailImage = QImage(600, 400, QImage::Format_ARGB32);
    }
    void TearDown() override { gNoExportMargin = false; }

    // A section of the golden file, without the line feed the file adds.
    static QString expected(const QString &name)
    {
        // An unknown section name gives an empty text, and chopping that is harmless, so a
        // misspelt name shows up as a failed comparison.
        QString page = goldenSections(QStringLiteral("image-map-email.txt")).value(name);
        page.chop(1);
        return page;
    }

    // A null link leaves the element's link as it was made. Elements are added at the end of the
    // document's list, so the order of the calls is the order of the list.
    void addImage(const char *name, const char *bounds, const char *link, int slideshow = SKTGraphic::NoMembership,
                  double reflection = 0)
    {
        std::shared_ptr<SKTImage> image = imageElement({{QStringLiteral("imageName"), QLatin1String(name)},
                                                         {QStringLiteral("bounds"), QLatin1String(bounds)}});
        if (link)
            image->setLink(QString::fromUtf8(link));
        image->setSlideShowNumber(slideshow);
        image->setReflection(reflection);
        document.insertGraphic(image, int(document.graphics().size()));
    }

    // The link is set in every call, and an empty one stands for no link.
    void addText(const char *type, const char *bounds, const char *link)
    {
        std::shared_ptr<SKTText> text = textElement(
            {{QStringLiteral("textType"), QLatin1String(type)}, {QStringLiteral("bounds"), QLatin1String(bounds)}});
        text->setLink(QString::fromUtf8(link));
        document.insertGraphic(text, int(document.graphics().size()));
    }

    // One row of cells 50 x 30 from (10, 400), linked by the links given.
    void addTable(const QStringList &links)
    {
        std::shared_ptr<SKTTable> table = gridTable(1, int(links.size()));
        for (int i = 0; i < links.size(); ++i) {
            myTextView &cell = *table->cellHelperArray().at(i);
            // Cells stand side by side 50 apart: the first at 10, the second at 60, the third at
            // 110.
            cell.setOriginX(10 + 50 * i);
            cell.setOriginY(400);
            cell.setLink(links.at(i));
        }
        document.insertGraphic(table, int(document.graphics().size()));
    }

    SKTDocument document;
};

} // namespace

// Covers both ways of having no link, one never set on the image and an empty one on the text.
TEST_F(ImageMapEmailTest, APageWithoutLinksHasAnEmptyMapAndTheAttachedPicture)
{
    addImage("image1", "{{10, 20}, {200, 100}}", nullptr);
    addText("Text", "{{10, 200}, {200, 50}}", "");
    EXPECT_EQ(ImageMapEmail::generateEmailCode(document, attached), expected(QStringLiteral("empty")));
}

// Images by number before texts, the reflection left out of an image's
// area, the first corner clamped to the page, slideshow members and unlinked
// elements out, each table's cells last first; texts the user typed escaped
// in attributes, header and footer lines joined by "<br>".
TEST_F(ImageMapEmailTest, AreasFollowTheirOrderAndTheUsersTextsAreEscaped)
{
    gNoExportMargin = true;
    document.pageSettings().pageColor = QColor(0x33, 0x66, 0x99);
    MailSettings &mail = document.mailSettings();
    mail.mailHeader = QStringLiteral("Spring sale\n<b>today</b>");
    mail.mailFooter = QStringLiteral("Unsubscribe\nhere");
    mail.mailTooltipText = QStringLiteral("Say \"hi\" & <bye>");
    // The elements are added in a deliberately mixed order, a text and a table before the images
    // and image10 before image2, so an output that merely followed the list would not match.
    addText("Text", "{{5, 300}, {200, 50}}", "mailto:ann@example.com");
    addTable({QStringLiteral("https://example.com/cell1"), QStringLiteral("https://example.com/cell2")});
    addImage("image10", "{{10, 20}, {200, 150}}", "https://example.com/ten?a=1&b=\"2\"", SKTGraphic::NoMembership,
             0.5);
    addText("HTMLSnippet", "{{0, 0}, {10, 10}}", "https://example.com/snippet");
    addImage("image2", "{{-30, -5}, {100, 50}}", "https://example.com/two");
    addImage("image3", "{{0, 0}, {10, 10}}", "https://example.com/slide", 1);
    // The bare prefix counts as no link, so this image and the text after it must give no area.
    addImage("image4", "{{0, 0}, {10, 10}}", "http://");
    addText("Text", "{{0, 0}, {10, 10}}", "http://");

    EXPECT_EQ(ImageMapEmail::generateEmailCode(
                  document, QStringLiteral("http://www.example.com/mail/Dec152026Tuesday160000-1a2b_zanticmails.png")),
              expected(QStringLiteral("linked")));
}

TEST_F(ImageMapEmailTest, APageWithoutNameOrColourGetsOneAndIsWhite)
{
    document.location().pageName.clear();
    // An invalid colour and a fully transparent one both end up as white. The page name is missing
    // only in the first round, which gives it one.
    for (const QColor &color : {QColor(), QColor(Qt::transparent)}) {
        document.pageSettings().pageColor = color;
        const QString page = ImageMapEmail::generateEmailCode(document, attached);
        EXPECT_TRUE(page.contains(QStringLiteral("<body bgcolor=\"#FFFFFF\" align=center>"))) << page.toStdString();
    }
    EXPECT_FALSE(document.location().pageName.isEmpty());
}

// The same document is written twice to the same path, first with plain text and then with a
// header that ASCII cannot hold.
TEST_F(ImageMapEmailTest, TheFileIsAsciiWhenItCanBeElseUtf16)
{
    QTemporaryDir folder;
    const std::optional<QString> ascii = ImageMapEmail::generateImageMapEmail(document, attached, folder.path());
    ASSERT_TRUE(ascii);
    EXPECT_EQ(*ascii, folder.filePath(QStringLiteral("imagemap.html")));
    QFile file(*ascii);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ImageMapEmail::generateEmailCode(document, attached).toLatin1());
    // Closed before the second write, since the same file object is opened again below and opening
    // an open file fails.
    file.close();

    document.mailSettings().mailHeader = QStringLiteral("Grüße");
    ASSERT_TRUE(ImageMapEmail::generateImageMapEmail(document, attached, folder.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // These two bytes are the byte order mark of little-endian UTF-16. The next check reads the
    // file back and expects the whole text unchanged.
    EXPECT_TRUE(file.readAll().startsWith("\xFF\xFE"));
    EXPECT_EQ(PageTextCodec::readFile(*ascii), ImageMapEmail::generateEmailCode(document, attached));

    // A folder that does not exist is not created; the result is empty instead of a path.
    EXPECT_FALSE(ImageMapEmail::generateImageMapEmail(document, attached, folder.filePath(QStringLiteral("missing"))));
}
