/*
 * Builds one sample element of each listed kind from a properties dictionary, writes it out again
 * and compares the result with files kept under tests/data/golden. samples() supplies the
 * dictionaries, build() turns one into an element, and the two tests take its array form and its
 * pasteboard data. The array form goes through dump() to become readable lines, while the
 * pasteboard bytes are compared as they are. All input is fixed, dates and pictures included, so
 * that two runs give the same output. In update mode golden() writes the current result before
 * reading it back, so such a run does not check for changes.
 */
#include "model/core/ColorArchive.h"
#include "model/core/ImageArchive.h"
#include "model/core/SKTGraphic.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "support/TestData.h"
#include "support/ElementKey.h"

#include <QDateTime>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

// The stored forms of one element of every kind, pinned byte for byte: the
// array form of its properties dictionary as a text dump and its pasteboard
// data. Page files and the clipboard of running copies carry these forms, so
// no reshaping of the element code may change them. Run the test program with
// QUIB_UPDATE_GOLDEN=1 to write the files anew after a change that is meant.

namespace {

QString escaped(QString text)
{
    // Backslashes must go first. Otherwise the backslash put in for a line break would be doubled
    // in turn, and a line break would look the same as a backslash followed by n in the source
    // text.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}

// One line per plain value, "path=type:value", dictionaries in key order;
// data as hex, reals with every digit.
void dump(const QString &path, const QVariant &value, QStringList &lines)
{
    // Recurses into maps and lists and adds a line at each plain value. A value under key b in the
    // third item of list a gets the path "a[2].b". An empty map or list adds no line.
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        // QVariantMap iterates in sorted key order, which keeps the dump stable. At the root the
        // path is empty and the key stands without a leading dot.
        for (auto it = map.begin(); it != map.end(); ++it)
            dump(path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(), it.value(), lines);
        return;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size(); ++i)
            dump(path + QStringLiteral("[%1]").arg(i), list.at(i), lines);
        return;
    }
    case QMetaType::QString:
        lines << path + QStringLiteral("=string:") + escaped(value.toString());
        return;
    case QMetaType::QByteArray:
        lines << path + QStringLiteral("=data:") + QString::fromLatin1(value.toByteArray().toHex());
        return;
    case QMetaType::Bool:
        lines << path + QStringLiteral("=bool:") + (value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    // The four integer types share one label, so a change between them does not show in the dump;
    // a change from integer to real or string does.
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        lines << path + QStringLiteral("=int:") + value.toString();
        return;
    case QMetaType::Float:
    case QMetaType::Double:
        // 17 significant digits are enough to tell any two doubles apart, so 0.1 is written as
        // 0.10000000000000001. A float is widened to double first.
        lines << path + QStringLiteral("=real:") + QString::number(value.toDouble(), 'g', 17);
        return;
    case QMetaType::QDateTime:
        // Converted to UTC, so the text does not depend on the time zone of the machine.
        lines << path + QStringLiteral("=date:") + value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
        return;
    default:
        // Other types are written with their type name, so a value of an unexpected type still
        // leaves a line that can be compared.
        lines << path + QLatin1Char('=') + QString::fromLatin1(value.typeName()) + QLatin1Char(':') +
                     escaped(value.toString());
    }
}

QImage quarters(int width, int height)
{
    // The new image has undefined pixels. The four opaque rectangles cover it completely, because
    // the right and lower ones take the remainder: a width of 5 splits into 2 and 3.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return image;
}

QImage grey(int level)
{
    QImage image(8, 8, QImage::Format_Grayscale8);
    // For an 8-bit format, fill takes the pixel value itself, so level is the grey from 0 to 255.
    image.fill(level);
    return image;
}

// A fixed moment in UTC, dumped as 2024-05-06T07:08:09.000Z. The current time would make each run
// differ from its golden file.
const QDateTime kModified(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);

TransformViewPointer picture(int row, int column, const QString &name)
{
    auto record = std::make_shared<TransformView>();
    record->setRowSpot(row);
    record->setColumnSpot(column);
    // The original size of 40 x 20 differs on purpose from the 4 x 2 pixels set below, so a stored
    // form that mixed up the two would no longer match.
    record->setOriginalWidth(40);
    record->setOriginalHeight(20);
    record->setImage(quarters(4, 2));
    record->setImageName(name);
    record->setImageType(QStringLiteral("JPG"));
    record->setImageLastModDate(kModified);
    record->setLink(QStringLiteral("https://example.org/") + name);
    return record;
}

myTextViewPointer cell(int row, int column, const QString &text)
{
    // One table cell. The text goes in as a TextStorage without attribute runs, while font, colour
    // and alignment are set on the record.
    auto record = std::make_shared<myTextView>();
    record->setRowSpot(row);
    record->setColumnSpot(column);
    record->setWidth(60);
    record->setHeight(24);
    record->setFamilyName(QStringLiteral("DejaVu Sans"));
    record->setFontSize(13);
    record->setLineSpacing(1.5);
    record->setTextColorString(QStringLiteral("334455"));
    record->setTextAlignment(QStringLiteral("center"));
    record->setTextStorage(std::make_shared<TextStorage>(AttributedText{text, {}}));
    return record;
}

// Keys every kind reads from the base, set away from their defaults.
QVariantMap withBaseKeys(QVariantMap properties)
{
    // Numbers and flags are mostly given as text, such as "3" for the border width. Changing a
    // value here changes what is fed to all the samples, so their golden files have to be written
    // again.
    const QVariantMap base{
        {key("fillColor"), ColorArchive::archive(QColor(10, 20, 30))},
        {key("borderColor"), ColorArchive::archive(QColor(200, 100, 50))},
        {key("borderStyle"), key("dashed")},
        {key("borderWidth"), key("3")},
        {key("cornerRadius"), key("6")},
        {key("opacity"), key("0.75")},
        {key("backgroundOpacity"), key("0.5")},
        {key("backgroundHexColorString"), key("ABCDEF")},
        {key("hoverColorString"), key("112233")},
        {key("hoverTextColorString"), key("445566")},
        {key("shadowFlag"), key("1")},
        {key("shadowRadius"), key("4.5")},
        {key("shadowHorizontalOffset"), key("2")},
        {key("shadowVerticalOffset"), key("-3")},
        {key("link"), key("https://example.org/page")},
        {key("linkOption"), key("_blank")},
        {key("linkType"), key("shape")},
        {key("altText"), key("alt & \"quoted\"")},
        {key("groupNumber"), key("7")},
        {key("galleryNumber"), key("-99")},
        {key("sectionNumber"), key("2")},
        {key("sectionRowSpot"), key("1")},
        {key("sectionColumnSpot"), key("0")},
        {key("templateName"), key("page1")},
        {key("scrollFlag"), key("1")},
        {key("matchScreenFlag"), key("1")},
        {key("maxWidth"), key("640")},
        {key("rotationAngle"), key("12.5")},
        {key("strokeWidth"), key("2")},
        {key("fontColor"), key("102030")},
        {key("topPadding"), key("5")},
        {key("leftMarginType"), key("pixel")},
        {key("bottomMarginLevelString"), key("Large")},
        {key("responsiveResizeFlag"), key("1")},
        {key("responsiveAlignment"), key("2")},
        {key("formType"), key("textarea")},
        {key("formTag"), key("3")},
        {key("formRequiredFlag"), key("1")},
    };
    // A key that the sample sets itself wins; without the check, insert would overwrite it with
    // the base value.
    for (auto it = base.begin(); it != base.end(); ++it)
        if (!properties.contains(it.key()))
            properties.insert(it.key(), it.value());
    return properties;
}

// The name is the stem of the golden file names and the message shown on failure, and className
// selects the kind to build. Both pointers are unowned, so they must point to string literals or
// other text that outlives the sample.
struct Sample {
    const char *name;
    const char *className;
    QVariantMap properties;
};

std::vector<Sample> samples()
{
    // The gallery is filled row by row in two columns: i = 2 gives row 1, column 0. The slides all
    // stay in row 0 and count up by column.
    QVariantList gallery, slides;
    for (int i = 0; i < 4; ++i)
        gallery.append(QVariant::fromValue(picture(i / 2, i % 2, QStringLiteral("photo%1").arg(i))));
    for (int i = 0; i < 3; ++i)
        slides.append(QVariant::fromValue(picture(0, i, QStringLiteral("slide%1").arg(i))));
    // Four cells in row order, matching the two rows and two columns that the table sample
    // declares.
    const QVariantList cells{QVariant::fromValue(cell(0, 0, key("Name"))), QVariant::fromValue(cell(0, 1, key("Price"))),
                             QVariant::fromValue(cell(1, 0, key("Tea"))), QVariant::fromValue(cell(1, 1, key("3.50")))};
    // Values are chosen to expose loss in the round trip. The rectangle has a fractional height of
    // 60.5, the line runs down and to the left so that its direction matters, and the text holds a
    // line break, quotes and markup. The image sample adds real booleans and a date beside flags
    // given as text.
    return {
        {"rectangle", "SKTRectangle", withBaseKeys({{key("bounds"), key("{{10, 20}, {110, 60.5}}")}})},
        {"circle", "SKTCircle",
         withBaseKeys({{key("bounds"), key("{{5, 5}, {80, 80}}")}, {key("onClickShowString"), key("panel2")}})},
        {"line", "SKTLine",
         withBaseKeys({{key("beginPoint"), key("{100, 50}")},
                       {key("endPoint"), key("{20, 140}")},
                       {key("drawBeginArrow"), key("1")},
                       {key("drawEndArrow"), key("1")},
                       {key("borderHexColorString"), key("FF0000")}})},
        {"text", "SKTText",
         withBaseKeys({{key("bounds"), key("{{30, 40}, {200, 80}}")},
                       {key("textString"), key("Hello,\nworld \"quoted\" <b>&amp;</b>")},
                       {key("fontFamily"), key("DejaVu Serif")},
                       {key("fontSize"), key("17")},
                       {key("fontAlignment"), key("2")},
                       {key("verticalAlignment"), key("1")},
                       {key("lineSpacing"), key("1.6")},
                       {key("textHexColorString"), key("224466")},
                       {key("textType"), key("formLabel")},
                       {key("textLineBreakType"), key("No Line Breaks")},
                       {key("bubbleShape"), key("star")},
                       {key("zoomBubbleFlag"), key("1")},
                       {key("snippetFormatFlag"), key("1")},
                       {key("indentFlag"), key("1")}})},
        {"image", "SKTImage",
         withBaseKeys({{key("bounds"), key("{{0, 0}, {100, 150}}")},
                       {key("contents"), ImageArchive::archive(quarters(10, 10))},
                       {key("maskImage"), ImageArchive::archive(grey(200))},
                       {key("maskFlag"), key("1")},
                       {key("flippedHorizontally"), true},
                       {key("flippedVertically"), false},
                       {key("imageLastModDate"), kModified},
                       {key("imageName"), key("image4")},
                       {key("imageType"), key("PNG")},
                       {key("retinaFlag"), key("1")},
                       {key("reflection"), key("0.5")},
                       {key("bubbleFlag"), key("1")},
                       {key("originalImagePath"), key("/pictures/original.png")},
                       {key("backdropLightingFlag"), key("1")}})},
        {"gallery", "SKTGalleryGrid",
         withBaseKeys({{key("bounds"), key("{{0, 0}, {300, 200}}")},
                       {key("numOfGalleryRows"), key("2")},
                       {key("numOfGalleryColumns"), key("2")},
                       {key("padding"), key("4")},
                       {key("imageArray"), gallery},
                       {key("hoverPhotoCaptionStyle"), key("Fade")}})},
        {"slideshow", "SKTSlideshow",
         withBaseKeys({{key("bounds"), key("{{0, 0}, {400, 300}}")},
                       {key("imageArray"), slides},
                       {key("slideShowNumber"), key("3")},
                       {key("slideShowAutomaticFlag"), key("1")},
                       {key("carouselStyle"), key("Fade")},
                       {key("carouselSpeed"), key("8")}})},
        {"table", "SKTTable",
         withBaseKeys({{key("bounds"), key("{{0, 0}, {300, 200}}")},
                       {key("gridType"), key("section")},
                       {key("numOfRows"), key("2")},
                       {key("numOfColumns"), key("2")},
                       {key("padding"), key("3")},
                       {key("cellArray"), cells},
                       {key("sectionIDString"), key("about")},
                       {key("videoBackground"), key("waves.mp4")},
                       {key("navbarFixedToTopFlag"), key("Yes")}})},
    };
}

QString goldenPath(const char *name, const char *suffix)
{
    // The name "rectangle" with the suffix "pasteboard" gives
    // tests/data/golden/rectangle.pasteboard. Renaming a sample therefore means renaming its two
    // files.
    return TestData::path(QStringLiteral("tests/data/golden/%1.%2")).arg(QLatin1String(name), QLatin1String(suffix));
}

// The golden file's bytes; with QUIB_UPDATE_GOLDEN set, the actual bytes are
// written first.
QByteArray golden(const char *name, const char *suffix, const QByteArray &actual)
{
    QFile file(goldenPath(name, suffix));
    if (qEnvironmentVariableIsSet("QUIB_UPDATE_GOLDEN")) {
        // EXPECT is used because ASSERT returns without a value, which a function returning bytes
        // does not allow.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.fileName());
        file.write(actual);
        // Closed so that the data is flushed and the same QFile can be opened again for reading.
        file.close();
    }
    // If the file is missing, this fails with its path, and the empty bytes returned then fail the
    // caller's comparison too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    return file.readAll();
}

std::unique_ptr<SKTGraphic> build(const Sample &sample)
{
    // The caller owns the element and has to check it for null before use.
    return SKTGraphic::graphicWithProperties(QLatin1String(sample.className), sample.properties);
}

} // namespace

TEST(StoredForm, ArrayFormOfEveryKindMatchesItsGoldenDump)
{
    for (const Sample &sample : samples()) {
        const auto graphic = build(sample);
        // A null element ends the whole test, so the kinds after it are not compared in that run.
        ASSERT_TRUE(graphic) << sample.name;
        const QVariantList array = SKTGraphic::propertiesWithGraphics({graphic.get()});
        // Guards the call to first() below, which needs a list that is not empty.
        ASSERT_EQ(array.size(), 1) << sample.name;
        QStringList lines;
        dump(QString(), array.first(), lines);
        // The closing line break belongs to the golden file as well; an editor that strips it
        // would break the match.
        const QByteArray actual = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
        // Compared as text, so that a failure shows the differing lines.
        EXPECT_EQ(QString::fromUtf8(actual), QString::fromUtf8(golden(sample.name, "properties.txt", actual)))
            << sample.name;
    }
}

TEST(StoredForm, PasteboardDataOfEveryKindMatchesItsGoldenBytes)
{
    for (const Sample &sample : samples()) {
        const auto graphic = build(sample);
        ASSERT_TRUE(graphic) << sample.name;
        const QByteArray actual = SKTGraphic::pasteboardDataWithGraphics({graphic.get()});
        // Still useful in update mode, where an empty result would be written out and then match
        // itself.
        EXPECT_FALSE(actual.isEmpty()) << sample.name;
        // Compared as hex, so that a failure prints readable digits in place of binary data.
        EXPECT_EQ(actual.toHex(), golden(sample.name, "pasteboard", actual).toHex()) << sample.name;
    }
}
