/*
 * Carries out random editing steps for commands that depend on what the front window offers. For
 * menu and toolbar commands, the window is searched by action name, the random number picks one
 * match, and whatever sheet, form or chooser opens is filled in or confirmed. Different bits of
 * the number settle different choices, so one number replays one step on the same page. File and
 * alert questions are answered by the scripted dialog service, so the answers have to be queued
 * before the command or click that asks. The offered queries look at the same menus and controls
 * without choosing anything.
 */
#include "EditionSteps.h"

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
#include "editor/EditorToolbar.h"
#include "editor/FormPreferences.h"
#include "editor/FormSettingsWindowController.h"
#include "editor/LabelSheetCommands.h"
#include "editor/LayerListView.h"
#include "editor/PhotoCatalogJob.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/SitePageCommands.h"
#include "features/AddPhotoSettingsWindowController.h"
#include "features/ProfileForm.h"

#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

namespace {

using MenuLeaf = UserInput::MenuLeaf;

// The commands that add a page, each the edition's way: the add-page sheet
// in its variants, a blank page at once, a page or a new project from the
// template chooser, a new single page, a new profile.
const QStringList kPageActions{"showAddNewPageWindow",        "showAddNewFormWindow",
                               "showAddNewFromTemplateWindow", "directlyAddBlankPage",
                               "insertBlankPage",              "addNewDirectlyFromTemplate",
                               "showTemplateWebsite",          "startNewPage",
                               "showAddNewPatientWindow",      "showAddNewHumanPatientWindow"};
// These strings are compared whole with what ActionRouter::actionOf gives for an item. After an
// action is renamed, its command simply stops being found here; nothing reports the mismatch.
const QStringList kProfileActions{"showUpdatePatientProfileWindow", "showUpdateHumanPatientProfileWindow",
                                  "showProfilePopOver"};
const QStringList kExportActions{"exportPDFPage", "exportPNGPage", "exportJPEGPage", "exportPDFSheetCopy"};
const QStringList kFormSettingsActions{"showFormPreferences"};
const QStringList kPhotoActions{"selectInputPhotoFolder", "selectPhotosInputFolder"};

// A command the user can choose now: a menu bar's item or a toolbar item.
struct Offered {
    // The menu titles joined by " > ", or "toolbar " and the item's text. It is both the sort key
    // and the text a step reports.
    QString name;
    // Borrowed from the window's menus or toolbar, so the list is built anew for each use rather
    // than kept between steps.
    QAction *item;
};

// The items of the window's menu bar and toolbar, enabled and shown, whose
// action is one of the actions; by name, so that a number picks the same
// command whatever order the menus list them in.
QList<Offered> offeredCommands(SKTWindowController *window, const QStringList &actions)
{
    QList<Offered> offered;
    for (QAction *top : window->menuBar()->actions()) {
        // A hidden or disabled top menu is passed over with everything below it, since the user
        // could not open it.
        if (!top->menu() || !top->isVisible() || !top->isEnabled())
            continue;
        QMenu *menu = UserInput::shownMenu(window, top->text());
        if (!menu)
            continue;
        const QList<MenuLeaf> leaves = UserInput::leavesOf(menu, {top->text()});
        for (const auto &[path, item] : leaves)
            if (actions.contains(ActionRouter::actionOf(item)))
                offered.append({path.join(QStringLiteral(" > ")), item});
    }
    // A command found in both a menu and the toolbar is listed twice, under two names, and so gets
    // two chances of being picked.
    for (QAction *item : window->toolbar()->actions())
        if (item->isVisible() && item->isEnabled() && actions.contains(ActionRouter::actionOf(item)))
            offered.append({QStringLiteral("toolbar ") + item->text(), item});
    std::sort(offered.begin(), offered.end(), [](const Offered &a, const Offered &b) { return a.name < b.name; });
    return offered;
}

// A folder of the run that does not exist yet, for a new project.
QString freshFolder(StepContext &context, const QString &stem, std::uint32_t argument)
{
    // Only finds the path and creates nothing. The search starts at the remainder and climbs until
    // a name is free: argument 2007 with stem Project tries Project7, then Project8 if that
    // exists, and may pass 999. The run's folder is the one that holds the picture to open.
    const QDir run = QFileInfo(context.pictureToOpen()).dir();
    for (std::uint32_t n = argument % 1000;; ++n)
        if (const QString path = run.filePath(QStringLiteral("%1%2").arg(stem).arg(n)); !QFileInfo::exists(path))
            return path;
}

// Returns the first visible widget of the type in whichever window it sits, or null.
// QApplication::allWidgets promises no order, so this suits types of which one is shown at a time.
template <typename Widget>
Widget *shownWidget()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *found = qobject_cast<Widget *>(widget); found && found->isVisible())
            return found;
    return nullptr;
}

// The template chooser's preparation over, a template picked and
// confirmed; false when the chooser did not show.
bool pickTemplate(StepContext &context, std::uint32_t argument, QString &done)
{
    TemplateChooser &chooser = context.application().templateChooser();
    // The chooser's window and icons are read only once preparing is over. If the wait runs out,
    // the step counts as not done.
    if (!TestWait::until([&chooser] { return !chooser.isPreparing(); }))
        return false;
    TemplateWindowController *shown = chooser.window();
    if (!shown || !shown->isVisible() || shown->iconButtons().isEmpty())
        return false;
    // The empty check above keeps this remainder from dividing by zero. With 6 icons, argument 20
    // takes icon 2.
    const int icon = int(argument % std::uint32_t(shown->iconButtons().size()));
    done += QStringLiteral(", template %1").arg(shown->iconButtons().at(icon)->fileName());
    QTest::mouseClick(shown->iconButtons().at(icon), Qt::LeftButton);
    QTest::mouseClick(shown->selectButton(), Qt::LeftButton);
    // Both conditions matter: the window closing alone does not show that the chosen template has
    // been dealt with, and the next step must not start in the middle of that.
    return TestWait::until([&] { return !shown->isVisible() && !chooser.isPreparing(); });
}

// The text typed into the field key by key, letters outside ASCII too.
void typeInto(QWidget *field, const QString &text)
{
    // Each event carries one UTF-16 unit as its text and no real key code. A character outside the
    // basic plane would arrive as two halves, so texts given here should avoid those.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Fills the profile sheet that is shown as the user types, and saves it.
bool fillProfile(ProfileForm &form, std::uint32_t argument, QString &done)
{
    // Worked through with argument 1030: the names become Pat30, the chart number 1030 % 97 = 60,
    // the notes are left alone because 1030 >> 10 is odd, and the birthdate box is clicked because
    // 1030 >> 11 is 0.
    const QString name = QStringLiteral("Pat%1").arg(argument % 1000);
    // A form may lack any of these fields or keep it hidden, hence the null and visibility checks.
    for (QLineEdit *field : {form.firstNameTextField(), form.petNameTextField(), form.petChartNumberTextField()})
        if (field && field->isVisible()) {
            // Selecting everything first makes the typed text replace the old value instead of
            // adding to it, which matters when an existing profile is updated.
            field->selectAll();
            typeInto(field, field == form.petChartNumberTextField() ? QString::number(argument % 97) : name);
        }
    if (QLineEdit *last = form.lastNameTextField(); last && last->isVisible()) {
        last->selectAll();
        typeInto(last, QStringLiteral("Grüße"));
    }
    // The notes are set whole, not typed. The text holds a line break and the characters <, & and
    // quotes, which markup has to escape; the day runs from 1 to 28.
    if (form.petNotesTextView() && (argument >> 10) % 2 == 0)
        form.petNotesTextView()->setPlainText(QStringLiteral("Seen on %1\n1 < 2 & \"q\"").arg(argument % 28 + 1));
    // The click toggles the box, so on a profile that already has it ticked it takes the tick
    // away.
    if (form.birthdateNotAvailableCheckbox() && (argument >> 11) % 3 == 0)
        QTest::mouseClick(form.birthdateNotAvailableCheckbox(), Qt::LeftButton);
    done += QStringLiteral(", profile \"%1\"").arg(name);
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    return true;
}

// Drives what a page command opened: the add-page sheet (a title typed,
// then Add, or Choose a Template and a template), the template chooser,
// or a profile sheet. False when what opened could not be finished.
bool finishPageCommand(StepContext &context, std::uint32_t argument, QString &done)
{
    // The window is asked for again, and checked for null, because the command has just run. The
    // sheet is looked for first, then a profile form, then the chooser, and the first one showing
    // is the one driven.
    SKTWindowController *window = context.window();
    if (AddNewPageViewController *sheet = window ? window->pageCommands().addNewPageViewController() : nullptr;
        sheet && sheet->isVisible()) {
        const QString title = QStringLiteral("Added %1").arg(argument % 1000);
        if (sheet->pageTitleTextField()->isEnabled())
            QTest::keyClicks(sheet->pageTitleTextField(), title);
        done += QStringLiteral(" \"%1\"").arg(title);
        // A sheet without a visible Add button goes on through the template chooser. The shift by
        // 10 gives the template other bits than most of those behind the title's number.
        if (sheet->addNewPageButton()->isVisible()) {
            QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
            return true;
        }
        QTest::mouseClick(sheet->chooseTemplateButton(), Qt::LeftButton);
        return pickTemplate(context, argument >> 10, done);
    }
    if (ProfileForm *form = shownWidget<ProfileForm>())
        return fillProfile(*form, argument, done);
    // A chooser that is still preparing may not show its window yet, so preparing counts as opened
    // as well.
    const TemplateChooser &chooser = context.application().templateChooser();
    if (chooser.isPreparing() || (chooser.window() && chooser.window()->isVisible()))
        return pickTemplate(context, argument >> 10, done);
    // Nothing to drive is not a failure: the command is taken to have done its work at once.
    return true;
}

// The command the number picks among those offered, chosen; its name.
std::optional<QString> chooseOffered(SKTWindowController *window, const QStringList &actions, std::uint32_t argument)
{
    // The local list keeps its own copy of the name, so it can still be returned after trigger()
    // has changed the menus. With 3 commands offered, argument 10 chooses index 1 in name order.
    const QList<Offered> offered = offeredCommands(window, actions);
    if (offered.isEmpty())
        return std::nullopt;
    const Offered &command = offered.at(int(argument % std::uint32_t(offered.size())));
    command.item->trigger();
    return command.name;
}

// Chooses the item of the pop-up as the user does: the list opened and the
// item clicked.
bool chooseInPopUp(QComboBox *popUp, int index)
{
    // The list must be on screen before the item's rectangle is asked for, as the click is aimed
    // by that rectangle.
    popUp->showPopup();
    QAbstractItemView *list = popUp->view();
    if (!list || !TestWait::until([list] { return list->isVisible(); }))
        return false;
    // Built from the pop-up's own model column and the list's root, so that the row means the same
    // item as itemText(index).
    const QModelIndex item = list->model()->index(index, popUp->modelColumn(), list->rootIndex());
    // An item below the visible part has a rectangle outside the viewport, and the click would
    // miss it without this scroll.
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    return true;
}

// The toolbar's print-template pop-up where it offers a template.
QComboBox *templatePopUp(SKTWindowController *window)
{
    // Null covers a toolbar without the item, an item whose widget is no combo box, and a pop-up
    // that is hidden, disabled or empty. printTemplate relies on the last when it takes the
    // remainder by count().
    QAction *item = window->toolbar()->item(QStringLiteral("PrintTemplate"));
    auto *popUp = item ? qobject_cast<QComboBox *>(window->toolbar()->widgetForAction(item)) : nullptr;
    return popUp && popUp->isVisible() && popUp->isEnabled() && popUp->count() > 0 ? popUp : nullptr;
}

// Whether a run of the photo timeline's Add is under way in any window.
bool photoRunUnderWay()
{
    // The job is looked for as a child object of a top-level window, so a run counts as over once
    // its job object is gone.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget *window) { return window->findChild<PhotoCatalogJob *>() != nullptr; });
}

// Photo files of two days, as a camera leaves them.
QString photoFolder(StepContext &context, std::uint32_t argument)
{
    // An empty string means the folder could not be made.
    const QString folder = freshFolder(context, QStringLiteral("Photos"), argument);
    if (!QDir().mkpath(folder))
        return {};
    // Days stop at 28 so that the date exists in every month. Argument 37 gives month 1 + 37 % 12
    // = 2 and day 1 + 2 = 3: a.jpg is from 3 February 2024 at 9:30, b.png from 9:40, and c.jpg
    // from the following day.
    const QDateTime day = QDateTime(QDate(2024, 1 + int(argument % 12), 1 + int((argument >> 4) % 28)), QTime(9, 30));
    const struct {
        const char *name;
        const char *format;
        QSize size;
        QDateTime taken;
    } photos[] = {{"a.jpg", "JPG", {80, 60}, day},
                  {"b.png", "PNG", {40, 70}, day.addSecs(600)},
                  {"c.jpg", "JPG", {90, 50}, day.addDays(1)}};
    for (const auto &photo : photos) {
        QImage image(photo.size, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(int(argument % 360), 160, 200));
        // The remainder keeps the yellow line inside pictures wider than they are high: in the 80
        // by 60 one, column 75 is marked at row 15.
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, x % image.height(), Qt::yellow);
        const QString path = QDir(folder).filePath(QLatin1String(photo.name));
        // The time is set after saving because writing the picture stamps the file with the
        // present moment. setFileTime needs an open file, and ReadWrite opens it without emptying
        // it as WriteOnly would.
        QFile file(path);
        // The day a photo was taken is its file's time.
        if (image.save(path, photo.format) && file.open(QIODevice::ReadWrite))
            file.setFileTime(photo.taken, QFileDevice::FileModificationTime);
    }
    return folder;
}

} // namespace

EditionSteps::Done EditionSteps::newPage(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    // Queued before the command runs, since a command that starts a new project may ask for its
    // place while it is being triggered.
    context.scriptedDialogs().saveAnswers = {freshFolder(context, QStringLiteral("Project"), argument)};
    const std::optional<QString> chosen = chooseOffered(window, kPageActions, argument);
    if (!chosen)
        return std::nullopt;
    QString done = *chosen;
    // The shift by 8 gives the sheet's contents and the template other bits than the low ones,
    // which weigh in the choice of the command.
    const bool finished = finishPageCommand(context, argument >> 8, done);
    // An answer the command did not use would otherwise be taken by a later step's save dialog.
    context.scriptedDialogs().saveAnswers.clear();
    if (!finished)
        return std::nullopt;
    return done;
}

EditionSteps::Done EditionSteps::inspector(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    // The inspector's fields act on the selection, so without one there is nothing to change.
    if (window->_graphicView()->selectedGraphics().isEmpty())
        return std::nullopt;
    FormattingInspector &shown = FormatListFields::inspectorOf(window);
    SegmentedControl *pages = shown.controls().inspectorPanelSegmentedControl;
    // The editions that start with the inspector collapsed open it from the
    // toolbar.
    if (pages && !pages->isVisible())
        UserInput::clickToolbarItem(window, QStringLiteral("toggleInspector"));
    // Visibility is tested again because the toolbar click's result is not looked at: an inspector
    // that stayed closed ends the step here. A count of zero would break the remainder below.
    if (!pages || !pages->isVisible() || pages->segmentCount() == 0)
        return std::nullopt;
    // The low bits choose the page and the bits from the fourth up choose the field. With 4 pages,
    // argument 37 opens page 1 and then uses field 2, provided there are more than two.
    const int page = int(argument % std::uint32_t(pages->segmentCount()));
    QTest::mouseClick(pages->findChildren<QToolButton *>().at(page), Qt::LeftButton);
    // Gathered after the page was clicked, so that only controls visible on that page count.
    // Returning null for a row leaves its field out of the choice.
    QList<FormatListFields::Use> fields = FormatListFields::usesOfFields(
        [&shown](int row) -> BindableControl * {
            BindableControl *control = BindingRow::table().at(row).control(shown.controls());
            return control && control->widget()->isVisible() && control->widget()->isEnabled() ? control : nullptr;
        },
        [](int, BindableControl *control, const QString &input) { return FormatListFields::useControl(control, input); });
    // The colour buttons are added by hand, after the table's fields. Window and button are
    // captured by value because the use runs after the loop has ended.
    for (int target : {ColorPick::Shape, ColorPick::Text, ColorPick::Canvas, ColorPick::Border})
        if (ColorSwatchButton *button = shown.colors().colorButton(target);
            button && button->isVisible() && button->isEnabled())
            fields << FormatListFields::Use{QStringLiteral("colour button %1").arg(target),
                            [window, button] { return FormatListFields::pickColorWith(window, button); }};
    if (fields.isEmpty())
        return std::nullopt;
    const FormatListFields::Use &field = fields.at(int((argument >> 4) % std::uint32_t(fields.size())));
    // A field that could not be changed makes the whole step answer none, although the inspector
    // page has been switched by then.
    if (!field.use())
        return std::nullopt;
    return QStringLiteral("inspector page %1: %2").arg(page).arg(field.name);
}

EditionSteps::Done EditionSteps::profile(StepContext &context, std::uint32_t argument)
{
    const std::optional<QString> chosen = chooseOffered(context.window(), kProfileActions, argument);
    if (!chosen)
        return std::nullopt;
    QString done = *chosen;
    // A command that shows no ProfileForm still counts as done, and the answer is then the
    // command's name alone.
    if (ProfileForm *form = shownWidget<ProfileForm>())
        fillProfile(*form, argument >> 8, done);
    return done;
}

EditionSteps::Done EditionSteps::printTemplate(StepContext &context, std::uint32_t argument)
{
    QComboBox *popUp = templatePopUp(context.window());
    if (!popUp)
        return std::nullopt;
    // The bits above the low eight decide the alerts: bits 8 and 9 both zero give 1, Cancel, for
    // the first, and bit 10 is the answer to the second. Argument 256 on a pop-up of 5 takes item
    // 1 and answers Change, then Yes.
    const int index = int(argument % std::uint32_t(popUp->count()));
    // Change or Cancel; then Yes or No where the other pages may follow.
    context.scriptedDialogs().alertAnswers = {int((argument >> 8) % 4 == 0), int((argument >> 10) % 2)};
    // Read before choosing, since the choice may change what the pop-up lists.
    const QString title = popUp->itemText(index);
    if (!chooseInPopUp(popUp, index))
        return std::nullopt;
    return QStringLiteral("toolbar template \"%1\"%2")
        .arg(title, (argument >> 8) % 4 == 0 ? QStringLiteral(", cancelled") : QString());
}

EditionSteps::Done EditionSteps::photos(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const QString folder = photoFolder(context, argument);
    ScriptedDialogService &dialogs = context.scriptedDialogs();
    dialogs.openAnswers = {QStringList{folder}};
    // Next at the summary; not right now at the preview.
    dialogs.alertAnswers = {0, 1};
    // Alerts are told apart by how many there have been. Counting before the command lets the wait
    // below recognise the summary as a new one.
    const qsizetype asked = dialogs.alerts.size();
    const std::optional<QString> chosen = chooseOffered(window, kPhotoActions, argument);
    if (!chosen)
        return std::nullopt;
    AddPhotoSettingsWindowController *settings = nullptr;
    // The settings controller is fetched anew at each poll because it may come into being only
    // while the command runs. Both the alert and the visible window are needed before anything is
    // clicked.
    if (!TestWait::until([&] {
            settings = context.application().addPhotoSettingsWindowController();
            return dialogs.alerts.size() > asked && settings && settings->isVisible();
        }))
        return std::nullopt;
    if ((argument >> 9) % 3 == 0)
        QTest::mouseClick(settings->timestampCheckbox(), Qt::LeftButton);
    // Counted again so that the summary already shown is not mistaken for the end of the run that
    // Add starts.
    const qsizetype summarised = dialogs.alerts.size();
    // A page never saved asks where to go before the photos go onto their
    // days' pages.
    dialogs.saveAnswers = {freshFolder(context, QStringLiteral("Timeline"), argument)};
    QTest::mouseClick(settings->addButton(), Qt::LeftButton);
    // The run ends with its summary, or without one when it stops early.
    const bool ended = TestWait::until([&] { return dialogs.alerts.size() > summarised || !photoRunUnderWay(); });
    dialogs.saveAnswers.clear();
    if (!ended)
        return std::nullopt;
    return *chosen + QStringLiteral(": three photos of two days");
}

EditionSteps::Done EditionSteps::exportPage(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    // Each export gets a folder of its own, so no earlier file of the same name is in the way and
    // no question about replacing it comes up.
    const QString folder = freshFolder(context, QStringLiteral("Export"), argument);
    if (!QDir().mkpath(folder))
        return std::nullopt;
    context.scriptedDialogs().saveAnswers = {QDir(folder).filePath(QStringLiteral("exported"))};
    // The spy has to exist before the command is triggered, or an end signalled during trigger()
    // would go unseen.
    QSignalSpy ended(&window->labelSheetCommands(), &LabelSheetCommands::compositionEnded);
    const std::optional<QString> chosen = chooseOffered(window, kExportActions, argument);
    // Exports that compose nothing pass at once, as isComposing() is false for them. When no
    // command was chosen the wait is skipped, and the queued answer is still cleared below.
    const bool finished = chosen && TestWait::until([&] {
        return !window->labelSheetCommands().isComposing() || !ended.isEmpty();
    });
    context.scriptedDialogs().saveAnswers.clear();
    if (!finished)
        return std::nullopt;
    return *chosen;
}

EditionSteps::Done EditionSteps::formSettings(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    const std::optional<QString> chosen = chooseOffered(window, kFormSettingsActions, argument);
    // Asked for after the command, which is what shows the sheet; a null or hidden sheet ends the
    // step.
    FormSettingsWindowController *sheet = window->formPreferences()->formSettingsWindow();
    if (!chosen || !sheet || !sheet->isVisible())
        return std::nullopt;
    QLineEdit *fields[] = {sheet->primaryResponseEmail(), sheet->formSubmissionResponse(),
                           sheet->missingFieldResponse(), sheet->postSubmitURL()};
    // Argument 4613 picks field 18 % 4 = 2, the missing-field response, types the text ending in
    // 13, and leaves the address checkbox alone because 4613 >> 12 is odd.
    QLineEdit *field = fields[(argument >> 8) % std::size(fields)];
    const QString typed = field == sheet->primaryResponseEmail()
                              ? QStringLiteral("replies%1@example.test").arg(argument % 100)
                              : QStringLiteral("Thanks & \"bye\" %1").arg(argument % 100);
    // The typed text replaces the old one. keyClicks is enough here because both texts are plain
    // ASCII.
    field->selectAll();
    QTest::keyClicks(field, typed);
    if ((argument >> 12) % 2 == 0)
        QTest::mouseClick(sheet->formSubmitterIPCheckbox(), Qt::LeftButton);
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    return *chosen + QStringLiteral(": \"%1\"").arg(typed);
}

EditionSteps::Done EditionSteps::layers(StepContext &context, std::uint32_t argument)
{
    SKTWindowController *window = context.window();
    // The switch between the lists is part of the side bar, so the side bar has to be showing
    // before the switch can be clicked.
    FormatListFields::showSideBar(window);
    SegmentedControl *sideBarSwitch = window->sideBar().sidebarSwitchSegmentedControl();
    if (!sideBarSwitch || !sideBarSwitch->isVisible())
        return std::nullopt;
    // Clicked only when another list is showing. The segment's number serves as the index of its
    // button, so the buttons must be created in segment order.
    if (sideBarSwitch->selectedSegment() != SideBarHost::LayersSegment)
        QTest::mouseClick(sideBarSwitch->findChildren<QToolButton *>().at(SideBarHost::LayersSegment), Qt::LeftButton);
    LayerListView *list = window->sideBar().layerListView();
    if (!list || !list->isVisible() || list->rows().isEmpty())
        return std::nullopt;
    const int row = int(argument % std::uint32_t(list->rows().size()));
    // A row holds its element weakly and may outlast it. Locking keeps the element alive while it
    // is named, and the name is taken before the click.
    const std::shared_ptr<SKTGraphic> element = list->rows().at(row).element.lock();
    const QString name = element ? ElementSteps::nameOf(window, element.get()) : QStringLiteral("an element gone");
    // Subtracting the list's position turns the row's frame from the parent's coordinates into the
    // list's own, which mouseClick expects: a centre at (60, 130) in a list at (10, 100) is
    // clicked at (50, 30).
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowFrame(row).center() - list->pos());
    return QStringLiteral("Layers list row %1: %2").arg(row).arg(name);
}

bool EditionSteps::newPageOffered(StepContext &context)
{
    return !offeredCommands(context.window(), kPageActions).isEmpty();
}

bool EditionSteps::inspectorOffered(StepContext &context)
{
    SKTWindowController *window = context.window();
    // Only the control's existence is asked for, not that it shows, because the step itself opens
    // a collapsed inspector.
    return !window->_graphicView()->selectedGraphics().isEmpty()
           && FormatListFields::inspectorOf(window).controls().inspectorPanelSegmentedControl;
}

bool EditionSteps::profileOffered(StepContext &context)
{
    return !offeredCommands(context.window(), kProfileActions).isEmpty();
}

bool EditionSteps::printTemplateOffered(StepContext &context) { return templatePopUp(context.window()) != nullptr; }

bool EditionSteps::photosOffered(StepContext &context)
{
    return !offeredCommands(context.window(), kPhotoActions).isEmpty();
}

bool EditionSteps::exportOffered(StepContext &context)
{
    return !offeredCommands(context.window(), kExportActions).isEmpty();
}

bool EditionSteps::formSettingsOffered(StepContext &context)
{
    return !offeredCommands(context.window(), kFormSettingsActions).isEmpty();
}

bool EditionSteps::layersOffered(StepContext &context)
{
    SKTWindowController *window = context.window();
    // A weaker test than the step makes: the switch may be hidden or the list without rows, and
    // layers() then answers none.
    return window->sideBar().sidebarSwitchSegmentedControl() && window->document()->graphicsCount() > 0;
}
