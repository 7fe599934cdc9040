#include "LaunchedAppTest.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editor/ActionBinding.h"
#include "editor/EditorToolbar.h"
#include "editor/SKTWindowController.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class FormPageCommandsTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    // A new page of the edition, its page file of that extension.
    SKTWindowController *openPage(const QString &edition, const QString &extension)
    {
        launch(edition);
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(TestWait::exposed(window));
        window->document()->location().pageFileExtension = extension;
        window->toolbar()->validateItems();
        return window;
    }

    // The menu bar's item of the outlet, validated as its menu opens.
    static QAction *validatedMenuItem(SKTWindowController *window, const QString &outlet)
    {
        for (QAction *menu : window->menuBar()->actions())
            for (QAction *item : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
                if (item->objectName() == outlet) {
                    ActionBinding::current().validate(item);
                    return item;
                }
        return nullptr;
    }
};

// On a form page the toolbar's Form Objects button offers the form fields
// of the Add New menu; choosing one adds its group in one undo step. Form
// Settings shows, in the toolbar and the Settings menu; Preview is off.
TEST_F(FormPageCommandsTest, TheFormObjectsButtonOffersTheFormFields)
{
    SKTWindowController *window = openPage("Calvent Pro", "php");
    EditorToolbar *toolbar = window->toolbar();
    QAction *formObjects = toolbar->item("FormObjects");
    ASSERT_NE(formObjects, nullptr);
    EXPECT_TRUE(formObjects->isVisible());
    EXPECT_TRUE(toolbar->item("FormSettings")->isVisible());
    EXPECT_FALSE(toolbar->item("Preview")->isEnabled()) << "form pages have no web preview";
    QAction *formSettings = validatedMenuItem(window, "formPreferencesMenuItem");
    ASSERT_NE(formSettings, nullptr);
    EXPECT_TRUE(formSettings->isVisible());
    EXPECT_TRUE(formSettings->isEnabled());

    SKTDocument *page = window->document();
    const int before = page->graphicsCount();
    QStringList offered;
    bool chosen = false;
    QTimer::singleShot(0, window, [&] {
        QMenu *menu = formObjects->menu();
        if (!menu || !TestWait::until([menu] { return menu->isVisible(); }))
            return;
        for (QAction *item : menu->actions())
            offered << item->text();
        for (QAction *item : menu->actions())
            if (item->text() == "Text Field" && item->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                chosen = true;
            }
        if (!chosen)
            menu->close();
    });
    auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(formObjects));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(TestWait::until([&] { return chosen; }));
    const QStringList fields{"Text Field", "Email Field", "Paragraph", "Multiple Choice", "Checkboxes"};
    EXPECT_EQ(offered.mid(0, fields.size()), fields);
    EXPECT_EQ(page->graphicsCount(), before + 2) << "the field and its label";
    EXPECT_EQ(page->undoManager().count(), 1);
}

// An ordinary page of the web-site designer hides the form commands and
// previews.
TEST_F(FormPageCommandsTest, AnOrdinaryPageHidesTheFormCommands)
{
    SKTWindowController *window = openPage("HTML Quib Pro", "html");
    EXPECT_TRUE(window->toolbar()->item("Preview")->isEnabled());
    QAction *formSettings = validatedMenuItem(window, "formPreferencesMenuItem");
    ASSERT_NE(formSettings, nullptr);
    EXPECT_FALSE(formSettings->isVisible());
    EXPECT_FALSE(formSettings->isEnabled());
}

} // namespace
