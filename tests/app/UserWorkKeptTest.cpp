#include "SavedPageTest.h"

#include "canvas/RulerPrintServices.h"
#include "document/SKTDocument.h"
#include "model/io/DragPasteboard.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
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

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
