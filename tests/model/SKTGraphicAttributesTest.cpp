/*
 * Pins down how the attributes of SKTGraphic behave when they are reached by string key and by
 * typed accessor. Several tests walk attributeKeys() and look each key up with attributeForKey(),
 * so a new attribute is checked here as soon as it is listed. The others feed in loose, unknown or
 * unset values and compare what is stored. The ValueChangedTest fixture then watches one rectangle
 * through a signal spy; expectOneChange() empties that spy, so each later count starts from zero.
 */
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"

#include "GraphicSamples.h"

#include <QSignalSpy>

#include <limits>

#include <gtest/gtest.h>

namespace {

using Attribute = SKTGraphic::Attribute;

// Keys in the map must match an exact value, the others only the empty value of their kind. An
// attribute that starts at something else has to be added to the map.
TEST(SKTGraphicAttributes, PlainInitialisationGivesTheInitialValues)
{
    // Everything not listed here starts at zero, off or unset.
    const QMap<QString, QVariant> nonZero = {
        {"fillColor", QColor(Qt::transparent)},
        {"drawingStroke", true},
        {"strokeWidth", 1.0},
        {"opacity", 1.0},
        {"borderStyle", "none"},
        {"fillColorIndex", -99},
        {"fontColorIndex", -99},
        {"linkOption", "_self"},
        {"linkType", "text"},
    };
    const SKTGraphic graphic;
    for (const QString &key : SKTGraphic::attributeKeys()) {
        const QVariant value = graphic.valueForKey(key);
        if (nonZero.contains(key)) {
            EXPECT_EQ(value, nonZero.value(key)) << key.toStdString();
            continue;
        }
        // The dereference relies on the key coming from attributeKeys(). There is no default case,
        // so a new kind needs its own branch to be checked.
        switch (SKTGraphic::attributeInfo(*SKTGraphic::attributeForKey(key)).kind) {
        case AttributeKind::Int:
        case AttributeKind::Float:
        case AttributeKind::Double:
            EXPECT_EQ(value.toDouble(), 0.0) << key.toStdString();
            break;
        case AttributeKind::Bool:
            EXPECT_FALSE(value.toBool()) << key.toStdString();
            break;
        case AttributeKind::Text:
            // Unset text comes back as an invalid QVariant, which an empty string would not be.
            EXPECT_FALSE(value.isValid()) << key.toStdString() << " should be unset";
            break;
        case AttributeKind::Color:
            EXPECT_FALSE(value.value<QColor>().isValid()) << key.toStdString();
            break;
        case AttributeKind::Rect:
            EXPECT_EQ(value.toRectF(), QRectF()) << key.toStdString();
            break;
        case AttributeKind::Date:
            EXPECT_TRUE(value.toDateTime().isNull()) << key.toStdString();
            break;
        case AttributeKind::Path:
            EXPECT_TRUE(value.value<QPainterPath>().isEmpty()) << key.toStdString();
            break;
        }
    }
    // Membership numbers are 0 until a dictionary is read, not -99.
    EXPECT_EQ(graphic.groupNumber(), 0);
    EXPECT_EQ(graphic.galleryNumber(), 0);
    EXPECT_EQ(graphic.sectionNumber(), 0);
}

TEST(SKTGraphicAttributes, KeysAreTheAttributeNamesExceptTheTwoDrawingFlags)
{
    const QStringList &keys = SKTGraphic::attributeKeys();
    // A set drops repeats, so the two sizes agree only when no key occurs twice.
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << "keys are unique";
    for (const char *key : {"bounds", "drawingFill", "drawingStroke", "fillColor", "sectionRowSpot",
                            "xsGridColumns_shift", "largeGridColumns_shiftType", "carouselIndicatorColor",
                            "topPaddingInPx", "contentRect", "imageLastModDate", "rotatedBoundingPath"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    EXPECT_FALSE(keys.contains(QLatin1String("isDrawingFill")));
    EXPECT_FALSE(SKTGraphic::attributeForKey(QStringLiteral("isDrawingStroke")));
    EXPECT_EQ(SKTGraphic::attributeInfo(Attribute::DrawingFill).key, QLatin1String("drawingFill"));
}

TEST(SKTGraphicAttributes, EveryAttributeCanBeSetAndReadByName)
{
    const SKTGraphic fresh;
    SKTGraphic graphic;
    for (const QString &key : SKTGraphic::attributeKeys()) {
        const QVariant value = changedValue(fresh, *SKTGraphic::attributeForKey(key));
        graphic.setValueForKey(key, value);
        EXPECT_EQ(graphic.valueForKey(key), value) << key.toStdString();
        // Without this check, a changedValue() equal to the initial value would pass even if
        // nothing had been stored.
        EXPECT_NE(graphic.valueForKey(key), fresh.valueForKey(key)) << key.toStdString();
    }
    // By name and by typed accessor reach the same member.
    graphic.setValueForKey(QStringLiteral("drawingFill"), false);
    // The loop left this flag on, so it reads false only if the call by name reached the member.
    EXPECT_FALSE(graphic.isDrawingFill());
    graphic.setSlideShowNumber(-99);
    EXPECT_EQ(graphic.valueForKey(QStringLiteral("slideShowNumber")), -99);
}

TEST(SKTGraphicAttributes, ByNameValuesAreReadLeniently)
{
    struct Case {
        const char *key;
        QVariant given;
        QVariant stored;
    };
    // Text counts by its leading number and an integer attribute drops the fraction, so "14.7pt"
    // gives 14 and "none" gives 0. For link, an empty text stays a text, while an invalid QVariant
    // leaves it unset.
    const Case cases[] = {
        {"fontSize", "14.7pt", 14},
        {"fontSize", 14.9, 14},
        {"fontSize", true, 1},
        {"fontSize", "none", 0},
        {"opacity", "0.5", 0.5},
        {"lineSpacing", 2, 2.0f},
        // Reals past what a float holds saturate.
        {"lineSpacing", "1e300", std::numeric_limits<float>::max()},
        {"shadowRadius", -1e300, -std::numeric_limits<float>::max()},
        {"matchScreenFlag", 2, true},
        {"matchScreenFlag", 256, false}, // a flag is kept in one byte
        {"matchScreenFlag", "1", true},
        {"bounds", "{{1, 2}, {3, 4}}", QRectF(1, 2, 3, 4)},
        {"link", "", ""},
        {"link", QVariant(), QVariant()},
    };
    for (const Case &c : cases) {
        // A new element per case keeps the result of one row out of the next.
        SKTGraphic graphic;
        graphic.setValueForKey(QLatin1String(c.key), c.given);
        EXPECT_EQ(graphic.valueForKey(QLatin1String(c.key)), c.stored) << c.key << " " << c.given.toString().toStdString();
    }
}

TEST(SKTGraphicAttributes, UnknownKeysAreIgnored)
{
    SKTGraphic graphic;
    graphic.setValueForKey(QStringLiteral("noSuchKey"), 5);
    graphic.setValueForKey(QStringLiteral("maxWidth"), 300);
    EXPECT_FALSE(graphic.valueForKey(QStringLiteral("noSuchKey")).isValid());
    EXPECT_EQ(graphic.valueForKey(QStringLiteral("maxWidth")), 300) << "a known key beside it still works";
    EXPECT_FALSE(graphic.attributeKeys().contains(QStringLiteral("noSuchKey")));
}

TEST(SKTGraphicAttributes, UnsetAndEmptyTextsDiffer)
{
    SKTGraphic graphic;
    EXPECT_FALSE(graphic.link().has_value());
    // A null QString still counts as a text that was set; only the optional tells unset from
    // empty.
    graphic.setLink(QString());
    ASSERT_TRUE(graphic.link().has_value());
    EXPECT_TRUE(graphic.link()->isEmpty());
    EXPECT_EQ(graphic.valueForKey(QStringLiteral("link")), QString());
}

class ValueChangedTest : public ::testing::Test {
protected:
    SKTRectangle graphic;
    // Declared after graphic because it connects to that object on construction.
    QSignalSpy spy{&graphic, &SKTGraphic::valueChanged};

    void expectOneChange(const char *key, const QVariant &oldValue)
    {
        // ASSERT_EQ guards the at(0) calls below. On failure it leaves this helper only, and the
        // calling test goes on.
        ASSERT_EQ(spy.count(), 1) << key;
        EXPECT_EQ(spy.at(0).at(0).toString(), QLatin1String(key));
        EXPECT_EQ(spy.at(0).at(1), oldValue) << key;
        spy.clear();
    }
};

TEST_F(ValueChangedTest, FiresOncePerRealChangeWithTheOldValue)
{
    graphic.setBounds({1, 2, 3, 4});
    expectOneChange("bounds", QRectF());
    graphic.setBounds({1, 2, 3, 4});
    EXPECT_EQ(spy.count(), 0) << "an equal value is no change";

    // The text is turned into a number before it is stored, so 7.0 afterwards equals the stored 7
    // and stays silent.
    graphic.setValueForKey(QStringLiteral("groupNumber"), "7");
    expectOneChange("groupNumber", 0);
    graphic.setValueForKey(QStringLiteral("groupNumber"), 7.0);
    EXPECT_EQ(spy.count(), 0);

    graphic.setLink(QString());
    expectOneChange("link", QVariant()); // unset to empty is a change
    graphic.setLink(QString());
    EXPECT_EQ(spy.count(), 0);

    graphic.setDrawingStroke(false);
    expectOneChange("drawingStroke", true);

    graphic.setFillColor(QColor(Qt::transparent));
    EXPECT_EQ(spy.count(), 0);
    graphic.setFillColor(Qt::red);
    expectOneChange("fillColor", QColor(Qt::transparent));
}

TEST_F(ValueChangedTest, ASmallMoveIsAChange)
{
    graphic.setBounds({10, 10, 5, 5});
    spy.clear();
    // A step of 1e-9 is far above the spacing of doubles near 10, so x does change; a comparison
    // with a coarse tolerance would swallow it.
    graphic.setBounds({10 + 1e-9, 10, 5, 5});
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ValueChangedTest, ObserversSeeTheNewValue)
{
    QList<double> seen;
    // The lambda reads the element while the signal is being sent, so the new value must be stored
    // before the signal goes out.
    QObject::connect(&graphic, &SKTGraphic::valueChanged, [&] { seen.append(graphic.opacity()); });
    graphic.setOpacity(0.5);
    graphic.setValueForKey(QStringLiteral("opacity"), 0.25);
    EXPECT_EQ(seen, (QList<double>{0.5, 0.25}));
}

TEST_F(ValueChangedTest, EveryAttributeAnnouncesItsChange)
{
    const SKTGraphic fresh;
    for (const QString &key : SKTGraphic::attributeKeys()) {
        // The expected old values come from a plain SKTGraphic, so the rectangle must start out
        // with the same ones. One signal per key also means that setting an attribute must not
        // announce a change of another.
        graphic.setValueForKey(key, changedValue(fresh, *SKTGraphic::attributeForKey(key)));
        expectOneChange(key.toLatin1().constData(), fresh.valueForKey(key));
    }
}

} // namespace
