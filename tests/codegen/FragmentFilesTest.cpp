/*
 * Tests how the five parts of a page are kept as text files in the site's work folder and joined
 * with those of the shared header and footer. Site makes a temporary work folder, and place()
 * points a document at it, which has to happen before the document is published or its parts are
 * written. Some tests go through the whole page generator, others call FragmentFiles directly with
 * short parts. The results are then read back as raw bytes, so encodings and file dates can be
 * checked as well as texts.
 */
#include "CodegenTestSupport.h"

#include "codegen/responsive/FragmentFiles.h"
#include "model/kinds/SKTTable.h"
#include "model/records/myTextView.h"
#include "support/GeneratedPages.h"
#include "support/FileBytes.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace codegen_test;
using Parts = FragmentFiles::Parts;

// The words that end the fragment file names, in the order in which partsOf() lists the matching
// members.
const char *const partWords[] = {"header", "body", "font", "customHeaderCode", "javascript"};

// The file is closed, and its bytes flushed, when the QFile goes out of scope, so a reader may
// open the path right after the call. A failed open returns from this helper only; the calling
// test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Flattens the parts so that one comparison covers all five and a failure prints them side by
// side.
QStringList partsOf(const Parts &parts)
{
    return {parts.header, parts.body, parts.font, parts.customHeaderCode, parts.javascript};
}

// A site's work folder with a folder for each of the pages.
class Site {
public:
    explicit Site(const QStringList &pages)
    {
        for (const QString &page : pages)
            QDir(dir_.path()).mkpath(page);
    }

    QString path() const { return dir_.path(); }
    QString fragment(const QString &page, const char *word) const
    {
        // For the page "index" and the word "body" this is index/index_body.txt in the work
        // folder; both %1 take the page name.
        return QDir(dir_.path()).filePath(QStringLiteral("%1/%1_%2.txt").arg(page, QLatin1String(word)));
    }
    void place(SKTDocument &document, const QString &page) const
    {
        document.location().pageName = page;
        document.location().openWebsiteFolderTempPath = dir_.path();
    }

private:
    // Deletes the folder with its contents when the Site is destroyed, so a Site has to outlive
    // the publishing of each document placed in it.
    QTemporaryDir dir_;
};

// A responsive page with a section of one column holding a text box.
void makeSectionPage(SKTDocument &document)
{
    resetEditionSettings();
    resetRuntimeState();
    makePlainPage(document);
    // Set after the resets above, so that these cannot undo the values the test relies on.
    gAppDisplayName = QStringLiteral("Tarnel");
    gResponsiveLayoutMode = true;
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QStringLiteral("section"));
    section->setBounds(QRectF(0, 0, 1000, 200));
    auto cell = std::make_shared<myTextView>();
    // The single cell is as wide and as high as its section.
    cell->setWidth(1000);
    cell->setHeight(200);
    section->setCellHelperArray({cell});
    document.insertGraphic(section, 0);
    document.insertGraphic(textElement(), 0);
}

QString publish(SKTDocument &document)
{
    // Each call uses a new generator, so only the document, the globals and the files on disk
    // carry over from one publishing to the next.
    PageGenerator generator;
    return generatePage(generator, document, document.location().pageName, true);
}

TEST(FragmentFiles, APublishedPageKeepsItsPartsAndRewritesOnlyThoseThatChanged)
{
    Site site({QStringLiteral("index")});
    SKTDocument document;
    makeSectionPage(document);
    document.pageSettings().customHeaderCode = QStringLiteral("<meta name=a content=b>");
    site.place(document, QStringLiteral("index"));
    const QString page = publish(document);

    const QString body = QString::fromLatin1(bytesOf(site.fragment("index", "body")));
    EXPECT_TRUE(body.startsWith("\n<div class=\"container-fluid\">\n<div class=\"row index_section1\">"));
    // The file's text has to appear unaltered in the page, which ties the fragment to what was
    // really published.
    EXPECT_TRUE(page.contains("<body>\n" + body + "\n</body>"));
    const QString header = QString::fromLatin1(bytesOf(site.fragment("index", "header")));
    EXPECT_TRUE(header.startsWith("\n.index_section1{\n") && header.endsWith(".container-fluid{\npadding-right:0px;\n"
                                                                           "padding-left:0px;\n}\n"));
    EXPECT_TRUE(page.contains("<style type=text/css>\n" + header + "\n@media"));
    EXPECT_EQ(bytesOf(site.fragment("index", "customHeaderCode")), "<meta name=a content=b>");
    EXPECT_EQ(bytesOf(site.fragment("index", "javascript")), "\n");
    // The file must be shown to exist first, because QFileInfo also reports size 0 for a missing
    // file.
    ASSERT_TRUE(QFileInfo(site.fragment("index", "font")).isFile());
    EXPECT_EQ(QFileInfo(site.fragment("index", "font")).size(), 0) << "nothing is added to a part";

    // Dated back, the files show which ones a later run writes again.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    const auto dateBack = [&] {
        for (const char *word : partWords) {
            // ReadWrite opens the file without emptying it, and setFileTime() needs an open file.
            // WriteOnly would truncate the contents that the next run is to compare with.
            QFile file(site.fragment("index", word));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
    };
    // Lists the parts whose date is no longer the old one. A file that had disappeared would be
    // listed too, since its invalid date differs from the old one.
    const auto rewritten = [&] {
        QStringList words;
        for (const char *word : partWords)
            if (QFileInfo(site.fragment("index", word)).lastModified() != old)
                words << QString::fromLatin1(word);
        return words;
    };
    dateBack();
    EXPECT_EQ(publish(document), page);
    EXPECT_EQ(rewritten(), QStringList()) << "an unchanged page writes no fragment file";

    // The files need no second dating back: the check above has just shown that all five still
    // carry the old date. Only the changed part may therefore turn up.
    document.pageSettings().customHeaderCode = QStringLiteral("<meta name=a content=c>");
    publish(document);
    EXPECT_EQ(rewritten(), QStringList{"customHeaderCode"});
    EXPECT_EQ(bytesOf(site.fragment("index", "customHeaderCode")), "<meta name=a content=c>");
}

TEST(FragmentFiles, TextsBeyondAsciiAreUtf16BehindTheirMark)
{
    Site site({QStringLiteral("index")});
    SKTDocument document;
    site.place(document, QStringLiteral("index"));
    const QString script = QString::fromUtf8("<script>alert('Caf\u00E9 \u20AC')</script>");
    FragmentFiles::writeFragmentFiles(document, Parts{"css", "body", "", "code", script});

    // The mark FF FE announces the low byte first. The loop writes each UTF-16 unit that way:
    // U+00E9 becomes E9 00 and U+20AC becomes AC 20. Plain letters take two bytes as well, with a
    // zero as the second.
    QByteArray expected("\xFF\xFE");
    for (QChar c : script)
        expected += char(c.unicode() & 0xFF), expected += char(c.unicode() >> 8);
    EXPECT_EQ(bytesOf(site.fragment("index", "javascript")), expected);
    // The encoding is chosen per file: the header part is plain ASCII and stays at one byte per
    // character although the script beside it does not.
    EXPECT_EQ(bytesOf(site.fragment("index", "header")), "css");
    // Reading gives back the text without the mark.
    EXPECT_EQ(FragmentFiles::readFragment(site.fragment("index", "javascript")), script);
}

TEST(FragmentFiles, WrittenOnlyIntoThePagesOwnFolder)
{
    const struct {
        const char *name;
        QString page;
        bool siteKnown;
        // The folder created below the site folder beforehand; when it is empty, only the site
        // folder itself is made.
        QString folderMade;
    } cases[] = {
        {"no page folder", QStringLiteral("index"), true, QString()},
        {"no site folder", QStringLiteral("index"), false, QStringLiteral("index")},
        {"a name with a separator", QStringLiteral("a/b"), true, QStringLiteral("a/b")},
        {"a name that leaves the folder", QStringLiteral(".."), true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        // The site lies one level below the temporary root, so a page named ".." would lead to the
        // root, where the search below still finds a stray file.
        const QString site = QDir(root.path()).filePath(QStringLiteral("site"));
        QDir(site).mkpath(c.folderMade.isEmpty() ? QStringLiteral(".") : c.folderMade);
        SKTDocument document;
        document.location().pageName = c.page;
        document.location().openWebsiteFolderTempPath = c.siteKnown ? site : QString();
        const QString before = QDir::currentPath();
        // A path built without a site folder would be relative to the current directory. Moving
        // that into the temporary root brings such a file within the search too. The directory
        // belongs to the whole process, so it is put back straight after the call.
        QDir::setCurrent(root.path());
        FragmentFiles::writeFragmentFiles(document, Parts{"css", "body", "font", "code", "script"});
        QDir::setCurrent(before);
        QStringList written;
        // Hidden files and subfolders are included, so a file written anywhere below the root
        // shows up.
        QDirIterator files(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            written << files.next();
        EXPECT_EQ(written, QStringList());
    }
}

TEST(FragmentFiles, AFailedWriteKeepsTheOthers)
{
    Site site({QStringLiteral("index")});
    // A folder in the place of the body file makes opening it for writing fail, whatever rights
    // the user running the tests has.
    QDir().mkpath(site.fragment("index", "body"));
    SKTDocument document;
    site.place(document, QStringLiteral("index"));
    FragmentFiles::writeFragmentFiles(document, Parts{"css", "body", "font", "code", "script"});
    EXPECT_TRUE(QFileInfo(site.fragment("index", "body")).isDir());
    // Header and javascript stand before and after the body among the parts, so giving up at the
    // failure would leave one of them unwritten.
    EXPECT_EQ(bytesOf(site.fragment("index", "header")), "css");
    EXPECT_EQ(bytesOf(site.fragment("index", "javascript")), "script");
}

TEST(FragmentFiles, SharedHeaderAndFooterJoinInTheirOrders)
{
    const QString header = QStringLiteral("website_shared_header");
    const QString footer = QStringLiteral("website_shared_footer");
    const struct {
        const char *name;
        QString page;
        // The shared pages' files: page, part word, bytes.
        QList<std::tuple<QString, const char *, QByteArray>> files;
        // The expected parts in the order of partsOf(). Shared header parts go in front of the
        // page's own. Footer rules and body go behind, but footer fonts, code and script go in
        // front, even of the shared header's: "fJs\nhJs\njs". A missing file adds no line break.
        // Bytes containing a zero are given with their length, because a plain C string would end
        // there.
        QStringList merged;
    } cases[] = {
        {"no shared files", QStringLiteral("index"), {}, {"css", "body", "font", "code", "js"}},
        {"header",
         QStringLiteral("index"),
         {{header, "header", "hCss"}, {header, "body", "hBody"}, {header, "font", "hFont"},
          {header, "customHeaderCode", "hCode"}, {header, "javascript", "hJs"}},
         {"hCss\ncss", "hBody\nbody", "hFont\nfont", "hCode\ncode", "hJs\njs"}},
        {"footer",
         QStringLiteral("index"),
         {{footer, "header", "fCss"}, {footer, "body", "fBody"}, {footer, "font", "fFont"},
          {footer, "customHeaderCode", "fCode"}, {footer, "javascript", "fJs"}},
         {"css\nfCss", "body\nfBody", "fFont\nfont", "fCode\ncode", "fJs\njs"}},
        {"both",
         QStringLiteral("index"),
         {{header, "header", "hCss"}, {header, "body", "hBody"}, {header, "javascript", "hJs"},
          {footer, "header", "fCss"}, {footer, "body", "fBody"}, {footer, "javascript", "fJs"}},
         {"hCss\ncss\nfCss", "hBody\nbody\nfBody", "font", "code", "fJs\nhJs\njs"}},
        {"a header with a body only", QStringLiteral("index"), {{header, "body", "hBody"}},
         {"css", "hBody\nbody", "font", "code", "js"}},
        {"both ways of UTF-16 and a file of neither",
         QStringLiteral("index"),
         {{header, "body", QByteArray("\xFE\xFF\x00\xE9", 4)},
          {footer, "body", QByteArray("\xFF\xFE\xE9\x00", 4)},
          {header, "javascript", "caf\xE9"}},
         {"css", QString::fromUtf8("\u00E9\nbody\n\u00E9"), "font", "code", "js"}},
        {"the shared header itself", header, {{header, "body", "hBody"}, {footer, "body", "fBody"}},
         {"css", "body", "font", "code", "js"}},
        {"the shared footer itself", footer, {{header, "body", "hBody"}}, {"css", "body", "font", "code", "js"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Site site({QStringLiteral("index"), header, footer});
        // The files have to be in place before the merge, which reads them from the work folder.
        for (const auto &[page, word, bytes] : c.files)
            writeBytes(site.fragment(page, word), bytes);
        SKTDocument document;
        site.place(document, c.page);
        // The parts go in as the page's own and are changed in place by the merge.
        Parts parts{"css", "body", "font", "code", "js"};
        FragmentFiles::mergeSharedParts(document, parts);
        EXPECT_EQ(partsOf(parts), c.merged);
    }
}

// A shared page published writes its own parts; the next page shows them.
TEST(FragmentFiles, ASharedHeaderReachesThePagesPublishedAfterIt)
{
    const QString header = QStringLiteral("website_shared_header");
    Site site({QStringLiteral("index"), header});
    SKTDocument shared;
    makeSectionPage(shared);
    site.place(shared, header);
    // The shared page is published first, because the later page takes the shared parts from the
    // files this call leaves behind.
    publish(shared);
    const QString sharedBody = QString::fromLatin1(bytesOf(site.fragment(header, "body")));
    EXPECT_TRUE(sharedBody.contains("row website_shared_header_section1"));

    SKTDocument page;
    makeSectionPage(page);
    site.place(page, QStringLiteral("index"));
    const QString published = publish(page);
    const QString ownBody = QString::fromLatin1(bytesOf(site.fragment("index", "body")));
    // Merging affects the published page but not the page's own file. Otherwise the shared body
    // would be kept there and be added once more at the next publishing.
    EXPECT_FALSE(ownBody.contains("website_shared_header")) << "the page's file keeps its own part only";
    EXPECT_TRUE(published.contains("<body>\n" + sharedBody + "\n" + ownBody + "\n</body>"));
}

} // namespace
