/*
 * Builds clipboard data whose trouble lies in its shape: deep nesting, one object referred to many
 * times, too many bytes, or numbers out of range. The XML shapes are put together as text, because
 * they need exact bytes. Most binary ones go through BinaryListWriter: each add call gives a
 * number for the object, arrays and dictionaries are made from such numbers, and list() turns the
 * outermost one into the finished data.
 */
#include "HostileClipboard.h"

#include "BinaryListWriter.h"

#include "platform/PropertyList.h"

#include <QBuffer>
#include <QImage>
#include <QVariantMap>

#include <limits>

namespace {

const QString kClassName = QStringLiteral("className");

QByteArray nestedXml(int levels, QByteArrayView level)
{
    // The level opens one array and may hold a closing tag that is not markup; the closing tags
    // that count all follow at the end, one for each level.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + level.toByteArray().repeated(levels) +
           QByteArray("</array>").repeated(levels) + "</plist>\n";
}

// An array of the element, referred to that many times.
QByteArray sharedElement(const QList<std::pair<QByteArray, QByteArray>> &texts, qint64 times)
{
    // The element is written once and the array repeats its number, so the data stays small while
    // a reader that copies per reference does not: 64 KB taken 20,000 times is about 1.3 GB.
    BinaryListWriter writer;
    QList<std::pair<qint64, qint64>> entries;
    for (const auto &[key, value] : texts)
        entries.append({writer.addText(key), writer.addText(value)});
    return writer.list(writer.addArray(writer.addDictionary(entries), times));
}

QByteArray colourArchive(const QString &space, const QVariantList &components)
{
    return PropertyList::toBinary(QVariantMap{{QStringLiteral("colorSpace"), space},
                                              {QStringLiteral("components"), components}});
}

} // namespace

QByteArray HostileClipboard::nestingHiddenInComments()
{
    // A scan that counts tags without skipping comments sees each array closed at once and finds a
    // depth of one, where a parser goes down 50,000 levels.
    return nestedXml(50'000, "<array><!-- </array> -->");
}

QByteArray HostileClipboard::nestingHiddenInCharacterData()
{
    return nestedXml(50'000, "<array><string><![CDATA[</array>]]></string>");
}

QByteArray HostileClipboard::nestingPastTheReader()
{
    BinaryListWriter writer;
    // The empty innermost array is level one, and the 99 rounds below each wrap it once more,
    // which makes 100.
    qint64 inner = writer.addArray(QList<qint64>());
    for (int level = 1; level < 100; ++level)
        inner = writer.addArray({inner});
    return writer.list(inner);
}

QByteArray HostileClipboard::wideArray()
{
    BinaryListWriter writer;
    return writer.list(writer.addArray(writer.addText("x"), 200'000));
}

QByteArray HostileClipboard::tooManyValues()
{
    BinaryListWriter writer;
    return writer.list(writer.addArray(writer.addText("x"), 1'100'000));
}

QByteArray HostileClipboard::sharedText()
{
    return sharedElement({{"className", "SKTText"}, {"textString", QByteArray(64 * 1024, 'a')}}, 20'000);
}

QByteArray HostileClipboard::sharedPicture()
{
    // That is 32,490,000 pixels, about 130 MB at four bytes each, and 2.6 GB if each of the 20
    // references is decoded by itself.
    QImage picture(5700, 5700, QImage::Format_Mono);
    picture.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    BinaryListWriter writer;
    const qint64 element = writer.addDictionary({
        {writer.addText("className"), writer.addText("SKTImage")},
        {writer.addText("contents"), writer.addData(png)},
        {writer.addText("reflection"), writer.addReal(1.0)},
    });
    return writer.list(writer.addArray(element, 20));
}

QByteArray HostileClipboard::oversized()
{
    const QByteArray item = "<string>" + QByteArray(1000, 'x') + "</string>";
    const QByteArray head("<plist version=\"1.0\"><array>");
    const QByteArray tail("</array></plist>");
    // The division rounds down, so one more item always passes the limit, by 1 to 1,017 bytes (an
    // item's size).
    const qsizetype items = (PropertyList::MaxDataSize - head.size() - tail.size()) / item.size() + 1;
    return head + item.repeated(items) + tail;
}

QByteArray HostileClipboard::outOfRangeColours()
{
    const double infinity = std::numeric_limits<double>::infinity();
    const QVariantList archives{
        colourArchive(QStringLiteral("rgb"), {2.0, -0.5, 0.5, 1.0}),
        colourArchive(QStringLiteral("extendedRgb"), {1e300, 0.0, 0.0, 1.0}),
        colourArchive(QStringLiteral("rgb"), {infinity, 0.0, 0.0, 1.0}),
        colourArchive(QStringLiteral("extendedRgb"), {1e6, 0.25, 0.0, 1.0}),
    };
    QVariantList elements;
    // Each archive goes in as bytes: a property list of its own inside the outer one.
    for (const QVariant &archive : archives)
        elements.append(QVariantMap{{kClassName, QStringLiteral("SKTRectangle")},
                                    {QStringLiteral("borderColor"), archive}});
    return PropertyList::toBinary(elements);
}

QByteArray HostileClipboard::farDates()
{
    // Seconds from 2001-01-01 00:00:00 UTC.
    const double dates[] = {-3'187'296'000.0, 252'423'993'599.0, 1e300};
    BinaryListWriter writer;
    const qint64 className = writer.addText("className");
    const qint64 kind = writer.addText("SKTImage");
    const qint64 changed = writer.addText("imageLastModDate");
    QList<qint64> elements;
    for (double seconds : dates)
        elements.append(writer.addDictionary({{className, kind}, {changed, writer.addDate(seconds)}}));
    return writer.list(writer.addArray(elements));
}
