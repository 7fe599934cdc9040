#include "SavedPageTest.h"

#include "app/ActionRouter.h"
#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editor/ActionBinding.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/UndoManager.h"
#include "support/GeneratedPages.h"

#include <QAction>
#include <QImage>
#include <QMenu>

namespace {

class ResponsiveAlignmentRoundTripTest : public SavedPageTest {
protected:
    // A new page of the responsive web-site edition holding a section the
    // user dropped from the side bar.
    void openPageWithSection(SKTWindowController *&window, SKTTable *&section)
    {
        launch("Tarnel");
        window = openNewPage();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), {300, 100}));
        section = sectionOf(window->document());
        ASSERT_NE(section, nullptr);
    }
    static SKTTable *sectionOf(SKTDocument *page)
    {
        for (SKTTable *table : page->graphicsOfKind<SKTTable>())
            if (table->isSection())
                return table;
        return nullptr;
    }
    // The Edit menu's title for the step Undo (Redo) would take.
    static QString stepTitle(const char *plain, const QString &step)
    {
        return step.isEmpty() ? QString::fromLatin1(plain) : QString::fromLatin1(plain) + u' ' + step;
    }
    static SKTText *textOf(SKTDocument *page)
    {
        for (SKTText *text : page->graphicsOfKind<SKTText>())
            if (text->textType() != SKTGraphic::HandleBarTextType)
                return text;
        return nullptr;
    }
};

// A text box centred in its section's cell and the section's grid settings
// pushed into its cell are what the saved page holds: the reopened page
// lays the text out centred again and generates the cell's column classes.
TEST_F(ResponsiveAlignmentRoundTripTest, AlignmentAndGridSettingsSurviveSaveAndReopen)
{
    SKTWindowController *window = nullptr;
    SKTTable *section = nullptr;
    ASSERT_NO_FATAL_FAILURE(openPageWithSection(window, section));
    const QPoint middle = (section->bounds().center() * window->_graphicView()->viewScale()).toPoint();
    ASSERT_TRUE(dropTile(window, QStringLiteral("Text Box"), middle));
    SKTText *text = textOf(window->document());
    ASSERT_NE(text, nullptr);

    // What the Format panels' bindings write: the text keeps a width of its
    // own and is centred; the section spans four large-screen columns.
    UndoManager &undo = window->document()->undoManager();
    {
        const UndoGroup group(undo);
        text->setResponsiveResizeFlag(1);
        text->setBounds(QRectF(text->bounds().topLeft(), QSizeF(100, text->bounds().height())));
        text->setResponsiveAlignment(2);
    }
    window->reAlignAllSectionObjects();
    const QRectF cell = window->_graphicView()->sections().grabOverLappingSectionCell(text->bounds().topLeft());
    ASSERT_FALSE(cell.isNull());
    const double centred = text->bounds().x();
    EXPECT_NEAR(centred + 50, cell.center().x(), 1);

    window->manuallySelectGraphic(section);
    const int columns = section->cellHelperArray().first()->largeGridColumns();
    ASSERT_NE(columns, 4);
    {
        const UndoGroup group(undo);
        section->setLargeGridColumns(4);
        ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("updateSectionGridSettings")));
    }
    EXPECT_EQ(section->cellHelperArray().first()->largeGridColumns(), 4);
    ASSERT_TRUE(choose(window, {"Edit", stepTitle("Undo", undo.undoActionName())}));
    EXPECT_EQ(section->cellHelperArray().first()->largeGridColumns(), columns) << "Undo takes the cells back";
    ASSERT_TRUE(choose(window, {"Edit", stepTitle("Redo", undo.redoActionName())}));
    EXPECT_EQ(section->cellHelperArray().first()->largeGridColumns(), 4);

    const QString package = saveAs(window, QStringLiteral("aligned.zvp"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    SKTDocument *page = opened->document();
    SKTText *reopened = textOf(page);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->responsiveAlignment(), 2);
    EXPECT_EQ(reopened->bounds().x(), centred);
    SKTTable *reopenedSection = sectionOf(page);
    ASSERT_NE(reopenedSection, nullptr);
    EXPECT_EQ(reopenedSection->cellHelperArray().first()->largeGridColumns(), 4);

    const QString code = generatePage(generator, *page, page->location().pageName, true);
    EXPECT_TRUE(code.contains(QStringLiteral(" col-lg-4"))) << code.toStdString();
}

// Format > Remove Background Image shows only while the section under the
// last touch has a background picture; it removes it, and Undo brings it
// back.
TEST_F(ResponsiveAlignmentRoundTripTest, TheFormatMenuRemovesASectionsBackgroundPicture)
{
    SKTWindowController *window = nullptr;
    SKTTable *section = nullptr;
    ASSERT_NO_FATAL_FAILURE(openPageWithSection(window, section));
    const auto offered = [window] {
        QMenu *menu = openMenu(window, QStringLiteral("Format"));
        const QAction *item = menu ? itemTitled(menu->actions(), QStringLiteral("Remove Background Image")) : nullptr;
        const bool shown = item && item->isVisible() && item->isEnabled();
        if (menu)
            menu->close();
        return shown;
    };
    EXPECT_FALSE(offered());

    const QString pattern = packages.filePath(QStringLiteral("pattern.png"));
    QImage pixels(60, 30, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    ASSERT_TRUE(pixels.save(pattern, "PNG"));
    dialogs.openAnswers = {QStringList{pattern}};
    const QPoint middle = (section->bounds().center() * window->_graphicView()->viewScale()).toPoint();
    ASSERT_TRUE(dropTile(window, QStringLiteral("Background Pattern"), middle));
    ASSERT_NE(section->tableBackgroundImage(), nullptr);
    EXPECT_TRUE(offered());

    ASSERT_TRUE(choose(window, {"Format", "Remove Background Image"}));
    EXPECT_EQ(section->tableBackgroundImage(), nullptr);
    EXPECT_FALSE(offered());
    ASSERT_TRUE(choose(window, {"Edit", stepTitle("Undo", window->document()->undoManager().undoActionName())}));
    EXPECT_NE(section->tableBackgroundImage(), nullptr);
}

} // namespace
