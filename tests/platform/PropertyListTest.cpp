/*
 * Checks reading and writing of property lists in both forms. Values are written with toBinary or
 * toXml, or built by hand with BinaryListWriter, and read back through fromData or fromFile, which
 * give no value for what they refuse. Besides the round trips, the tests pin the limits on
 * reading: nesting depth, total picture pixels and data size. Dates get a test of their own, since
 * they must survive outside the library's range and read as invalid outside the years 1 to 9999.
 */
#include "platform/PropertyList.h"
#include "platform/PropertyListBudget.h"
#include "support/BinaryListWriter.h"
#include "support/HostileClipboard.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QTemporaryFile>
#include <QTimeZone>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Fixed to UTC so that the expected values do not depend on the time zone of the machine.
QDateTime utc(int year, int month, int day, QTime time = QTime(0, 0))
{
    return QDateTime(QDate(year, month, day), time, QTimeZone::utc());
}

// A picture that takes a few bytes as PNG data and many pixels once decoded.
QByteArray blankPng(int width, int height)
{
    // One bit a pixel and all of them alike: 4096 x 4096 takes 2 MB in memory and deflates to very
    // little. The fill is needed because a new QImage holds uninitialized pixels.
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

TEST(PropertyList, PlainValuesRoundTripInBothForms)
{
    // The cast comes before the shift in "big" because an int cannot be shifted by 40; the result
    // needs more than 32 bits. The length given with "data" keeps its leading NUL.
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
        // The type is checked too, since a number 1 would also pass toBool.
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
    // Has the binary signature but is 10 bytes long, too short for the 32-byte trailer.
    EXPECT_FALSE(PropertyList::fromData(QByteArray("bplist00\x00\x01", 10)).has_value());
    // A point has no counterpart among property list types, so nothing is written.
    EXPECT_TRUE(PropertyList::toBinary(QVariant::fromValue(QPointF(1, 2))).isEmpty());
}

TEST(PropertyList, RefusesNestingTheLibraryCannotTake)
{
    const auto nested = [](int depth) {
        return "<plist version=\"1.0\">" + QByteArray("<array>").repeated(depth) +
               QByteArray("</array>").repeated(depth) + "</plist>";
    };
    EXPECT_TRUE(PropertyList::fromData(nested(10)).has_value());
    // Far past the limit, where a reader that calls itself for each level could run out of stack.
    // The exact boundary is tested below.
    EXPECT_FALSE(PropertyList::fromData(nested(100000)).has_value());
}

TEST(PropertyList, ValuesNestNoDeeperThanTheLimit)
{
    const auto xml = [](int levels) {
        return "<plist version=\"1.0\">" + QByteArray("<array>").repeated(levels) +
               QByteArray("</array>").repeated(levels) + "</plist>";
    };
    const auto binary = [](int levels) {
        BinaryListWriter writer;
        // Built from the inside out, because an array can refer only to an object that already has
        // a number. The empty array is level 1 and the loop wraps it levels - 1 times, so for 3
        // levels two arrays go around it and the last one becomes the top.
        qint64 inner = writer.addArray(QList<qint64>());
        for (int level = 1; level < levels; ++level)
            inner = writer.addArray({inner});
        return writer.list(inner);
    };
    const int limit = PropertyList::MaxDepth;
    const struct {
        const char *name;
        QByteArray data;
        bool readable;
    } cases[] = {
        {"XML at the limit", xml(limit), true},
        {"XML past the limit", xml(limit + 1), false},
        {"binary at the limit", binary(limit), true},
        {"binary past the limit", binary(limit + 1), false},
        {"binary deep as the library allows", HostileClipboard::nestingPastTheReader(), false},
        {"XML with closing tags in comments", HostileClipboard::nestingHiddenInComments(), false},
        {"XML with closing tags in character data", HostileClipboard::nestingHiddenInCharacterData(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PropertyList::fromData(c.data).has_value(), c.readable) << c.name;
}

TEST(PropertyList, WideArraysAreReadWhole)
{
    const std::optional<QVariant> value = PropertyList::fromData(HostileClipboard::wideArray());
    ASSERT_TRUE(value.has_value());
    const QVariantList items = value->toList();
    // Fatal, because front and back must not be called on an empty list.
    ASSERT_EQ(items.size(), 200'000);
    EXPECT_EQ(items.front(), QVariant(QStringLiteral("x")));
    EXPECT_EQ(items.back(), QVariant(QStringLiteral("x")));
}

TEST(PropertyList, PicturesArePaidForByTheirPixels)
{
    // Ties the table to the budget: two pictures of 16,777,216 pixels use up its 33,554,432
    // exactly and a third goes past it. If the budget changes, the build stops here instead of the
    // cases quietly testing something else.
    static_assert(2 * 4096 * 4096 == PropertyListBudget::MaxPicturePixels);
    const QByteArray picture = blankPng(4096, 4096);
    // The last case keeps 40 bytes: the PNG signature and the whole header chunk take 8 + 25 = 33,
    // so the size is there but no usable pixels. It must still be read as plain data.
    const struct {
        const char *name;
        QByteArray data;
        bool readable;
    } cases[] = {
        {"one picture", PropertyList::toBinary(QVariantList{picture}), true},
        {"two pictures, the budget exactly", PropertyList::toXml(QVariantList{picture, picture}), true},
        {"three pictures", PropertyList::toXml(QVariantList{picture, picture, picture}), false},
        {"one picture referred to three times", [&] {
             // The picture is stored once and the array refers to it three times. It is refused
             // like three separate copies, so the budget goes by references and not by stored
             // bytes.
             BinaryListWriter writer;
             return writer.list(writer.addArray(writer.addData(picture), 3));
         }(), false},
        {"a picture referred to 20 times", HostileClipboard::sharedPicture(), false},
        {"data that only starts like a picture", PropertyList::toBinary(QVariantList{picture.left(40)}), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PropertyList::fromData(c.data).has_value(), c.readable) << c.name;
}

TEST(PropertyList, DataPastTheSizeCapIsRefusedUnread)
{
    const QByteArray oversized = HostileClipboard::oversized();
    ASSERT_GT(oversized.size(), PropertyList::MaxDataSize);
    EXPECT_FALSE(PropertyList::fromData(oversized).has_value());
    // The same list a little shorter is read.
    const qsizetype lastItem = oversized.lastIndexOf("<string>");
    QByteArray shorter = oversized;
    // Cuts from the last item's opening tag up to the closing tag of the array, so the list stays
    // well formed.
    shorter.remove(lastItem, oversized.indexOf("</array>") - lastItem);
    ASSERT_LE(shorter.size(), PropertyList::MaxDataSize);
    EXPECT_TRUE(PropertyList::fromData(shorter).has_value());

    // A file is refused by its size alone.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(PropertyList::toXml(QVariantList{QStringLiteral("x")})) > 0);
    // Closing flushes the written bytes, which fromFile needs because it opens the file by name.
    file.close();
    EXPECT_TRUE(PropertyList::fromFile(file.fileName()).has_value());
    // Grows the file to one byte past the cap, with the list that was just read still at its
    // start.
    ASSERT_TRUE(file.resize(PropertyList::MaxDataSize + 1));
    EXPECT_FALSE(PropertyList::fromFile(file.fileName()).has_value());
}

TEST(PropertyList, DatesFarFromTheReferenceYearKeepTheirValue)
{
    // The library's range is a signed 32-bit count of seconds from 2001-01-01. 2069-01-19 03:14:08
    // is 2^31 seconds after it, one more than fits, and 1932-12-13 20:45:51 is 2^31 + 1 seconds
    // before it.
    const QDateTime dates[] = {
        utc(1, 1, 1),
        utc(1900, 1, 1),
        utc(1932, 12, 13, QTime(20, 45, 51)), // one second before the library's own range
        utc(2026, 12, 14, QTime(6, 30, 15)),
        utc(2069, 1, 19, QTime(3, 14, 8)),    // one second after it
        utc(9999, 12, 31, QTime(23, 59, 59)),
    };
    for (const QDateTime &date : dates) {
        for (const QByteArray &data : {PropertyList::toBinary(date), PropertyList::toXml(date)}) {
            const std::optional<QVariant> back = PropertyList::fromData(data);
            ASSERT_TRUE(back.has_value()) << date.toString(Qt::ISODateWithMs).toStdString();
            EXPECT_EQ(back->toDateTime(), date) << date.toString(Qt::ISODateWithMs).toStdString();
        }
    }
    EXPECT_EQ(PropertyList::fromData("<plist version=\"1.0\"><date>1900-01-01T00:00:00Z</date></plist>"),
              QVariant(utc(1900, 1, 1)));
    // The binary form keeps parts of a second (the XML form has none).
    const QDateTime precise = utc(1900, 1, 1, QTime(12, 0, 0, 250));
    // The quarter second must come back, so the comparison is with the full time and not with
    // whole seconds.
    EXPECT_EQ(PropertyList::fromData(PropertyList::toBinary(precise)), QVariant(precise));

    // Seconds from 2001 outside the years 1 to 9999 read as no date.
    const double infinity = std::numeric_limits<double>::infinity();
    // The last number is the first second of the year 10000: 2,921,574 days after 2001-01-01,
    // times 86,400. It is the smallest value past the upper end, while the others are far out,
    // infinite or not a number.
    for (double seconds : {1e300, -1e300, infinity, -infinity, std::nan(""), 252'423'993'600.0}) {
        BinaryListWriter writer;
        const std::optional<QVariant> back = PropertyList::fromData(writer.list(writer.addDate(seconds)));
        ASSERT_TRUE(back.has_value()) << seconds;
        // The list itself is still accepted and the value keeps its date type, so a caller has to
        // ask isValid before using it.
        EXPECT_EQ(back->typeId(), QMetaType::QDateTime) << seconds;
        EXPECT_FALSE(back->toDateTime().isValid()) << seconds;
    }
}

} // namespace
