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

} // namespace
