/*
 * Builds photo and video grid pages and folder catalogue pages from made-up file records and
 * checks the HTML that comes out. Small factories supply records and settings with fixed values.
 * Some tests search the page text or compare it with a golden file; others write the page to a
 * temporary folder and read it back through libxml2, so that links and scripts are judged as a
 * parser sees them. The later tests concentrate on odd file names, control characters and end tags
 * inside inline scripts.
 */
#include "features/FolderCatalogPage.h"
#include "features/GalleryGridPages.h"
#include "features/GalleryHtml.h"
#include "support/TestData.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The records depend on the index alone, which keeps the golden pages reproducible: photos(3)[2]
// is /photos/p2.jpg, dated 09:02 on 1 March 2026. A count of 0 gives an empty list.
QList<QuibFileHelper> photos(int count)
{
    QList<QuibFileHelper> files;
    for (int i = 0; i < count; ++i) {
        QuibFileHelper file;
        file.filePath = QStringLiteral("/photos/p%1.jpg").arg(i);
        file.updatedFilePath = QStringLiteral("photo/photo%1.jpg").arg(i);
        file.fileModDate = QDateTime(QDate(2026, 3, 1), QTime(9, 0)).addSecs(60 * i);
        file.fileModDateString = file.fileModDate.toString(QStringLiteral("MMM dd yyyy HH:mm:ss"));
        files.append(file);
    }
    return files;
}

// The number and its text come from one argument, so the size a folder is filtered by and the size
// expected in its row, such as "3000000 bytes", cannot disagree.
QuibFileHelper folder(const QString &path, quint64 bytes)
{
    QuibFileHelper file;
    file.filePath = path;
    file.fileSizeBytes = bytes;
    file.fileSize = QStringLiteral("%1 bytes").arg(bytes);
    return file;
}

// perPageSegment is the index of a choice, not a count: the paging cases expect 10 items a page
// for 0 and 20 for 1.
GalleryGridSettings grid(GalleryGridSettings::Kind kind, int perPageSegment)
{
    GalleryGridSettings settings;
    settings.kind = kind;
    settings.baseName = QStringLiteral("photo");
    settings.title = QStringLiteral("Spring");
    settings.perPageSegment = perPageSegment;
    return settings;
}

// The class prefix keeps navigation entries out of the count, as those start with a bare li or
// with class "active".
int itemCount(const QString &page) { return int(page.count(QStringLiteral("<li class=\"col-"))); }

// The golden file's text; with QUIB_UPDATE_GOLDEN set, the actual text is
// written first.
QString golden(const QString &name, const QString &actual)
{
    QFile file(TestData::path(QStringLiteral("tests/data/gallery/")) + name);
    // In this mode the text read back below is the text just written, so the comparison in the
    // caller passes whatever the page holds. Closing the file flushes it and lets the same object
    // be opened again for reading.
    if (qEnvironmentVariableIsSet("QUIB_UPDATE_GOLDEN")) {
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        file.close();
    }
    // The ASSERT macros need a function returning void, so a missing file is only recorded here;
    // the text then comes back empty and the caller's comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    return QString::fromUtf8(file.readAll());
}

// Parses a written page leniently, with parser messages silenced, and answers XPath queries on it.
// The document is owned here and freed with the object.
struct HtmlDocument {
    explicit HtmlDocument(const QString &path)
        : doc(htmlReadFile(QFile::encodeName(path).constData(), "utf-8", HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING),
              xmlFreeDoc)
    {
    }
    QStringList values(const char *xpath) const
    {
        QStringList found;
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(doc.get()),
                                                                                 xmlXPathFreeContext);
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar *>(xpath), context.get()), xmlXPathFreeObject);
        // An expression that cannot be evaluated and one that matches nothing both end in an empty
        // list, so an empty answer does not prove that the query was valid.
        if (!result || !result->nodesetval)
            return found;
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            // The content is a copy that the caller must release with xmlFree. For an attribute it
            // is the value with character references already decoded.
            xmlChar *value = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
            found.append(QString::fromUtf8(reinterpret_cast<const char *>(value)));
            xmlFree(value);
        }
        return found;
    }
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc;
};

} // namespace

TEST(GalleryGridPages, ItemsArePagedWithANavigationOnlyForTwoPagesOrMore)
{
    struct Case {
        int photos;
        int segment;
        QList<int> itemsPerPage;
    };
    // 25 photos at 20 a page leave 5 for the second page, and exactly 20 must not open an empty
    // second page. At 10 a page 21 photos need three pages, and no photos give no page at all.
    const Case cases[] = {{25, 1, {20, 5}}, {20, 1, {20}}, {21, 0, {10, 10, 1}}, {0, 0, {}}};
    for (const Case &c : cases) {
        const QList<GalleryPage> pages =
            GalleryGridPages::build(photos(c.photos), grid(GalleryGridSettings::Kind::Photos, c.segment));
        // A wrong page count has to stop the test here, because the loop uses the page number as
        // an index into itemsPerPage.
        ASSERT_EQ(pages.size(), c.itemsPerPage.size()) << c.photos;
        for (int p = 0; p < pages.size(); ++p) {
            const QString &text = pages[p].text;
            EXPECT_EQ(pages[p].fileName, QStringLiteral("photo%1.html").arg(p + 1));
            EXPECT_EQ(itemCount(text), c.itemsPerPage[p]) << c.photos << " page " << p + 1;
            EXPECT_EQ(text.contains(QLatin1String("<nav>")), pages.size() > 1);
            if (pages.size() > 1) {
                // The current page's entry carries a class and so escapes this pattern. With three
                // pages, each page matches twice, and the added one stands for itself.
                EXPECT_EQ(text.count(QLatin1String("<li><a href=")) + 1, pages.size());
                EXPECT_TRUE(text.contains(
                    QStringLiteral("<li class=\"active\"><a href=photo%1.html>%1</a></li>").arg(p + 1)));
            }
        }
    }
}

TEST(GalleryGridPages, PhotoAndVideoPagesMatchTheirGoldenText)
{
    GalleryGridSettings photoSettings = grid(GalleryGridSettings::Kind::Photos, 0);
    photoSettings.fileNameCaption = true;
    photoSettings.timestampCaption = true;
    const QList<GalleryPage> photoPages = GalleryGridPages::build(photos(3), photoSettings);
    ASSERT_EQ(photoPages.size(), 1);
    EXPECT_EQ(photoPages[0].text, golden(QStringLiteral("photos.html"), photoPages[0].text));

    QList<QuibFileHelper> videos = photos(2);
    videos[0].filePath = QStringLiteral("/videos/first take.mov");
    videos[1].filePath = QStringLiteral("/videos/second.mp4");
    GalleryGridSettings videoSettings = grid(GalleryGridSettings::Kind::Videos, 0);
    videoSettings.baseName = QStringLiteral("video");
    videoSettings.theme = 2;
    videoSettings.centredTitle = true;
    videoSettings.filePathButton = true;
    const QList<GalleryPage> videoPages = GalleryGridPages::build(videos, videoSettings);
    ASSERT_EQ(videoPages.size(), 1);
    EXPECT_EQ(videoPages[0].text, golden(QStringLiteral("videos.html"), videoPages[0].text));
    // Checked apart from the golden file, which can be regenerated: the space in the path must be
    // escaped, and a .mov file is still announced as video/mp4.
    EXPECT_TRUE(videoPages[0].text.contains(QLatin1String("<source src=\"/videos/first%20take.mov\" type=\"video/mp4\">")));
}

// A name holding what ends an attribute, starts a fragment or reads as an
// escape still leads the browser to the file, from every kind of page.
TEST(GalleryGridPages, AnyFileNameResolvesFromThePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("a \"quoted\" #1 100% <b> & c.jpg");
    const QString mediaPath = QDir(dir.path()).filePath(name);
    QFile media(mediaPath);
    ASSERT_TRUE(media.open(QIODevice::WriteOnly));
    media.close();
    QuibFileHelper file = photos(1).first();
    file.filePath = mediaPath;
    // The catalogue leaves out entries that are too small, so the size must be large enough for
    // its link to exist.
    file.fileSizeBytes = 2'000'000;

    struct Case {
        const char *kind;
        GalleryPage page;
        const char *xpath;
    };
    FolderCatalogSettings catalogue;
    catalogue.baseName = QStringLiteral("catalog");
    const Case cases[] = {
        {"photo", GalleryGridPages::build({file}, grid(GalleryGridSettings::Kind::Photos, 0)).first(), "//img/@src"},
        {"video", GalleryGridPages::build({file}, grid(GalleryGridSettings::Kind::Videos, 0)).first(), "//source/@src"},
        {"catalogue", FolderCatalogPage::build({file}, catalogue), "//tbody//a/@href"},
    };
    for (const Case &c : cases) {
        const QString pagePath = QDir(dir.path()).filePath(c.page.fileName);
        ASSERT_TRUE(GalleryHtml::write(pagePath, c.page.text));
        const QStringList links = HtmlDocument(pagePath).values(c.xpath);
        ASSERT_EQ(links.size(), 1) << c.kind;
        // Follows the link as a browser would, relative to the page's own address. A bare # in the
        // link would start a fragment, which toLocalFile drops, and the path would come out cut
        // short.
        const QUrl resolved = QUrl::fromLocalFile(pagePath).resolved(QUrl(links.first()));
        EXPECT_EQ(resolved.toLocalFile(), mediaPath) << c.kind << ": " << qPrintable(links.first());
    }
}

TEST(FolderCatalogPage, FoldersAboveTheSizeAreListedLargestFirstAndNumberedWithoutGaps)
{
    FolderCatalogSettings settings;
    settings.baseName = QStringLiteral("catalog");
    settings.displayName = QStringLiteral("Brevisk");
    settings.inputFolder = QStringLiteral("/data");
    settings.skipSegment = 0;
    settings.generatedAt = QDateTime(QDate(2026, 12, 15), QTime(14, 5));
    // The limit of 1 MB means 1,000,000 bytes and is exclusive, so "exact" is skipped and "over"
    // is listed by a single byte. Since "exact" stands between the two listed folders, "over"
    // being number 2 shows that numbers count rows, not input positions.
    const QList<QuibFileHelper> folders{folder("/data/big", 3'000'000), folder("/data/exact", 1'000'000),
                                        folder("/data/over", 1'000'001), folder("/data/small", 10)};
    const GalleryPage page = FolderCatalogPage::build(folders, settings);
    EXPECT_EQ(page.fileName, QStringLiteral("catalog1.html"));
    EXPECT_TRUE(page.text.contains(QLatin1String("<tr><td>1</td><td>3000000 bytes</td><td>/data/big</td>")));
    EXPECT_TRUE(page.text.contains(QLatin1String("<tr><td>2</td><td>1000001 bytes</td><td>/data/over</td>")));
    EXPECT_FALSE(page.text.contains(QLatin1String("/data/exact")));
    EXPECT_FALSE(page.text.contains(QLatin1String("<td>3</td>")));
    EXPECT_TRUE(page.text.contains(QLatin1String(
        "Generated on: Dec 15 2026 02:05 PM Tuesday<li>Path: /data<li>Total: 4 folders<li>Indexed: 2 folders"
        "<li>Skipped: 2 folders<li>Skip criteria selected: 1 MB<li>")));
    EXPECT_TRUE(page.text.endsWith(QLatin1String("</tbody></table></div>\n\n</body>\n\n</html>\n")));

    // With this choice even the 10-byte folder gets a row, hence a number 4.
    settings.skipSegment = 4;
    EXPECT_TRUE(FolderCatalogPage::build(folders, settings).text.contains(QLatin1String("<td>4</td>")));
}

// A folder tree received from elsewhere may name a folder with any control
// character: none splits the catalogue's unquoted link into an attribute of
// its own (browsers end the value at a form feed too, which this parser
// keeps), none reaches the link as it is, and the link still leads to the
// folder.
TEST(FolderCatalogPage, NoControlCharacterInAFolderNameSplitsItsLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FolderCatalogSettings settings;
    settings.baseName = QStringLiteral("catalog");
    QList<char16_t> controls;
    // The loop starts at 1 because a file name cannot contain a null character. DEL and two
    // characters from the range U+0080 to U+009F are added below.
    for (char16_t c = 1; c < 0x20; ++c)
        controls.append(c);
    controls << u'\u007F' << u'\u0085' << u'\u009F';
    for (const char16_t c : controls) {
        // If the character ended the link's value, the rest of the name would become an
        // onmouseover attribute, which the query for attributes other than href would find.
        const QString path = QStringLiteral("/data/a") + QChar(c) + QStringLiteral("onmouseover=alert(1)");
        const GalleryPage page = FolderCatalogPage::build({folder(path, 2'000'000)}, settings);
        const QString pagePath = QDir(dir.path()).filePath(page.fileName);
        ASSERT_TRUE(GalleryHtml::write(pagePath, page.text));
        const HtmlDocument document(pagePath);
        EXPECT_EQ(document.values("//tbody//a/@*[name() != 'href']"), QStringList()) << int(c);
        const QStringList links = document.values("//tbody//a/@href");
        ASSERT_EQ(links.size(), 1) << int(c);
        // The parser has already decoded character references, so a form feed written as one would
        // fail here too. Percent-encoded as %0C it passes, and the decoding below must give back
        // the exact path.
        EXPECT_FALSE(std::any_of(links.first().cbegin(), links.first().cend(),
                                 [](QChar x) { return x.category() == QChar::Other_Control; }))
            << int(c);
        EXPECT_EQ(QUrl::fromPercentEncoding(links.first().toUtf8()), path) << int(c);
    }
}

namespace {

// What an HTML check says of end tags in the page, as libxml2 reads it.
QStringList endTagProblems(const QString &text)
{
    QStringList problems;
    const QByteArray bytes = text.toUtf8();
    htmlParserCtxtPtr context = htmlCreateMemoryParserCtxt(bytes.constData(), int(bytes.size()));
    // HTML_PARSE_NOERROR is left out on purpose, unlike in HtmlDocument, since the errors are what
    // is collected here.
    htmlCtxtUseOptions(context, HTML_PARSE_NONET | HTML_PARSE_NOWARNING);
    // The handler is a plain C callback without captures, so the list reaches it through the data
    // pointer.
    xmlSetStructuredErrorFunc(&problems, [](void *data, xmlErrorPtr error) {
        const QString message = QString::fromUtf8(error->message).trimmed();
        if (message.contains(QLatin1String("end tag")))
            static_cast<QStringList *>(data)->append(QStringLiteral("%1 (line %2)").arg(message).arg(error->line));
    });
    htmlParseDocument(context);
    // The handler outlives this function unless it is reset, and it would then write to a list
    // that no longer exists.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Freeing the parser context does not free the document it built, so the document goes first,
    // while the context still points to it.
    xmlFreeDoc(context->myDoc);
    htmlFreeParserCtxt(context);
    return problems;
}

} // namespace

// The viewer's markup inside the page script holds no end tag, which an HTML
// check reports as one that ends nothing; the script reaches its own end.
TEST(GalleryGridPages, TheInlineScriptsHoldNoEndTag)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const GalleryGridSettings::Kind kind : {GalleryGridSettings::Kind::Photos, GalleryGridSettings::Kind::Videos}) {
        const GalleryPage page = GalleryGridPages::build(photos(2), grid(kind, 0)).first();
        EXPECT_EQ(endTagProblems(page.text), QStringList());
        const QString pagePath = QDir(dir.path()).filePath(page.fileName);
        ASSERT_TRUE(GalleryHtml::write(pagePath, page.text));
        const QStringList scripts = HtmlDocument(pagePath).values("//script[not(@src)]");
        // Without an inline script the loop below would check nothing and pass. A script the
        // parser ended too early would lack its closing "});".
        ASSERT_FALSE(scripts.isEmpty());
        for (const QString &script : scripts)
            EXPECT_TRUE(script.trimmed().endsWith(QLatin1String("});"))) << qPrintable(script);
    }
}
