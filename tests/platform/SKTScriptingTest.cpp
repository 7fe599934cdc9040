/*
 * Checks the conversion between a QColor and a descriptor of three 16-bit components in both
 * directions. Expected bytes come from one helper, so reading and writing are held to the same
 * layout.
 */
#include "platform/SKTScripting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

// The array's memory is copied as it lies, so the components are in the machine's own byte order:
// 3 × 2 = 6 bytes.
QByteArray descriptor(quint16 red, quint16 green, quint16 blue)
{
    const std::array<quint16, 3> components{red, green, blue};
    return QByteArray(reinterpret_cast<const char *>(components.data()), sizeof components);
}

TEST(SKTScripting, ReadsThreeComponentsAsAnOpaqueColourAndWritesThemBack)
{
    const std::optional<QColor> red = SKTScripting::scriptingRGBColorWithDescriptor(descriptor(65535, 0, 0));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rgba(), QColor(Qt::red).rgba());
    EXPECT_EQ(red->alphaF(), 1.0f);
    EXPECT_EQ(SKTScripting::scriptingRGBColorDescriptor(QColor(Qt::red)), descriptor(65535, 0, 0));

    // Other colour models are converted; alpha is not carried.
    EXPECT_EQ(SKTScripting::scriptingRGBColorDescriptor(QColor::fromHsv(240, 255, 255, 10)), descriptor(0, 0, 65535));
}

TEST(SKTScripting, EverySixteenBitComponentSurvivesTheRoundTrip)
{
    // The counter is an int because a quint16 would wrap from 65535 to 0 and the loop would not
    // end.
    for (int value = 0; value <= 65535; ++value) {
        const auto v = quint16(value);
        // Unequal channels make a swap show: 1000 gives 1000, 64535 and 500.
        const QByteArray data = descriptor(v, quint16(65535 - value), quint16(value / 2));
        const std::optional<QColor> color = SKTScripting::scriptingRGBColorWithDescriptor(data);
        ASSERT_TRUE(color);
        ASSERT_EQ(SKTScripting::scriptingRGBColorDescriptor(*color), data) << value;
    }
}

TEST(SKTScripting, OnlySixBytesGiveAColour)
{
    for (const QByteArray &data : {QByteArray(8, '\0'), QByteArray(5, '\0'), QByteArray()})
        EXPECT_FALSE(SKTScripting::scriptingRGBColorWithDescriptor(data)) << data.size();
}

} // namespace
