/*
 * Adds, types into, selects, moves, resizes and deletes elements on the front window's page, with
 * a random number deciding which and how. The number is cut by remainders and shifts, so the same
 * number on the same page repeats the same step. Mouse and key steps go through the canvas at
 * points worked out from the element's bounds, while the two script steps send a call and judge it
 * by the type of the reply. A step answers readable text, or nothing when the page had no fitting
 * element or the attempt failed.
 */
#include "ElementSteps.h"

#include "StepContext.h"

#include "app/TextBoxTyping.h"
#include "app/UserInput.h"
#include "canvas/PageQueries.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editor/EditorToolbar.h"
#include "editor/FloatWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/sidebar/DragIconView.h"
#include "model/kinds/SKTText.h"

#include "support/ScriptedDialogService.h"

#include <QImage>
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>

namespace {

// The toolbar items that add elements.
const QStringList kAddingToolbarActions{"showTextViewPopOver", "showShapePopOver", "addNewImage", "addTable",
                                        "addFormObjects"};

// One way the window offers to add an element.
struct Adder {
    // The sort key and the reported text; its start tells a menu path, a toolbar item and a
    // palette tile apart.
    QString name;
    // Takes the part of the number left over after the adder was picked, for a tile or a place.
    // False means that the attempt failed.
    std::function<bool(SKTWindowController *, std::uint32_t)> run;
};

// A tile of the picker a command opened, clicked; nothing when none opened.
void pickTile(SKTWindowController *window, std::uint32_t n)
{
    // Quietly does nothing without a visible picker, so the callers can use it after commands that
    // open none.
    FloatWindowController *picker = window->floatWindowController();
    if (!picker || !picker->isVisible())
        return;
    const QList<PickerTile *> tiles = picker->mainView()->findChildren<PickerTile *>();
    if (!tiles.isEmpty())
        QTest::mouseClick(tiles.at(int(n % std::uint32_t(tiles.size()))), Qt::LeftButton);
}

// Gathers three sources: the Add New menu, the toolbar and the side bar's palette. The functions
// hold borrowed menu items, so a list is meant for the step that built it and not to be stored.
QList<Adder> addersOf(SKTWindowController *window)
{
    QList<Adder> adders;
    // The Add New menu, as the user opens it.
    if (QMenu *menu = UserInput::openMenu(window, QStringLiteral("Add New"))) {
        const QList<UserInput::MenuLeaf> leaves = UserInput::leavesOf(menu, {QStringLiteral("Add New")});
        // The leaves are read while the menu is open, and it is closed before any of them is
        // triggered.
        menu->close();
        for (const auto &[path, item] : std::as_const(leaves))
            adders.append({path.join(QStringLiteral(" > ")), [item](SKTWindowController *on, std::uint32_t n) {
                               // The item itself: a click on a submenu's
                               // item is lost offscreen once a context menu
                               // has been used.
                               item->trigger();
                               pickTile(on, n);
                               return true;
                           }});
    }
    // The toolbar's adding items: pickers by a tile, menus by a leaf.
    for (QAction *item : window->toolbar()->actions()) {
        const QString action = ActionRouter::actionOf(item);
        if (!kAddingToolbarActions.contains(action) || !item->isVisible() || !item->isEnabled())
            continue;
        // An item with a menu is represented by its leaves only; the continue below keeps the item
        // itself from being added as a further choice.
        if (QMenu *menu = item->menu()) {
            const QList<UserInput::MenuLeaf> leaves = UserInput::leavesOf(menu, {QStringLiteral("toolbar ") + item->text()});
            for (const auto &[path, leaf] : std::as_const(leaves))
                adders.append({path.join(QStringLiteral(" > ")), [leaf](SKTWindowController *, std::uint32_t) {
                                   leaf->trigger();
                                   return true;
                               }});
            continue;
        }
        // Captures the action's name, not the item, and finds the item again when run.
        adders.append({QStringLiteral("toolbar ") + item->text(), [action](SKTWindowController *on, std::uint32_t n) {
                           if (!UserInput::clickToolbarItem(on, action))
                               return false;
                           pickTile(on, n);
                           return true;
                       }});
    }
    // The side bar's objects palette, a tile dragged onto the canvas.
    for (DragIconView *tile : window->sideBar().gObjectPaletteIcons()) {
        const QString title = tile->record().objectTitle;
        adders.append({QStringLiteral("palette ") + title, [title](SKTWindowController *on, std::uint32_t n) {
                           // Lands between 40 and 439 across and 40 and 639 down. With n = 1000
                           // the tile is dropped at (240, 41).
                           const QPointF at(40 + n % 400, 40 + (n >> 9) % 600);
                           return UserInput::dropTile(on, title, UserInput::onCanvas(on, at));
                       }});
    }
    // Sorting makes a number's choice depend on the names offered and not on the order of the
    // three sources.
    std::sort(adders.begin(), adders.end(), [](const Adder &a, const Adder &b) { return a.name < b.name; });
    return adders;
}

// Each text starts with a space to stand apart from what the box holds. Between them they cover
// plain words, accented letters, characters that markup must escape, and a sign outside Latin-1.
const QStringList kTyped{QStringLiteral(" more"), QStringLiteral(" Grüße"), QStringLiteral(" 1 < 2 & \"q\""),
                         QStringLiteral(" Ünïcødé ✓")};

// Encodes in memory: the buffer writes straight into data, so no file is needed.
QByteArray pngOf(const QColor &colour, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return data;
}

// The text boxes a user types into: plain text edited in place, not
// locked, and what a double click on its middle reaches.
QList<SKTText *> typableBoxes(SKTWindowController *window)
{
    // The hit test at the middle leaves out a box that another element covers there, since a
    // double click would open the other one instead.
    const PageQueries page = window->_graphicView()->queries();
    QList<SKTText *> boxes;
    for (SKTText *text : window->document()->textAreas())
        if (text->textType() == TextTypes::Text && text->moveLock() == 0 && text->canEditInPlace())
            if (const std::optional<PageQueries::Hit> hit = page.graphicUnderPoint(text->bounds().center());
                hit && hit->graphic == text)
                boxes << text;
    return boxes;
}

} // namespace

bool ElementSteps::anyElement(StepContext &context) { return context.window()->document()->graphicsCount() > 0; }

bool ElementSteps::anyTypableBox(StepContext &context) { return !typableBoxes(context.window()).isEmpty(); }

bool ElementSteps::anySelected(StepContext &context)
{
    return !context.window()->_graphicView()->selectedGraphics().isEmpty();
}

SKTGraphic *ElementSteps::elementFor(SKTWindowController *window, std::uint32_t argument)
{
    // Null on an empty page, which also avoids a remainder by zero. With 5 elements, argument 17
    // gives index 2.
    const int count = window->document()->graphicsCount();
    return count == 0 ? nullptr : window->document()->graphicAt(int(argument % std::uint32_t(count)));
}

QString ElementSteps::nameOf(SKTWindowController *window, const SKTGraphic *element)
{
    // The number is the element's present index, so steps that may reorder or remove elements take
    // the name beforehand.
    return QStringLiteral("%1 #%2")
        .arg(QString::fromLatin1(element->metaObject()->className()))
        .arg(window->document()->indexOfGraphic(element));
}

ElementSteps::Done ElementSteps::add(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const QList<Adder> adders = addersOf(window);
    if (adders.isEmpty())
        return std::nullopt;
    // Remainder and quotient split the number without overlap: with 12 adders, argument 100 picks
    // adder 4 and hands it 100 / 12 = 8.
    const Adder &adder = adders.at(int(argument % std::uint32_t(adders.size())));
    if (!adder.run(window, argument / std::uint32_t(adders.size())))
        return std::nullopt;
    return QStringLiteral("add: ") + adder.name;
}

ElementSteps::Done ElementSteps::type(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const QList<SKTText *> boxes = typableBoxes(window);
    if (boxes.isEmpty())
        return std::nullopt;
    SKTText *box = boxes.at(int(argument % std::uint32_t(boxes.size())));
    const QString typed = kTyped.at(int((argument >> 8) % std::uint32_t(kTyped.size())));
    // Named before typing, while the box is known to be unchanged.
    const QString name = nameOf(window, box);
    if (!typeAtTheEndOf(window, box, typed))
        return std::nullopt;
    return QStringLiteral("type \"%1\" into %2").arg(typed, name);
}

ElementSteps::Done ElementSteps::select(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const SKTGraphic *element = elementFor(window, argument);
    if (!element)
        return std::nullopt;
    // About one click in three holds Shift. The answer says where the click went, not what is
    // selected afterwards.
    const bool extend = (argument >> 16) % 3 == 0;
    QTest::mouseClick(window->_graphicView(), Qt::LeftButton, extend ? Qt::ShiftModifier : Qt::NoModifier,
                      UserInput::onCanvas(window, element->bounds().center()));
    return QStringLiteral("%1 on %2").arg(extend ? "shift-click" : "click", nameOf(window, element));
}

ElementSteps::Done ElementSteps::selectAll(StepContext &context, std::uint32_t)
{
    if (!UserInput::choose(context.window(), {"Edit", "Select All"}))
        return std::nullopt;
    return QStringLiteral("Edit > Select All");
}

ElementSteps::Done ElementSteps::move(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const SKTGraphic *element = elementFor(window, argument);
    if (!element)
        return std::nullopt;
    // Each distance runs from -60 to 60. The remainder becomes an int before 60 is taken off, as
    // unsigned arithmetic would wrap below zero. Argument 25600 gives 100 - 60 = 40 across and 0 -
    // 60 = -60 down.
    const QPoint by(int((argument >> 8) % 121) - 60, int((argument >> 16) % 121) - 60);
    const QString name = nameOf(window, element);
    const QPoint from = UserInput::onCanvas(window, element->bounds().center());
    UserInput::drag(window, from, from + by);
    return QStringLiteral("drag %1 by (%2, %3)").arg(name).arg(by.x()).arg(by.y());
}

ElementSteps::Done ElementSteps::nudge(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    if (!anySelected(context))
        return std::nullopt;
    // The two arrays share one index, so their order must stay the same.
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    static const char *names[] = {"Left", "Right", "Up", "Down"};
    const int key = int(argument % 4);
    // One to four presses: argument 37 gives key 1 and 1 + 2 = 3 presses, reported as "Right x 3".
    const int times = 1 + int((argument >> 4) % 4);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(window->_graphicView(), keys[key]);
    return QStringLiteral("%1 x %2").arg(names[key]).arg(times);
}

ElementSteps::Done ElementSteps::resize(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *element = elementFor(window, argument);
    if (!element)
        return std::nullopt;
    const QString name = nameOf(window, element);
    // The element is selected before the drag, so that the drag starts on a handle of the
    // selection rather than on an unselected element.
    UserInput::select(window, {element});
    const QPoint corner = UserInput::onCanvas(window, element->grabHandlePoint(8));
    // Runs from -30 to 50, so positive distances are the more frequent. Argument 25600 gives 100 %
    // 81 - 30 = -11 and -30.
    const QPoint by(int((argument >> 8) % 81) - 30, int((argument >> 16) % 81) - 30);
    UserInput::drag(window, corner, corner + by);
    return QStringLiteral("resize %1 by (%2, %3)").arg(name).arg(by.x()).arg(by.y());
}

ElementSteps::Done ElementSteps::scriptMake(StepContext &context, std::uint32_t argument)
{
    // Argument 1000 gives x = 20, y = 20 + 1 = 21 and width 60 + 10 = 70, so the bounds read {{20,
    // 21}, {70, 40}} and, with the high bits zero, a text area is made. The height is fixed.
    const QPointF at(20 + argument % 500, 20 + (argument >> 9) % 500);
    const QString bounds = QStringLiteral("{{%1, %2}, {%3, %4}}").arg(at.x()).arg(at.y()).arg(60 + argument % 90).arg(40);
    QString kind;
    QVariantMap properties{{"bounds", bounds}};
    switch ((argument >> 20) % 3) {
    case 0:
        kind = QStringLiteral("textAreas");
        properties.insert(QStringLiteral("contents"), QStringLiteral("Made by a script"));
        break;
    case 1:
        kind = QStringLiteral("images");
        // The low 24 bits become the picture's red, green and blue, so different numbers tend to
        // give different images.
        properties.insert(QStringLiteral("contents"), pngOf(QColor::fromRgb(argument | 0xff000000), {48, 36}));
        break;
    default:
        kind = QStringLiteral("lines");
        break;
    }
    const QDBusMessage answer = context.scriptCall(QStringLiteral("Make"), {kind, 0, properties});
    // An error reply or a call that got no answer is reported as nothing done.
    if (answer.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return QStringLiteral("script: make %1 at (%2, %3)").arg(kind).arg(at.x()).arg(at.y());
}

ElementSteps::Done ElementSteps::scriptDelete(StepContext &context, std::uint32_t argument)
{
    const int count = context.window()->document()->graphicsCount();
    if (count == 0)
        return std::nullopt;
    // The index counts in the same list as graphicsCount(), so it stays below the count; the empty
    // page was turned away above.
    const int index = int(argument % std::uint32_t(count));
    const QDBusMessage answer = context.scriptCall(QStringLiteral("Delete"), {QStringLiteral("graphics"), index});
    if (answer.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return QStringLiteral("script: delete graphics %1").arg(index);
}
