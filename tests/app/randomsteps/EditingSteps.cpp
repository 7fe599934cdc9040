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
#include "document/SKTDocument.h"
#include "editor/AddNewPageViewController.h"
#include "editor/PagePreferences.h"
#include "editor/PageSettingsWindowController.h"
#include "editor/ResponsivePageSettingsWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/SitePageCommands.h"

#include "support/ScriptedDialogService.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

EditingSteps::Done editItem(StepContext &context, const QString &title)
{
    if (!UserInput::choose(context.window(), {"Edit", title}))
        return std::nullopt;
    return QStringLiteral("Edit > ") + title;
}

// Undo, Redo and the like are steps of their own.
bool isUndoMachinery(const QString &command)
{
    return command.startsWith(QLatin1String("undo"), Qt::CaseInsensitive)
           || command.startsWith(QLatin1String("redo"), Qt::CaseInsensitive);
}

using MenuLeaf = UserInput::MenuLeaf;

// The items of the menu bar's menu that the user can choose now whose
// title, or whose submenu's title, is one of the titles (all of them for
// no titles).
QList<MenuLeaf> leavesTitled(SKTWindowController *window, const QString &menuTitle, const QStringList &titles)
{
    QMenu *menu = UserInput::openMenu(window, menuTitle);
    if (!menu)
        return {};
    QList<MenuLeaf> leaves = UserInput::leavesOf(menu, {menuTitle});
    menu->close();
    leaves.removeIf([&titles](const MenuLeaf &leaf) {
        return !titles.isEmpty() && !titles.contains(leaf.first.last())
               && !titles.contains(leaf.first.value(leaf.first.size() - 2));
    });
    return leaves;
}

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
    if (window->_graphicView()->selectedGraphics().isEmpty())
        return std::nullopt;
    QTest::keyClick(window->_graphicView(), Qt::Key_Delete);
    return QStringLiteral("Delete key");
}

EditingSteps::Done EditingSteps::group(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *first = ElementSteps::elementFor(window, argument);
    SKTGraphic *second = ElementSteps::elementFor(window, argument >> 12);
    if (!first || first == second || !second)
        return std::nullopt;
    const QString names = ElementSteps::nameOf(window, first) + QStringLiteral(" and ")
                          + ElementSteps::nameOf(window, second);
    UserInput::select(window, {first, second});
    if (!UserInput::chooseInContextMenu(window, first, QStringLiteral("groupObjects")))
        return std::nullopt;
    return QStringLiteral("group ") + names;
}

EditingSteps::Done EditingSteps::ungroup(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *element = ElementSteps::elementFor(window, argument);
    if (!element)
        return std::nullopt;
    const QString name = ElementSteps::nameOf(window, element);
    UserInput::select(window, {element});
    if (!UserInput::chooseInContextMenu(window, element, QStringLiteral("unGroupObjects")))
        return std::nullopt;
    return QStringLiteral("ungroup ") + name;
}

EditingSteps::Done EditingSteps::arrange(StepContext &context, std::uint32_t argument)
{
    static const char *titles[] = {"Bring Forward", "Bring to Front", "Send Backward", "Send to Back"};
    return editItem(context, QLatin1String(titles[argument % 4]));
}

EditingSteps::Done EditingSteps::contextCommand(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    SKTGraphic *element = ElementSteps::elementFor(window, argument);
    if (!element)
        return std::nullopt;
    QStringList offered = UserInput::offeredContextCommands(window, element);
    offered.removeIf(isUndoMachinery);
    if (offered.isEmpty())
        return std::nullopt;
    const QString command = offered.at(int((argument >> 10) % std::uint32_t(offered.size())));
    const QString name = ElementSteps::nameOf(window, element);
    if (!UserInput::chooseInContextMenu(window, element, command))
        return std::nullopt;
    return QStringLiteral("context menu %1 on %2").arg(command, name);
}

EditingSteps::Done EditingSteps::formatField(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    if (window->_graphicView()->selectedGraphics().isEmpty())
        return std::nullopt;
    struct Field {
        QString name;
        std::function<bool()> use;
    };
    QList<Field> fields;
    const QList<BindingRow> &rows = BindingRow::table();
    for (int row = 0; row < rows.size(); ++row) {
        BindableControl *control = FormatListFields::fieldControl(window, row);
        if (!control)
            continue;
        const QStringList inputs = qobject_cast<QLineEdit *>(control->widget())
                                       ? FormatListFields::typedInputs(rows.at(row))
                                       : QStringList{QString()};
        for (const QString &input : inputs)
            fields << Field{QString::fromLatin1(rows.at(row).controlName) + QLatin1Char(' ') + input,
                            [window, row, input] { return FormatListFields::useField(window, row, input); }};
    }
    for (int target : {ColorPick::Shape, ColorPick::Text, ColorPick::Canvas, ColorPick::Border})
        if (FormatListFields::inFormatList(window, FormatListFields::inspectorOf(window).colors().colorButton(target)))
            fields << Field{QStringLiteral("colour button %1").arg(target),
                            [window, target] { return FormatListFields::pickColor(window, target); }};
    if (fields.isEmpty())
        return std::nullopt;
    const Field &field = fields.at(int(argument % std::uint32_t(fields.size())));
    if (!field.use())
        return std::nullopt;
    return QStringLiteral("Format list: ") + field.name;
}

EditingSteps::Done EditingSteps::pageSettings(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    // The e-mail editions' widths are the page's settings of the Format menu.
    const QList<MenuLeaf> widths = leavesTitled(window, QStringLiteral("Format"), {QStringLiteral("E-mail Width")});
    if (!widths.isEmpty() && argument % 2 == 0) {
        const MenuLeaf &width = widths.at(int((argument >> 1) % std::uint32_t(widths.size())));
        width.second->trigger();
        return width.first.join(QStringLiteral(" > "));
    }
    // The item keeps its action where editions give it another title.
    QList<MenuLeaf> settings = leavesTitled(window, QStringLiteral("Settings"), {});
    settings.removeIf([](const MenuLeaf &leaf) {
        const QString action = ActionRouter::actionOf(leaf.second);
        return action != QLatin1String("showPagePreferences")
               && action != QLatin1String("showPagePreferences_Responsive");
    });
    if (settings.isEmpty())
        return std::nullopt;
    const QString title = settings.first().first.join(QStringLiteral(" > "));
    settings.first().second->trigger();
    PagePreferences *preferences = window->pagePreferences();
    QLineEdit *description = nullptr;
    QPushButton *save = nullptr;
    if (PageSettingsWindowController *sheet = preferences->sheet(); sheet && sheet->isVisible()) {
        description = sheet->metaDescriptionField();
        save = sheet->saveButton();
    } else if (ResponsivePageSettingsWindowController *shown = preferences->responsiveWindow();
               shown && shown->isVisible()) {
        description = shown->metaDescriptionField();
        save = shown->saveButton();
    }
    if (!description || !save)
        return std::nullopt;
    const QString typed = QStringLiteral("Described %1").arg(argument % 100);
    description->selectAll();
    QTest::keyClicks(description, typed);
    QTest::mouseClick(save, Qt::LeftButton);
    return QStringLiteral("%1: description \"%2\"").arg(title, typed);
}

EditingSteps::Done EditingSteps::newFromTemplate(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const QList<MenuLeaf> items = leavesTitled(window, QStringLiteral("File"), {QStringLiteral("New From Template")});
    if (items.isEmpty())
        return std::nullopt;
    const auto &[path, item] = items.at(int(argument % std::uint32_t(items.size())));
    item->trigger();
    TemplateChooser &chooser = context.application().templateChooser();
    const auto shown = [&chooser] {
        TemplateWindowController *chooserWindow = chooser.window();
        return chooserWindow && chooserWindow->isVisible() && !chooser.isPreparing() ? chooserWindow : nullptr;
    };
    if (!TestWait::until([&] { return shown() != nullptr; }, 60000))
        return std::nullopt;
    TemplateWindowController *chooserWindow = shown();
    const QList<TemplateIconButton *> &icons = chooserWindow->iconButtons();
    if (icons.isEmpty())
        return std::nullopt;
    const int icon = int((argument >> 4) % std::uint32_t(icons.size()));
    QTest::mouseClick(icons.at(icon), Qt::LeftButton);
    QTest::mouseClick(chooserWindow->selectButton(), Qt::LeftButton);
    if (!TestWait::until([&] { return !chooserWindow->isVisible() && !chooser.isPreparing(); }, 60000))
        return std::nullopt;
    return QStringLiteral("%1, template %2").arg(path.join(QStringLiteral(" > "))).arg(icon);
}

EditingSteps::Done EditingSteps::addPage(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    if (!UserInput::clickToolbarItem(window, QStringLiteral("showAddNewPageWindow")))
        return std::nullopt;
    AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
    if (!sheet || !TestWait::until([sheet] { return sheet->isVisible(); }))
        return std::nullopt;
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
