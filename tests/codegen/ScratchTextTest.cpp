#include "codegen/core/ScratchText.h"

#include <gtest/gtest.h>

namespace {

TEST(ScratchText, HandsOnTheLargestBufferNobodyElseHolds)
{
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
    EXPECT_EQ(ScratchText::take().capacity(), 0);
}

// The text rules and the page of a run are alive at once: each use keeps
// and hands on its own buffer.
TEST(ScratchText, EachUseKeepsItsOwnBuffer)
{
    using Use = ScratchText::Use;
    ScratchText::take(Use::TextRules);
    ScratchText::take(Use::Page);
    QString rules(3000, u'r');
    QString page(1000, u'p');
    const QChar *const rulesBuffer = rules.constData();
    const QChar *const pageBuffer = page.constData();
    ScratchText::giveBack(std::move(rules), Use::TextRules);
    ScratchText::giveBack(std::move(page), Use::Page);

    const QString takenPage = ScratchText::take(Use::Page);
    EXPECT_TRUE(takenPage.isEmpty());
    EXPECT_EQ(takenPage.constData(), pageBuffer);
    EXPECT_EQ(ScratchText::take(Use::TextRules).constData(), rulesBuffer);
    EXPECT_EQ(ScratchText::take(Use::Page).capacity(), 0);
}

} // namespace
