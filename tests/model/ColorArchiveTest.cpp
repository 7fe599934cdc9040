/*
 * Checks that a colour turned into bytes by ColorArchive comes back with the same model and
 * components, and that unsuitable bytes are told apart from unusual colours. The bytes are a
 * binary property list with a "colorSpace" name and a "components" list, which the later tests
 * build by hand. Reading has three outcomes: no value for data that is no colour archive, a value
 * holding an invalid colour for an unset one, and the clear colour for components out of reach.
 */
#include "model/core/ColorArchive.h"

#include "platform/PropertyList.h"

#include <QVariantMap>

#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(ColorArchive, RestoresTheColourSpaceAndComponents)
{
    const QColor colors[] = {
        QColor(Qt::transparent),
        QColor(Qt::red),
        QColor::fromRgbF(0.1f, 0.2f, 0.3f, 0.4f),
        QColor::fromHsvF(0.5f, 0.25f, 0.75f, 1.0f),
        QColor::fromHsv(-1, 0, 128), // achromatic hue
        QColor::fromCmykF(0.1f, 0.2f, 0.3f, 0.4f, 0.5f),
        QColor::fromHslF(0.9f, 0.8f, 0.7f, 0.6f),
        QColor::fromRgbF(1.5f, -0.25f, 0.5f, 1.0f), // extended range
    };
    for (const QColor &color : colors) {
        const std::optional<QColor> back = ColorArchive::unarchive(ColorArchive::archive(color));
        ASSERT_TRUE(back.has_value()) << color.name().toStdString();
        // Checked apart from equality because QColor can treat an RGB and an extended RGB colour
        // as equal, which would hide a changed colour model.
        EXPECT_EQ(back->spec(), color.spec()) << color.name().toStdString();
        EXPECT_EQ(*back, color) << color.name().toStdString();
    }
}

// Seeded colours of every colour model, many repeated one after another, some
// followed by one that compares equal without being the same (extended
// colours a hair apart): each archive is the one a thread that never
// archived a colour makes of it.
TEST(ColorArchive, RepeatedColoursGiveTheArchiveOfAFirstTime)
{
    // A fixed seed repeats the same number sequence on each run, so the index printed by a failure
    // can be looked up again.
    std::mt19937 random(83);
    const auto unit = [&random] { return float(random() % 1001) / 1000.0f; };
    QList<QColor> colors;
    for (int i = 0; i < 400; ++i) {
        QColor color;
        switch (random() % 6) {
        case 0:
            color = QColor::fromRgbF(unit(), unit(), unit(), unit());
            break;
        case 1:
            // Three reds and two alphas make just six colours, so equal ones come up often with
            // other colours in between.
            color = QColor(int(random() % 3), 0, 0, int(random() % 2 ? 255 : 0));
            break;
        case 2:
            // The hue runs from -1 to 359, where -1 is the achromatic hue.
            color = QColor::fromHsv(int(random() % 361) - 1, int(random() % 256), 128);
            break;
        case 3:
            color = QColor::fromCmykF(unit(), unit(), unit(), unit(), unit());
            break;
        case 4: {
            // Red lies between 1.25 and 3.25, above 1, which makes fromRgbF choose the extended
            // model. The second colour takes its green from the first as stored, so that only red
            // is moved, by one float step.
            const float red = unit() * 2 + 1.25f;
            colors << QColor::fromRgbF(red, unit(), 0.5f, 1.0f);
            color = QColor::fromRgbF(std::nextafter(red, 9.0f), colors.last().greenF(), 0.5f, 1.0f);
            break;
        }
        default:
            break; // unset
        }
        for (int repeat = int(random() % 3); repeat >= 0; --repeat)
            colors << color;
    }
    QList<QByteArray> archives;
    // All archives are made in this one thread and in list order, so anything kept from one call
    // to the next would affect them.
    for (const QColor &color : std::as_const(colors))
        archives << ColorArchive::archive(color);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        QByteArray first;
        // A new thread starts with fresh thread-local state. It is joined before first is read, as
        // the lambda writes to it by reference.
        std::thread([&] { first = ColorArchive::archive(colors.at(i)); }).join();
        ASSERT_EQ(archives.at(i), first) << i;
    }
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const std::optional<QColor> back = ColorArchive::unarchive(archives.at(i));
        ASSERT_TRUE(back.has_value()) << i;
        EXPECT_EQ(back->spec(), colors.at(i).spec()) << i;
    }
}

TEST(ColorArchive, AnUnsetColourStaysUnset)
{
    // An unset colour is still a valid archive: the optional holds a value, and that value is an
    // invalid QColor.
    const std::optional<QColor> back = ColorArchive::unarchive(ColorArchive::archive(QColor()));
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->isValid());
}

TEST(ColorArchive, DataThatIsNoColourArchiveGivesNone)
{
    const auto plist = [](const QVariant &value) { return PropertyList::toBinary(value); };
    const QVariantList rgb = {0.1, 0.2, 0.3, 1.0};
    // The cases run from unreadable data to a list with one wrong entry. CMYK needs five
    // components with alpha, and rgb supplies four; an HSV hue of 5.0 lies outside 0 to 1 and is
    // refused.
    const QByteArray cases[] = {
        {},
        "garbage",
        plist(QStringLiteral("red")),
        plist(QVariantMap{{"colorSpace", "rgb"}}),
        plist(QVariantMap{{"colorSpace", "lab"}, {"components", rgb}}),
        plist(QVariantMap{{"colorSpace", 1}, {"components", rgb}}),
        plist(QVariantMap{{"colorSpace", "cmyk"}, {"components", rgb}}), // one component short
        plist(QVariantMap{{"colorSpace", "rgb"}, {"components", QVariantList{"a", "b", "c", "d"}}}),
        plist(QVariantMap{{"colorSpace", "hsv"}, {"components", QVariantList{5.0, 0.5, 0.5, 1.0}}}),
    };
    for (const QByteArray &data : cases)
        EXPECT_FALSE(ColorArchive::unarchive(data).has_value()) << data.toHex().toStdString();
}

TEST(ColorArchive, ComponentsNoColourCanHoldGiveTheClearColour)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const auto archive = [](const char *space, const QVariantList &components) {
        return PropertyList::toBinary(QVariantMap{{"colorSpace", space}, {"components", components}});
    };
    // One bad component is enough to clear the whole colour: 1e6 exceeds the largest half float,
    // 65504, so its green of 0.25 is lost too. The last case is the contrast: 2.0 and -0.5 still
    // fit and give an extended colour.
    const struct {
        const char *name;
        QByteArray data;
        QColor color;
    } cases[] = {
        {"1e300", archive("extendedRgb", {1e300, 0.0, 0.0, 1.0}), Qt::transparent},
        {"infinity", archive("rgb", {infinity, 0.0, 0.0, 1.0}), Qt::transparent},
        {"minus infinity", archive("hsv", {0.5, -infinity, 0.5, 1.0}), Qt::transparent},
        {"not a number", archive("rgb", {0.5, std::nan(""), 0.5, 1.0}), Qt::transparent},
        {"past a half float", archive("extendedRgb", {1e6, 0.25, 0.0, 1.0}), Qt::transparent},
        {"outside 0 to 1", archive("rgb", {2.0, -0.5, 0.5, 1.0}), QColor::fromRgbF(2.0f, -0.5f, 0.5f, 1.0f)},
    };
    for (const auto &c : cases) {
        const std::optional<QColor> color = ColorArchive::unarchive(c.data);
        ASSERT_TRUE(color.has_value()) << c.name;
        EXPECT_EQ(*color, c.color) << c.name;
    }
}

} // namespace
