#include "publish/SourceCodePresenter.h"
#include "publish/SourceCodeWindowController.h"

#include "codegen/PageGenerator.h"
#include "document/CodeGenerationServices.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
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
    struct Run {
        QString pageName;
        bool publish;
        int uploadFlag;
    };
    QString text = QStringLiteral("<html>page</html>\n<!--PAGETITLESTART==Home==PAGETITLEEND-->");
    QList<Run> runs;

    void generateSourceCode(SKTDocument *document, const QString &pageName, bool publish, bool) override
    {
        runs << Run{pageName, publish, document->publishingState().FTPUploadFlag};
        gGeneratedSourceCode = text;
    }
};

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
    SourceCodeWindowController *window = presenter.sourceCodeController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Source Code");
    EXPECT_EQ(window->textView()->toPlainText(), generator.text);

    generator.text = QStringLiteral("<html>published</html>");
    presenter.showOrHideSourceCode();
    EXPECT_EQ(presenter.sourceCodeController(), window);
    EXPECT_EQ(window->textView()->toPlainText(), generator.text);

    // A page never saved is named first; the generation is marked as an
    // export copy while it runs.
    ASSERT_EQ(generator.runs.size(), 2);
    EXPECT_EQ(generator.runs[0].pageName, "untitled");
    EXPECT_FALSE(generator.runs[0].publish);
    EXPECT_TRUE(generator.runs[1].publish);
    EXPECT_EQ(generator.runs[0].uploadFlag, 999);
    EXPECT_EQ(document.publishingState().FTPUploadFlag, 0);
    EXPECT_EQ(document.location().pageName, "untitled");
}

TEST_F(SourceCodePresenterTest, CopiesTheWholeTextAndConfirms)
{
    presenter.showOrHideSourceCodeStatic();
    QTest::mouseClick(presenter.sourceCodeController()->grabCodeButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), generator.text);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Copied to Clipboard");
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList{"OK"});
}

TEST_F(SourceCodePresenterTest, SaysSoWhenNothingWasGenerated)
{
    generator.text.clear();
    presenter.showSourceCode(0x100);
    EXPECT_FALSE(generator.runs[0].publish);
    EXPECT_EQ(presenter.sourceCodeController()->textView()->toPlainText(),
              "Oops, no source code generated, please request again");
}

TEST_F(SourceCodePresenterTest, MailEditionsShowTheirCodeAsHtmlCode)
{
    document.location().pageName = QStringLiteral("newsletter");
    presenter.showMailSourceCode();
    EXPECT_EQ(presenter.sourceCodeController()->windowTitle(), "HTML Code");
    EXPECT_FALSE(document.mailSettings().showCodeOnlyFlag);
    ASSERT_EQ(generator.runs.size(), 1);
    EXPECT_EQ(generator.runs[0].pageName, "newsletter");
    EXPECT_TRUE(generator.runs[0].publish);
}

// The responsive editions show the published page for the HTML button and
// the design form for the static request.
TEST(SourceCodeOfResponsivePages, TheHtmlButtonShowsTheBootstrapPage)
{
    gAppDisplayName = QStringLiteral("Tarnel");
    gResponsiveLayoutMode = true;
    PageGenerator generator([] { return true; });
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    SourceCodePresenter presenter{&document};

    presenter.showOrHideSourceCode();
    const QString published = presenter.sourceCodeController()->textView()->toPlainText();
    EXPECT_TRUE(published.startsWith("<!DOCTYPE HTML>\n\n<html>\n<head>\n<meta charset=\"UTF-8\">\n"
                                     "<meta name=\"Generator\" content=\"Tarnel "))
        << published.toStdString();
    EXPECT_TRUE(published.contains(".container-fluid{"));

    presenter.showOrHideSourceCodeStatic();
    EXPECT_TRUE(presenter.sourceCodeController()->textView()->toPlainText().startsWith("<!DOCTYPE html><html><head>"));
}

} // namespace
