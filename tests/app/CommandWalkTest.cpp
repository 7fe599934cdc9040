#include "RecordedCommandTest.h"

#include "canvas/CanvasClipboard.h"
#include "canvas/LineCommands.h"
#include "canvas/TableCommands.h"
#include "document/TextTypes.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

// An edition of each family and a menu whose every command is walked.
struct Walk {
    const char *edition;
    const char *menu;
};

void PrintTo(const Walk &walk, std::ostream *out) { *out << walk.edition << " / " << walk.menu; }

constexpr char kContextMenu[] = "context menu";

// Commands that are the undo record itself.
bool isUndoMachinery(const QString &command)
{
    return command == QLatin1String("undo") || command == QLatin1String("redo")
           || command.startsWith(QLatin1String("Undo")) || command.startsWith(QLatin1String("Redo"));
}

// Every command of a menu, run with each fitting selection on a saved page
// of two text boxes, a picture, a line and a table, as far as the edition
// makes them: where the page's design form changes,
// the page is marked edited and one Undo brings the design form back byte
// for byte.
class CommandWalkTest : public RecordedCommandTest, public ::testing::WithParamInterface<Walk> {
protected:
    // The fixture page, saved and opened again; none when a step fails.
    SKTWindowController *fixturePage()
    {
        launch(QString::fromLatin1(GetParam().edition));
        SKTWindowController *window = openNewPage();
        if (!window)
            return nullptr;
        window->addGraphicViewTextBox(QStringLiteral("First box"), QString(), {40, 40, 200, 60}, -99);
        window->addGraphicViewTextBox(QStringLiteral("Second box"), QString(), {300, 60, 180, 80}, -99);
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QApplication::clipboard()->setImage(picture);
        window->_graphicView()->clipboard().paste();
        window->_graphicView()->lineCommands().addLine();
        window->_graphicView()->tableCommands().addTable();
        // File > Save asks where an untitled page goes, in every edition.
        package_ = packages.filePath(QStringLiteral("walk.") + gDocumentExtension);
        dialogs.saveAnswers = {package_};
        if (!choose(window, {"File", "Save"}))
            return nullptr;
        return reopen(window, package_);
    }

    // The fixture's selections that fit: each kind alone, the text boxes
    // together and everything, as indexes in stacking order.
    static QList<QList<int>> selections(SKTWindowController *window)
    {
        QList<int> boxes;
        QList<int> pictures;
        QList<int> lines;
        QList<int> tables;
        QList<int> all;
        for (int i = 0; i < window->document()->graphicsCount(); ++i) {
            SKTGraphic *graphic = window->document()->graphicAt(i);
            if (qobject_cast<SKTText *>(graphic) && graphic->textType() == TextTypes::Text)
                boxes << i;
            else if (qobject_cast<SKTImage *>(graphic))
                pictures << i;
            else if (qobject_cast<SKTLine *>(graphic))
                lines << i;
            else if (qobject_cast<SKTTable *>(graphic))
                tables << i;
            all << i;
        }
        QList<QList<int>> fitting;
        for (const QList<int> &selection : {boxes.mid(0, 1), boxes, pictures, lines, tables, all})
            if (!selection.isEmpty() && !fitting.contains(selection))
                fitting << selection;
        return fitting;
    }

    static void selectIndexes(SKTWindowController *window, const QList<int> &indexes)
    {
        QList<SKTGraphic *> graphics;
        for (int index : indexes)
            if (index < window->document()->graphicsCount())
                graphics << window->document()->graphicAt(index);
        select(window, graphics);
    }

    // The commands the context menu offers on the first selected element.
    static QStringList contextCommands(SKTWindowController *window, const SKTGraphic *on)
    {
        SKTGraphicView *canvas = window->_graphicView();
        const QPoint at = (on->bounds().center() * canvas->viewScale()).toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QCoreApplication::sendEvent(canvas, &event);
        QStringList offered;
        QList<QAction *> items = canvas->contextMenu()->actions();
        while (!items.isEmpty()) {
            QAction *item = items.takeFirst();
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                continue;
            if (item->menu())
                items = item->menu()->actions() + items;
            else
                offered << item->objectName();
        }
        canvas->contextMenu()->close();
        return offered;
    }

    // The paths of the menu bar menu's items the user can choose now.
    QList<QStringList> menuCommands(SKTWindowController *window, const QString &title)
    {
        QList<QStringList> offered;
        QMenu *menu = openMenu(window, title);
        if (!menu)
            return offered;
        const std::function<void(QMenu *, const QStringList &)> gather = [&](QMenu *shown, const QStringList &path) {
            emit shown->aboutToShow();
            for (QAction *item : shown->actions()) {
                if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                    continue;
                if (item->menu())
                    gather(item->menu(), path + QStringList{item->text()});
                else
                    offered << path + QStringList{item->text()};
            }
        };
        gather(menu, {title});
        menu->close();
        return offered;
    }

    // Closes the dialogs, sheets and popovers the command left open.
    static void closeOpenedWindows(SKTWindowController *window)
    {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown != window && shown->isVisible() && !qobject_cast<SKTWindowController *>(shown)
                && !qobject_cast<WelcomeWindowController *>(shown))
                shown->close();
    }

    // The page as it was saved, opened again, after a command the undo
    // record could not take back.
    SKTWindowController *reopened(SKTWindowController *window)
    {
        window->document()->setDocumentEdited(false);
        return reopen(window, package_);
    }

    QString package_;
};

TEST_P(CommandWalkTest, EveryChangeIsMarkedAndOneUndoTakesItBack)
{
    SKTWindowController *window = fixturePage();
    ASSERT_NE(window, nullptr);
    const QString saved = designForm(window);
    const bool contextMenu = QLatin1String(GetParam().menu) == QLatin1String(kContextMenu);
    int walked = 0;
    int changing = 0;
    for (const QList<int> &selection : selections(window)) {
        selectIndexes(window, selection);
        const SKTGraphic *first = window->document()->graphicAt(selection.first());
        const QList<QStringList> commands =
            contextMenu ? [&] {
                QList<QStringList> paths;
                for (const QString &command : contextCommands(window, first))
                    paths << QStringList{command};
                return paths;
            }()
                        : menuCommands(window, QString::fromLatin1(GetParam().menu));
        for (const QStringList &command : commands) {
            if (isUndoMachinery(command.last()))
                continue;
            SCOPED_TRACE(command.join(QStringLiteral(" > ")).toStdString() + " on "
                         + QString::number(selection.size()).toStdString() + " element(s)");
            selectIndexes(window, selection);
            ++walked;
            const bool changed = runRecorded(window, [&] {
                return contextMenu ? chooseInContextMenu(window, window->document()->graphicAt(selection.first()),
                                                         command.first())
                                   : choose(window, command);
            });
            closeOpenedWindows(window);
            if (changed) {
                ++changing;
                window->document()->undoManager().undo();
            }
            if (const QString now = designForm(window); now != saved) {
                ADD_FAILURE() << "the page was not brought back:\n" << difference(saved, now);
                window = reopened(window);
                ASSERT_NE(window, nullptr);
            }
            // Unchanged, the page is as it was saved, whatever the command
            // marked.
            window->document()->setDocumentEdited(false);
        }
    }
    EXPECT_GT(walked, 0) << "the menu offers commands";
    RecordProperty("walked", std::to_string(walked) + " commands, " + std::to_string(changing) + " changing the page");
}

const Walk kWalks[] = {
    {"HTML Quib Pro", kContextMenu},          {"HTML Quib Pro", "Edit"},           {"HTML Quib Pro", "Format"},
    {"Tarnel", kContextMenu},                 {"Tarnel", "Edit"},                  {"Tarnel", "Format"},
    {"Zantic Mails Pro 2", kContextMenu},     {"Zantic Mails Pro 2", "Edit"},      {"Zantic Mails Pro 2", "Format"},
    {"Pelloran Pro", kContextMenu},           {"Pelloran Pro", "Edit"},            {"Pelloran Pro", "Format"},
    {"Dunmere Pro", kContextMenu},            {"Dunmere Pro", "Edit"},             {"Dunmere Pro", "Format"},
    {"Calvent Pro", kContextMenu},            {"Calvent Pro", "Edit"},             {"Calvent Pro", "Format"},
    {"Wenlock", kContextMenu},                {"Wenlock", "Edit"},                 {"Wenlock", "Format"},
    {"Morvish Recipe Manager", kContextMenu}, {"Morvish Recipe Manager", "Edit"},  {"Morvish Recipe Manager", "Format"},
    {"Lindquay", kContextMenu},               {"Lindquay", "Edit"},                {"Lindquay", "Format"},
};

std::string walkName(const ::testing::TestParamInfo<Walk> &info)
{
    std::string name = std::string(info.param.edition) + "_" + info.param.menu;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Editions, CommandWalkTest, ::testing::ValuesIn(kWalks), walkName);

} // namespace
