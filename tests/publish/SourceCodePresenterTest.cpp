/*
 * Checks the window that shows a page's generated code: which form of the page is requested, what
 * text and title appear, and what the copy button does. The fixture puts a recording generator and
 * a scripted dialog service behind their seams, so a presenter call runs through the test doubles
 * and leaves its trace in their lists and counters. Two further tests install the real page
 * generator instead and search the shown text for markup. Those two also depend on global edition
 * settings, which have to be set before the generator and the document are built.
 */
#include "publish/SourceCodePresenter.h"
#include "publish/SourceCodeWindowController.h"

#include "codegen/PageGenerator.h"
#include "document/CodeGenerationServices.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/TableSamples.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Writes a fixed text and records what each run was asked.
class RecordingGenerator : public CodeGenerationServices {
public:
    // What one generate call was asked for. The tests compare runs by position, so the order of
    // the list is the order of the presenter calls.
    struct Run {
        QString pageName;
        bool publish;
    };
    // Tests replace or clear this between calls. generate reads it at call time, so a change
    // affects the next run and not a page already handed out.
    QString text = QStringLiteral("<html>page</html>\n<!--PAGETITLESTART==Home==PAGETITLEEND-->");
    QList<Run> runs;
    int fileWrites = 0;

    // Ignores the document and hands back the current text, so whatever the window shows can be
    // compared directly with the text member. The page name is taken from the options, which shows
    // what the presenter passed on.
    GeneratedPage generate(const SKTDocument &, const GenerationOptions &options) override
    {
        runs << Run{options.pageName, options.publishedForm()};
        GeneratedPage page;
        page.pageText = text;
        return page;
    }
    // Counting is enough here: a test that expects no file output compares the counter with zero.
    void writeFiles(SKTDocument &, const GeneratedPage &) override { ++fileWrites; }
    void giveBack(GeneratedPage &&) override { ++pagesGivenBack; }
    int pagesGivenBack = 0;
};

// Members are built from top to bottom and destroyed in reverse. Both doubles therefore exist
// before the seams that point to them, and the presenter, declared last, is gone before any seam
// or double it may use.
class SourceCodePresenterTest : public ::testing::Test {
protected:
    SKTDocument document;
    RecordingGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    SourceCodePresenter presenter{&document};
};

TEST_F(SourceCodePresenterTest, ShowsEachFormInOneReusedWindow)
{
    presenter.showOrHideSourceCodeStatic();
    // The pointer is kept so that the second request can be shown to reuse this window rather than
    // open another.
    SourceCodeWindowController *window = presenter.sourceCodeController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Source Code");
    EXPECT_EQ(window->textView()->toPlainText(), generator.text);

    // A different text makes the next comparison meaningful: with the old text still in the view,
    // the check after the second call would fail.
    generator.text = QStringLiteral("<html>published</html>");
    presenter.showOrHideSourceCode();
    EXPECT_EQ(presenter.sourceCodeController(), window);
    EXPECT_EQ(window->textView()->toPlainText(), generator.text);

    // A page never saved is named first; showing its code writes no file.
    ASSERT_EQ(generator.runs.size(), 2);
    // The document starts without a page name here, so "untitled" must already be in the options
    // of the first run. The later check on the document's location shows that the name was stored
    // there too, not just passed along.
    EXPECT_EQ(generator.runs[0].pageName, "untitled");
    EXPECT_FALSE(generator.runs[0].publish);
    EXPECT_TRUE(generator.runs[1].publish);
    EXPECT_EQ(generator.fileWrites, 0);
    EXPECT_EQ(document.location().pageName, "untitled");
    // Two runs and two pages handed back: the window's text was still right after its page had
    // been returned, so the view cannot depend on the page object.
    EXPECT_EQ(generator.pagesGivenBack, 2) << "the view keeps its own copy of each page";
}

TEST_F(SourceCodePresenterTest, CopiesTheWholeTextAndConfirms)
{
    presenter.showOrHideSourceCodeStatic();
    // A simulated click takes the same path as a user's, through the button's signal, so the
    // wiring of the button is tested along with the copying.
    QTest::mouseClick(presenter.sourceCodeController()->grabCodeButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), generator.text);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Copied to Clipboard");
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList{"OK"});
}

TEST_F(SourceCodePresenterTest, SaysSoWhenNothingWasGenerated)
{
    // With an empty page text the view must show a message instead of staying blank. The recorded
    // run also shows that the value passed below asks for the unpublished form.
    generator.text.clear();
    presenter.showSourceCode(0x100);
    EXPECT_FALSE(generator.runs[0].publish);
    EXPECT_EQ(presenter.sourceCodeController()->textView()->toPlainText(),
              "Oops, no source code generated, please request again");
}

TEST_F(SourceCodePresenterTest, MailEditionsShowTheirCodeAsHtmlCode)
{
    // Naming the page beforehand skips the "untitled" step, so the run must carry exactly this
    // name.
    document.location().pageName = QStringLiteral("newsletter");
    presenter.showResponsiveMailCode();
    EXPECT_EQ(presenter.sourceCodeController()->windowTitle(), "HTML Code");
    ASSERT_EQ(generator.runs.size(), 1);
    EXPECT_EQ(generator.runs[0].pageName, "newsletter");
    EXPECT_TRUE(generator.runs[0].publish);
}

// The responsive editions show the published page for the HTML button and
// the design form for the static request.
TEST(SourceCodeOfResponsivePages, TheHtmlButtonShowsTheBootstrapPage)
{
    // The real generator reads these globals, so they are set before it is built.
    gAppDisplayName = QStringLiteral("Tarnel");
    gResponsiveLayoutMode = true;
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    SourceCodePresenter presenter{&document};

    presenter.showOrHideSourceCode();
    const QString published = presenter.sourceCodeController()->textView()->toPlainText();
    // The published page is recognised by its upper-case doctype and line breaks, while the design
    // form further down begins with a lower-case doctype and no line break. Comparing the starts
    // is enough to tell which form is shown.
    EXPECT_TRUE(published.startsWith("<!DOCTYPE HTML>\n\n<html>\n<head>\n<meta charset=\"UTF-8\">\n"
                                     "<meta name=\"Generator\" content=\"Tarnel "))
        << published.toStdString();
    EXPECT_TRUE(published.contains(".container-fluid{"));

    presenter.showOrHideSourceCodeStatic();
    EXPECT_TRUE(presenter.sourceCodeController()->textView()->toPlainText().startsWith("<!DOCTYPE html><html><head>"));
}

// A table's cell text and raw and formatted snippets are in the code both
// actions show, in both layouts.
TEST(SourceCodeOfResponsivePages, TablesAndSnippetsAreInBothForms)
{
    // One combination of edition, layout and form. The expected cell text changes with the layout
    // and not with the form: the fixed layout escapes "&" to "&amp;" and "<" to "&lt;", the
    // responsive one leaves the text as markup.
    struct Case {
        const char *edition;
        bool responsive;
        bool publish;
        // how the cell's text "Sails & <b>masts</b>" stands in that form
        const char *cellText;
    };
    const Case cases[] = {
        {"HTML Quib Pro", false, false, "Sails &amp; &lt;b&gt;masts&lt;/b&gt;"},
        {"HTML Quib Pro", false, true, "Sails &amp; &lt;b&gt;masts&lt;/b&gt;"},
        // A responsive page's cells are code, as drawing makes them.
        {"Tarnel", true, false, "Sails & <b>masts</b>"},
        {"Tarnel", true, true, "Sails & <b>masts</b>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.edition) + (c.publish ? " published" : " design"));
        gAppDisplayName = QString::fromLatin1(c.edition);
        gResponsiveLayoutMode = c.responsive;
        PageGenerator generator;
        ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
        SKTDocument document;
        document.location().pageName = QStringLiteral("index");
        // Builds a snippet from the string properties a stored document would hold. A top of 60
        // gives the bounds "{{10, 60}, {200, 50}}", and the bool becomes "1" or "0" through
        // QString::number.
        const auto snippet = [](const QString &code, bool formatted, int top) {
            return SKTText::initWithProperties({{QStringLiteral("bounds"), QStringLiteral("{{10, %1}, {200, 50}}").arg(top)},
                                                {QStringLiteral("textString"), code},
                                                {QStringLiteral("fontFamily"), QStringLiteral("Helvetica Neue")},
                                                {QStringLiteral("fontSize"), QStringLiteral("14")},
                                                {QStringLiteral("opacity"), QStringLiteral("1")},
                                                {QStringLiteral("textType"), QStringLiteral("HTMLSnippet")},
                                                {QStringLiteral("snippetFormatFlag"), QString::number(formatted)}});
        };
        // The raw and the formatted snippet take different values of the format flag, and both
        // must reach the code unchanged. Their tops of 60 and 120 with a height of 50 keep them
        // from overlapping.
        document.insertGraphic(snippet(QStringLiteral("<iframe src=\"https://boats.example\"></iframe>"), false, 60), 0);
        document.insertGraphic(snippet(QStringLiteral("<b>Sale</b>"), true, 120), 0);
        QList<myTextViewPointer> cells = gridCells(1, 2);
        cells.at(0)->textStorage()->setString(QStringLiteral("Sails & <b>masts</b>"));
        document.insertGraphic(std::shared_ptr<SKTTable>(SKTTable::initWithProperties(tableDictionary(
                                   1, 2, cells, {{QStringLiteral("bounds"), QStringLiteral("{{10, 300}, {100, 30}}")}}))),
                               0);
        // A responsive page publishes what lies in its sections: one whole
        // column holding all of it.
        auto column = std::make_shared<myTextView>();
        // The column must be large enough to hold everything inserted above: the lowest graphic is
        // the table, from 300 to 330, well within a height of 500.
        column->setWidth(1000);
        column->setHeight(500);
        column->setXsGridColumns(12);
        column->setSmallGridColumns(12);
        column->setMediumGridColumns(12);
        column->setLargeGridColumns(12);
        auto section = std::make_shared<SKTTable>();
        section->setGridType(QStringLiteral("section"));
        // Same size as its single column, so the section and the column cover the same area.
        section->setBounds(QRectF(0, 0, 1000, 500));
        section->setCellHelperArray({column});
        // Three graphics are already in the document, so index 3 puts the section after them.
        document.insertGraphic(section, 3);
        SourceCodePresenter presenter{&document};

        if (c.publish)
            presenter.showOrHideSourceCode();
        else
            presenter.showOrHideSourceCodeStatic();
        const QString shown = presenter.sourceCodeController()->textView()->toPlainText();
        EXPECT_TRUE(shown.contains(QLatin1String(c.cellText))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String("<iframe src=\"https://boats.example\"></iframe>")));
        EXPECT_TRUE(shown.contains(QLatin1String("<b>Sale</b>")));
    }
    // The last cases leave the global switched on, so it is reset for tests that run later in the
    // same process.
    gResponsiveLayoutMode = false;
}

} // namespace
