/*
 * Checks the screening that property list bytes go through before they are decoded. Well-formed
 * lists in binary and XML form must pass, including odd but legal markup and nesting right at the
 * limit. Lists that nest too deep, refer in circles, multiply through shared references or point
 * outside their own bytes must be refused. The binary cases are put together from raw objects, so
 * they can hold structures an ordinary writer would not produce.
 */
#include "platform/PropertyListGuard.h"

#include "platform/PropertyList.h"
#include "support/BinaryListWriter.h"
#include "support/HostileClipboard.h"

#include <gtest/gtest.h>

namespace {

// A binary list of the objects (each its marker and contents, references one
// byte long), the first object at the top.
QByteArray binaryList(const QList<QByteArray> &objects)
{
    // Objects are numbered in the order they are added, so a reference byte of 1 means the second
    // object of the list.
    BinaryListWriter writer;
    for (const QByteArray &object : objects)
        writer.addObject(object);
    return writer.list(0);
}

// XML arrays that many levels deep, each level opened by the text given.
QByteArray nestedXml(int levels, const QByteArray &level)
{
    // The level text must leave one array open. It may carry a closing tag inside a comment,
    // character data or an attribute, which a count of the bare text would wrongly take for the
    // end of a level.
    return "<plist version=\"1.0\">" + level.repeated(levels) + QByteArray("</array>").repeated(levels) + "</plist>";
}

// Takes ints because a constant such as 0xA2 in braces would not compile as a signed char. In a
// binary list the high half of a marker is the kind and the low half the count: 0xA2 is an array
// of two, 0x51 one ASCII character, 0x62 two UTF-16 units, 0xD1 a dictionary of one pair.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result += char(value);
    return result;
}

// The deepest list here has MaxDepth - 1 arrays; the refusing test below has one of MaxDepth, so
// the two pin the boundary from both sides.
TEST(PropertyListGuardTest, PlainListsPass)
{
    const QVariantList items{QVariantMap{{QStringLiteral("className"), QStringLiteral("SKTLine")},
                                         {QStringLiteral("text"), QStringLiteral("gr\u00FC\u00DFe")},
                                         {QStringLiteral("data"), QByteArray("\0\1", 2)}}};
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode(PropertyList::toBinary(items)));
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode(PropertyList::toXml(items)));
    // An array holding an ASCII text and a UTF-16 one.
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode(
        binaryList({bytes({0xA2, 1, 2}), bytes({0x51, 'k'}), bytes({0x61, 0x00, 0xE9})})));
    // The library writes control characters into XML texts as they are.
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode(PropertyList::toXml(QStringLiteral("a\u0001\u000Bb"))));
    // Comments, character data, declarations and attributes in their places.
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode(
        "<?xml version='1.0' encoding='UTF-16'?>\n<!DOCTYPE plist [<!ENTITY x \"</array>\">]>\n"
        "<plist version=\"1.0\"><!-- </dict> --><array a=\"x &gt; y\"><?x </array>?>"
        "<string><![CDATA[</array>]]></string></array></plist>\n"));
    // A list as deep as the limit.
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode(nestedXml(PropertyListGuard::MaxDepth - 1, "<array>")));
}

TEST(PropertyListGuardTest, ListsTheLibraryCannotTakeAreRefused)
{
    QByteArray deep;
    QList<QByteArray> nested;
    for (int i = 0; i < 300; ++i)
        nested.append(i < 299 ? bytes({0xA1, i + 1}) : bytes({0xA0}));
    // 40 tiny objects, but 39 of them double the paths to the next, so a reader that follows the
    // references one by one would reach the last array 2^39 times.
    QList<QByteArray> shared; // each array holds the next one twice
    for (int i = 0; i < 40; ++i)
        shared.append(i < 39 ? bytes({0xA2, i + 1, i + 1}) : bytes({0xA0}));
    const QByteArray deepXml = "<plist>" + QByteArray("<array>").repeated(300) + QByteArray("</array>").repeated(300) +
                               "</plist>";
    // The tail of this small list is damaged in two cases. The trailer is the last 32 bytes, so
    // size - 33 is the last entry of the offset table, and the final 8 bytes say where that table
    // starts.
    const QByteArray good = PropertyList::toBinary(QVariantList{QStringLiteral("x")});

    // In the case with a count beyond the end, 0xAF says the count follows as a number and 0x13
    // that it takes 8 bytes, the first being 0x7F. The cycle is object 0 holding 1 and 1 holding
    // 0.
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"UTF-16 text with a NUL", binaryList({bytes({0xA1, 1}), bytes({0x62, 0x00, 0xE9, 0x00, 0x00})})},
        {"UTF-16 key with a NUL",
         binaryList({bytes({0xD1, 1, 2}), bytes({0x62, 0x00, 'k', 0x00, 0x00}), bytes({0x51, 'v'})})},
        {"nested too deep", binaryList(nested)},
        {"shared too often", binaryList(shared)},
        {"a cycle", binaryList({bytes({0xA1, 1}), bytes({0xA1, 0})})},
        {"a reference beyond the objects", binaryList({bytes({0xA1, 5})})},
        {"a count beyond the end", binaryList({bytes({0xAF, 0x13, 0x7F, 0, 0, 0, 0, 0, 0, 0})})},
        {"an offset beyond the table", QByteArray(good).replace(good.size() - 33, 1, "\x7f")},
        {"a table beyond the end", QByteArray(good).replace(good.size() - 8, 8, QByteArray(8, '\xff'))},
        {"no trailer", QByteArray("bplist00\xa0")},
        {"XML nested too deep", deepXml},
        {"XML nested too deep behind comments", nestedXml(300, "<array><!-- </array> -->")},
        {"XML nested too deep behind character data", nestedXml(300, "<array><string><![CDATA[</array>]]></string>")},
        {"XML nested too deep behind instructions", nestedXml(300, "<array><?x </array>?>")},
        {"XML nested too deep behind attributes", nestedXml(300, "<array a=\"</array>\">")},
        {"XML nested too deep behind a declaration", nestedXml(300, "<array><!DOCTYPE x \"</array>\">")},
        {"XML nested one level too deep", nestedXml(PropertyListGuard::MaxDepth, "<array>")},
        {"XML with a NUL byte", QByteArray("<plist><string>a\0b</string></plist>", 35)},
        {"XML followed by more", "<plist><array/></plist><array></array>"},
        {"no XML", "hello"},
        {"a text shared past the budget", HostileClipboard::sharedText()},
        {"references past the budget", HostileClipboard::tooManyValues()},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(PropertyListGuard::isSafeToDecode(c.data)) << c.name;
}

} // namespace
