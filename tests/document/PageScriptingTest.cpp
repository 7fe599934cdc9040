/*
 * Drives PageScripting against a live SKTDocument and checks how script-style addresses, a
 * collection key plus an index within that kind, resolve to graphics on the page. The fixture
 * builds the same three-element page anew for each test and empties the undo stack, so undo counts
 * measure what the test itself did. Tests then insert, delete or make elements through the
 * scripting object and read the outcome back from the document, comparing graphics by pointer.
 * Failures are told apart by error text, and an optional without a value is kept distinct from an
 * empty result.
 */
#include "document/PageScripting.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/PropertyListBudget.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using Specifier = PageScripting::Specifier;
using Position = PageScripting::Position;

// One bit per pixel keeps even the largest picture used here small in memory: 4096 by 8193 needs
// 512 bytes a row, about 4 MB.
QByteArray png(int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    // QImage leaves its pixels uninitialised, so without the fill the encoded bytes would vary
    // from run to run.
    picture.fill(0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return buffer.data();
}

// A page of, front to back, circle C1, text T1, circle C2.
class PageScriptingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list names its element type because circle and text pointers have no common type to
        // deduce. Each graphic lands behind the one before it, which gives C1, T1, C2 the page
        // indexes 0, 1, 2.
        for (const SKTDocument::GraphicPtr &g : std::initializer_list<SKTDocument::GraphicPtr>{c1, t1, c2})
            doc.addInGraphics(g);
        // The additions above must not count as undoable steps, or the tests expecting one action
        // or none would fail.
        doc.undoManager().removeAllActions();
    }
    void TearDown() override { resetEditionSettings(); }

    QList<SKTGraphic *> page() const { return doc.graphicPointers(); }

    SKTDocument doc;
    // Built from doc, so it has to stay declared below it: members are constructed in this order
    // and destroyed in reverse.
    PageScripting scripting{doc};
    // The fixture holds its own references to the three graphics, so their pointers stay valid for
    // comparison after a test deletes them from the page.
    std::shared_ptr<SKTCircle> c1 = std::make_shared<SKTCircle>();
    std::shared_ptr<SKTText> t1 = std::make_shared<SKTText>();
    std::shared_ptr<SKTCircle> c2 = std::make_shared<SKTCircle>();
};

TEST_F(PageScriptingTest, CollectionsAreTheKindListsInStackingOrder)
{
    const struct {
        const char *key;
        // No value means the key names no collection, while 0 means a known kind with nothing on
        // the page. elementAt answers null in both cases.
        std::optional<int> count;
        SKTGraphic *first;
    } cases[] = {
        {"graphics", 3, c1.get()}, {"circles", 2, c1.get()}, {"textAreas", 1, t1.get()},
        {"rectangles", 0, nullptr}, {"lines", 0, nullptr},   {"images", 0, nullptr},
        {"ovals", std::nullopt, nullptr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scripting.count(c.key), c.count) << c.key;
        EXPECT_EQ(scripting.elementAt(c.key, 0), c.first) << c.key;
    }
    EXPECT_EQ(scripting.elementAt("circles", 1), c2.get());
    // The answer counts through the whole page, not the kind: C2 is circle 1 but graphic 2.
    EXPECT_EQ(scripting.objectSpecifierForGraphic(c2.get()), 2);
    EXPECT_EQ(scripting.objectSpecifierForGraphic(std::make_shared<SKTCircle>().get()), std::nullopt);
}

TEST_F(PageScriptingTest, InsertsInFrontOfTheElementAtTheKindIndexOrBehindAll)
{
    auto inFront = std::make_shared<SKTCircle>();
    // Circle 1 is C2, at page index 2, so the new circle goes between T1 and C2.
    ASSERT_TRUE(scripting.insertObject("circles", inFront, 1));
    EXPECT_EQ(page(), (QList<SKTGraphic *>{c1.get(), t1.get(), inFront.get(), c2.get()}));

    auto behind = std::make_shared<SKTCircle>();
    // There are now three circles, and an index equal to that count means behind everything.
    ASSERT_TRUE(scripting.insertObject("circles", behind, 3));
    EXPECT_EQ(page().last(), behind.get());

    auto text = std::make_shared<SKTText>();
    ASSERT_TRUE(scripting.insertObject("textAreas", text, 0));
    EXPECT_EQ(doc.indexOfGraphic(text.get()), 1) << "in front of T1";

    // With four circles, 4 would still be the place behind all, so 5 is the first index to be
    // refused. The count of 6 below is the original three plus the three accepted inserts.
    const OperationResult beyond = scripting.insertObject("circles", std::make_shared<SKTCircle>(), 5);
    EXPECT_EQ(beyond.errorText(), "Could not find the given circle in the graphics.");
    EXPECT_EQ(doc.graphicsCount(), 6);
}

TEST_F(PageScriptingTest, DeletingIsOneUndoStep)
{
    ASSERT_TRUE(scripting.removeObject("textAreas", 0));
    EXPECT_EQ(page(), (QList<SKTGraphic *>{c1.get(), c2.get()}));
    EXPECT_EQ(doc.undoManager().count(), 1);
    EXPECT_EQ(doc.undoManager().undoActionName(), "Delete");

    // Undo has to restore the stacking place too, with T1 back between the circles and not at an
    // end.
    doc.undoManager().undo();
    EXPECT_EQ(page(), (QList<SKTGraphic *>{c1.get(), t1.get(), c2.get()}));
}

// A script's delete takes a section and its handle bar together, whichever
// of the two it names, as the canvas does; another section and its bar stay.
TEST_F(PageScriptingTest, ASectionAndItsHandleBarGoTogether)
{
    const auto section = [](int group) {
        return std::shared_ptr<SKTGraphic>(SKTTable::initWithProperties(
            {{QStringLiteral("gridType"), QStringLiteral("section")}, {QStringLiteral("groupNumber"), group}}));
    };
    // A bar belongs to the section with the same group number, and its text type is what sets it
    // apart from ordinary text.
    const auto bar = [](int group) {
        auto text = std::make_shared<SKTText>();
        text->setTextType(QString(SKTGraphic::HandleBarTextType));
        text->setGroupNumber(group);
        return text;
    };
    // Index 0 names the bar of group 3 and index 1 its section. Each pass uses its own document,
    // so the first deletion cannot affect the second.
    for (const int named : {0, 1}) {
        SKTDocument page;
        PageScripting pageScripting{page};
        const QList<SKTDocument::GraphicPtr> elements{bar(3), section(3), bar(4), section(4)};
        for (const SKTDocument::GraphicPtr &g : elements)
            page.addInGraphics(g);
        page.undoManager().removeAllActions();

        ASSERT_TRUE(pageScripting.removeObject("graphics", named));
        EXPECT_EQ(page.graphicPointers(), (QList<SKTGraphic *>{elements[2].get(), elements[3].get()})) << named;
        // A single undo brings back both graphics, so the pair must have been removed as one step.
        page.undoManager().undo();
        EXPECT_EQ(page.graphicsCount(), 4) << named;
    }
}

TEST_F(PageScriptingTest, KindIndexesWithoutAnElementFailWithTheKindsText)
{
    const struct {
        const char *key;
        int index;
        const char *failure;
    } cases[] = {
        {"rectangles", 0, "Could not find the given rectangle in the graphics."},
        {"circles", 2, "Could not find the given circle in the graphics."},
        {"lines", 0, "Could not find the given line in the graphics."},
        {"textAreas", 1, "Could not find the given text area in the graphics."},
        {"images", 0, "Could not find the given image in the graphics."},
        {"graphics", 3, "Could not find the given graphic in the graphics."},
        {"ovals", 0, "A page has no elements called \"ovals\"."},
    };
    // Each index in the table equals the number of elements of its kind, which makes it the first
    // one that names nothing.
    for (const auto &c : cases) {
        EXPECT_EQ(scripting.removeObject(c.key, c.index).errorText(), c.failure) << c.key;
        // Making accepts an index equal to the count, as the place behind all, so it first fails
        // one further on: with two circles, at 3. Circles also show that the index is checked
        // before the kind, since a valid index would get the refusal that a page cannot keep them.
        EXPECT_EQ(scripting.makeObject(c.key, c.index + 1, {}).errorText(), c.failure) << c.key;
        EXPECT_FALSE(scripting.scriptingProperties(c.key, c.index)) << c.key;
    }
    EXPECT_EQ(doc.graphicsCount(), 3);
    EXPECT_FALSE(doc.undoManager().canUndo());
}

TEST_F(PageScriptingTest, RangesAndRelativesAnswerIndexesOfTheirCollection)
{
    using Answer = std::optional<QList<int>>;
    // Specifiers hold a key and an index, not a pointer, so they are resolved against the page as
    // it stands at the time of each call.
    const Specifier C1{"circles", 0}, T1{"textAreas", 0}, C2{"circles", 1};
    const std::optional<Specifier> none;
    // A range covers the page between its ends, both included and in either order, and answers
    // with indexes in the collection asked for: C1 to C2 spans page indexes 0 to 2, where T1 is
    // text area 0. A missing end runs to that edge of the page. A relative takes just the nearest
    // element of the kind, so the circle before C2 skips T1 and is circle 0.
    const struct {
        const char *name;
        Answer answer;
        // Empty braces mean no value, for a specifier that cannot be resolved, whereas an empty
        // list means it resolved and nothing matched.
        Answer expected;
    } cases[] = {
        {"text areas from C1 to C2", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("textAreas", C1, C2), QList<int>{0}},
        {"graphics from C1 to C2", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("graphics", C1, C2),
         QList<int>{0, 1, 2}},
        {"graphics from C2 to C1", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("graphics", C2, C1),
         QList<int>{0, 1, 2}},
        {"text areas from C2 to C1", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("textAreas", C2, C1), QList<int>{0}},
        {"circles up to T1", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("circles", none, T1), QList<int>{0}},
        {"circles from T1", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("circles", T1, none), QList<int>{1}},
        {"a range without ends", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("circles", none, none), {}},
        {"a range of no collection", scripting.indicesOfObjectsByEvaluatingRangeSpecifier("ovals", C1, C2), {}},
        {"an end of no collection",
         scripting.indicesOfObjectsByEvaluatingRangeSpecifier("graphics", C1, Specifier{"ovals", 0}), {}},
        {"an end past its collection",
         scripting.indicesOfObjectsByEvaluatingRangeSpecifier("graphics", C1, Specifier{"circles", 2}), {}},
        {"the circle after T1", scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("circles", Position::After, T1),
         QList<int>{1}},
        {"the text area after C2",
         scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("textAreas", Position::After, C2), QList<int>()},
        {"the graphic before C1",
         scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("graphics", Position::Before, C1), QList<int>()},
        {"the graphic after C1", scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("graphics", Position::After, C1),
         QList<int>{1}},
        {"the text area before C2",
         scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("textAreas", Position::Before, C2), QList<int>{0}},
        {"the circle before C2",
         scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("circles", Position::Before, C2), QList<int>{0}},
        {"no base", scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("circles", Position::After, none), {}},
        {"a base past its collection",
         scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("circles", Position::After, Specifier{"lines", 0}),
         {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.name;

    // On an empty page the answer is an empty list, although C1 and C2 no longer name anything. On
    // a page with graphics, such an end gives no value.
    doc.clearAllGraphics();
    EXPECT_EQ(scripting.indicesOfObjectsByEvaluatingRangeSpecifier("graphics", C1, C2), QList<int>());
    EXPECT_EQ(scripting.indicesOfObjectsByEvaluatingRelativeSpecifier("graphics", Position::After, C1), QList<int>());
}

TEST_F(PageScriptingTest, MakesElementsWithTheReadersDefaultsAsOneUndoStep)
{
    // Page files have no place for rectangles and circles (a plain graphic
    // would be a circle): none is drawn to be lost on saving.
    for (const char *unkept : {"graphics", "rectangles", "circles"}) {
        // Index 0 is valid for each of these collections, so the refusal comes from the kind
        // alone.
        const OperationResult refused = scripting.makeObject(unkept, 0, {});
        EXPECT_FALSE(refused) << unkept;
        EXPECT_TRUE(refused.errorText().startsWith("A page cannot keep")) << refused.errorText().toStdString();
    }
    EXPECT_EQ(doc.graphicsCount(), 3);
    EXPECT_FALSE(doc.undoManager().canUndo());

    const QList<quint16> teal{0, 32768, 65535};
    // The class name contradicts the collection on purpose: the collection decides, and an SKTText
    // is made. The unknown key is dropped without failing the call.
    const QVariantMap properties{
        {"bounds", "{{10, 20}, {200, 50}}"},
        {"fillColor", QVariantList{0, 32768, 65535}},
        {"className", "SKTImage"},
        {"noSuchKey", 7},
    };
    // The page has one text area, so 1 asks for the place behind all, which is page index 3.
    ASSERT_TRUE(scripting.makeObject("textAreas", 1, properties));
    auto *made = qobject_cast<SKTText *>(doc.graphicAt(3));
    ASSERT_TRUE(made) << "behind every element, of the collection's kind";
    EXPECT_EQ(made->bounds(), QRectF(10, 20, 200, 50));
    EXPECT_EQ(made->groupNumber(), SKTGraphic::NoMembership) << "the reader's default";
    EXPECT_EQ(made->opacity(), 1.0) << "drawn, where the reader would take no opacity for 0";
    const QVariantMap read = *scripting.scriptingProperties("textAreas", 1);
    EXPECT_EQ(read.value("className"), "SKTText");
    EXPECT_EQ(read.value("fillColor").value<QList<quint16>>(), teal);
    EXPECT_FALSE(read.contains("noSuchKey"));

    EXPECT_EQ(doc.undoManager().count(), 1);
    EXPECT_EQ(doc.undoManager().undoActionName(), "Make");
    doc.undoManager().undo();
    EXPECT_EQ(doc.graphicsCount(), 3);
}

TEST_F(PageScriptingTest, PropertiesPassTheChecksOfPastedElements)
{
    ASSERT_TRUE(scripting.makeObject("images", 0, {{"contents", png(16, 8)}}));
    auto *image = qobject_cast<SKTImage *>(scripting.elementAt("images", 0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->_contents().size(), QSize(16, 8));

    // The limit is 33,554,432 pixels, and one more row of 4096 passes it. If the limit changes,
    // this stops the build before the refused case below can lose its meaning.
    static_assert(4096 * 8192 == PropertyListBudget::MaxPicturePixels);
    const struct {
        const char *name;
        QVariantMap properties;
    } refused[] = {
        {"a picture past the budget", {{"contents", png(4096, 8193)}}},
        {"a value of no plain kind", {{"bounds", QPointF(1, 2)}}},
    };
    for (const auto &c : refused) {
        EXPECT_EQ(scripting.makeObject("images", 0, c.properties).errorText(), PageScripting::refusedPropertiesText())
            << c.name;
        // The one image is the one made at the start, so a refused call leaves no half-made
        // element behind.
        EXPECT_EQ(scripting.count("images"), 1) << c.name;
    }
}

} // namespace
