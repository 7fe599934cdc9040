#include "platform/PropertyListGuard.h"

#include "platform/PropertyList.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A binary list of the objects (each its marker and contents, references one
// byte long), the first object at the top.
QByteArray binaryList(const QList<QByteArray> &objects)
{
    QByteArray data("bplist00");
    QList<quint8> offsets;
    for (const QByteArray &object : objects) {
        offsets.append(quint8(data.size()));
        data += object;
    }
    const quint64 table = quint64(data.size());
    for (quint8 offset : offsets)
        data += char(offset);
    QByteArray trailer(32, '\0');
    trailer[6] = 1; // offset size
    trailer[7] = 1; // reference size
    qToBigEndian<quint64>(quint64(objects.size()), trailer.data() + 8);
    qToBigEndian<quint64>(table, trailer.data() + 24);
    return data + trailer;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result += char(value);
    return result;
}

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
    // What is no property list is left to the library.
    EXPECT_TRUE(PropertyListGuard::isSafeToDecode("hello"));
}

TEST(PropertyListGuardTest, ListsTheLibraryCannotTakeAreRefused)
{
    QByteArray deep;
    QList<QByteArray> nested;
    for (int i = 0; i < 300; ++i)
        nested.append(i < 299 ? bytes({0xA1, i + 1}) : bytes({0xA0}));
    QList<QByteArray> shared; // each array holds the next one twice
    for (int i = 0; i < 40; ++i)
        shared.append(i < 39 ? bytes({0xA2, i + 1, i + 1}) : bytes({0xA0}));
    const QByteArray deepXml = "<plist>" + QByteArray("<array>").repeated(300) + QByteArray("</array>").repeated(300) +
                               "</plist>";
    const QByteArray good = PropertyList::toBinary(QVariantList{QStringLiteral("x")});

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
        {"XML with a NUL byte", QByteArray("<plist><string>a\0b</string></plist>", 35)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(PropertyListGuard::isSafeToDecode(c.data)) << c.name;
}

} // namespace
