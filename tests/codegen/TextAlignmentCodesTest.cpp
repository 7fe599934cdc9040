/*
 * Checks how alignments become numbers and CSS words. Two numberings exist and must not be mixed:
 * in paragraph codes 1 is right and 2 is centre, in font alignments 1 is centre and 2 is right.
 */
#include "codegen/core/TextAlignmentCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(TextAlignmentCodes, ParagraphCodesComeFromTheTextsAlignment)
{
    const struct {
        Qt::Alignment alignment;
        int code;
        const char *word;
    } cases[] = {
        {Qt::AlignLeft, 0, "left"},
        {Qt::AlignRight, 1, "right"},
        {Qt::AlignHCenter, 2, "center"},
        {Qt::AlignJustify, 3, "justify"},
        {Qt::AlignHCenter | Qt::AlignVCenter, 2, "center"},
        {Qt::Alignment(), 0, "left"},
    };
    // A vertical flag is ignored, and no alignment at all counts as left.
    for (const auto &c : cases) {
        EXPECT_EQ(TextAlignmentCodes::paragraphCode(c.alignment), c.code) << c.word;
        EXPECT_EQ(TextAlignmentCodes::paragraphWord(c.code).toStdString(), c.word);
    }
    // Unknown paragraph codes fall back to left, whereas an unknown font alignment such as -1
    // gives justify.
    EXPECT_EQ(TextAlignmentCodes::paragraphWord(4).toStdString(), "left");
    EXPECT_EQ(TextAlignmentCodes::paragraphWord(-1).toStdString(), "left");
}

TEST(TextAlignmentCodes, FontAlignmentsCountCentreBeforeRight)
{
    const struct {
        int fontAlignment;
        const char *word;
    } cases[] = {{0, "left"}, {1, "center"}, {2, "right"}, {3, "justify"}, {-1, "justify"}};
    for (const auto &c : cases)
        EXPECT_EQ(TextAlignmentCodes::fontAlignmentWord(c.fontAlignment).toStdString(), c.word) << c.fontAlignment;
}

} // namespace
