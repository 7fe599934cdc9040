#include "SavedPageTest.h"
#include "TextBoxTyping.h"

#include "canvas/RulerPrintServices.h"
#include "document/SKTDocument.h"
#include "model/io/DragPasteboard.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include "support/ArchiveEntry.h"
#include "support/RawArchive.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <functional>

namespace {

// What the user makes stays what it is through the commands that place it,
// save it, open it and export it: the user's own path in a launched
// edition, the user's answers scripted.
class UserWorkKeptTest : public SavedPageTest {
protected:
    // Files dropped onto the canvas at the page point, as the window system
    // drops them: the drag enters first.
    static bool dropFiles(SKTWindowController *window, const QStringList &paths, const QPointF &pagePoint)
    {
        SKTGraphicView *canvas = window->_graphicView();
        const std::unique_ptr<QMimeData> data = DragPasteboard::mimeDataWithFileNames(paths);
        const QPoint at = canvas->viewRectForCanvasRect(QRectF(pagePoint, QSizeF(1, 1))).topLeft();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &enter);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &drop);
        return drop.isAccepted();
    }

    QString pictureFile(const QString &name, int width, int height) const
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = packages.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // A picture pasted from another program with Edit > Paste.
    static bool pastePicture(SKTWindowController *window, const QColor &colour)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        QApplication::clipboard()->setImage(picture);
        return choose(window, {"Edit", "Paste"});
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The package again, its page file rewritten by change: stopped early,
    // as a copy that stopped leaves it, or in an older program's form.
    static void rewritePageFile(const QString &package, const QString &pageFile,
                                const std::function<QByteArray(const QByteArray &)> &change)
    {
        QList<RawArchive::Entry> entries;
        bool rewritten = false;
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package)) {
            QByteArray data = entry.data;
            if (entry.name == pageFile) {
                data = change(data);
                ASSERT_FALSE(data.isEmpty()) << entry.data.toStdString();
                rewritten = true;
            }
            entries.append({entry.name.toUtf8(), data});
        }
        ASSERT_TRUE(rewritten) << "the package holds " << pageFile.toStdString();
        RawArchive::write(package, entries);
    }

    static QStringList pictureFilesIn(const QString &package)
    {
        QStringList pictures = ArchiveEntry::namesIn(package).filter(QRegularExpression(QStringLiteral("^image")));
        pictures.sort();
        return pictures;
    }

    // The address placeholders on the window's page.
    static int placeholders(SKTWindowController *window)
    {
        int found = 0;
        for (SKTText *text : window->document()->graphicsOfKind<SKTText>())
            found += text->contents().string().startsWith(QStringLiteral("[TITLE] [FIRST_NAME]")) ? 1 : 0;
        return found;
    }

    // The site closed and opened again as the user opens a site folder.
    SKTWindowController *reopenSite(SKTWindowController *window, const QString &site)
    {
        window->close();
        EXPECT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
        delegate->launchSelectedWebsite(site, false);
        SKTWindowController *opened = delegate->documentController().mainWindowController();
        EXPECT_TRUE(opened && TestWait::exposed(opened));
        return opened;
    }

    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
};

// A portrait photo dropped on the label maker's label, taller than the
// label, is scaled down whole: the 600 x 900 photo on the 1575 x 600 label
// becomes 400 x 600, not 600 x 600, moved back inside the label, and it is
// saved so.
TEST_F(UserWorkKeptTest, APhotoDroppedOnALabelKeepsItsProportions)
{
    launch("Kestrane Label Maker");
    SKTWindowController *window = openNewSite(QStringLiteral("Labels"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document()->canvasSize(), QSizeF(1575, 600));
    // Beside the label's text box, near its far corner.
    ASSERT_TRUE(dropFiles(window, {pictureFile(QStringLiteral("portrait.png"), 600, 900)}, {1300, 400}));
    ASSERT_EQ(window->document()->images().size(), 1);
    EXPECT_EQ(window->document()->images().first()->bounds(), QRectF(1175, 0, 400, 600));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    EXPECT_TRUE(choose(window, {"File", "Save"}));
    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document()->images().size(), 1);
    EXPECT_EQ(window->document()->images().first()->bounds(), QRectF(1175, 0, 400, 600));
}

// The first page of a label site gets the address placeholder when it is
// empty, a new site's as a saved one's, as one step Undo takes back; a page
// saved with its placeholder opens as saved, with no second one.
TEST_F(UserWorkKeptTest, AnEmptyFirstPageOpensWithOneAddressPlaceholder)
{
    launch("Kestrane Label Maker");
    SKTWindowController *window = openNewSite(QStringLiteral("Labels"));
    ASSERT_TRUE(window);
    EXPECT_EQ(placeholders(window), 1);
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    const QString site = packages.filePath(QStringLiteral("Labels"));

    window = reopenSite(window, site);
    ASSERT_TRUE(window);
    EXPECT_EQ(placeholders(window), 1) << "saved with its placeholder";
    EXPECT_FALSE(window->document()->isDocumentEdited());

    const QList<SKTText *> texts = window->document()->graphicsOfKind<SKTText>();
    ASSERT_EQ(texts.size(), 1);
    UserInput::select(window, {texts.first()});
    QTest::keyClick(window->_graphicView(), Qt::Key_Delete);
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    ASSERT_EQ(placeholders(window), 0);
    window = reopenSite(window, site);
    ASSERT_TRUE(window);
    EXPECT_EQ(placeholders(window), 1) << "saved empty";
    EXPECT_TRUE(window->document()->isDocumentEdited());
    ASSERT_TRUE(UserInput::undo(window));
    EXPECT_EQ(placeholders(window), 0);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
}

// Typing into a new label site's address placeholder, before anything else,
// is a step of its own: Undo gives back the placeholder's text and leaves the
// placeholder, a second Undo takes it off.
TEST_F(UserWorkKeptTest, TypingIntoTheAddressPlaceholderIsUndone)
{
    launch("Kestrane Label Maker");
    SKTWindowController *window = openNewSite(QStringLiteral("Labels"));
    ASSERT_TRUE(window);
    ASSERT_EQ(placeholders(window), 1);
    SKTText *placeholder = window->document()->graphicsOfKind<SKTText>().first();
    const QString address = placeholder->contents().string();

    ASSERT_TRUE(typeAtTheEndOf(window, placeholder, QStringLiteral(" Grüße")));
    ASSERT_EQ(placeholder->contents().string(), address + QStringLiteral(" Grüße"));
    ASSERT_TRUE(UserInput::undo(window));
    EXPECT_EQ(placeholder->contents().string(), address);
    EXPECT_EQ(placeholders(window), 1);
    ASSERT_TRUE(UserInput::undo(window));
    EXPECT_EQ(placeholders(window), 0);
}

// A package whose page file was cut short opens with an alert that says it
// is damaged, wherever the file stops: before the page's start, in the
// style block, in the page's markup or its end, inside a marker line the
// generator writes after it. While it is open so, saving removes none of
// the pictures the page no longer shows: unedited, the package stays as it
// was; edited, it is replaced only when the user agrees, and then still
// holds every picture and reopens whole.
TEST_F(UserWorkKeptTest, ACutPageFileOpensWithAnAlertAndKeepsItsPictures)
{
    struct Cut {
        const char *where;
        qsizetype (*at)(const QByteArray &page);
    };
    const Cut cuts[] = {
        {"before the page's start", [](const QByteArray &page) { return page.indexOf("<html"); }},
        {"in the style block", [](const QByteArray &page) { return page.indexOf("\n.image") + 1; }},
        {"in the page's markup", [](const QByteArray &page) { return page.indexOf("<div id=content>") + 30; }},
        {"in the page's end", [](const QByteArray &page) { return page.indexOf("</body></html>") + 10; }},
        {"inside the title marker", [](const QByteArray &page) { return page.indexOf("==PAGETITLEEND"); }},
        {"inside the canvas-size marker", [](const QByteArray &page) { return page.indexOf("==CANVAS_SIZE_TYPE_END"); }},
        {"before the canvas-size marker's closing",
         [](const QByteArray &page) { return page.indexOf("_END-->", page.indexOf("==CANVAS_SIZE_TYPE")) + 4; }},
        {"in the canvas-size marker's opening", [](const QByteArray &page) { return page.indexOf("<!--CANVAS") + 2; }},
    };
    for (const Cut &c : cuts) {
        SCOPED_TRACE(c.where);
        launch("HTML Quib Pro");
        SKTWindowController *window = openNewPage();
        ASSERT_NE(window, nullptr);
        for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            ASSERT_TRUE(pastePicture(window, colour));
        ASSERT_EQ(window->document()->images().size(), 3);
        const QString package = saveAs(window, QStringLiteral("cut.vorezevu"));
        const QStringList pictures = pictureFilesIn(package);
        ASSERT_GE(pictures.size(), 6) << pictures.join(' ').toStdString();
        const qsizetype at = c.at(pageFileIn(package, QStringLiteral("html")));
        ASSERT_GT(at, 10);
        rewritePageFile(package, QStringLiteral("cut.html"), [at](const QByteArray &page) { return page.first(at); });
        const QByteArray cut = bytesOf(package);

        window = reopen(window, package);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(dialogs.alerts.size(), 1) << alertTexts().join('\n').toStdString();
        EXPECT_TRUE(dialogs.alerts.first().message.contains(QStringLiteral("damaged")))
            << alertTexts().join('\n').toStdString();
        dialogs.alerts.clear();

        EXPECT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
        EXPECT_EQ(bytesOf(package), cut) << "nothing changed: the package stays";

        ASSERT_TRUE(pastePicture(window, Qt::yellow));
        dialogs.alertAnswers = {1};
        EXPECT_TRUE(choose(window, {"File", "Save"}));
        ASSERT_FALSE(dialogs.alerts.isEmpty());
        EXPECT_TRUE(dialogs.alerts.first().message.startsWith(QStringLiteral("Replace the damaged page document")))
            << alertTexts().join('\n').toStdString();
        EXPECT_EQ(bytesOf(package), cut) << "Cancel keeps the package";
        EXPECT_TRUE(window->document()->isDocumentEdited());

        dialogs.alerts.clear();
        dialogs.alertAnswers = {0};
        EXPECT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_EQ(dialogs.alerts.size(), 1) << alertTexts().join('\n').toStdString();
        EXPECT_NE(bytesOf(package), cut) << "Replace writes the page as shown";
        EXPECT_FALSE(window->document()->isDocumentEdited());
        const QStringList kept = pictureFilesIn(package);
        for (const QString &picture : pictures)
            EXPECT_TRUE(kept.contains(picture)) << picture.toStdString() << " is still in the package";

        dialogs.alerts.clear();
        window = reopen(window, package);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << "written whole: " << alertTexts().join('\n').toStdString();
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }
}

// Every end this program gives a page file, now or in older versions,
// reads as whole: a page with its settings' markers, a label with its
// label markers and its canvas turned, a page of the older form (its title
// a comment on the first line, a flag appended after the page, no markers
// else). Each reopens without an alert, twice, its picture kept by the
// saves between; deleted, its picture leaves the package at the next save.
TEST_F(UserWorkKeptTest, PagesThisProgramWritesReopenWithoutAnAlert)
{
    struct Form {
        const char *edition;
        const char *package;
        std::function<SKTWindowController *()> open;
        QStringList commands;
        QByteArray (*older)(const QByteArray &page);
    };
    const auto olderForm = [](const QByteArray &page) {
        const QByteArray end = "</body></html>";
        return "<!--older-->\n" + page.first(page.lastIndexOf(end) + end.size()) + "\n<!--INHERIT METADATA-->\n";
    };
    const Form forms[] = {
        {"HTML Quib Pro", "whole.vorezevu", [this] { return openNewPage(); }, {}, nullptr},
        {"Kestrane Label Maker", "", [this] { return openNewSite(QStringLiteral("Labels")); },
         {"Format", "Rotate Canvas"}, nullptr},
        {"HTML Quib Pro", "older.vorezevu", [this] { return openNewPage(); }, {}, olderForm},
    };
    for (const Form &form : forms) {
        SCOPED_TRACE(std::string(form.edition) + " " + form.package);
        launch(QLatin1String(form.edition));
        SKTWindowController *window = form.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(pastePicture(window, Qt::red));
        if (!form.commands.isEmpty())
            ASSERT_TRUE(choose(window, form.commands));
        const QString package = qstrlen(form.package) > 0 ? saveAs(window, QLatin1String(form.package))
                                                           : window->document()->fileURL();
        if (qstrlen(form.package) == 0)
            ASSERT_TRUE(choose(window, {"File", "Save"}));
        if (form.older)
            rewritePageFile(package, QFileInfo(package).completeBaseName() + QStringLiteral(".html"), form.older);
        const QStringList pictures = pictureFilesIn(package);
        ASSERT_FALSE(pictures.isEmpty());
        for (int reading = 0; reading < 2; ++reading) {
            window = reopen(window, package);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
            ASSERT_EQ(window->document()->images().size(), 1);
            ASSERT_TRUE(choose(window, {"File", "Save"}));
        }
        EXPECT_EQ(pictureFilesIn(package), pictures);

        ASSERT_TRUE(choose(window, {"Edit", "Select All"}));
        ASSERT_TRUE(choose(window, {"Edit", "Delete"}));
        ASSERT_TRUE(window->document()->images().isEmpty());
        ASSERT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
        EXPECT_TRUE(pictureFilesIn(package).isEmpty()) << pictureFilesIn(package).join(' ').toStdString();
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }
}

// Text typed into a cell of a new table, from the menu or the palette, is
// drawn, duplicated with the table and saved at the size the empty cell
// shows and writes (15 px), whatever the user clicked before: straight into
// the cell, after checking it, after checking and unchecking it, after
// checking another cell. The cell keeps the font size the table was made
// with until the page is saved.
TEST_F(UserWorkKeptTest, TextTypedIntoANewTablesCellIsDrawnAndSavedAtTheCellsSize)
{
    struct Start {
        const char *edition;
        std::function<bool(SKTWindowController *)> addTable;
        int madeFontSize;
        const char *package;
        bool duplicated; // where the Edit menu duplicates a table
    };
    const Start starts[] = {
        {"HTML Quib Pro", [](SKTWindowController *w) { return choose(w, {"Add New", "Table", "Table"}); }, 25,
         "table.vorezevu", true},
        {"Tarnel", [](SKTWindowController *w) { return dropTile(w, QStringLiteral("Table: 1:2"), {300, 200}); }, 28,
         "table.zvp", false},
    };
    struct Clicks {
        const char *name;
        QList<QPoint> spots; // (row, column) clicked once each before typing
    };
    const Clicks clicks[] = {
        {"straight in", {}},
        {"cell checked", {{0, 1}}},
        {"cell checked and unchecked", {{0, 1}, {0, 1}}},
        {"another cell checked", {{0, 0}}},
    };
    const QString typed = QStringLiteral("Typed");
    for (const Start &start : starts) {
        for (const Clicks &c : clicks) {
            SCOPED_TRACE(std::string(start.edition) + ", " + c.name);
            launch(QLatin1String(start.edition));
            SKTWindowController *window = openNewPage();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(start.addTable(window));
            const auto plainTable = [](SKTWindowController *w) -> SKTTable * {
                for (SKTTable *table : w->document()->tables())
                    if (table->isGridType(SKTTable::TableGridType))
                        return table;
                return nullptr;
            };
            SKTTable *table = plainTable(window);
            ASSERT_NE(table, nullptr);
            SKTGraphicView *canvas = window->_graphicView();
            canvas->repaint();
            const auto centreOf = [&](int row, int column) {
                return (table->grabSelectedCellRect(row, column).center() * canvas->viewScale()).toPoint();
            };
            for (const QPoint &spot : c.spots)
                QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(spot.x(), spot.y()));
            QTest::mouseDClick(canvas, Qt::LeftButton, {}, centreOf(0, 1));
            QWidget *editor = canvas->editingView();
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, typed);
            EXPECT_DOUBLE_EQ(editor->font().pointSizeF() / canvas->viewScale(), 15) << "as typed";
            QTest::mouseClick(canvas, Qt::LeftButton, {}, (QPointF(900, 900) * canvas->viewScale()).toPoint());
            ASSERT_EQ(canvas->editingView(), nullptr);
            canvas->repaint();
            const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 1);
            ASSERT_TRUE(cell && cell->textStorage());
            EXPECT_EQ(cell->textStorage()->string(), typed);
            EXPECT_DOUBLE_EQ(cell->textStorage()->style().pointSize, 15) << "as drawn";
            EXPECT_EQ(cell->fontSize(), start.madeFontSize) << "as the table was made";

            if (start.duplicated) {
                window->deSelectAllObjects();
                window->manuallySelectGraphic(table);
                ASSERT_TRUE(choose(window, {"Edit", "Duplicate"}));
                const QList<SKTTable *> tables = window->document()->tables();
                const auto copy = std::find_if(tables.begin(), tables.end(), [table](SKTTable *other) {
                    return other != table && other->isGridType(SKTTable::TableGridType);
                });
                ASSERT_NE(copy, tables.end());
                canvas->repaint();
                const myTextViewPointer copied = (*copy)->grabSelectedTableCellHelper(0, 1);
                ASSERT_TRUE(copied && copied->textStorage());
                EXPECT_EQ(copied->textStorage()->string(), typed);
                EXPECT_DOUBLE_EQ(copied->textStorage()->style().pointSize, 15) << "as duplicated";
            }

            window = reopen(window, saveAs(window, QLatin1String(start.package)));
            ASSERT_NE(window, nullptr);
            ASSERT_NE(plainTable(window), nullptr);
            const myTextViewPointer saved = plainTable(window)->grabSelectedTableCellHelper(0, 1);
            ASSERT_TRUE(saved && saved->textStorage());
            EXPECT_EQ(saved->textStorage()->string(), typed);
            EXPECT_EQ(saved->fontSize(), 15) << "as saved";
            closeApplication();
            delegate = std::make_unique<SKTAppDelegate>();
        }
    }
}

// Export > Image writes PNG data, and the file's name says so: a name given
// without an extension, or with one of another kind, takes the one the
// command writes.
TEST_F(UserWorkKeptTest, ExportImageNamesItsFileAfterThePngItWrites)
{
    launch("Kestrane Label Maker");
    SKTWindowController *window = openNewSite(QStringLiteral("Labels"));
    ASSERT_NE(window, nullptr);
    struct Case {
        const char *given;
        const char *written;
    };
    const Case cases[] = {{"label.jpg", "label.jpg.PNG"}, {"plain", "plain.PNG"}, {"shown.png", "shown.png"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        dialogs.saveAnswers = {packages.filePath(QLatin1String(c.given))};
        ASSERT_TRUE(choose(window, {"Export", "Image"}));
        EXPECT_TRUE(bytesOf(packages.filePath(QLatin1String(c.written))).startsWith("\x89PNG"));
        if (qstrcmp(c.given, c.written) != 0)
            EXPECT_FALSE(QFileInfo::exists(packages.filePath(QLatin1String(c.given))));
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
}

} // namespace
