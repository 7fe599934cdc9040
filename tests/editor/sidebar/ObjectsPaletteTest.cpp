#include "canvas/factories/ElementCodes.h"
#include "canvas/factories/PaletteRoutes.h"
#include "editor/sidebar/ObjectsPalette.h"

#include <gtest/gtest.h>

namespace {

// The palette positions (1-based) a page of the extension shows in the
// edition of the code.
QList<int> shownRows(const QString &editionType, const QString &extension)
{
    QList<int> shown;
    const QList<DragIconRecord> &rows = ObjectsPalette::rows();
    for (int i = 0; i < rows.size(); ++i)
        if (ObjectsPalette::isShown(rows[i], editionType, extension))
            shown << i + 1;
    return shown;
}

QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

// How many rows each edition code is offered on a form page, where the form
// fields show too; an unknown code and "All" none.
TEST(ObjectsPaletteTest, EachEditionIsOfferedItsRows)
{
    ASSERT_EQ(ObjectsPalette::rows().size(), ObjectsPalette::RowCount);
    const struct {
        const char *code;
        qsizetype rows;
    } cases[] = {
        {"Quib", 24},         {"Kestrane", 44},     {"ZuzerEdez", 55},        {"Chart", 18},
        {"Forms", 19},        {"Label", 37},        {"Cards", 0},             {"Flyer", 57},
        {"GreetingCard", 56}, {"Markup", 73},       {"MarkupExpress", 61},    {"TivvyMarkup", 4},
        {"Manual", 80},       {"familyTree", 29},   {"Mail", 23},             {"ResponsiveForms", 19},
        {"Wenlock2", 3},      {"WenlockVetEdition2", 4}, {"Ashvane2", 6},     {"YestinVornet", 48},
        {"Shop", 7},          {"All", 0},           {"NoSuchEdition", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownRows(c.code, "php").size(), c.rows) << c.code;

    EXPECT_EQ(shownRows("familyTree", "html"), range(172, 200));
}

// The form fields (rows 1-7) show on form pages only; rows without an
// edition list, or with only the empty code, never show.
TEST(ObjectsPaletteTest, FormFieldsOnFormPagesAndUnlistedRowsNever)
{
    const QList<int> formFields = range(1, 7);
    const QList<int> onFormPage = shownRows("Forms", "php");
    const QList<int> onPlainPage = shownRows("Forms", "html");
    EXPECT_EQ(onFormPage.mid(0, 7), formFields);
    EXPECT_EQ(onPlainPage.size(), onFormPage.size() - 7);
    for (int row : formFields)
        EXPECT_FALSE(onPlainPage.contains(row)) << row;

    const QList<DragIconRecord> &rows = ObjectsPalette::rows();
    for (int never : {12, 13, 16, 42, 45, 66})
        for (const QString code : {"Kestrane", "ResponsiveForms", "Mail", "All", "Quib"})
            EXPECT_FALSE(ObjectsPalette::isShown(rows[never - 1], code, "php")) << never << " " << code.toStdString();
    EXPECT_EQ(rows[36].dragAndDropCodeName, rows[37].dragAndDropCodeName);
    EXPECT_EQ(rows[36].objectTitle, "HTML Snippet");
    EXPECT_EQ(rows[37].objectTitle, "Code Snippet");
}

// Rows 82-101 draw a black outline, rows 107-123 the zoom picture in a red
// one; the others show an image of the resources.
TEST(ObjectsPaletteTest, DrawnIconsAreTheShapeAndZoomBubbleRows)
{
    const QList<DragIconRecord> &rows = ObjectsPalette::rows();
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        const bool shape = row >= 82 && row <= 101;
        const bool bubble = row >= 107 && row <= 123;
        EXPECT_EQ(rows[i].createOwnImageFlag, shape || bubble) << row;
        EXPECT_EQ(rows[i].shapeFlag, shape) << row;
        EXPECT_EQ(rows[i].zoomBubbleImageFlag, bubble) << row;
        EXPECT_FALSE(rows[i].imageName.isEmpty()) << row;
    }
}

// A palette drag reaches the canvas's drop router: every code but the
// relations of a family tree, which add nothing by themselves, has a row
// there.
TEST(ObjectsPaletteTest, TheDropRouterKnowsEveryPaletteCode)
{
    const QStringList relations{ElementCodes::Mother, ElementCodes::Father, ElementCodes::Brother,
                                ElementCodes::Sister, ElementCodes::Sibling};
    for (const DragIconRecord &row : ObjectsPalette::rows()) {
        if (relations.contains(row.dragAndDropCodeName))
            EXPECT_EQ(PaletteRoutes::find(row.dragAndDropCodeName), nullptr) << row.dragAndDropCodeName.toStdString();
        else
            EXPECT_NE(PaletteRoutes::find(row.dragAndDropCodeName), nullptr) << row.dragAndDropCodeName.toStdString();
    }
}

} // namespace

