#include "AppTestSupport.h"

#include "app/DocumentController.h"
#include "editions/EditionTable.h"
#include "editor/EditorTestSupport.h"
#include "editor/EditorToolbar.h"
#include "editor/EditorWindowLayout.h"

#include <QComboBox>
#include <QSplitter>

namespace {

using Groups = EditionToolbars::HiddenGroups;
constexpr auto P = EditionToolbars::PageLink;
constexpr auto L = EditionToolbars::Links;
constexpr auto S = EditionToolbars::Scroll;
constexpr auto A = EditionToolbars::AltText;

// An edition's toolbar: its number in the table of toolbars (0 for the
// window's own) and the controls it hides.
struct Expected {
    int edition;
    int toolbar;
    Groups hidden;
};

struct Family {
    const char *name;
    QList<Expected> editions;
};

// Every edition of the family, by its row of the edition table, grouped by
// kind; the default row stands for any other name.
const Family kFamilies[] = {
    {"site designers", {{1, 5, {}}, {2, 6, {}}, {3, 7, {}}, {27, 22, S}, {37, 35, A}}},
    {"mail designers", {{4, 8, P}, {5, 9, P}, {25, 20, S}, {26, 21, S}}},
    {"charts, collections and galleries",
     {{6, 36, P | L | S}, {7, 37, P | L | S}, {8, 10, P | L | S}, {9, 24, {}}, {10, 11, {}}, {11, 0, {}},
      {12, 0, {}}, {13, 0, {}}}},
    {"forms", {{14, 25, {}}, {28, 23, P | L | S}, {29, 26, {}}}},
    {"print",
     {{15, 27, P | L | S}, {16, 12, P | L | S}, {17, 13, P | L | S}, {18, 14, P | L | S}, {19, 15, P | L | S},
      {23, 18, P | L | S}, {24, 19, P | L | S}, {38, 2, P | L | S}, {39, 3, P}, {40, 1, P | L | S}}},
    {"markup", {{20, 16, P | L | S}, {21, 17, P | L | S}, {22, 4, P}}},
    {"profiles", {{30, 30, A}, {31, 31, A}, {32, 34, A}, {33, 28, A}, {34, 29, A}, {35, 32, A}, {36, 33, A}}},
    {"default", {{41, 0, {}}}},
};

class EditorWindowEditionsTest : public AppTest {
protected:
    RecordingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

TEST_F(EditorWindowEditionsTest, FamiliesCoverEveryEditionOnce)
{
    QList<int> rows;
    for (const Family &family : kFamilies)
        for (const Expected &expected : family.editions)
            rows.append(expected.edition);
    std::sort(rows.begin(), rows.end());
    QList<int> all;
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row)
        all.append(row);
    EXPECT_EQ(rows, all);
}

// Every edition opens an editor window on a new page: its own toolbar and
// hidden controls, the side bar's panel built at once exactly in the
// side-bar editions, the inspector collapsed unless the edition expands it,
// and a template pack's window narrower by the inspector.
TEST_F(EditorWindowEditionsTest, EveryEditionOpensAnEditorWindow)
{
    for (const Family &family : kFamilies) {
        for (const Expected &expected : family.editions) {
            const char *title = EditionTable::row(expected.edition).title;
            const QString edition = title ? QString::fromUtf8(title) : QStringLiteral("Some Other Name");
            SCOPED_TRACE(std::string(family.name) + ": " + edition.toStdString());
            applyEdition(edition);
            inspectors.calls.clear();

            DocumentController documents;
            SKTDocument *page = documents.openUntitledDocument();
            SKTWindowController *window = documents.mainWindowController();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->document(), page);
            EXPECT_TRUE(window->isVisible());

            EXPECT_EQ(window->toolbar()->row().number, expected.toolbar);
            EXPECT_EQ(window->hiddenControls(), expected.hidden);
            const bool templatePopUp = window->toolbar()->row().printTemplates.has_value();
            EXPECT_EQ(window->toolbar()->item("PrintTemplate") != nullptr, templatePopUp);

            EXPECT_EQ(inspectors.calls.contains("createInspectorPanel"), gSidebarPaletteMode);
            EXPECT_EQ(window->windowLayout()->isInspectorShown(), gInspectorInitiallyExpanded);
            const bool narrowed = gTemplatePackMode && !gInspectorInitiallyExpanded;
            EXPECT_EQ(window->width(),
                      SKTWindowController::DefaultSize.width() - (narrowed ? EditorWindowLayout::InspectorWidth : 0));
            EXPECT_EQ(window->windowLayout()->sidebarSplitView()->width(), 0) << "a page of no site has no page list";
        }
    }
}

} // namespace
