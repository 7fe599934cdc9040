/*
 * Checks how text buffers pass from one user to the next: a string given back is kept only if
 * nobody else shares it and it is larger than the one already kept, and the next take returns it
 * emptied but with its memory. The store outlives a test, so each test drains it before giving
 * anything back.
 */
#include "codegen/core/ScratchText.h"

#include <gtest/gtest.h>

namespace {

TEST(ScratchText, HandsOnTheLargestBufferNobodyElseHolds)
{
    // Without this, a larger buffer left by earlier code would win over the 1000 characters here.
    ScratchText::take();
    QString large(1000, u'x');
    const QChar *const buffer = large.constData();
    ScratchText::giveBack(std::move(large));
    ScratchText::giveBack(QString(10, u'y'));
    QString shared(2000, u'z');
    const QString holder = shared;
    ScratchText::giveBack(std::move(shared));

    const QString taken = ScratchText::take();
    EXPECT_TRUE(taken.isEmpty());
    EXPECT_EQ(taken.constData(), buffer);
    EXPECT_EQ(holder, QString(2000, u'z'));
    // The first take handed the buffer over, so nothing is left for a second.
    EXPECT_EQ(ScratchText::take().capacity(), 0);
}

// The parts and the page of a run are alive at once: the page and each
// part keep and hand on their own buffers, the largest nobody else holds.
TEST(ScratchText, EachPartAndThePageKeepTheirOwnBuffers)
{
    ScratchText::take();
    ScratchText::takeParts();
    DesignFormParts parts;
    parts.textRules = QString(3000, u'r');
    parts.imageMarkup = QString(2000, u'm');
    parts.lineRules = QString(500, u'l');
    // Only the line rules get a second holder; the other parts must still be kept.
    const QString lineRulesHolder = parts.lineRules;
    QString page(1000, u'p');
    const QChar *const rulesBuffer = parts.textRules.constData();
    const QChar *const markupBuffer = parts.imageMarkup.constData();
    const QChar *const pageBuffer = page.constData();
    ScratchText::giveBack(std::move(parts));
    ScratchText::giveBack(std::move(page));
    DesignFormParts smaller;
    smaller.textRules = QString(10, u's');
    ScratchText::giveBack(std::move(smaller));

    const QString takenPage = ScratchText::take();
    EXPECT_TRUE(takenPage.isEmpty());
    EXPECT_EQ(takenPage.constData(), pageBuffer);
    const DesignFormParts taken = ScratchText::takeParts();
    EXPECT_TRUE(taken.textRules.isEmpty());
    EXPECT_EQ(taken.textRules.constData(), rulesBuffer);
    EXPECT_EQ(taken.imageMarkup.constData(), markupBuffer);
    EXPECT_EQ(taken.lineRules.capacity(), 0);
    EXPECT_EQ(lineRulesHolder, QString(500, u'l'));
    EXPECT_EQ(ScratchText::take().capacity(), 0);
    EXPECT_EQ(ScratchText::takeParts().textRules.capacity(), 0);
}

} // namespace
