#include "SavedPageTest.h"

#include "app/SKTAppDelegate.h"
#include "app/TemplateChooser.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"

#include "canvas/PageQueries.h"
#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"

#include "support/TestWait.h"

#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {

// A site page of the responsive web-site designer with two sections, the
// second holding a text, edited with the mouse and the keys as the user
// edits it.
class SectionClipboardUndoTest : public SavedPageTest {
protected:
    void SetUp() override
    {
        SavedPageTest::SetUp();
        launch(QStringLiteral("Tarnel"));
        window = openNewSite(QStringLiteral("Site"));
        ASSERT_NE(window, nullptr);
        canvas = window->_graphicView();
        page = window->document();
        package = page->fileURL();
        const int existing = int(sections().size());
        ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), onCanvas({300, 100})));
        ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), onCanvas({300, 700})));
        ASSERT_EQ(sections().size(), existing + 2);
        second = sections().last();
        ASSERT_TRUE(dropTile(window, QStringLiteral("Text Box"), onCanvas(second->bounds().topLeft() + QPointF(300, 60))));
        ASSERT_FALSE(canvas->queries().findObjectsInSection(second).isEmpty()) << "the text lies in the section";
        first = sections().at(existing);
    }

    // The page's sections, top to bottom.
    QList<SKTTable *> sections() const
    {
        QList<SKTTable *> found;
        for (SKTTable *table : page->graphicsOfKind<SKTTable>())
            if (table->sectionKind() == SKTGraphic::SectionKind::Section)
                found << table;
        std::sort(found.begin(), found.end(),
                  [](const SKTTable *a, const SKTTable *b) { return a->bounds().y() < b->bounds().y(); });
        return found;
    }

    QPoint onCanvas(const QPointF &point) const { return canvas->viewRectForCanvasRect(QRectF(point, QSizeF(1, 1))).topLeft(); }

    // A click where the section shows no element of its own: its margin.
    void clickMargin(const SKTTable *section)
    {
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onCanvas(section->bounds().topLeft() + QPointF(10, 10)));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(canvas, key, modifiers); }

    // Deleting a section with elements asks first; the test answers
    // "Delete".
    void deleteSelection()
    {
        dialogs.alertAnswers = {0};
        key(Qt::Key_Delete);
    }

    QList<SKTGraphic *> selected() const { return canvas->selectedGraphics(); }

    SKTWindowController *window = nullptr;
    SKTGraphicView *canvas = nullptr;
    SKTDocument *page = nullptr;
    QString package;
    SKTTable *first = nullptr;
    SKTTable *second = nullptr;
};

// How the page's sections and handle bars pair up: every section with one
// bar of its group number, and no bar without its section.
QString barPairing(const SKTDocument &page)
{
    QMap<int, int> barsOfGroup;
    QList<int> sectionGroups;
    for (const SKTDocument::GraphicPtr &graphic : page.graphics()) {
        if (PageQueries::isHandleBar(*graphic))
            ++barsOfGroup[graphic->groupNumber()];
        else if (graphic->sectionKind() == SKTGraphic::SectionKind::Section)
            sectionGroups << graphic->groupNumber();
    }
    int withOne = 0;
    int withNone = 0;
    int withMore = 0;
    for (const int group : std::as_const(sectionGroups)) {
        const int bars = barsOfGroup.take(group);
        (bars == 0 ? withNone : bars == 1 ? withOne : withMore) += 1;
    }
    int strays = 0;
    for (const int bars : std::as_const(barsOfGroup))
        strays += bars;
    return QStringLiteral("%1 sections: %2 with one bar, %3 with none, %4 with more; %5 bars without a section")
        .arg(sectionGroups.size())
        .arg(withOne)
        .arg(withNone)
        .arg(withMore)
        .arg(strays);
}

QString onePerSection(int sections)
{
    return QStringLiteral("%1 sections: %1 with one bar, 0 with none, 0 with more; 0 bars without a section").arg(sections);
}

// Every element of the page, handle bars included, by kind and bounds in
// whole points, one a line, sorted.
QString elementsDrawn(const SKTDocument &page)
{
    QStringList lines;
    for (const SKTDocument::GraphicPtr &graphic : page.graphics()) {
        const QRect bounds = graphic->bounds().toRect();
        lines << QStringLiteral("%1%2 at %3,%4 %5x%6")
                     .arg(QString::fromLatin1(graphic->metaObject()->className()),
                          PageQueries::isHandleBar(*graphic) ? QStringLiteral(" bar") : QString())
                     .arg(bounds.y())
                     .arg(bounds.x())
                     .arg(bounds.width())
                     .arg(bounds.height());
    }
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// A deleted section brought back by Undo, copied and pasted into the first
// section: three sections, each with its one handle bar; the page saved and
// opened again shows the same elements.
TEST_F(SectionClipboardUndoTest, ASectionBroughtBackByUndoPastesWithOneHandleBar)
{
    const int count = int(sections().size());
    clickMargin(second);
    ASSERT_EQ(selected(), QList<SKTGraphic *>{second});
    deleteSelection();
    ASSERT_EQ(sections().size(), count - 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(sections().size(), count);
    const QList<SKTGraphic *> restored = selected();
    EXPECT_TRUE(restored.contains(second));
    EXPECT_TRUE(std::none_of(restored.begin(), restored.end(),
                             [](const SKTGraphic *graphic) { return PageQueries::isHandleBar(*graphic); }))
        << "a handle bar stands for its section in the selection";

    key(Qt::Key_C, Qt::ControlModifier);
    clickMargin(first);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sections().size(), count + 1);
    EXPECT_EQ(barPairing(*page).toStdString(), onePerSection(count + 1).toStdString());

    const QString pasted = elementsDrawn(*page);
    dialogs.alerts.clear();
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(elementsDrawn(*opened->document()).toStdString(), pasted.toStdString()) << "what was saved comes back";
}

// A section selected with its handle bar (a layer list row adds the bar),
// copied and pasted: the copy of the section comes with a bar of its own,
// and the copied bar is not pasted beside it.
TEST_F(SectionClipboardUndoTest, ASectionCopiedWithItsHandleBarPastesWithOneBar)
{
    const int count = int(sections().size());
    clickMargin(second);
    canvas->manuallySelectObject(page->indexOfGraphic(canvas->queries().grabHandleBarForSection(second)));
    ASSERT_EQ(selected().size(), 2);
    key(Qt::Key_C, Qt::ControlModifier);
    clickMargin(first);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sections().size(), count + 1);
    EXPECT_EQ(barPairing(*page).toStdString(), onePerSection(count + 1).toStdString());
}

// A section copied and pasted, the paste undone: what Undo selects is on
// the page, and Delete removes it as one step.
TEST_F(SectionClipboardUndoTest, DeleteAfterUndoingAPasteRemovesWhatUndoSelected)
{
    clickMargin(second);
    key(Qt::Key_C, Qt::ControlModifier);
    clickMargin(first);
    key(Qt::Key_V, Qt::ControlModifier);
    const int pasted = page->graphicsCount();
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_LT(page->graphicsCount(), pasted);
    const SKTDocument::IndexSet indexes = canvas->selectionIndexes();
    ASSERT_FALSE(indexes.isEmpty()) << "Undo selects what it moved back";
    EXPECT_LT(indexes.last(), page->graphicsCount()) << "the selection names only elements of the page";
    const QList<SKTGraphic *> undone = selected();

    const int before = page->graphicsCount();
    deleteSelection();
    EXPECT_LT(page->graphicsCount(), before);
    for (const SKTGraphic *graphic : undone)
        EXPECT_LT(page->indexOfGraphic(graphic), 0) << "deleted";
    EXPECT_EQ(page->undoManager().undoActionName(), "Delete");
    EXPECT_EQ(barPairing(*page).toStdString(), onePerSection(int(sections().size())).toStdString());
}

// The responsive designer's starter page, chosen from File > New From
// Template as a new user starts: each of its sections has its own handle
// bar, and deleting the second, undoing, copying it and pasting it into the
// first keeps one bar a section.
class StarterPageSectionsTest : public SavedPageTest {};

TEST_F(StarterPageSectionsTest, EachSectionKeepsItsOwnBarThroughDeleteUndoCopyAndPaste)
{
    launch(QStringLiteral("Tarnel"));
    ASSERT_NE(openNewSite(QStringLiteral("Site")), nullptr);
    dialogs.saveAnswers = {packages.filePath(QStringLiteral("Started"))};
    delegate->router().sendAction(QStringLiteral("showTemplateWebsite"));
    TemplateChooser &chooser = delegate->templateChooser();
    const auto shown = [&chooser] {
        TemplateWindowController *chooserWindow = chooser.window();
        return chooserWindow && chooserWindow->isVisible() && !chooser.isPreparing() ? chooserWindow : nullptr;
    };
    ASSERT_TRUE(TestWait::until([&] { return shown() != nullptr; }, 60000));
    TemplateWindowController *chooserWindow = shown();
    const QList<TemplateIconButton *> &icons = chooserWindow->iconButtons();
    const auto landing = std::find_if(icons.begin(), icons.end(), [](const TemplateIconButton *icon) {
        return icon->fileName().endsWith(QStringLiteral("Landing.zvp"));
    });
    ASSERT_NE(landing, icons.end());
    QTest::mouseClick(*landing, Qt::LeftButton);
    QTest::mouseClick(chooserWindow->selectButton(), Qt::LeftButton);
    ASSERT_TRUE(TestWait::until([&] { return !chooserWindow->isVisible() && !chooser.isPreparing(); }, 60000));
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_NE(window, nullptr);
    SKTDocument &page = *window->document();
    ASSERT_TRUE(page.fileURL().contains(QStringLiteral("Started")));
    QList<SKTTable *> sections;
    for (SKTTable *table : page.graphicsOfKind<SKTTable>())
        if (table->sectionKind() == SKTGraphic::SectionKind::Section)
            sections << table;
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(barPairing(page).toStdString(), onePerSection(2).toStdString());

    SKTGraphicView *canvas = window->_graphicView();
    const auto clickMargin = [canvas](const SKTTable *section) {
        const QPointF inMargin = section->bounds().topLeft() + QPointF(10, 10);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->viewRectForCanvasRect(QRectF(inMargin, QSizeF(1, 1))).topLeft());
    };
    clickMargin(sections.last());
    dialogs.alertAnswers = {0};
    ASSERT_TRUE(choose(window, {"Edit", "Delete"}));
    ASSERT_TRUE(undo(window));
    ASSERT_TRUE(choose(window, {"Edit", "Copy"}));
    clickMargin(sections.first());
    ASSERT_TRUE(choose(window, {"Edit", "Paste"}));
    EXPECT_EQ(barPairing(page).toStdString(), onePerSection(3).toStdString());
}

} // namespace
