#include "FormatListFields.h"
#include "RecordedCommandTest.h"

#include "canvas/factories/TableCells.h"
#include "document/TextTypes.h"
#include "editor/FormatIconView.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/PublishingCommands.h"
#include "editor/controls/BindableControl.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/inspector/BindingRow.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/ColorSelector.h"
#include "editor/inspector/InspectorColors.h"
#include "editor/inspector/InspectorControls.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the walk goes through in an edition: the canvas's context menu, the
// menu bar's Edit and Format menus, and the side bar's Format fields.
enum class WalkedMenu { Context, Edit, Format, SideBar };

// An edition row and the menus it shows besides the context menu, which
// every edition's canvas has; the side bar where its Format list offers
// fields for the fixture's elements (some side bars offer none).
struct WalkedEdition {
    const char *edition;
    bool edit;
    bool format;
    bool sideBar;
};

// Every row of the edition table; the last stands for any display name the
// table does not hold.
constexpr WalkedEdition kWalkedEditions[] = {
    {"HTML Quib Pro", true, true, false},
    {"Tarnel", true, true, true},
    {"Skellan", true, true, true},
    {"Zantic Mails Pro 2", true, true, true},
    {"Zantic Mails Express", true, true, true},
    {"Pelloran Pro", true, true, false},
    {"Pelloran Pro 2", true, true, false},
    {"Morvish Recipe Manager", true, true, false},
    {"Lindquay", true, true, false},
    {"Fennet", true, false, false},
    {"Glorran", true, false, false},
    {"Brevisk", true, false, false},
    {"Ostrel", true, true, false},
    {"Calvent Pro", true, true, false},
    {"Dunmere Pro", true, true, false},
    {"Vornet Quandle", true, true, false},
    {"Kestrane Label Maker", true, true, true},
    {"Kestrane Flyer Maker Pro", true, true, true},
    {"Kestrane Greeting Card Zezuvavi", true, true, true},
    {"Kestrane Markup", true, true, true},
    {"Kestrane Markup Express", true, true, true},
    {"Tivvy Image Notes", true, true, true},
    {"Kestrane PDF Author", true, true, true},
    {"Kestrane Family Tree Maker", true, true, true},
    {"Brask Responsive Email Zezuvavi", true, true, true},
    {"Ulmeric", true, false, false},
    {"Pomfrey", true, false, false},
    {"Kestrane Responsive Form Zezuvavi", true, true, true},
    {"Calvent Pro 2", true, true, true},
    {"Wenlock", true, true, false},
    {"Wenlock 2", true, true, true},
    {"Wenlock Viewer", true, true, false},
    {"Wenlock Vet Edition", true, true, false},
    {"Wenlock Vet Edition 2", true, true, false},
    {"Ashvane", true, true, false},
    {"Ashvane 2", true, true, false},
    {"Vorezevu Web Design Document Viewer", true, true, false},
    {"Corvale Business Card Zezuvavi", true, true, true},
    {"Corvale eCard Templates", true, true, true},
    {"Corvale Envelope Zezuvavi", true, true, true},
    {"Unlisted Edition", true, true, false},
};

struct Walk {
    const char *edition;
    WalkedMenu menu;
};

// The undo names the side bar's fields have of their own, by control.
QString fieldUndoName(const char *controlName)
{
    return qstrcmp(controlName, "imageMaskApplyCheckmark") == 0 ? QStringLiteral("Image Mask") : QString();
}

const char *menuName(WalkedMenu menu)
{
    switch (menu) {
    case WalkedMenu::Context:
        return "context menu";
    case WalkedMenu::Edit:
        return "Edit";
    case WalkedMenu::Format:
        return "Format";
    case WalkedMenu::SideBar:
        return "side bar";
    }
    return "";
}

void PrintTo(const Walk &walk, std::ostream *out) { *out << walk.edition << " / " << menuName(walk.menu); }

const WalkedEdition &walkedEdition(const char *edition)
{
    for (const WalkedEdition &row : kWalkedEditions)
        if (qstrcmp(row.edition, edition) == 0)
            return row;
    return kWalkedEditions[std::size(kWalkedEditions) - 1];
}

// One walk for each edition and menu it shows.
std::vector<Walk> everyWalk()
{
    std::vector<Walk> walks;
    for (const WalkedEdition &row : kWalkedEditions) {
        walks.push_back({row.edition, WalkedMenu::Context});
        if (row.edit)
            walks.push_back({row.edition, WalkedMenu::Edit});
        if (row.format)
            walks.push_back({row.edition, WalkedMenu::Format});
        if (row.sideBar)
            walks.push_back({row.edition, WalkedMenu::SideBar});
    }
    return walks;
}

// Commands that are the undo record itself.
bool isUndoMachinery(const QString &command)
{
    return command == QLatin1String("undo") || command == QLatin1String("redo")
           || command.startsWith(QLatin1String("Undo")) || command.startsWith(QLatin1String("Redo"));
}

// The undo names the canvas's commands have of their own, by action.
QString commandUndoName(const QString &action)
{
    static const QHash<QString, QString> names{
        {"delete", "Delete"},
        {"cut", "Cut"},
        {"paste", "Paste"},
        {"alignLeftEdges", "Align Left Edges"},
        {"alignRightEdges", "Align Right Edges"},
        {"alignTopEdges", "Align Top Edges"},
        {"alignBottomEdges", "Align Bottom Edges"},
        {"alignHorizontalCenters", "Align Horizontal Centers"},
        {"alignVerticalCenters", "Align Vertical Centers"},
        {"alignWithGrid", "Grid Selected Graphics"},
        {"makeSameWidth", "Make Same Width"},
        {"makeNaturalSize", "Make Natural Size"},
        {"bringToFront", "Bring To Front"},
        {"sendToBack", "Send To Back"},
    };
    return names.value(action);
}

// One command of the walk: how it is chosen, its undo name where the
// command has one of its own, and, for the side bar's fields, a name that
// a change of an element's property takes.
struct WalkedCommand {
    QString title;
    std::function<bool(SKTWindowController *)> run;
    QString undoName;
    bool propertyChange = false;
};

// Every command of a menu, run with each fitting selection on a saved page
// of two text boxes, a picture, a line and a table with texts in its cells,
// as far as the edition makes them: where the page's design form changes,
// the page is marked edited, one undo step is added, named as the command
// names it, and one Undo brings the design form back byte for byte.
class CommandWalkTest : public RecordedCommandTest, protected FormatListFields, public ::testing::WithParamInterface<Walk> {
protected:
    // The fixture page, saved and opened again; none when a step fails.
    // Built through the window's actions, as its menus send them.
    SKTWindowController *fixturePage()
    {
        launch(QString::fromLatin1(GetParam().edition));
        SKTWindowController *window = openNewPage();
        if (!window)
            return nullptr;
        window->publishing().addGraphicViewTextBox(QStringLiteral("First box"), QString(), {40, 40, 200, 60}, -99);
        window->publishing().addGraphicViewTextBox(QStringLiteral("Second box"), QString(), {300, 60, 180, 80}, -99);
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QApplication::clipboard()->setImage(picture);
        ActionRouter &router = delegate->router();
        router.sendAction(QStringLiteral("paste"));
        router.sendAction(QStringLiteral("addLine"));
        router.sendAction(QStringLiteral("addTable"));
        // Texts in the table's cells, which a change of its counts must not
        // lose.
        for (SKTTable *table : window->document()->graphicsOfKind<SKTTable>())
            if (table->isGridType(SKTTable::TableGridType))
                for (const myTextViewPointer &cell : table->cellHelperArray())
                    if (cell)
                        TableCells::setText(*cell, QStringLiteral("Cell %1").arg(cell->columnSpot()));
        // Drawn as the user sees it before saving: a new table takes its
        // frame's size at its first drawing.
        window->_graphicView()->repaint();
        // A viewer writes no page: its fixture is the page as built, with
        // nothing to undo.
        if (gSuppressEditedState) {
            window->document()->undoManager().removeAllActions();
            return window;
        }
        // File > Save asks where an untitled page goes, in every edition.
        package_ = packages.filePath(QStringLiteral("walk.") + gDocumentExtension);
        dialogs.saveAnswers = {package_};
        if (!choose(window, {"File", "Save"})) {
            // The photo generators keep no page of their own to save.
            window->document()->undoManager().removeAllActions();
            window->document()->setDocumentEdited(false);
            package_.clear();
            return window;
        }
        // Commands may save the page: a failure reopens the page as the
        // fixture saved it.
        QFile::remove(pristine());
        if (!QFile::copy(package_, pristine()))
            return nullptr;
        return drawn(reopen(window, package_));
    }

    // The page drawn as the user sees it once opened: drawing lays a
    // table's cells out in its frame.
    static SKTWindowController *drawn(SKTWindowController *window)
    {
        if (window)
            window->_graphicView()->repaint();
        return window;
    }

    QString pristine() const { return package_ + QStringLiteral(".saved"); }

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
            else if (auto *table = qobject_cast<SKTTable *>(graphic);
                     table && table->isGridType(SKTTable::TableGridType))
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
    static QList<WalkedCommand> contextCommands(SKTWindowController *window, int first)
    {
        QList<WalkedCommand> offered;
        for (const QString &command : offeredContextCommands(window, window->document()->graphicAt(first)))
            if (!isUndoMachinery(command))
                offered << WalkedCommand{command,
                                         [first, command](SKTWindowController *on) {
                                             return chooseInContextMenu(on, on->document()->graphicAt(first), command);
                                         },
                                         commandUndoName(command)};
        return offered;
    }

    // The menu bar menu's items the user can choose now.
    QList<WalkedCommand> menuCommands(SKTWindowController *window, const QString &title)
    {
        QList<WalkedCommand> offered;
        QMenu *menu = openMenu(window, title);
        if (!menu)
            return offered;
        const std::function<void(QMenu *, const QStringList &)> gather = [&](QMenu *shown, const QStringList &path) {
            emit shown->aboutToShow();
            for (QAction *item : shown->actions()) {
                if (item->isSeparator() || !item->isVisible() || !item->isEnabled() || isUndoMachinery(item->text()))
                    continue;
                const QStringList itemPath = path + QStringList{item->text()};
                if (item->menu())
                    gather(item->menu(), itemPath);
                else
                    offered << WalkedCommand{itemPath.join(QStringLiteral(" > ")),
                                             [itemPath](SKTWindowController *on) { return choose(on, itemPath); },
                                             commandUndoName(ActionRouter::actionOf(item))};
            }
        };
        gather(menu, {title});
        menu->close();
        return offered;
    }

    // The side bar's fields shown for the selection, each set once as the
    // user sets it (a count field also with a count it refuses).
    static QList<WalkedCommand> fieldCommands(SKTWindowController *window)
    {
        QList<WalkedCommand> offered;
        const QList<BindingRow> &rows = BindingRow::table();
        for (int row = 0; row < rows.size(); ++row) {
            BindableControl *control = fieldControl(window, row);
            if (!control)
                continue;
            const QStringList inputs =
                qobject_cast<QLineEdit *>(control->widget()) ? typedInputs(rows.at(row)) : QStringList{QString()};
            for (const QString &input : inputs)
                offered << WalkedCommand{QString::fromLatin1(rows.at(row).controlName) + QLatin1Char(' ') + input,
                                         [row, input](SKTWindowController *on) { return useField(on, row, input); },
                                         fieldUndoName(rows.at(row).controlName), true};
        }
        for (int target : {ColorPick::Shape, ColorPick::Text, ColorPick::HoverBackground, ColorPick::HoverText,
                           ColorPick::Canvas, ColorPick::Border})
            if (inFormatList(window, inspectorOf(window).colors().colorButton(target)))
                offered << WalkedCommand{QStringLiteral("colour button %1").arg(target),
                                         [target](SKTWindowController *on) { return pickColor(on, target); },
                                         QString(), target != ColorPick::Canvas};
        return offered;
    }

    QList<WalkedCommand> commandsFor(SKTWindowController *window, int first)
    {
        switch (GetParam().menu) {
        case WalkedMenu::Context:
            return contextCommands(window, first);
        case WalkedMenu::Edit:
            return menuCommands(window, QStringLiteral("Edit"));
        case WalkedMenu::Format:
            return menuCommands(window, QStringLiteral("Format"));
        case WalkedMenu::SideBar:
            return fieldCommands(window);
        }
        return {};
    }

    // Whether the bar shows the menu of that title.
    static bool showsMenu(SKTWindowController *window, const QString &title)
    {
        const QAction *item = itemTitled(window->menuBar()->actions(), title);
        return item && item->isVisible();
    }

    // The edition shows the menus its row names, no more and no fewer.
    static void expectWalkedMenus(SKTWindowController *window)
    {
        const WalkedEdition &row = walkedEdition(GetParam().edition);
        EXPECT_EQ(showsMenu(window, QStringLiteral("Edit")), row.edit);
        EXPECT_EQ(showsMenu(window, QStringLiteral("Format")), row.format);
        EXPECT_TRUE(gSidebarPaletteMode || !row.sideBar);
    }

    // The page as it was saved, opened again, after a command the undo
    // record could not take back.
    SKTWindowController *reopened(SKTWindowController *window)
    {
        if (package_.isEmpty())
            return nullptr;
        window->document()->setDocumentEdited(false);
        QFile::remove(package_);
        if (!QFile::copy(pristine(), package_))
            return nullptr;
        return drawn(reopen(window, package_));
    }

    // The step's name is the command's own where it has one, and a change
    // of an element's property is named after it.
    static void expectUndoName(SKTWindowController *window, const WalkedCommand &command)
    {
        const QString name = window->document()->undoManager().undoActionName();
        if (!command.undoName.isEmpty()) {
            EXPECT_EQ(name, command.undoName);
        } else if (command.propertyChange) {
            EXPECT_TRUE(name.startsWith(QLatin1String("Change of "))) << name.toStdString();
        }
    }

    QString package_;
    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

TEST_P(CommandWalkTest, EveryChangeIsMarkedAndOneUndoTakesItBack)
{
    SKTWindowController *window = fixturePage();
    ASSERT_NE(window, nullptr);
    if (GetParam().menu == WalkedMenu::Context)
        expectWalkedMenus(window);
    QString saved = designForm(window);
    int walked = 0;
    int changing = 0;
    for (const QList<int> &selection : selections(window)) {
        selectIndexes(window, selection);
        for (const WalkedCommand &command : commandsFor(window, selection.first())) {
            SCOPED_TRACE(command.title.toStdString() + " on " + QString::number(selection.size()).toStdString()
                         + " element(s)");
            selectIndexes(window, selection);
            ++walked;
            const bool changed = runRecorded(window, [&] { return command.run(window); });
            closeOpenedWindows(window);
            if (changed) {
                ++changing;
                expectUndoName(window, command);
                window->document()->undoManager().undo();
            }
            if (const QString now = designForm(window); now != saved) {
                ADD_FAILURE() << "the page was not brought back:\n" << difference(saved, now);
                window = reopened(window);
                ASSERT_NE(window, nullptr);
                // A label page opened again takes a name of its own.
                saved = designForm(window);
            }
            // Unchanged, the page is as it was saved, whatever the command
            // marked.
            window->document()->setDocumentEdited(false);
        }
    }
    EXPECT_GT(walked, 0) << "the menu offers commands";
    RecordProperty("walked", std::to_string(walked) + " commands, " + std::to_string(changing) + " changing the page");
}

std::string walkName(const ::testing::TestParamInfo<Walk> &info)
{
    std::string name = std::string(info.param.edition) + "_" + menuName(info.param.menu);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Editions, CommandWalkTest, ::testing::ValuesIn(everyWalk()), walkName);

} // namespace
