/*
 * Tests the edition toolbars on two levels. The first two tests read the static toolbar table and
 * the hidden-control mapping without a window. The other two build a real window and inspect the
 * toolbar and print-template pop-ups that come with it. In those, the edition globals and the
 * binding seam have to be in place before the window is constructed, because the expectations
 * describe what construction made of them.
 */
#include "EditorTestSupport.h"

#include "editions/EditionTable.h"
#include "editor/ActionBinding.h"
#include "editor/EditorToolbar.h"
#include "editor/PrintTemplatePopUps.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QSet>

namespace {

// Records which action each item is bound to.
class RecordingBinding : public ActionBinding {
public:
    // Stores the action name on the item and connects nothing, so triggering an item bound here
    // does not send its action through this method.
    void bind(QAction *item, const QString &action) override
    {
        item->setProperty(ActionProperty, action);
        bound.append(item);
    }
    // Non-owning pointers in the order of binding. The toolbar test compares its items in this
    // order.
    QList<QAction *> bound;
};

// A window that has the label maker's template handler.
class PrintingWindow : public SKTWindowController {
    Q_OBJECT

public:
    using SKTWindowController::SKTWindowController;
    // Q_INVOKABLE lets the handler be found by name through the meta-object. It records the label
    // pop-up's current index at the time of the call, so a selection made too late would show up
    // as a wrong number.
    Q_INVOKABLE void templateSelectionUpdated() { chosen << printTemplatePopUps().popUp(Family::Label)->currentIndex(); }

    using Family = PrintTemplatePopUps::Family;
    QList<int> chosen;
};

// The toolbars are one per edition title, in table order, each naming an
// edition of the family; buttons send an action, and a toolbar shows a
// print-template pop-up exactly when it says which.
TEST(EditionToolbars, OneToolbarPerEdition)
{
    // The loop stops before kDefaultRow, so a toolbar titled after the default row alone would
    // fail the test.
    QSet<QString> titles;
    for (int row = EditionTable::kFirstRow; row < EditionTable::kDefaultRow; ++row)
        titles.insert(QString::fromUtf8(EditionTable::row(row).title));
    // A set drops duplicates, so 37 names for 37 rows means that no two toolbars share a name.
    QSet<QString> names;
    int number = 0;
    for (const EditionToolbars::Row &row : EditionToolbars::rows()) {
        SCOPED_TRACE(row.title);
        // The increment comes first, so numbering must start at 1 and run without gaps.
        EXPECT_EQ(row.number, ++number);
        EXPECT_TRUE(titles.contains(row.title));
        // Compares addresses: the lookup must answer the table's own row, and of two rows with the
        // same title one would fail here.
        EXPECT_EQ(EditionToolbars::rowForDisplayName(row.title), &row);
        names.insert(row.toolbarName);
        bool hasPopUp = false;
        for (const EditionToolbars::Item &item : row.items) {
            hasPopUp |= item.kind == EditionToolbars::ItemKind::PrintTemplate;
            if (item.kind == EditionToolbars::ItemKind::Button) {
                // Tests the pointer before the first character, so both a null and an empty action
                // fail.
                EXPECT_TRUE(item.action && *item.action) << item.identifier;
            }
        }
        EXPECT_EQ(hasPopUp, row.printTemplates.has_value());
    }
    EXPECT_EQ(number, 37);
    EXPECT_EQ(names.size(), 37);
    EXPECT_EQ(EditionToolbars::rowForDisplayName("html quib pro"), nullptr) << "titles compare exactly";
    EXPECT_EQ(EditionToolbars::rowForDisplayName("Glorran"), nullptr);
}

TEST(EditionToolbars, HiddenGroupsNameTheirControls)
{
    using T = EditionToolbars;
    struct Case {
        T::HiddenGroups groups;
        QStringList names;
    };
    // Names are compared in order. The last case combines three groups and expects altTextField
    // although AltText is not among them, so the Links group must bring that field along itself.
    const Case cases[] = {
        {{}, {}},
        {T::PageLink, {"grabPageLinkMenuItem"}},
        {T::AltText, {"altTextField"}},
        {T::Scroll, {"scrollSegmentedControl", "scrollTextFieldLabel"}},
        {T::PageLink | T::Links | T::Scroll,
         {"grabPageLinkMenuItem", "hyperLinkTextField", "linkTextFieldLabel", "linkOptionSegmentedControl",
          "saveLinkButton", "altTextField", "scrollSegmentedControl", "scrollTextFieldLabel"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(T::hiddenControlNames(c.groups), c.names) << c.names.join(", ").toStdString();
}

// The web-site designer's toolbar: every item bound to its action, the
// canvas size as three exclusive segments sending one action.
TEST_F(EditorWindowTest, ToolbarItemsSendTheirActions)
{
    // Declared before the seam and the window so that it outlives both; the seam precedes the
    // window so that items bound during construction are recorded.
    RecordingBinding binding;
    ScopedSeam<ActionBinding> seam(&binding);
    SKTWindowController window(&document);
    EditorToolbar *toolbar = window.toolbar();
    EXPECT_EQ(toolbar->objectName(), "quibToolbar");
    EXPECT_EQ(window.hiddenControls(), EditionToolbars::HiddenGroups());

    QStringList toolbarItems;
    // Items outside the toolbar may be bound as well, so only the toolbar's own are compared.
    for (QAction *item : binding.bound)
        if (toolbar->actions().contains(item))
            toolbarItems << item->text() + "=" + item->property(ActionBinding::ActionProperty).toString();
    const QStringList expected{
        "Add Page=showAddNewPageWindow", "Text Box=showTextViewPopOver", "Image=addNewImage",
        "Shape=showShapePopOver",        "Table=addTable",               "Mobile=setCanvasSize",
        "Full=setCanvasSize",            "Wide=setCanvasSize",           "Inspector=toggleInspector",
        "Preview=showWebPreview",        "Settings=showWebsitePreferences", "Publish=publishWebsiteWithImages",
        "HTML=showOrHideSourceCode",     "FTP=showPreferencesPanel",
    };
    EXPECT_EQ(toolbarItems, expected);

    QActionGroup *sizes = toolbar->canvasSizeToolbarItem();
    ASSERT_NE(sizes, nullptr);
    ASSERT_EQ(sizes->actions().size(), 3);
    // Triggers the last segment and then the first; the group's checked action must have moved to
    // the first.
    sizes->actions()[2]->trigger();
    sizes->actions()[0]->trigger();
    EXPECT_EQ(sizes->checkedAction(), sizes->actions()[0]);
}

// Every pop-up lists the edition's print templates by brand, number and
// description; the label maker's shows in its toolbar, and choosing a
// template sends its handler to the window. No templates, no items.
TEST_F(EditorWindowTest, PrintTemplatePopUpsListTheEditionsTemplates)
{
    gAppDisplayName = "Kestrane Label Maker";
    // The second template has no brand or number and ends in a tab. Its entry must show neither
    // leading blanks nor the tab.
    gPrintTemplateList = {makeLabelTemplate("Avery", "5160", "Label - 30 Per Letter Sheet", "Letter"),
                          makeLabelTemplate("", "", "Post Card - 4\" x 6\"\t", "Letter")};
    PrintingWindow window(&document);
    for (int family = 0; family < PrintTemplatePopUps::FamilyCount; ++family) {
        QComboBox *popUp = window.printTemplatePopUps().popUp(PrintTemplatePopUps::Family(family));
        ASSERT_EQ(popUp->count(), 2);
        EXPECT_EQ(popUp->itemText(0), "Avery 5160 Label - 30 Per Letter Sheet");
        EXPECT_EQ(popUp->itemText(1), "Post Card - 4\" x 6\"");
    }
    QComboBox *labels = window.printTemplatePopUps().popUp(PrintTemplatePopUps::Family::Label);
    EXPECT_EQ(labels->parentWidget(), window.toolbar());
    ASSERT_NE(window.toolbar()->item("PrintTemplate"), nullptr);
    EXPECT_TRUE(window.toolbar()->item("PrintTemplate")->isVisible()) << "the toolbar's own pop-up shows";
    // The window is never shown here, so isVisibleTo asks whether the pop-up would appear if the
    // window did.
    EXPECT_FALSE(window.printTemplatePopUps().popUp(PrintTemplatePopUps::Family::Flyer)->isVisibleTo(&window));

    labels->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it by hand. The index is set first because the handler reads it.
    emit labels->activated(1);
    EXPECT_EQ(window.chosen, QList<int>{1});
    QComboBox *flyers = window.printTemplatePopUps().popUp(PrintTemplatePopUps::Family::Flyer);
    emit flyers->activated(0);
    EXPECT_EQ(window.chosen, QList<int>{1}) << "the window has no flyer handler";

    // The list is emptied before a second window is built, since the first already has its
    // entries.
    gPrintTemplateList.clear();
    SKTWindowController plain(&document);
    EXPECT_EQ(plain.printTemplatePopUps().popUp(PrintTemplatePopUps::Family::Label)->count(), 0);
}

} // namespace

#include "EditorToolbarTest.moc"
