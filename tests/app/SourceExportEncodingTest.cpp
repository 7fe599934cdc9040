#include "SourceExportAppTest.h"
#include "TextBoxTyping.h"

#include "editor/PagePreferences.h"
#include "editor/PageSettingsWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/text/TextStorage.h"
#include "publish/SiteSourceExport.h"

#include "support/ArchiveEntry.h"
#include "support/FileTree.h"

#include <QFile>
#include <QPushButton>
#include <QStringDecoder>

namespace {

using Files = QMap<QString, QByteArray>;

// A site whose page holds a word, its encoding chosen in Settings > Page
// Settings... and saved, then exported.
class SourceExportEncodingTest : public SourceExportAppTest {
protected:
    // The same into a folder made for it; whether its alert came.
    bool exportTo(SKTWindowController *window, const char *command, const QString &folder)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        return !exportInto(window, command, folder, {std::nullopt}).isEmpty();
    }
};

QByteArray utf16(const QString &text)
{
    return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE).encode(text);
}

// The page file exported is in the encoding of the charset its head
// declares, UTF-16 behind its mark, and holds the bytes.
void expectPageFileIn(const QString &path, const char *charset, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray read = file.readAll();
    EXPECT_EQ(read.startsWith("\xFF\xFE"), QByteArray(charset).toUpper() == "UTF-16");
    EXPECT_TRUE(read.contains(bytes)) << read.toHex().toStdString();
    EXPECT_EQ(DataCentre::grabEncodingType(path), charset);
}

// The page "ALPHA" holding the word, its head declaring the charset as a
// page file written elsewhere, or saved by an older version, does.
QString pageDeclaring(const QString &charset, const QString &word)
{
    QString page = SiteFixture::pageText(QStringLiteral("ALPHA"), 0, word);
    return page.insert(page.indexOf(u'\n') + 1,
                       QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\"/> \n")
                           .arg(charset));
}

// The entries that are not the same in both, by name.
QStringList changed(const Files &before, const Files &after)
{
    QStringList names;
    for (const QString &name : before.keys() + after.keys())
        if (before.value(name) != after.value(name) || before.contains(name) != after.contains(name))
            names << name;
    names.removeDuplicates();
    return names;
}

} // namespace

// Each exported page file, by Export This Page and Export All Pages alike,
// is in the encoding its charset line declares, as the upload writes it;
// one whose text that encoding cannot hold is left out and named. The head
// names code page 1251 as browsers know it, "windows-1251", and the page
// reopened shows its setting again. The page file in the package stays in
// the page text encoding (ASCII, else UTF-16 with its mark).
TEST_F(SourceExportEncodingTest, ExportedPageFilesAreInTheEncodingTheirHeadDeclares)
{
    const struct {
        int segment;
        QString word;
        // The charset of the head.
        const char *charset;
        // The word as the exported file holds it; none when it is left out.
        std::optional<QByteArray> bytes;
    } cases[] = {
        {0, QStringLiteral("café"), "UTF-8", QByteArray("caf\xC3\xA9")},
        {1, QStringLiteral("café"), "UTF-16", utf16(QStringLiteral("café")).mid(2)},
        {2, QStringLiteral("Привет"), "windows-1251", QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2")},
        {2, QStringLiteral("café"), "windows-1251", std::nullopt},
    };
    const struct {
        const char *command;
        // The folder chosen, below the site's, and the file written there.
        const char *folder;
        const char *file;
    } commands[] = {{"Export This Page", "this", "alpha.html"},
                    {"Export All Pages", "all", "My Site_SourceFiles/alpha.html"}};
    launch("HTML Quib Pro");
    int sites = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.charset << " " << c.word.toStdString());
        const QString root = folders.filePath(QString::number(++sites));
        const QString site = QDir(root).filePath("My Site");
        SKTWindowController *window = openMySite(root, SiteFixture::pageText("ALPHA", 0, c.word));
        ASSERT_TRUE(window);

        ASSERT_TRUE(choose(window, {"Settings", "Page Settings..."}));
        PageSettingsWindowController *sheet = window->pagePreferences()->sheet();
        ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
        sheet->encodingControl()->setSelectedSegment(c.segment);
        sheet->saveButton()->click();

        for (const auto &command : commands) {
            SCOPED_TRACE(command.command);
            const QString folder = QDir(root).filePath(command.folder);
            ASSERT_TRUE(exportTo(window, command.command, folder));
            const QString exported = QDir(folder).filePath(command.file);
            if (c.bytes) {
                EXPECT_EQ(dialogs.alerts.first().message, "Export Complete") << alertTexts().toStdString();
                expectPageFileIn(exported, c.charset, *c.bytes);
            } else {
                EXPECT_EQ(dialogs.alerts.first().message, "The Export Is Incomplete");
                const QString &informative = dialogs.alerts.first().informativeText;
                EXPECT_TRUE(informative.contains("alpha.html")) << alertTexts().toStdString();
                EXPECT_TRUE(informative.contains(c.charset)) << alertTexts().toStdString();
                EXPECT_FALSE(QFileInfo::exists(exported)) << "a file whose bytes contradict its head is left out";
            }
        }

        // The package keeps the page text encoding.
        QByteArray packed;
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(QDir(site).filePath("alpha.vorezevu")))
            if (QFileInfo(entry.name).fileName() == QLatin1String("alpha.html"))
                packed = entry.data;
        ASSERT_TRUE(packed.startsWith("\xFF\xFE")) << packed.left(40).toStdString();
        const QString packedText = PageTextCodec::decode(packed);
        EXPECT_TRUE(packedText.contains(c.word));
        EXPECT_TRUE(packedText.contains(QStringLiteral("charset=") + QLatin1String(c.charset))) << c.charset;
        closeSite(window);

        // Reopened, the page shows the encoding chosen.
        window = openSite(site, 1);
        ASSERT_TRUE(window);
        ASSERT_TRUE(choose(window, {"Settings", "Page Settings..."}));
        sheet = window->pagePreferences()->sheet();
        ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
        EXPECT_EQ(sheet->encodingControl()->selectedSegment(), c.segment);
        sheet->hide();
        closeSite(window);
    }
}

// A page file whose head declares a charset the settings do not offer (one
// written elsewhere), or "Win-1251" as pages saved by older versions do,
// leaves by the same rule, the charset's letter case aside: code page 1251
// for "Win-1251", UTF-8 for "UTF-8", UTF-16 behind its mark for any other,
// which browsers follow. The copy's head names the encoding it is in as
// browsers know it; the site's work page file keeps what it declared.
// Export All Pages copies the page as it lies, unsaved; Export This Page
// after it writes the page first.
TEST_F(SourceExportEncodingTest, APageLeavesByTheCharsetItsFileDeclaresAndSaysTruly)
{
    const QByteArray cyrillic("\xCF\xF0\xE8\xE2\xE5\xF2");
    const struct {
        const char *declared;
        QString word;
        // The charset the copy declares and the word as it holds it.
        const char *leaves;
        QByteArray bytes;
    } cases[] = {
        {"ISO-8859-1", QStringLiteral("café"), "UTF-16", utf16(QStringLiteral("café")).mid(2)},
        {"utf-16", QStringLiteral("café"), "utf-16", utf16(QStringLiteral("café")).mid(2)},
        {"utf-8", QStringLiteral("café"), "utf-8", QByteArray("caf\xC3\xA9")},
        {"Win-1251", QStringLiteral("Привет"), "windows-1251", cyrillic},
        {"win-1251", QStringLiteral("Привет"), "windows-1251", cyrillic},
    };
    const struct {
        const char *command;
        const char *file;
    } commands[] = {{"Export All Pages", "My Site_SourceFiles/alpha.html"}, {"Export This Page", "alpha.html"}};
    launch("HTML Quib Pro");
    int sites = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.declared);
        const QString root = folders.filePath(QString::number(++sites));
        SKTWindowController *window = openMySite(root, pageDeclaring(QLatin1String(c.declared), c.word));
        ASSERT_TRUE(window);
        const QString workPage = QDir(window->openWebsiteFolderTempPath()).filePath("alpha.html");

        for (const auto &command : commands) {
            SCOPED_TRACE(command.command);
            const QString folder = QDir(root).filePath(command.command);
            ASSERT_TRUE(exportTo(window, command.command, folder));
            EXPECT_EQ(dialogs.alerts.first().message, "Export Complete") << alertTexts().toStdString();
            expectPageFileIn(QDir(folder).filePath(command.file), c.leaves, c.bytes);
            if (QLatin1String(command.command) == QLatin1String("Export All Pages")) {
                EXPECT_EQ(DataCentre::grabEncodingType(workPage), c.declared) << "the work page file is the page's";
            }
        }
        closeSite(window);
    }
}

// Every new file is made before anything in the folder is removed or
// replaced: the export that cannot encode the page leaves the earlier export
// there byte for byte, page file, pictures and script files alike, and says
// why.
TEST_F(SourceExportEncodingTest, AFailedExportLeavesTheEarlierExportAsItWas)
{
    launch("HTML Quib Pro");
    SKTWindowController *window =
        openMySite(folders.path(), SiteFixture::pageText("ALPHA", 0, QStringLiteral("Привет")));
    ASSERT_TRUE(window);
    ASSERT_TRUE(addPicture());
    ASSERT_TRUE(choose(window, {"Settings", "Page Settings..."}));
    PageSettingsWindowController *sheet = window->pagePreferences()->sheet();
    ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
    sheet->encodingControl()->setSelectedSegment(2); // Win-1251
    sheet->saveButton()->click();

    QList<Files> earlier;
    for (const AlphaExport &command : alphaExports) {
        SCOPED_TRACE(command.command);
        FileTree::write(folders.filePath(command.folder), {{"mine.txt", "the user's own"}});
        earlier << exportAlpha(window, command);
    }

    const QList<SKTText *> texts = window->document()->textAreas();
    ASSERT_EQ(texts.size(), 1);
    ASSERT_TRUE(typeAtTheEndOf(window, texts.first(), QStringLiteral(" café")));
    ASSERT_TRUE(texts.first()->contents().string().endsWith(QStringLiteral("Привет café")));
    for (qsizetype i = 0; i < earlier.size(); ++i) {
        SCOPED_TRACE(alphaExports[i].command);
        const QString folder = folders.filePath(alphaExports[i].folder);
        EXPECT_EQ(exportInto(window, alphaExports[i].command, folder, {0, 1}),
                  (QStringList{"File Name Conflict", "The Export Is Incomplete"}));
        const QString &reason = dialogs.alerts.last().informativeText;
        EXPECT_TRUE(reason.contains("alpha.html")) << reason.toStdString();
        EXPECT_TRUE(reason.contains(folder)) << "the folder is named as left as it was: " << reason.toStdString();
        EXPECT_EQ(changed(earlier[i], FileTree::read(folder)), QStringList());
    }
}
