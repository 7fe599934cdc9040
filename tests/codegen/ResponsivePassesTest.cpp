/*
 * Checks that sorting blocks by top edge gives the same order as std::stable_sort on 200 generated
 * lists, with each block's starting index kept in its body string so that swapped ties show.
 */
#include "codegen/responsive/ResponsivePasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(ResponsivePasses, SortsBlocksByTheirTopEdgeAsAStableSortDoes)
{
    // The fixed seed repeats the same lists on each run.
    std::mt19937 random(56);
    for (int list = 0; list < 200; ++list) {
        // Few distinct top edges, so that many blocks tie; now and then a
        // list already in order.
        const int count = int(random() % 300);
        const int edges = 1 + int(random() % 40);
        QList<CodeWidgetHelper> blocks;
        for (int i = 0; i < count; ++i) {
            CodeWidgetHelper block;
            // Every tenth list runs 0, 0, 0, 1, 1, 1 and so on; the others draw from -5 up to
            // edges - 6.
            block.originY = list % 10 == 0 ? i / 3 : int(random() % unsigned(edges)) - 5;
            block.bodyString = QString::number(i);
            blocks << block;
        }
        QList<CodeWidgetHelper> expected = blocks;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const CodeWidgetHelper &a, const CodeWidgetHelper &b) { return a.originY < b.originY; });
        ResponsivePasses::sortByTopEdge(blocks);
        ASSERT_EQ(blocks.size(), expected.size());
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks.at(i).originY, expected.at(i).originY) << list << " " << i;
            EXPECT_EQ(blocks.at(i).bodyString, expected.at(i).bodyString) << list << " " << i;
        }
    }
}

} // namespace
