/*
 * Checks when the published page of a responsive site is rebuilt from its fragment files and the
 * shared header and footer, and what is then written. Each test works in its own temporary folder,
 * which starts with two pages and gets the shared ones when the test adds them. File modification
 * times decide whether a page is due, so the fixture sets them explicitly after writing. The tests
 * then look at the answer returned, the assembled text or the published file itself.
 */
#include "CodegenTestSupport.h"

#include "codegen/ResponsiveSiteAssembly.h"
#include "document/SitePage.h"
#include "model/datacentre/PageTextCodec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utime.h>

namespace {

using namespace codegen_test;
using Outcome = ResponsiveSiteAssembly::Outcome;
using Timing = ResponsiveSiteAssembly::Timing;

// Other times are offsets from this moment. It is a whole second, so it survives utime, which
// takes seconds.
const QDateTime kPublished(QDate(2025, 4, 1), QTime(9, 0));
const QDateTime kLater = kPublished.addSecs(60);

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker differs from an empty file's bytes, so a comparison tells a missing file from an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A rebuilt page as written by hand; the framework links and clear-fix
// rules stand for the generator's.
QString assemblyGolden(const char *name)
{
    QString page = readDataFile(QString::fromLatin1(name));
    // These are the data files that the golden pages of the publish tests use, so a rebuilt page
    // must carry the same links and rules as a generated one.
    page.replace(QStringLiteral("@@FRAMEWORK_LINKS@@\n"), readDataFile(QStringLiteral("framework-links.txt")));
    page.replace(QStringLiteral("@@CLEAR_FIX_RULES@@\n"), readDataFile(QStringLiteral("clear-fix-rules.txt")));
    return page;
}

// The work folder of a responsive site: an ordinary page "about", a form
// page "contact", and the shared header and footer, each with its
// published file written at kPublished and its fragment files.
class ResponsiveSiteAssemblyTest : public ::testing::Test {
protected:
    // The shared pages are left out here, so that a test can also see a site without them; the
    // others call addShared first.
    void SetUp() override
    {
        addPage("about", "html", "About us", "A page about boats", "boats, sails",
                {{"header", "p{color:red;}"},
                 {"body", "<p>About</p>"},
                 {"font", "<link href=\"font.css\">"},
                 {"customHeaderCode", "<!-- about code -->"},
                 {"javascript", "<script>about()</script>"}});
        // This page has no rules, links or script fragment and no description or keywords, so
        // rebuilding it also covers absent parts.
        addPage("contact", "php", "Contact", "", "",
                {{"body", "<p>Contact</p>"}, {"customHeaderCode", "<?php $sent = false; ?>"}});
    }
    void addShared()
    {
        addPage("website_shared_header", "html", "Header", "", "",
                {{"header", "h{}"}, {"body", "<nav>Top</nav>"}, {"javascript", "<script>top()</script>"}});
        addPage("website_shared_footer", "html", "Footer", "", "",
                {{"header", "f{}"},
                 {"body", "<footer>Bottom</footer>"},
                 {"font", "<link href=\"foot.css\">"},
                 {"customHeaderCode", "<!-- foot -->"},
                 {"javascript", "<script>bottom()</script>"}});
        // Makes the rules and bodies a minute newer than the published pages, so that pages are
        // due by default. Both %1 take the page name, giving for example
        // website_shared_header/website_shared_header_body.txt.
        for (const char *shared : {"website_shared_header", "website_shared_footer"})
            for (const char *part : {"header", "body"})
                touch(QStringLiteral("%1/%1_%2.txt").arg(shared, part), kLater);
    }

    void addPage(const QString &name, const QString &extension, const QString &title, const QString &description,
                 const QString &keywords, const QList<std::pair<QString, QString>> &parts)
    {
        SitePage page;
        page.pageName = page.documentName = name + ".zvp";
        page.pagePublishFileName = page.pageLocalFileName = name + "." + extension;
        page.pageTitle = title;
        // Kept under the bare name, which is also the folder and the start of the fragment names,
        // while the names in the record carry extensions. Tests may change the record afterwards,
        // as the one on escaping does with the title.
        pages[name] = page;
        ASSERT_TRUE(QDir(site.path()).mkpath(name));
        write(page.pagePublishFileName, "<old page>", kPublished);
        // The copy in the page's own folder supplies the description and keywords of a rebuilt
        // page, while the title comes from the record. Both texts go in as they are, so they must
        // already be fit for an attribute.
        write(name + "/" + page.pagePublishFileName,
              QStringLiteral("<html>\n<meta name=\"keywords\" content=\"%1\">\n<meta name=\"description\" content=\"%2\">\n")
                  .arg(keywords, description),
              kPublished);
        for (const auto &[part, text] : parts)
            write(QStringLiteral("%1/%1_%2.txt").arg(name, part), text, kPublished);
    }
    void write(const QString &relative, const QString &text, const QDateTime &time) const
    {
        ASSERT_TRUE(PageTextCodec::writeFile(path(relative), text));
        // The time is set last, since writing the file moves it to the present.
        touch(relative, time);
    }
    void touch(const QString &relative, const QDateTime &time) const
    {
        QFile file(path(relative));
        // Setting the time needs an open file, and ReadWrite keeps its contents where WriteOnly
        // would empty it. A file that does not exist is created empty, so a mistyped name does not
        // fail here.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    QString path(const QString &relative) const { return QDir(site.path()).filePath(relative); }
    Outcome rebuild(const QString &name, Timing timing = Timing::ByFileTimes) const
    {
        // In this const method an unknown name gives an empty page record instead of adding one to
        // the map.
        return ResponsiveSiteAssembly(site.path()).rebuildIfDue(pages[name], timing);
    }
    QString published(const QString &name) const
    {
        // Gives the decoded text, whichever encoding the page was written in; fileBytes serves the
        // checks on the bytes themselves.
        return PageTextCodec::readFile(path(pages[name].pagePublishFileName)).value_or("<missing>");
    }

    QTemporaryDir site;
    QMap<QString, SitePage> pages;
};

TEST_F(ResponsiveSiteAssemblyTest, PagesAreRebuiltWithTheSharedHeaderAndFooterByteForByte)
{
    addShared();
    const struct {
        const char *page;
        const char *golden;
    } cases[] = {{"about", "assembly-normal.html"}, {"contact", "assembly-form.html"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_EQ(rebuild(c.page), Outcome::Rebuilt);
        // The expected page is turned into one byte per character; a page with text beyond ASCII
        // is written differently and has its own test.
        EXPECT_EQ(fileBytes(path(pages[c.page].pagePublishFileName)), assemblyGolden(c.golden).toLatin1());
    }
}

TEST_F(ResponsiveSiteAssemblyTest, APageIsDueWhenASharedRulesOrBodyFileIsAsNewAsItsPublishedFile)
{
    addShared();
    const ResponsiveSiteAssembly assembly(site.path());
    EXPECT_TRUE(assembly.isDue(pages["about"]));

    // An equal time counts as due, and a file a minute older does not. Each of the four shared
    // files that count is tried once.
    const struct {
        const char *file;
        QDateTime time;
        bool due;
    } cases[] = {
        {"website_shared_footer/website_shared_footer_body.txt", kPublished, true},
        {"website_shared_header/website_shared_header_header.txt", kPublished, true},
        {"website_shared_footer/website_shared_footer_header.txt", kPublished.addSecs(-60), false},
        {"website_shared_header/website_shared_header_body.txt", kPublished.addSecs(-60), false},
    };
    // All four start two minutes before the published page, and each case puts its file back
    // there, so the file just touched decides alone.
    for (const char *shared : {"website_shared_header", "website_shared_footer"})
        for (const char *part : {"header", "body"})
            touch(QStringLiteral("%1/%1_%2.txt").arg(shared, part), kPublished.addSecs(-120));
    // Script, links and header code of the shared pages do not count.
    touch("website_shared_footer/website_shared_footer_javascript.txt", kLater);
    EXPECT_FALSE(assembly.isDue(pages["about"]));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        touch(c.file, c.time);
        EXPECT_EQ(assembly.isDue(pages["about"]), c.due);
        touch(c.file, kPublished.addSecs(-120));
    }

    ASSERT_TRUE(QFile::remove(path("about.html")));
    // The newer footer would make the page due, so the missing published file is the one reason
    // left for leaving it alone.
    touch("website_shared_footer/website_shared_footer_body.txt", kLater);
    EXPECT_EQ(rebuild("about"), Outcome::NotDue) << "a page never published is left alone";
    EXPECT_FALSE(QFile::exists(path("about.html")));
}

// A page saved before the site was listed anew holds the shared parts of
// the earlier listing, whatever the times of the parts listed since.
TEST_F(ResponsiveSiteAssemblyTest, APagePublishedBeforeTheListingIsDueWhateverTheTimes)
{
    addShared();
    for (const char *shared : {"website_shared_header", "website_shared_footer"})
        for (const char *part : {"header", "body"})
            touch(QStringLiteral("%1/%1_%2.txt").arg(shared, part), kPublished.addSecs(-120));
    const ResponsiveSiteAssembly assembly(site.path());
    EXPECT_FALSE(assembly.isDue(pages["about"]));
    // The files and times are those of the check above; the timing argument alone changes the
    // answer.
    EXPECT_TRUE(assembly.isDue(pages["about"], Timing::PublishedBeforeListing));

    ASSERT_TRUE(QFile::remove(path("about.html")));
    EXPECT_EQ(rebuild("about", Timing::PublishedBeforeListing), Outcome::NotDue) << "a page never published is left alone";
    EXPECT_FALSE(QFile::exists(path("about.html")));
}

TEST_F(ResponsiveSiteAssemblyTest, WithoutSharedPagesNothingIsRewritten)
{
    // The second timing makes a page due whatever the file times, but without shared pages even
    // that must leave the old page as it is.
    for (const Timing timing : {Timing::ByFileTimes, Timing::PublishedBeforeListing}) {
        for (const char *page : {"about", "contact"}) {
            EXPECT_EQ(rebuild(page, timing), Outcome::NotDue);
            EXPECT_EQ(fileBytes(path(pages[page].pagePublishFileName)), "<old page>");
        }
    }
}

TEST_F(ResponsiveSiteAssemblyTest, TitleDescriptionAndKeywordsAreEscapedOnce)
{
    addShared();
    // The title is plain text in the record and must be escaped. The description and keywords are
    // read from HTML where they are escaped already, so "&amp;" must not turn into "&amp;amp;".
    pages["about"].pageTitle = "Fish <&> chips";
    write("about/about.html",
          "<meta name=\"keywords\" content=\"cod &amp; haddock\">\n"
          "<meta name=\"description\" content=\"&quot;Best&quot; &lt;fish&gt;\">\n",
          kPublished);
    // Asks for the text directly, so neither the file times nor the writing plays a part.
    const QString page = ResponsiveSiteAssembly(site.path()).assembledPage(pages["about"]);
    EXPECT_TRUE(page.contains("<title>Fish &lt;&amp;&gt; chips</title>")) << page.toStdString();
    EXPECT_TRUE(page.contains("<meta name=\"description\" content=\"&quot;Best&quot; &lt;fish&gt;\">"));
    EXPECT_TRUE(page.contains("<meta name=\"keywords\" content=\"cod &amp; haddock\">"));
}

TEST_F(ResponsiveSiteAssemblyTest, APageWithTextBeyondAsciiIsWrittenAsUtf16)
{
    addShared();
    // The accented letter is U+00E9, which would fit in one Latin-1 byte, so the test shows that
    // the limit is ASCII and not Latin-1.
    write("about/about_body.txt", QStringLiteral("<p>Caf\u00e9</p>"), kPublished);
    ASSERT_EQ(rebuild("about"), Outcome::Rebuilt);
    const QByteArray bytes = fileBytes(path("about.html"));
    // These two bytes are the little-endian UTF-16 byte order mark.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_TRUE(published("about").contains(QStringLiteral("<nav>Top</nav>\n<p>Caf\u00e9</p>\n\n<footer>Bottom</footer>")));
}

TEST_F(ResponsiveSiteAssemblyTest, ASharedPageIsRebuiltFromItsOwnPartsOnly)
{
    addShared();
    // A shared page is due like the others, because its own rules and body are newer than its
    // published file.
    ASSERT_EQ(rebuild("website_shared_header"), Outcome::Rebuilt);
    const QString header = published("website_shared_header");
    // The page's own body is this very text, so joining the shared header on top would make it
    // appear twice.
    EXPECT_EQ(header.count("<nav>Top</nav>"), 1) << header.toStdString();
    EXPECT_TRUE(header.contains("<body>\n<nav>Top</nav>\n\n</body>"));
    EXPECT_FALSE(header.contains("Bottom"));
}

TEST_F(ResponsiveSiteAssemblyTest, APageThatCannotBeWrittenKeepsWhatWasThere)
{
    addShared();
    // A folder where the published file should be: due, never writable.
    ASSERT_TRUE(QFile::remove(path("about.html")));
    ASSERT_TRUE(QDir(site.path()).mkdir("about.html"));
    // A new folder carries the present time, which is later than the shared files and would give
    // NotDue. Setting it back to kPublished makes the page due, so the rebuild gets as far as the
    // writing. The touch helper cannot do this, because a folder does not open as a file.
    const utimbuf times{kPublished.toSecsSinceEpoch(), kPublished.toSecsSinceEpoch()};
    ASSERT_EQ(::utime(QFile::encodeName(path("about.html")).constData(), &times), 0);
    EXPECT_EQ(rebuild("about"), Outcome::NotWritten);
    EXPECT_TRUE(QFileInfo(path("about.html")).isDir());
}

} // namespace
