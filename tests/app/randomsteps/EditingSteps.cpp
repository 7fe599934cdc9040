/*
 * Makes the editing steps of a random session by driving the interface as a user would, through
 * menus, context menus, the toolbar, keys and clicks. A step takes the session's context and a
 * number, and returns a text of what it did, or nullopt when the page or the interface gave it
 * nothing to do. Where a step has several choices to make, it usually takes them from different
 * bits of the number, reduced to the size of the list found at that moment. The bool functions at
 * the end tell whether a step can be made now, often by the same helpers the step picks from.
 * Steps pass state on through the window: Delete and the Format list need a selection, while group
 * and ungroup set their own.
 */
#include "EditingSteps.h"

#include "ElementSteps.h"
#include "StepContext.h"

#include "app/ActionRouter.h"
#include "app/FormatListFields.h"
#include "app/SKTAppDelegate.h"
#include "app/TemplateChooser.h"
#include "app/UserInput.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "canvas/arrange/GroupArrangement.h"
#include "document/SKTDocument.h"
#include "editor/AddNewPageViewController.h"
#include "editor/PagePreferences.h"
#include "editor/PageSettingsWindowController.h"
#include "editor/ResponsivePageSettingsWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/SitePageCommands.h"
#include "model/kinds/SKTImage.h"

#include "support/ScriptedDialogService.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

// Shared by the steps that are one item of the Edit menu. An item that can't be chosen gives
// nullopt, so the step doesn't count as made.
EditingSteps::Done editItem(StepContext &context, const QString &title)
{
    if (!UserInput::choose(context.window(), {"Edit", title}))
        return std::nullopt;
    return QStringLiteral("Edit > ") + title;
}

// Undo, Redo and the like are steps of their own.
bool isUndoMachinery(const QString &command)
{
    // Only the start of the command counts, in either case: "undoLast" would match, while
    // "unGroupObjects" doesn't and stays among the commands to pick from.
    return command.startsWith(QLatin1String("undo"), Qt::CaseInsensitive)
           || command.startsWith(QLatin1String("redo"), Qt::CaseInsensitive);
}

using MenuLeaf = UserInput::MenuLeaf;

// The items of the menu bar's menu that the user can choose now whose
// title, or whose submenu's title, is one of the titles (all of them for no
// titles).
QList<MenuLeaf> leavesTitled(SKTWindowController *window, const QString &menuTitle, const QStringList &titles)
{
    QMenu *menu = UserInput::shownMenu(window, menuTitle);
    // A menu that isn't shown gives an empty list, which callers read as nothing to choose.
    if (!menu)
        return {};
    QList<MenuLeaf> leaves = UserInput::leavesOf(menu, {menuTitle});
    // A leaf is its path of titles with its action. Only the last title and the one before it are
    // compared: for "New From Template", both File > New From Template and File > New From
    // Template > X stay, but an item two submenus further down is dropped. value() gives an empty
    // string where a path has no title before the last, so a short path is no error.
    leaves.removeIf([&titles](const MenuLeaf &leaf) {
        return !titles.isEmpty() && !titles.contains(leaf.first.last())
               && !titles.contains(leaf.first.value(leaf.first.size() - 2));
    });
    return leaves;
}

// The elements whose context menu offers Ungroup.
QList<SKTGraphic *> groupedElements(SKTWindowController *window)
{
    QList<SKTGraphic *> grouped;
    // Each element is asked about alone, as a selection of one, which is how ungroup later selects
    // it.
    for (int i = 0; i < window->document()->graphicsCount(); ++i)
        if (SKTGraphic *element = window->document()->graphicAt(i);
            GroupArrangement::ungroupShown({element}, GroupArrangement::Switches::current()))
            grouped << element;
    return grouped;
}

// The commands that add a page made from a template.
QList<MenuLeaf> templateItems(SKTWindowController *window)
{
    return leavesTitled(window, QStringLiteral("File"), {QStringLiteral("New From Template")});
}

// The e-mail editions' widths are the page's settings of the Format menu.
QList<MenuLeaf> emailWidths(SKTWindowController *window)
{
    return leavesTitled(window, QStringLiteral("Format"), {QStringLiteral("E-mail Width")});
}

// arrange picks from this list with argument % 4, so the order settles which number gives which
// command, and a title added here is out of reach of that first pick until the 4 changes too.
const QStringList kArrangeTitles{QStringLiteral("Bring Forward"), QStringLiteral("Bring to Front"),
                                 QStringLiteral("Send Backward"), QStringLiteral("Send to Back")};

// The Settings item of the page's settings, by its action: editions give it
// titles of their own.
std::optional<MenuLeaf> pageSettingsItem(SKTWindowController *window)
{
    // No titles are given, so the whole Settings menu is searched; the first item with either
    // action wins.
    for (const MenuLeaf &leaf : leavesTitled(window, QStringLiteral("Settings"), {}))
        if (const QString action = ActionRouter::actionOf(leaf.second);
            action == QLatin1String("showPagePreferences")
            || action == QLatin1String("showPagePreferences_Responsive"))
            return leaf;
    return std::nullopt;
}

// Repeats a command up to 1 to 6 times and stops at the first refusal. The text gives the number
// that worked, not the number asked for: argument 10 asks for 1 + 10 % 6 = 5, and if only three
// succeed the text ends in "x 3". The step counts as made if at least one did.
EditingSteps::Done burst(StepContext &context, std::uint32_t argument, bool (*step)(SKTWindowController *),
                         const char *name)
{
    const int times = 1 + int(argument % 6);
    int done = 0;
    while (done < times && step(context.window()))
        ++done;
    if (done == 0)
        return std::nullopt;
    return QStringLiteral("%1 x %2").arg(QLatin1String(name)).arg(done);
}

} // namespace

// Cut, Copy, Paste and Duplicate leave their number unused: the Edit item has no further choice to
// settle.
EditingSteps::Done EditingSteps::cut(StepContext &context, std::uint32_t) { return editItem(context, "Cut"); }

EditingSteps::Done EditingSteps::copy(StepContext &context, std::uint32_t) { return editItem(context, "Copy"); }

EditingSteps::Done EditingSteps::paste(StepContext &context, std::uint32_t) { return editItem(context, "Paste"); }

EditingSteps::Done EditingSteps::duplicate(StepContext &context, std::uint32_t)
{
    return editItem(context, "Duplicate");
}

EditingSteps::Done EditingSteps::deleteKey(StepContext &context, std::uint32_t)
{
    SKTWindowController *window = context.window();
    // Checked before the key is sent, because a key click reports no result that would tell
    // whether something was deleted.
    if (!ElementSteps::anySelected(context))
        return std::nullopt;
    QTest::keyClick(window->_graphicView(), Qt::Key_Delete);
    return QStringLiteral("Delete key");
}

EditingSteps::Done EditingSteps::group(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *first = ElementSteps::elementFor(window, argument);
    // The second element comes from the bits above the lowest twelve, so it varies apart from the
    // first; an argument below 4096 always gives 0 here.
    SKTGraphic *second = ElementSteps::elementFor(window, argument >> 12);
    // Two numbers that pick one element: the one after it.
    if (first && first == second)
        second = window->document()->graphicAt((window->document()->indexOfGraphic(first) + 1)
                                               % window->document()->graphicsCount());
    // On a page with one element the step to the next wraps round to the same one, (0 + 1) % 1 =
    // 0, so there is no pair to group.
    if (!first || first == second || !second)
        return std::nullopt;
    // Taken before the command runs, so the text names the elements as the step met them.
    const QString names = ElementSteps::nameOf(window, first) + QStringLiteral(" and ")
                          + ElementSteps::nameOf(window, second);
    // Both are selected first, since the context menu is then opened on only one of them.
    UserInput::select(window, {first, second});
    if (!UserInput::chooseInContextMenu(window, first, QStringLiteral("groupObjects")))
        return std::nullopt;
    return QStringLiteral("group ") + names;
}

EditingSteps::Done EditingSteps::ungroup(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *element = ElementSteps::elementFor(window, argument);
    // The element the number picks when grouped, else a grouped one.
    if (const QList<SKTGraphic *> grouped = groupedElements(window);
        !grouped.isEmpty() && element && !grouped.contains(element))
        element = grouped.at(int((argument >> 8) % std::uint32_t(grouped.size())));
    // With no grouped element on the page the picked one is kept; the context menu then refuses
    // the command below and the step ends as not made.
    if (!element)
        return std::nullopt;
    // Read while the group still exists.
    const QString name = ElementSteps::nameOf(window, element);
    UserInput::select(window, {element});
    if (!UserInput::chooseInContextMenu(window, element, QStringLiteral("unGroupObjects")))
        return std::nullopt;
    return QStringLiteral("ungroup ") + name;
}

EditingSteps::Done EditingSteps::arrange(StepContext &context, std::uint32_t argument)
{
    // The command the number picks when the menu offers it, else one it
    // offers.
    QString title = kArrangeTitles.at(int(argument % 4));
    if (!editItemOffered(context, title)) {
        QStringList offered = kArrangeTitles;
        // The same test as for the first pick, so what remains can be chosen from the menu now.
        offered.removeIf([&context](const QString &other) { return !editItemOffered(context, other); });
        if (offered.isEmpty())
            return std::nullopt;
        // The bits above those used for the first pick are used here. Argument 6 picks 6 % 4 = 2,
        // Send Backward; if only the two Bring commands are offered, (6 >> 2) % 2 = 1 gives Bring
        // to Front.
        title = offered.at(int((argument >> 2) % std::uint32_t(offered.size())));
    }
    return editItem(context, title);
}

// Runs one of the commands the element's context menu offers at this moment. After Replace Image
// the context is told the picture's name, or an empty one if it has none, so that a changed
// original can be told from a damaged one.
EditingSteps::Done EditingSteps::contextCommand(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *element = ElementSteps::elementFor(window, argument);
    if (!element)
        return std::nullopt;
    QStringList offered = UserInput::offeredContextCommands(window, element);
    // Filtered before the index is taken, so the remainder is of the commands that may be run.
    offered.removeIf(isUndoMachinery);
    if (offered.isEmpty())
        return std::nullopt;
    // The low bits went into picking the element. Argument 3077 is 3 * 1024 + 5, so 3077 >> 10 = 3
    // picks the fourth command when at least four are offered.
    const QString command = offered.at(int((argument >> 10) % std::uint32_t(offered.size())));
    const QString name = ElementSteps::nameOf(window, element);
    if (!UserInput::chooseInContextMenu(window, element, command))
        return std::nullopt;
    // Replace Image acts on the picture the canvas holds, whichever element
    // the menu was opened on.
    if (const SKTImage *picture = window->_graphicView()->selectedImage();
        picture && command == QLatin1String("launchReplaceImage"))
        context.pictureReplaced(picture->imageName().value_or(QString()));
    return QStringLiteral("context menu %1 on %2").arg(command, name);
}

EditingSteps::Done EditingSteps::formatField(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    if (!ElementSteps::anySelected(context))
        return std::nullopt;
    // Collects what could be used as pairs of a name and a function, without using anything yet;
    // the one picked is run further down. The control handed to the second function is ignored, as
    // useField works from the window and the row.
    QList<FormatListFields::Use> fields = FormatListFields::usesOfFields(
        [window](int row) { return FormatListFields::fieldControl(window, row); },
        [window](int row, BindableControl *, const QString &input) {
            return FormatListFields::useField(window, row, input);
        });
    // Colour buttons join after the fields, and only those the Format list holds now. The function
    // keeps its own copy of target, because it runs after this loop has ended.
    for (int target : {ColorPick::Shape, ColorPick::Text, ColorPick::Canvas, ColorPick::Border})
        if (FormatListFields::inFormatList(window, FormatListFields::inspectorOf(window).colors().colorButton(target)))
            fields << FormatListFields::Use{QStringLiteral("colour button %1").arg(target),
                            [window, target] { return FormatListFields::pickColor(window, target); }};
    if (fields.isEmpty())
        return std::nullopt;
    const FormatListFields::Use &field = fields.at(int(argument % std::uint32_t(fields.size())));
    // A field that refuses its input makes the step count as not made, though the field was there.
    if (!field.use())
        return std::nullopt;
    return QStringLiteral("Format list: ") + field.name;
}

// Takes one of two routes: choosing an e-mail width, or typing a new description in the page's
// settings and saving it.
EditingSteps::Done EditingSteps::pageSettings(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const QList<MenuLeaf> widths = emailWidths(window);
    const std::optional<MenuLeaf> settings = pageSettingsItem(window);
    // With both routes open, even numbers take a width and odd ones the settings; with one open,
    // that one is taken whatever the number. The lowest bit is used up by this choice, so the
    // width comes from the rest: argument 6 with four widths gives (6 >> 1) % 4 = 3, the last.
    if (!widths.isEmpty() && (argument % 2 == 0 || !settings)) {
        const MenuLeaf &width = widths.at(int((argument >> 1) % std::uint32_t(widths.size())));
        width.second->trigger();
        return width.first.join(QStringLiteral(" > "));
    }
    if (!settings)
        return std::nullopt;
    settings->second->trigger();
    PagePreferences *preferences = window->pagePreferences();
    QLineEdit *description = nullptr;
    QPushButton *save = nullptr;
    // The item may open either of two windows. Being visible is what counts, since a controller
    // can exist while its window is hidden.
    if (PageSettingsWindowController *sheet = preferences->sheet(); sheet && sheet->isVisible()) {
        description = sheet->metaDescriptionField();
        save = sheet->saveButton();
    } else if (ResponsivePageSettingsWindowController *shown = preferences->responsiveWindow();
               shown && shown->isVisible()) {
        description = shown->metaDescriptionField();
        save = shown->saveButton();
    }
    // Still null when neither window came up, so nothing is typed.
    if (!description || !save)
        return std::nullopt;
    const QString typed = QStringLiteral("Described %1").arg(argument % 100);
    // Selecting the old text makes the typed keys replace it; without this they would be added to
    // it.
    description->selectAll();
    QTest::keyClicks(description, typed);
    QTest::mouseClick(save, Qt::LeftButton);
    return QStringLiteral("%1: description \"%2\"").arg(settings->first.join(QStringLiteral(" > ")), typed);
}

EditingSteps::Done EditingSteps::newFromTemplate(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const QList<MenuLeaf> items = templateItems(window);
    if (items.isEmpty())
        return std::nullopt;
    // These refer into items, which must live until the return, where path is used again.
    const auto &[path, item] = items.at(int(argument % std::uint32_t(items.size())));
    item->trigger();
    // Where the command asks for the new page's title first, its sheet's
    // Choose Template opens the chooser.
    if (AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
        sheet && sheet->isVisible()) {
        if (!sheet->chooseTemplateButton()->isVisible())
            return std::nullopt;
        // The title is typed before the chooser is opened from the sheet. Argument 12345 gives
        // "Templated 345".
        QTest::keyClicks(sheet->pageTitleTextField(), QStringLiteral("Templated %1").arg(argument % 1000));
        QTest::mouseClick(sheet->chooseTemplateButton(), Qt::LeftButton);
    }
    // The chooser shows as its preparation ends, unless an alert said there
    // was nothing to choose.
    TemplateChooser &chooser = context.application().templateChooser();
    // A preparation that doesn't end within the wait makes the step count as not made.
    if (!TestWait::until([&chooser] { return !chooser.isPreparing(); }))
        return std::nullopt;
    TemplateWindowController *chooserWindow = chooser.window();
    if (!chooserWindow || !chooserWindow->isVisible())
        return std::nullopt;
    const QList<TemplateIconButton *> &icons = chooserWindow->iconButtons();
    if (icons.isEmpty())
        return std::nullopt;
    // Shifted by four so that the template doesn't simply follow the menu item picked above:
    // argument 50 gives 50 >> 4 = 3, the fourth icon if there are at least four.
    const int icon = int((argument >> 4) % std::uint32_t(icons.size()));
    // The order matters: the icon click picks the template that the Select button then acts on.
    QTest::mouseClick(icons.at(icon), Qt::LeftButton);
    QTest::mouseClick(chooserWindow->selectButton(), Qt::LeftButton);
    // Choosing makes the page at once; a chooser still shown chose nothing.
    if (chooserWindow->isVisible())
        return std::nullopt;
    return QStringLiteral("%1, template %2").arg(path.join(QStringLiteral(" > "))).arg(icon);
}

EditingSteps::Done EditingSteps::addPage(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    if (!UserInput::clickToolbarItem(window, QStringLiteral("showAddNewPageWindow")))
        return std::nullopt;
    // The sheet opens at once, unless the page shown could not be kept.
    AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
    if (!sheet || !sheet->isVisible())
        return std::nullopt;
    // Only the last three digits are kept, so two steps of a session can give the same title.
    const QString title = QStringLiteral("Added %1").arg(argument % 1000);
    QTest::keyClicks(sheet->pageTitleTextField(), title);
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
    return QStringLiteral("toolbar Add Page \"%1\"").arg(title);
}

EditingSteps::Done EditingSteps::undo(StepContext &context, std::uint32_t argument)
{
    return burst(context, argument, &UserInput::undo, "Edit > Undo");
}

EditingSteps::Done EditingSteps::redo(StepContext &context, std::uint32_t argument)
{
    return burst(context, argument, &UserInput::redo, "Edit > Redo");
}

// Also used by arrange and arrangeOffered, so both judge an item by the same test.
bool EditingSteps::editItemOffered(StepContext &context, const QString &title)
{
    return UserInput::menuOffers(context.window(), {QStringLiteral("Edit"), title});
}

bool EditingSteps::groupOffered(StepContext &context)
{
    // Grouping needs a pair, so one element is not enough.
    return !GroupArrangement::Switches::current().hideGroupCommands
           && context.window()->document()->graphicsCount() > 1;
}

bool EditingSteps::formatOffered(StepContext &context)
{
    // A selection alone won't do: the side bar must have Format palette icons too.
    return ElementSteps::anySelected(context) && !context.window()->sideBar().gFormatPaletteIcons().isEmpty();
}

bool EditingSteps::anyGrouped(StepContext &context) { return !groupedElements(context.window()).isEmpty(); }

bool EditingSteps::arrangeOffered(StepContext &context)
{
    // One offered title is enough, because arrange falls back to an offered one when its first
    // pick isn't.
    return std::any_of(kArrangeTitles.begin(), kArrangeTitles.end(),
                       [&context](const QString &title) { return editItemOffered(context, title); });
}

bool EditingSteps::pageSettingsOffered(StepContext &context)
{
    // Either route of pageSettings is enough; an empty optional counts as false here.
    return !emailWidths(context.window()).isEmpty() || pageSettingsItem(context.window());
}

bool EditingSteps::templateOffered(StepContext &context) { return !templateItems(context.window()).isEmpty(); }

bool EditingSteps::addPageOffered(StepContext &context)
{
    return UserInput::toolbarItem(context.window(), QStringLiteral("showAddNewPageWindow")) != nullptr;
}

bool EditingSteps::undoOffered(StepContext &context)
{
    // Found by its standard shortcut rather than its title, so the check doesn't depend on the
    // wording of the item.
    return UserInput::editItem(context.window(), QKeySequence::Undo) != nullptr;
}

bool EditingSteps::redoOffered(StepContext &context)
{
    return UserInput::editItem(context.window(), QKeySequence::Redo) != nullptr;
}
