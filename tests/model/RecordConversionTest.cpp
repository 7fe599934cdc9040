/*
 * Feeds hand-built page records to RecordConversion and checks the property dictionaries that come
 * out, the records themselves afterwards and, in the last test, a finished image element. Small
 * builders give records in a known starting state, and small readers pick class names,
 * dictionaries and record pointers out of the result. Conversion shares the record pointers and
 * writes into the records, so the checks receive the same list that was converted. The switch for
 * table-cell images is a global, so it is set before each conversion in the case table and the
 * fixture resets the edition settings after each test.
 */
#include "editions/EditionSettings.h"
#include "model/core/ColorArchive.h"
#include "model/core/SKTGraphic.h"
#include "model/io/RecordConversion.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/kinds/TableCellStyle.h"
#include "model/records/GalleryGridView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/TextForms.h"

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// A text record as the page reader leaves it.
myTextViewPointer textRecord(const QString &text, int tableNumber = SKTGraphic::NoMembership)
{
    // The text goes into the inner text view and no text storage is set. Conversion has to carry
    // the inner text over to the storage of a table cell, which the first edge case checks.
    auto record = std::make_shared<myTextView>(QRectF(10, 20, 100, 40));
    record->setTextType(QStringLiteral("Text"));
    record->setTextColorString(QStringLiteral("112233"));
    // Without a number the record stands on its own; with one it can become a cell of the table
    // that has the same number.
    record->setTableNumber(tableNumber);
    record->setGroupNumber(SKTGraphic::NoMembership);
    record->textView().setString(text);
    return record;
}

// A picture that belongs to nothing until a test gives it a number. Its frame of 80 by 100 is what
// the reflection cases calculate from.
TransformViewPointer imageRecord(const QString &name)
{
    auto record = std::make_shared<TransformView>(QRectF(0, 0, 80, 100));
    record->setImageName(name);
    record->setImageType(QStringLiteral("PNG"));
    record->setBorderStyle(QStringLiteral("none"));
    // A new record holds 0 in these fields, and 0 is a real row or column, so each has to be set
    // to "none" explicitly. The loop works because the setters share one signature.
    for (auto set : {&TransformView::setTableNumber, &TransformView::setSlideShowNumber,
                     &TransformView::setGalleryNumber, &TransformView::setSlideNumber, &TransformView::setRowSpot,
                     &TransformView::setColumnSpot})
        ((*record).*set)(SKTGraphic::NoMembership);
    return record;
}

// The table side of a pairing: cells and pictures join it by carrying the same table number.
TableGridViewPointer tableRecord(int tableNumber)
{
    auto record = std::make_shared<TableGridView>(QRectF(0, 0, 300, 200));
    record->setGridType(QStringLiteral("table"));
    record->setTableNumber(tableNumber);
    return record;
}

// Keeps the order of the dictionaries and adds an empty name where the key is missing, so a
// comparison checks which elements came out, how many there are and in what order.
QStringList classNames(const QVariantList &dictionaries)
{
    QStringList names;
    for (const QVariant &dictionary : dictionaries)
        names.append(dictionary.toMap().value(SKTGraphic::ClassNameKey).toString());
    return names;
}

// Gives the first match, or an empty map when the class is absent. Lookups in that map yield empty
// values, so the test then fails on its expectations and does not crash.
QVariantMap dictionaryOf(const QVariantList &dictionaries, const QString &className)
{
    for (const QVariant &dictionary : dictionaries)
        if (dictionary.toMap().value(SKTGraphic::ClassNameKey) == className)
            return dictionary.toMap();
    return {};
}

// A missing key gives an empty list. An item of another type gives a null pointer but still
// counts, so a wrong record shows up as a difference and is not dropped silently.
template <typename Record>
QList<std::shared_ptr<Record>> recordsUnder(const QVariantMap &dictionary, const QString &key)
{
    QList<std::shared_ptr<Record>> records;
    for (const QVariant &item : dictionary.value(key).toList())
        records.append(item.value<std::shared_ptr<Record>>());
    return records;
}

class RecordConversionTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a table-cell setting left on by one test cannot change the
    // next.
    void TearDown() override { resetEditionSettings(); }
};

// The edge cases of the conversion, one row each: the records, the edition's
// table-cell images, and what the dictionaries and records must show.
TEST_F(RecordConversionTest, EdgeCases)
{
    // The records come from a function so that each row builds fresh ones after its edition
    // setting is in place. The check gets both the dictionaries and the input list, because some
    // rules are visible only in the records.
    struct Case {
        const char *name;
        bool tableCellImages;
        std::function<QList<PageRecord>()> records;
        std::function<void(const QVariantList &, const QList<PageRecord> &)> check;
    };
    const Case cases[] = {
        {"a table's cell is no element; it holds its plain text in the style drawing gives it", false,
         [] {
             auto cell = textRecord(QStringLiteral("cell text"), 3);
             cell->setTextAlignment(QStringLiteral("center"));
             // The storage starts with a different text, so the check can tell that conversion
             // replaced it with the inner view's text.
             cell->setTextStorage(std::make_shared<TextStorage>(AttributedText{QStringLiteral("old"), {}}));
             return QList<PageRecord>{tableRecord(3), cell};
         },
         [](const QVariantList &out, const QList<PageRecord> &in) {
             EXPECT_EQ(classNames(out), QStringList{QStringLiteral("SKTTable")});
             const auto cells = recordsUnder<myTextView>(out.first().toMap(), QStringLiteral("cellArray"));
             ASSERT_EQ(cells.size(), 1);
             // Compares pointers: the table must hold the very record that was passed in, not an
             // equal copy.
             EXPECT_EQ(cells.first(), std::get<myTextViewPointer>(in.at(1)));
             EXPECT_EQ(cells.first()->textStorage()->string(), QStringLiteral("cell text"));
             // Written the same before and after the canvas draws it.
             EXPECT_EQ(cells.first()->textStorage()->style().alignment, Qt::AlignHCenter);
             EXPECT_EQ(cells.first()->textStorage()->style(), TableCellStyle::drawnTextStyle(*cells.first()));
         }},
        {"a form field carrying a table number is an element of its own", false,
         [] {
             auto field = textRecord(QString(), 3);
             // The form type outweighs the table number: the field is written as an element
             // although table 3 is on the page.
             field->setFormType(QStringLiteral("text"));
             return QList<PageRecord>{tableRecord(3), field};
         },
         [](const QVariantList &out, const QList<PageRecord> &in) {
             EXPECT_EQ(classNames(out), (QStringList{QStringLiteral("SKTTable"), QStringLiteral("SKTText")}));
             EXPECT_TRUE(out.first().toMap().value(QStringLiteral("cellArray")).toList().isEmpty());
             // Conversion also takes the table number off the record itself, so the field no
             // longer claims to be a cell.
             EXPECT_EQ(std::get<myTextViewPointer>(in.at(1))->tableNumber(), SKTGraphic::NoMembership);
         }},
        {"a gallery image without a slideshow number is in its gallery's list only", false,
         [] {
             auto gallery = std::make_shared<GalleryGridView>(QRectF(0, 0, 300, 300));
             gallery->setGalleryNumber(2);
             auto image = imageRecord(QStringLiteral("image1"));
             image->setGalleryNumber(2);
             image->setSlideShowNumber(SKTGraphic::NoMembership);
             return QList<PageRecord>{gallery, image};
         },
         [](const QVariantList &out, const QList<PageRecord> &in) {
             // One class name in the whole result shows that the picture did not also become an
             // element beside its gallery.
             EXPECT_EQ(classNames(out), QStringList{QStringLiteral("SKTGalleryGrid")});
             const auto images = recordsUnder<TransformView>(out.first().toMap(), QStringLiteral("imageArray"));
             EXPECT_EQ(images, QList<TransformViewPointer>{std::get<TransformViewPointer>(in.at(1))});
         }},
        {"a picture naming a gallery the page lacks is an element", false,
         [] {
             auto image = imageRecord(QStringLiteral("image1"));
             // No gallery record is in the list, so number 2 has no owner. The picture must then
             // stand alone and not get lost.
             image->setGalleryNumber(2);
             image->setSlideShowNumber(SKTGraphic::NoMembership);
             return QList<PageRecord>{image};
         },
         [](const QVariantList &out, const QList<PageRecord> &) {
             EXPECT_EQ(classNames(out), QStringList{QStringLiteral("SKTImage")});
         }},
        {"slides are sorted by number; an unnumbered one takes its position", false,
         [] {
             auto show = std::make_shared<OuterSlideShow>(QRectF(0, 0, 400, 300));
             show->setSlideShowNumber(7);
             QList<PageRecord> records{show};
             // The slides are added out of order, with the unnumbered one between the two others,
             // so neither page order nor the raw numbers give the expected result by chance.
             for (int number : {2, -99, 1}) {
                 auto slide = imageRecord(QStringLiteral("slide%1").arg(number));
                 slide->setSlideShowNumber(7);
                 slide->setSlideNumber(number);
                 records.append(slide);
             }
             // The texts push the later slides back. The list becomes show, slide 2, a, b, c,
             // unnumbered slide, slide 1, which puts the unnumbered one at index 5 counted from 0
             // over all records, not over slides alone.
             records.insert(2, textRecord(QStringLiteral("a")));
             records.insert(3, textRecord(QStringLiteral("b")));
             records.insert(4, textRecord(QStringLiteral("c")));
             return records; // the unnumbered slide stands at position 5
         },
         [](const QVariantList &out, const QList<PageRecord> &) {
             const QVariantMap show = dictionaryOf(out, QStringLiteral("SKTSlideshow"));
             QList<int> numbers;
             for (const auto &slide : recordsUnder<TransformView>(show, QStringLiteral("imageArray")))
                 numbers.append(slide->slideNumber());
             // The position is stored as the slide's number before sorting, so 2, 5, 1 in page
             // order becomes 1, 2, 5.
             EXPECT_EQ(numbers, (QList<int>{1, 2, 5}));
             EXPECT_EQ(show.value(QStringLiteral("totalNumofSlide")), QStringLiteral("3"));
             // Slides live in their show's list only; none may be written a second time as a
             // picture element.
             EXPECT_EQ(classNames(out).count(QStringLiteral("SKTImage")), 0);
         }},
        {"a background of \"(null)\" is the clear colour", false,
         [] {
             auto text = textRecord(QStringLiteral("x"));
             text->setBackgroundHexColorString(QStringLiteral("(null)"));
             return QList<PageRecord>{text};
         },
         [](const QVariantList &out, const QList<PageRecord> &) {
             const QVariantMap text = out.first().toMap();
             // The colour is written twice, as text and as an archived colour, and the two have to
             // agree.
             EXPECT_EQ(text.value(QStringLiteral("backgroundHexColorString")), QStringLiteral("CLEAR0"));
             EXPECT_EQ(ColorArchive::unarchive(text.value(QStringLiteral("fillColor")).toByteArray()),
                       QColor(Qt::transparent));
         }},
        {"a reflection of 0.5 makes bounds half as tall again", false,
         [] {
             auto image = imageRecord(QStringLiteral("image1"));
             image->setReflection(0.5);
             return QList<PageRecord>{image};
         },
         [](const QVariantList &out, const QList<PageRecord> &) {
             // The height is 100 + 0.5 x 100 = 150; the origin and the width stay as they were.
             EXPECT_EQ(TextForms::rectFromString(out.first().toMap().value(QStringLiteral("bounds")).toString()),
                       QRectF(0, 0, 80, 150));
         }},
        {"a reflected picture read with the height written takes that height back", false,
         [] {
             QList<PageRecord> records;
             // Written 91 high at 1: its part 45; written 170 at 0.7: its
             // part 100, which times 1.7 in single precision is a hair under.
             for (const auto &[written, fraction, part] : {std::tuple{91, 1.0f, 45}, std::tuple{170, 0.7f, 100}}) {
                 auto image = imageRecord(QStringLiteral("image%1").arg(written));
                 image->setReflection(fraction);
                 // The original height carries the written height. The frame alone cannot give it
                 // back: 45 doubled is 90, one point short of 91, and a product a hair under 170
                 // would be cut to 169.
                 image->setOriginalHeight(written);
                 image->setFrame(QRectF(0, 0, 80, part));
                 records.append(image);
             }
             return records;
         },
         [](const QVariantList &out, const QList<PageRecord> &) {
             // Checked before the loop, since the loop reads both entries by index.
             ASSERT_EQ(out.size(), 2);
             for (int i : {0, 1})
                 EXPECT_EQ(TextForms::rectFromString(out.at(i).toMap().value(QStringLiteral("bounds")).toString()),
                           QRectF(0, 0, 80, i == 0 ? 91 : 170));
         }},
        {"without table-cell images a table takes no pictures and they vanish", false,
         [] {
             auto picture = imageRecord(QStringLiteral("image1"));
             picture->setTableNumber(3);
             auto background = imageRecord(QStringLiteral("image2"));
             background->setTableNumber(3);
             return QList<PageRecord>{tableRecord(3), picture, background};
         },
         [](const QVariantList &out, const QList<PageRecord> &) {
             // Unlike a picture whose gallery is missing, these have their table on the page, so
             // they do not fall back to being elements.
             EXPECT_EQ(classNames(out), QStringList{QStringLiteral("SKTTable")});
             EXPECT_TRUE(out.first().toMap().value(QStringLiteral("imageArray")).toList().isEmpty());
             // The background key must be absent altogether, not merely hold an empty list.
             EXPECT_FALSE(out.first().toMap().contains(QStringLiteral("tableBackgroundArray")));
         }},
        {"with table-cell images a table takes its pictures and its background", true,
         [] {
             auto picture = imageRecord(QStringLiteral("image1"));
             picture->setTableNumber(3);
             picture->setRowSpot(0);
             picture->setColumnSpot(1);
             // Apart from its name, this record differs from the one above only in having no row
             // or column spot, and that makes it the table's background.
             auto background = imageRecord(QStringLiteral("image2"));
             background->setTableNumber(3);
             return QList<PageRecord>{tableRecord(3), picture, background};
         },
         [](const QVariantList &out, const QList<PageRecord> &in) {
             const QVariantMap table = out.first().toMap();
             EXPECT_EQ(recordsUnder<TransformView>(table, QStringLiteral("imageArray")),
                       QList<TransformViewPointer>{std::get<TransformViewPointer>(in.at(1))});
             const auto backgrounds = recordsUnder<TransformView>(table, QStringLiteral("tableBackgroundArray"));
             ASSERT_EQ(backgrounds.size(), 1);
             // The builder does not set this flag; a background has to come out of the conversion
             // carrying it.
             EXPECT_TRUE(backgrounds.first()->forceNonRetinaFlag());
         }},
        {"records are not copied: they keep the fallbacks stored back", false,
         [] { return QList<PageRecord>{textRecord(QStringLiteral("x")), imageRecord(QStringLiteral("image1"))}; },
         [](const QVariantList &, const QList<PageRecord> &in) {
             // The values are read from the input records, not from the dictionaries. The builders
             // set none of them, so they show what conversion stored back.
             const myTextView &text = *std::get<myTextViewPointer>(in.at(0));
             EXPECT_EQ(text.link(), QString());
             EXPECT_EQ(text.linkOption(), QStringLiteral("_self"));
             EXPECT_EQ(text.linkType(), QStringLiteral("text"));
             EXPECT_EQ(text.borderHexColorString(), QStringLiteral("000000"));
             EXPECT_EQ(text.backgroundHexColorString(), QStringLiteral("CLEAR0"));
             EXPECT_EQ(text.topPaddingType(), QStringLiteral("pixel"));
             EXPECT_EQ(text.rightMarginLevelString(), QStringLiteral("None"));
             const TransformView &image = *std::get<TransformViewPointer>(in.at(1));
             EXPECT_EQ(image.altText(), QString());
             EXPECT_EQ(image.linkOption(), QStringLiteral("_self"));
             EXPECT_EQ(image.borderHexColorString(), QStringLiteral("000000"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the conversion, which depends on it. Each row sets it, so a row does
        // not inherit the value of the row before.
        gTableCellImages = c.tableCellImages;
        const QList<PageRecord> records = c.records();
        // The same pointers go to the conversion and to the check. A failed ASSERT leaves only the
        // check's own function, so the remaining rows still run.
        c.check(RecordConversion::convertArrayToProperties(records, QStringLiteral("page1")), records);
    }
}

// Every dictionary carries the template name; an unset border colour is
// black before the fallback text is stored.
TEST_F(RecordConversionTest, TextDictionaryKeys)
{
    auto text = textRecord(QStringLiteral("Hello"));
    text->setFamilyName(QStringLiteral("Anton"));
    text->textView().setFontSize(18);
    text->setTextAlignment(QStringLiteral("justify"));
    text->setBackgroundHexColorString(QStringLiteral("FF0000"));
    text->setAlphaValue(0.5);
    // Set to 2 on purpose: the dictionary of a text is expected to say 0 whatever the record holds
    // here.
    text->setScrollFlag(2);
    text->setTopPadding(7);
    text->setLeftMarginLevelString(QStringLiteral("Large"));
    const QVariantMap d = RecordConversion::convertArrayToProperties({text}, QStringLiteral("page1")).first().toMap();
    // Numbers travel as text. Whole numbers are written plainly, as "7", while the font size and
    // the opacity get six decimals, as "18.000000" and "0.500000".
    EXPECT_EQ(d.value(QStringLiteral("topPadding")), QStringLiteral("7"));
    EXPECT_EQ(d.value(QStringLiteral("leftMarginLevelString")), QStringLiteral("Large"));
    // Only the left margin level was set; the right one shows the fallback beside it.
    EXPECT_EQ(d.value(QStringLiteral("rightMarginLevelString")), QStringLiteral("None"));
    EXPECT_EQ(d.value(QStringLiteral("templateName")), QStringLiteral("page1"));
    EXPECT_EQ(d.value(QStringLiteral("bounds")), QStringLiteral("{{10, 20}, {100, 40}}"));
    // The alignment is written as a number, and "justify" is 3.
    EXPECT_EQ(d.value(QStringLiteral("fontAlignment")), QStringLiteral("3"));
    EXPECT_EQ(d.value(QStringLiteral("fontSize")), QStringLiteral("18.000000"));
    EXPECT_EQ(d.value(QStringLiteral("fontFamily")), QStringLiteral("Anton"));
    EXPECT_EQ(d.value(QStringLiteral("fontColor")), QStringLiteral("112233"));
    EXPECT_EQ(d.value(QStringLiteral("textString")), QStringLiteral("Hello"));
    EXPECT_EQ(d.value(QStringLiteral("opacity")), QStringLiteral("0.500000"));
    EXPECT_EQ(d.value(QStringLiteral("scrollFlag")), QStringLiteral("0"));
    // A text that was given no slideshow number is written with -99, not with 0 or an empty text.
    EXPECT_EQ(d.value(QStringLiteral("slideShowNumber")), QStringLiteral("-99"));
    EXPECT_EQ(ColorArchive::unarchive(d.value(QStringLiteral("fillColor")).toByteArray()), QColor(0xFF, 0, 0));
    EXPECT_EQ(ColorArchive::unarchive(d.value(QStringLiteral("borderColor")).toByteArray()), QColor(Qt::black));
}

// Pictures travel as the pixels themselves, not re-encoded.
TEST_F(RecordConversionTest, PicturesReachTheImageElementInMemory)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    // A half transparent colour, so a path that dropped or altered the alpha would make the
    // comparison below fail.
    picture.fill(QColor(10, 200, 30, 128));
    auto image = imageRecord(QStringLiteral("image1"));
    image->setImage(picture);
    // Takes the whole path from record through dictionary to element, where the other tests stop
    // at the dictionary.
    const auto graphics = SKTGraphic::graphicsWithProperties(QList<PageRecord>{image}, QStringLiteral("page1"));
    ASSERT_EQ(graphics.size(), 1u);
    // The cast gives null for any other kind of element, so the next check proves the kind before
    // the pointer is used. The list keeps owning the element and must outlive this pointer.
    const auto *element = qobject_cast<SKTImage *>(graphics.front().get());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->inputImage(), picture);
    EXPECT_EQ(element->templateName(), QStringLiteral("page1"));
}

} // namespace
