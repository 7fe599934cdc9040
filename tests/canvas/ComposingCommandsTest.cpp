#include "CanvasInteraction.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/MultipleShapesPopover.h"
#include "canvas/MultiplyViewController.h"
#include "canvas/SavedTextCommands.h"
#include "canvas/SavedTextWindowController.h"
#include "canvas/commands/SavedTextLibrary.h"
#include "document/TextTypes.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogService.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

// The branch, zoom-bubble, snippet-size and saved-text commands as the
// canvas's context menu offers and runs them.
class ComposingCommandsTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        canvas.setFrameSize(QSizeF(1200, 900));
        ASSERT_TRUE(folder.isValid());
        UserDefaults::useStorageFile(folder.filePath("defaults.ini"));
        document.location().pagePath = QDir(folder.path()).filePath("home.html");
        ASSERT_TRUE(QDir(folder.path()).mkdir("home"));
    }
    // Validated for the selection: whether the menu shows the command.
    bool offered(const char *command)
    {
        CanvasContextMenu *menu = canvas.contextMenu();
        menu->validateMenuItems();
        const QAction *item = menu->itemForCommand(command);
        EXPECT_NE(item, nullptr) << command;
        return item && item->isVisible();
    }
    void choose(const char *command)
    {
        ASSERT_TRUE(offered(command)) << command;
        canvas.contextMenu()->itemForCommand(command)->trigger();
    }
    SKTText *textBox(const QRectF &bounds, const QString &text = {})
    {
        SKTText *made = this->text(bounds);
        made->setTextType(QString(TextTypes::Text));
        made->contents().setString(text);
        return made;
    }
    // The command made one undo step that marked the page edited; undoing it
    // leaves the page as it was.
    void expectOneUndoStep(const std::function<void()> &undone)
    {
        EXPECT_TRUE(document.isDocumentEdited());
        EXPECT_EQ(undo().count(), 1);
        undo().undo();
        undone();
        EXPECT_FALSE(document.isDocumentEdited());
    }

    QTemporaryDir folder;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

// The branch popover opens filled with its choices and defaults; its add
// button grows the star around the last selected text as one undo step.
TEST_F(ComposingCommandsTest, ABranchGrowsFromTheSelectedTextsAsOneStep)
{
    gShowAddBranchCommand = true;
    SKTText *first = textBox({100, 100, 80, 40});
    SKTText *source = textBox({400, 300, 100, 60});
    select({first, source});
    choose("multiplyNewShapes");
    MultiplyViewController *controller = canvas.multipleShapes().multipleViewController();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(canvas.quibPopOver().isShown());
    const struct {
        QComboBox *popup;
        int count;
        const char *first, *last, *selected;
    } popups[] = {
        {controller->popupButton(), 100, "1", "100", "5"},
        {controller->sizePopUpButton(), 15, "0.1", "1.5", "0.7"},
        {controller->distancePopUpButton(), 19, "50", "950", "300"},
        {controller->lineTypePopUpButton(), 3, "dashed", "solid", "dashed"},
        {controller->degreePopUpButton(), 11, "360", "-270", "360"},
    };
    for (const auto &p : popups) {
        EXPECT_EQ(p.popup->count(), p.count) << p.first;
        EXPECT_EQ(p.popup->itemText(0), p.first);
        EXPECT_EQ(p.popup->itemText(p.count - 1), p.last);
        EXPECT_EQ(p.popup->currentText(), p.selected);
    }
    controller->lineTypePopUpButton()->setCurrentText("dotted");
    QTest::mouseClick(controller->addButton(), Qt::LeftButton);

    EXPECT_FALSE(canvas.quibPopOver().isShown());
    EXPECT_EQ(canvas.styleTextbox(), source);
    ASSERT_EQ(document.graphicsCount(), 2 + 1 + 10);
    EXPECT_EQ(document.graphicAt(0), source);
    EXPECT_EQ(document.graphicAt(document.graphicsCount() - 1), first);
    const QList<SKTLine *> lines = document.graphicsOfKind<SKTLine>();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.last()->borderStyle().value_or(""), "dotted");
    expectOneUndoStep([&] { EXPECT_EQ(document.graphicsCount(), 2); });
}

// Without texts alone selected the menu hides the command, and the command
// itself tells the user what to select; editions without branches hide it.
TEST_F(ComposingCommandsTest, WithoutTextsTheBranchCommandExplains)
{
    gShowAddBranchCommand = true;
    SKTLine *line = append(std::make_shared<SKTLine>(), {0, 300, 100, 1});
    SKTText *box = textBox({0, 0, 50, 50});
    select({line, box});
    EXPECT_FALSE(offered("multiplyNewShapes"));
    canvas.multipleShapes().multiplyNewShapes();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Nothing Selected");
    EXPECT_EQ(dialogs.alerts.first().informativeText, "Please select a text box or shape to generate branch");
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList{"OK"});
    EXPECT_FALSE(canvas.quibPopOver().isShown());
    EXPECT_EQ(document.graphicsCount(), 2);

    select({box});
    EXPECT_TRUE(offered("multiplyNewShapes"));
    gShowAddBranchCommand = false;
    EXPECT_FALSE(offered("multiplyNewShapes"));
}

// The command over a selected bubble makes the magnified picture as one undo
// step; a rounded bubble gives a bubble picture.
TEST_F(ComposingCommandsTest, AZoomBubbleOverAPictureMakesItsMagnifiedPicture)
{
    QImage pixels(800, 600, QImage::Format_RGB32);
    pixels.fill(Qt::darkGreen);
    for (const auto &[radius, flag] : {std::pair{0.0, 0}, std::pair{12.0, 1}}) {
        SCOPED_TRACE(flag);
        document.undoManager().disableUndoRegistration();
        document.clearAllGraphics();
        document.undoManager().enableUndoRegistration();
        undo().removeAllActions();
        undo().setClean();
        auto bubble = std::make_shared<SKTText>();
        bubble->setZoomBubbleFlag(1);
        bubble->setCornerRadius(radius);
        bubble->setBubbleShape(QString("circle"));
        append(bubble, {250, 120, 100, 100});
        auto picture = std::make_shared<SKTImage>();
        picture->setInputImage(pixels);
        append(picture, {200, 100, 400, 300});

        select({picture.get()});
        EXPECT_FALSE(offered("createZoomBubble"));
        select({bubble.get()});
        choose("createZoomBubble");
        ASSERT_EQ(document.graphicsCount(), 3);
        const auto *made = qobject_cast<SKTImage *>(document.graphicAt(0));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->bounds(), QRectF(250, 120, 300, 300));
        EXPECT_EQ(made->bubbleFlag(), flag);
        expectOneUndoStep([&] { EXPECT_EQ(document.graphicsCount(), 2); });
    }
}

// The snippet's code takes its size as one undo step; the command is only
// for one snippet in the absolute layout.
TEST_F(ComposingCommandsTest, ASnippetsCodeTakesItsSize)
{
    const QString code = R"(<iframe width="560" height="315" src="v"></iframe>)";
    SKTText *snippet = textBox({0, 0, 600, 400}, code);
    snippet->setTextType(QString(TextTypes::HTMLSnippet));
    SKTText *other = textBox({700, 0, 50, 50});

    select({snippet, other});
    EXPECT_FALSE(offered("autoAdjustSnippetSize"));
    select({other});
    EXPECT_FALSE(offered("autoAdjustSnippetSize"));
    select({snippet});
    gResponsiveLayoutMode = true;
    EXPECT_FALSE(offered("autoAdjustSnippetSize"));
    gResponsiveLayoutMode = false;
    choose("autoAdjustSnippetSize");
    EXPECT_EQ(snippet->contents().string(), R"(<iframe width=600 height=400 src="v"></iframe>)");
    expectOneUndoStep([&] { EXPECT_EQ(snippet->contents().string(), code); });
}

// The library window from the menu: adding the selected box's text,
// replacing at the same index, deleting while shown; the window's passage
// appended to the box as one undo step. The library outlives the window.
TEST_F(ComposingCommandsTest, SavedTextsAreKeptAndAppendedToTheTextBox)
{
    SKTText *box = textBox({0, 0, 200, 80}, "Dear reader,");
    SKTText *field = textBox({300, 0, 200, 40});
    field->setFormType(QString("text"));
    select({field});
    EXPECT_FALSE(offered("savedTextOptions"));
    select({box, field});
    EXPECT_FALSE(offered("savedTextOptions"));
    select({box});

    choose("launchSavedTextWindow");
    SavedTextWindowController *window = canvas.savedTexts().savedTextWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Saved Text Collection");
    EXPECT_EQ(window->savedTextLabel()->text(), "0 text saved");
    EXPECT_TRUE(window->titleTextField()->text().isEmpty());
    EXPECT_TRUE(window->savedTextRecordIndexTextField()->text().isEmpty());

    choose("addToSavedTextWindow");
    EXPECT_EQ(window->savedTextLabel()->text(), "1 text saved");
    EXPECT_TRUE(window->titleTextField()->text().startsWith("Added "));
    EXPECT_EQ(window->textView()->toPlainText(), "Dear reader,");
    EXPECT_EQ(window->tableView()->rowHeight(0), 80);
    // Saved again at the same index: replaced, not duplicated.
    window->titleTextField()->setText("Greeting");
    QTest::mouseClick(window->saveButton(), Qt::LeftButton);
    EXPECT_EQ(window->savedTextLabel()->text(), "1 text saved");
    EXPECT_EQ(window->tableView()->item(0, 0)->text(), "Greeting Dear reader, ");
    for (const char *passage : {"two", "three", "four", "five"}) {
        QTest::mouseClick(window->addButton(), Qt::LeftButton);
        window->titleTextField()->setText(passage);
        window->textView()->setPlainText(passage);
        QTest::mouseClick(window->saveButton(), Qt::LeftButton);
    }
    EXPECT_EQ(window->savedTextLabel()->text(), "5 text saved");
    // Record 2 deleted while shown: the one moving up is shown at 2.
    window->tableView()->setCurrentCell(2, 0);
    EXPECT_EQ(window->titleTextField()->text(), "three");
    QTest::mouseClick(window->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(window->savedTextRecordIndexTextField()->text(), "2");
    EXPECT_EQ(window->titleTextField()->text(), "four");

    // The passage shown, edited but unsaved, goes into the box.
    window->textView()->setPlainText("Yours, me");
    QTest::mouseClick(window->chooseButton(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(box->contents().string(), "Dear reader,\nYours, me");
    expectOneUndoStep([&] { EXPECT_EQ(box->contents().string(), "Dear reader,"); });

    UserDefaults restarted(folder.filePath("defaults.ini"));
    QStringList titles;
    for (const SavedTextLibrary::Record &record : SavedTextLibrary(restarted).records())
        titles << record.title;
    EXPECT_EQ(titles, QStringList({"Greeting", "two", "four", "five"}));
}

// Add to Library with the settings file on a disk that cannot take it
// (the file-size limit below the library's size): an alert says why, the
// settings file stays byte for byte, and the library shows the passage,
// which Save writes once there is room; no passage is ever lost.
TEST_F(ComposingCommandsTest, ALibraryTheDiskCannotTakeIsReportedAndKeptWhole)
{
    SavedTextLibrary library(UserDefaults::standard());
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(library.append({QStringLiteral("kept %1").arg(i), QString(4000, QChar(u'a' + i))}));
    const QString file = folder.filePath("defaults.ini");
    const auto bytes = [&file] {
        QFile settings(file);
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    };
    const QByteArray earlier = bytes();
    ASSERT_GT(earlier.size(), 80000);
    SKTText *box = textBox({0, 0, 200, 80}, "A new passage");
    select({box});

    SavedTextWindowController *window = nullptr;
    {
        const FileSizeLimit full(16 * 1024);
        ASSERT_TRUE(full.isSet());
        choose("addToSavedTextWindow");
        window = canvas.savedTexts().savedTextWindowController();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(dialogs.alertMessages(), QStringList{"The Saved Text Could Not Be Written"});
        const QString &why = dialogs.alerts.last().informativeText;
        EXPECT_TRUE(why.contains(file)) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << why.toStdString();
        EXPECT_EQ(bytes(), earlier);
        EXPECT_EQ(window->savedTextLabel()->text(), "21 text saved");
        EXPECT_EQ(window->textView()->toPlainText(), "A new passage");
    }
    dialogs.alerts.clear();
    QTest::mouseClick(window->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(window->savedTextLabel()->text(), "21 text saved");
    UserDefaults restarted(file);
    const QList<SavedTextLibrary::Record> records = SavedTextLibrary(restarted).records();
    ASSERT_EQ(records.size(), 21);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(records[i], (SavedTextLibrary::Record{QStringLiteral("kept %1").arg(i), QString(4000, QChar(u'a' + i))}));
    EXPECT_EQ(records.last().textContent, "A new passage");
}

// Deleting the last record leaves empty fields; an empty box gains a
// leading line break.
TEST_F(ComposingCommandsTest, TheLastRecordDeletedEmptiesTheFields)
{
    SKTText *box = textBox({0, 0, 200, 80});
    select({box});
    ASSERT_TRUE(SavedTextLibrary(UserDefaults::standard()).append({"only", "passage"}));
    choose("launchSavedTextWindow");
    SavedTextWindowController *window = canvas.savedTexts().savedTextWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleTextField()->text(), "only");
    QTest::mouseClick(window->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(box->contents().string(), "\npassage");

    choose("launchSavedTextWindow");
    QTest::mouseClick(window->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(window->savedTextLabel()->text(), "0 text saved");
    EXPECT_TRUE(window->titleTextField()->text().isEmpty());
    EXPECT_TRUE(window->textView()->toPlainText().isEmpty());
    EXPECT_TRUE(window->savedTextRecordIndexTextField()->text().isEmpty());
}

} // namespace
