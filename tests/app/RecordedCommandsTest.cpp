#include "RecordedCommandTest.h"

#include "app/ApplicationMenus.h"
#include "canvas/CodeEditorWindowController.h"
#include "canvas/SnippetCommands.h"
#include "document/TextTypes.h"
#include "editor/PublishingCommands.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "support/TestWait.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class RecordedCommandsTest : public RecordedCommandTest {
protected:
    // A saved page of two text boxes and a snippet, as the window's commands
    // make them; an unformatted snippet stands for one of an older page.
    SKTWindowController *savedTextsAndSnippet(const QString &edition, bool formatted = true)
    {
        launch(edition);
        SKTWindowController *window = openNewPage();
        if (!window)
            return nullptr;
        window->publishing().addGraphicViewTextBox(QStringLiteral("First box"), QString(), {40, 40, 200, 60}, -99);
        window->publishing().addGraphicViewTextBox(QStringLiteral("Second box"), QString(), {300, 60, 180, 80}, -99);
        SKTText *code =
            window->publishing().addGraphicViewTextBox(QStringLiteral("<p>code</p>"), QString(), {40, 200, 300, 100}, -99);
        code->setTextType(QString(TextTypes::HTMLSnippet));
        code->setSnippetFormatFlag(formatted);
        return savedPage(window, QStringLiteral("page.") + gDocumentExtension);
    }
    static QList<SKTText *> texts(SKTWindowController *window)
    {
        return window->document()->graphicsOfKind<SKTText>();
    }
    static SKTText *snippet(SKTWindowController *window)
    {
        for (SKTText *text : texts(window))
            if (text->textType() == TextTypes::HTMLSnippet)
                return text;
        return nullptr;
    }
    static QList<SKTGraphic *> boxes(SKTWindowController *window)
    {
        QList<SKTGraphic *> found;
        for (SKTText *text : texts(window))
            if (text->textType() == TextTypes::Text)
                found << text;
        return found;
    }
    // Saves with File > Save, closes and opens the page again.
    SKTWindowController *savedAndReopened(SKTWindowController *window)
    {
        EXPECT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_FALSE(window->document()->isDocumentEdited());
        return reopen(window, window->document()->fileURL());
    }
};

} // namespace

// The code editor's Save and the snippet formatting commands change the
// saved page's snippet in one undo step each, the page asks to be saved,
// and the page saved and opened again has the change.
TEST_F(RecordedCommandsTest, TheCodeEditorAndSnippetFormattingAreRecordedAndKept)
{
    struct Case {
        const char *edition;
        const char *command;
        std::function<bool(SKTText &)> changed;
    };
    const Case cases[] = {
        {"HTML Quib Pro", "showCodeEditor",
         [](SKTText &code) { return code.contents().string() == QLatin1String("<p>typed code</p>"); }},
        {"Tarnel", "applyHTMLSnippetFormattingOption", [](SKTText &code) { return code.snippetFormatFlag(); }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(std::string(test.edition) + " " + test.command);
        SKTWindowController *window = savedTextsAndSnippet(test.edition, false);
        ASSERT_NE(window, nullptr);
        SKTText *code = snippet(window);
        ASSERT_NE(code, nullptr);
        select(window, {code});
        const bool changed = runRecorded(window, [&] {
            if (!chooseInContextMenu(window, code, test.command))
                return false;
            CodeEditorWindowController *editor = window->_graphicView()->snippetCommands().codeEditorWindowController();
            if (QLatin1String(test.command) == QLatin1String("showCodeEditor")) {
                editor->codeEditorTextView()->setPlainText(QStringLiteral("<p>typed code</p>"));
                editor->saveButton()->click();
            }
            return true;
        });
        EXPECT_TRUE(changed);
        ASSERT_TRUE(test.changed(*code));
        const QString saved = designForm(window);
        SKTWindowController *opened = savedAndReopened(window);
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(snippet(opened), nullptr);
        EXPECT_TRUE(test.changed(*snippet(opened)));
        EXPECT_EQ(designForm(opened), saved);
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }
}

// Group, Ungroup, Lock, Unlock and the scroll lock and unlock, chosen in
// turn from the context menu of two text boxes of a saved page: each marks
// the page edited as one undo step, and the page saved and opened again
// keeps the last.
TEST_F(RecordedCommandsTest, GroupingAndLockingAreRecordedAndKept)
{
    struct Case {
        const char *command;
        std::function<bool(const SKTGraphic &)> holds;
    };
    const Case cases[] = {
        {"groupObjects", [](const SKTGraphic &box) { return box.groupNumber() != -99; }},
        {"lockObjects", [](const SKTGraphic &box) { return box.moveLock() == 1; }},
        {"scrollLockObjects", [](const SKTGraphic &box) { return box.scrollFlag() == 1; }},
        {"unScrollLockObjects", [](const SKTGraphic &box) { return box.scrollFlag() == 0; }},
        {"unLockObjects", [](const SKTGraphic &box) { return box.moveLock() == 0; }},
        {"unGroupObjects", [](const SKTGraphic &box) { return box.groupNumber() == -99; }},
    };
    SKTWindowController *window = savedTextsAndSnippet(QStringLiteral("HTML Quib Pro"));
    ASSERT_NE(window, nullptr);
    for (const Case &test : cases) {
        SCOPED_TRACE(test.command);
        QList<SKTGraphic *> pair = boxes(window);
        ASSERT_EQ(pair.size(), 2);
        select(window, pair);
        EXPECT_TRUE(runRecorded(window, [&] { return chooseInContextMenu(window, pair.first(), test.command); }));
        EXPECT_TRUE(test.holds(*pair.first()) && test.holds(*pair.last()));
        const QString saved = designForm(window);
        window = savedAndReopened(window);
        ASSERT_NE(window, nullptr);
        pair = boxes(window);
        ASSERT_EQ(pair.size(), 2);
        EXPECT_TRUE(test.holds(*pair.first()) && test.holds(*pair.last())) << "the reopened page has it";
        EXPECT_EQ(designForm(window), saved);
    }
}

// Quit with two edited pages, "Yes" to each question: each page is saved
// and its window closes, and the quit goes on to its end.
TEST_F(RecordedCommandsTest, QuitSavesThePagesAnsweredYesAndCloses)
{
    launch("HTML Quib Pro");
    QList<QPointer<SKTWindowController>> windows;
    for (int page = 0; page < 2; ++page) {
        SKTWindowController *window = openNewPage();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(choose(window, {"Add New", "Text Box..."}));
        ASSERT_TRUE(pick(window, 0));
        ASSERT_TRUE(window->document()->isDocumentEdited());
        windows << window;
    }
    const QStringList saved{packages.filePath("first.vorezevu"), packages.filePath("second.vorezevu")};
    dialogs.saveAnswers = {saved[0], saved[1]};
    dialogs.alertAnswers = {0, 0};
    QAction *quit = delegate->menus().item(QStringLiteral("quitMenuItem"));
    ASSERT_TRUE(quit && quit->isEnabled());
    quit->trigger();
    ASSERT_EQ(dialogs.alerts.size(), 2) << "every window is asked";
    EXPECT_EQ(dialogs.alerts[0].message, "This file has changed");
    EXPECT_TRUE(TestWait::until([&] { return windows[0].isNull() && windows[1].isNull(); }, 60000))
        << "no window is left after Yes";
    EXPECT_TRUE(delegate->documentController().documents().isEmpty());
    for (const QString &package : saved) {
        delegate->openFiles({package});
        SKTWindowController *opened = delegate->documentController().mainWindowController();
        ASSERT_TRUE(opened && TestWait::exposed(opened));
        EXPECT_EQ(opened->document()->textAreas().size(), 1) << package.toStdString();
    }
}

// Text typed into a box of a saved page in the box's own editor, opened with
// a double click and left with a click beside it: the page asks to be saved
// from then on, one Undo brings the old text back, and the page saved and
// opened again has the new text.
TEST_F(RecordedCommandsTest, TypingInATextBoxIsRecordedAndKept)
{
    SKTWindowController *window = savedTextsAndSnippet(QStringLiteral("HTML Quib Pro"));
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(boxes(window).isEmpty());
    auto *box = static_cast<SKTText *>(boxes(window).first());
    const QString typed = QStringLiteral("Typed label");
    SKTGraphicView *canvas = window->_graphicView();
    const double scale = canvas->viewScale();
    EXPECT_TRUE(runRecorded(window, [&] {
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, (box->bounds().center() * scale).toPoint());
        QWidget *editor = canvas->editingView();
        if (!editor)
            return false;
        QTest::keyClicks(editor, typed);
        EXPECT_TRUE(window->document()->isDocumentEdited()) << "edited while the editor is still open";
        QTest::mouseClick(canvas, Qt::LeftButton, {}, (QPointF(100, 150) * scale).toPoint());
        return canvas->editingView() == nullptr;
    }));
    EXPECT_EQ(box->contents().string(), typed);
    EXPECT_EQ(undoItemTitle(window), QStringLiteral("Undo Change of Text")) << "Edit names the step at once";
    window = savedAndReopened(window);
    ASSERT_NE(window, nullptr);
    QStringList kept;
    for (SKTGraphic *reopened : boxes(window))
        kept << static_cast<SKTText *>(reopened)->contents().string();
    EXPECT_TRUE(kept.contains(typed)) << kept.join(QStringLiteral(", ")).toStdString();
}
