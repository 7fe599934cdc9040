#include "platform/PropertyList.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(PropertyList, PlainValuesRoundTripInBothForms)
{
    const QVariantMap value{
        {"className", QVariantList{"SKTText"}},
        {"bounds", "{{10, 20}, {100, 50.5}}"},
        {"drawingFill", true},
        {"strokeWidth", 2.5},
        {"count", qint64(-99)},
        {"big", qint64(1) << 40},
        {"data", QByteArray("\x00\x01\xff", 3)},
        {"text", QString::fromUtf8("caf\u00e9 \u2603")},
        {"nested", QVariantList{QVariantMap{{"a", "b"}}, QVariantList{}}},
        {"when", QDateTime(QDate(2026, 12, 14), QTime(6, 30, 15), QTimeZone::utc())},
    };
    for (const QByteArray &data : {PropertyList::toBinary(value), PropertyList::toXml(value)}) {
        ASSERT_FALSE(data.isEmpty());
        const auto back = PropertyList::fromData(data);
        ASSERT_TRUE(back.has_value());
        const QVariantMap map = back->toMap();
        EXPECT_EQ(map.value("className").toList(), QVariantList{"SKTText"});
        EXPECT_EQ(map.value("bounds").toString(), "{{10, 20}, {100, 50.5}}");
        EXPECT_EQ(map.value("drawingFill").typeId(), QMetaType::Bool);
        EXPECT_TRUE(map.value("drawingFill").toBool());
        EXPECT_DOUBLE_EQ(map.value("strokeWidth").toDouble(), 2.5);
        EXPECT_EQ(map.value("count").toLongLong(), -99);
        EXPECT_EQ(map.value("big").toLongLong(), qint64(1) << 40);
        EXPECT_EQ(map.value("data").toByteArray(), QByteArray("\x00\x01\xff", 3));
        EXPECT_EQ(map.value("text").toString(), value.value("text").toString());
        EXPECT_EQ(map.value("nested").toList().first().toMap().value("a").toString(), "b");
        EXPECT_EQ(map.value("when").toDateTime(), value.value("when").toDateTime());
    }
}

TEST(PropertyList, RejectsWhatIsNoPropertyList)
{
    EXPECT_FALSE(PropertyList::fromData({}).has_value());
    EXPECT_FALSE(PropertyList::fromData("not a plist").has_value());
    EXPECT_FALSE(PropertyList::fromData(QByteArray("bplist00\x00\x01", 10)).has_value());
    EXPECT_TRUE(PropertyList::toBinary(QVariant::fromValue(QPointF(1, 2))).isEmpty());
}

TEST(PropertyList, RefusesNestingTheLibraryCannotTake)
{
    const auto nested = [](int depth) {
        return "<plist version=\"1.0\">" + QByteArray("<array>").repeated(depth) +
               QByteArray("</array>").repeated(depth) + "</plist>";
    };
    EXPECT_TRUE(PropertyList::fromData(nested(10)).has_value());
    EXPECT_FALSE(PropertyList::fromData(nested(100000)).has_value());
}

} // namespace
