/*
 * Checks that a GraphicSelection holds the right index set while its SKTDocument changes. The
 * first test runs a table of cases, each with a new four-box document: select, change the page,
 * compare. The second uses a signal spy to check when a change is announced and with which sets.
 */
#include "CanvasTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "document/SKTDocument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using IndexSet = GraphicSelection::IndexSet;

// The selection keeps naming the same elements while the page's array
// changes around them.
TEST(GraphicSelection, FollowsInsertionsAndRemovals)
{
    struct Case {
        const char *name;
        IndexSet selected;
        std::function<void(SKTDocument &)> change;
        IndexSet expected;
    };
    const auto insertAt = [](IndexSet indexes) {
        return [indexes](SKTDocument &d) {
            std::vector<SKTDocument::GraphicPtr> added;
            for (qsizetype i = 0; i < indexes.size(); ++i)
                added.push_back(filledBox({0, 0, 1, 1}, Qt::red));
            // The indexes are the places the new boxes end up at: {0, 1} puts two in front, so a
            // selected 0 becomes 2.
            d.insertGraphics(added, indexes);
        };
    };
    const auto removeAt = [](IndexSet indexes) {
        return [indexes](SKTDocument &d) { d.removeGraphicsAtIndexes(indexes); };
    };
    const QList<Case> cases = {
        {"insert in front", {0, 2}, insertAt({0}), {1, 3}},
        {"insert two in front", {0}, insertAt({0, 1}), {2}},
        {"insert between", {0, 3}, insertAt({2}), {0, 4}},
        {"insert behind", {1}, insertAt({4}), {1}},
        {"remove a selected one", {1, 3}, removeAt({1}), {2}},
        {"remove above", {2, 3}, removeAt({0, 1}), {0, 1}},
        {"remove below", {0}, removeAt({3}), {0}},
    };
    for (const Case &c : cases) {
        SKTDocument document;
        for (int i = 0; i < 4; ++i)
            document.addInGraphics(filledBox({0, 0, 1, 1}, Qt::red));
        GraphicSelection selection;
        // The document is attached before the change, since the selection can only follow a page
        // it already knows.
        selection.setDocument(&document);
        selection.setSelectionIndexes(c.selected);
        c.change(document);
        EXPECT_EQ(selection.selectionIndexes(), c.expected) << c.name;
    }
}

TEST(GraphicSelection, AnnouncesRealChangesWithOldAndNewIndexes)
{
    SKTDocument document;
    GraphicSelection selection;
    selection.setDocument(&document);
    QSignalSpy spy(&selection, &GraphicSelection::selectionIndexesChanged);
    // Order and duplicates don't matter: {3, 1, 3} reads back as {1, 3}. Setting {1, 3} again is
    // then no change, which keeps the spy at one signal.
    selection.setSelectionIndexes({3, 1, 3});
    EXPECT_EQ(selection.selectionIndexes(), IndexSet({1, 3}));
    selection.setSelectionIndexes({1, 3});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<IndexSet>(), IndexSet());
    EXPECT_EQ(spy.at(0).at(1).value<IndexSet>(), IndexSet({1, 3}));

    SKTDocument other;
    selection.setDocument(&other);
    EXPECT_TRUE(selection.selectionIndexes().isEmpty()) << "another page starts unselected";
}

} // namespace
