/*
 * Sends canvas elements through the clipboard format and back. Elements are turned into
 * property-list bytes with pasteboardDataWithGraphics, or such a list is built by hand, and the
 * fixture's paste helper reads them and demands that no error is reported. Tests of unusable data
 * call graphicsWithPasteboardData directly, since there a failure is an expected result. The last
 * two tests work one level up, on the QMimeData that carries those bytes beside a PDF and a TIFF
 * picture. The fixture installs a manual scheduler for each test and resets the edition settings
 * after it.
 */
#include "model/io/ElementPasteboard.h"
#include "model/io/ZavidiError.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include "editions/EditionSettings.h"
#include "platform/ManualScheduler.h"
#include "platform/PropertyList.h"
#include "platform/Seam.h"
#include "support/ElementKey.h"

#include "TableSamples.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using Graphics = std::vector<std::unique_ptr<SKTGraphic>>;

class ElementPasteboardTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test body early, which is why a test that writes a
    // global such as gResponsiveLayoutMode does no clean-up of its own.
    void TearDown() override { resetEditionSettings(); }

    // Reads data expected to hold elements.
    static Graphics paste(const QByteArray &data)
    {
        // A failed read is recorded with its code and then yields an empty list, so the caller
        // goes on to its own size check instead of dereferencing an empty result. The code must
        // also be 0 after a success.
        ZavidiError error;
        auto graphics = SKTGraphic::graphicsWithPasteboardData(data, &error);
        EXPECT_TRUE(graphics) << error.code;
        EXPECT_EQ(error.code, 0);
        return graphics ? std::move(*graphics) : Graphics();
    }

    // Declared before the seam that points at it: members are destroyed in reverse order, so the
    // seam goes first and never refers to a dead scheduler.
    ManualScheduler scheduler;
    ScopedSeam<Scheduler> schedulerSeam{&scheduler};
};

TEST_F(ElementPasteboardTest, ShapesAndLinesComeBackInOrder)
{
    SKTRectangle rectangle;
    rectangle.setBounds({10, 20, 30, 40});
    rectangle.setCornerRadius(5);
    SKTCircle circle;
    circle.setBounds({50, 60, 70, 80});
    SKTLine line;
    // The line runs leftwards and down, from (100, 50) to (20, 80). Its enclosing rectangle would
    // fit four different lines, so the checks below compare both end points and not the bounds.
    line.setBeginPoint({100, 50});
    line.setEndPoint({20, 80});
    line.setDrawEndArrow(true);
    line.setBorderStyle(key("dashed"));
    line.setBorderWidth(3);

    const Graphics pasted = paste(SKTGraphic::pasteboardDataWithGraphics({&rectangle, &circle, &line}));
    ASSERT_EQ(pasted.size(), 3u);
    EXPECT_TRUE(qobject_cast<SKTRectangle *>(pasted[0].get()));
    EXPECT_EQ(pasted[0]->bounds(), QRectF(10, 20, 30, 40));
    EXPECT_EQ(pasted[0]->cornerRadius(), 5);
    EXPECT_TRUE(qobject_cast<SKTCircle *>(pasted[1].get()));
    EXPECT_EQ(pasted[1]->bounds(), QRectF(50, 60, 70, 80));
    const auto *pastedLine = qobject_cast<SKTLine *>(pasted[2].get());
    ASSERT_NE(pastedLine, nullptr);
    EXPECT_EQ(pastedLine->beginPoint(), QPointF(100, 50));
    EXPECT_EQ(pastedLine->endPoint(), QPointF(20, 80));
    EXPECT_TRUE(pastedLine->drawEndArrow());
    EXPECT_EQ(pastedLine->borderStyle(), key("dashed"));
    EXPECT_EQ(pastedLine->borderWidth(), 3);
}

TEST_F(ElementPasteboardTest, ATextBoxKeepsBoundsLinkAndTextButNoGroup)
{
    // Properties are given as text here: the bounds string {{0, 10}, {200, 100}} is origin and
    // size, and must come back as QRectF(0, 10, 200, 100).
    const auto text = SKTText::initWithProperties({{key("bounds"), key("{{0, 10}, {200, 100}}")},
                                                   {key("textString"), key("Hello")},
                                                   {key("link"), key("https://example.org/")},
                                                   {key("groupNumber"), key("5")}});
    // Without this check the last expectation could pass for a text box that never had a group.
    // The 5 has to be there before the copy so that -99 afterwards shows it was dropped.
    ASSERT_EQ(text->groupNumber(), 5);
    const Graphics pasted = paste(SKTGraphic::pasteboardDataWithGraphics({text.get()}));
    ASSERT_EQ(pasted.size(), 1u);
    auto *pastedText = qobject_cast<SKTText *>(pasted[0].get());
    ASSERT_NE(pastedText, nullptr);
    EXPECT_EQ(pastedText->bounds(), QRectF(0, 10, 200, 100));
    EXPECT_EQ(pastedText->link(), key("https://example.org/"));
    EXPECT_EQ(pastedText->contents().string(), key("Hello"));
    EXPECT_EQ(pastedText->groupNumber(), -99);
}

TEST_F(ElementPasteboardTest, PastingTwiceGivesIndependentElements)
{
    SKTRectangle rectangle;
    rectangle.setBounds({1, 2, 3, 4});
    const QByteArray data = SKTGraphic::pasteboardDataWithGraphics({&rectangle});
    Graphics first = paste(data);
    const Graphics second = paste(data);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // If the two results shared an element, this change would show up in second, which must still
    // have the bounds stored in the bytes.
    first[0]->setBounds({9, 9, 9, 9});
    EXPECT_EQ(second[0]->bounds(), QRectF(1, 2, 3, 4));
}

TEST_F(ElementPasteboardTest, AnEmptyListIsAnEmptyArray)
{
    // Copying nothing gives a valid property list with an empty array, not empty bytes. The
    // difference matters: empty bytes are among the failing cases of the error test below, while
    // this reads as a success without elements.
    const QByteArray data = SKTGraphic::pasteboardDataWithGraphics({});
    EXPECT_EQ(PropertyList::fromData(data), QVariant(QVariantList()));
    EXPECT_TRUE(paste(data).empty());
}

TEST_F(ElementPasteboardTest, ItemsThatAreNoElementOfAKnownKindAreSkipped)
{
    const QVariantMap rectangle{{key("className"), key("SKTRectangle")}, {key("bounds"), key("{{1, 2}, {3, 4}}")}};
    // The five unusable entries stand between two good rectangles, so the expected count of 2
    // shows that a bad entry is passed over and does not end the reading. The nested list holds a
    // valid rectangle, which is skipped because it lies one level too deep.
    const QVariantList items{
        rectangle,
        key("SKTRectangle"),
        QVariantMap{{key("className"), key("NSObject")}},
        QVariantMap{{key("className"), 7}},
        QVariantMap{{key("bounds"), key("{{0, 0}, {1, 1}}")}},
        QVariantList{rectangle},
        rectangle,
    };
    const Graphics pasted = paste(PropertyList::toBinary(items));
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->bounds(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(pasted[1]->bounds(), QRectF(1, 2, 3, 4));
}

TEST_F(ElementPasteboardTest, DataThatIsNoArrayGivesErrorTwoAndNoElements)
{
    SKTRectangle rectangle;
    const QByteArray good = SKTGraphic::pasteboardDataWithGraphics({&rectangle});
    // The last three entries damage valid data: the first half alone, all but the last 8 bytes,
    // and the full length with bytes size - 10 to size - 3 set to 0xff. In a binary property list
    // those end bytes belong to the trailer, which tells where the top object and the offset table
    // lie.
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"nothing", QByteArray()},
        {"text", QByteArray("hello, world")},
        {"binary magic only", QByteArray("bplist00")},
        {"a dictionary", PropertyList::toBinary(QVariantMap{{key("className"), key("SKTRectangle")}})},
        {"a text", PropertyList::toBinary(key("SKTRectangle"))},
        {"an XML dictionary", PropertyList::toXml(QVariantMap{{key("a"), 1}})},
        {"cut short", good.left(good.size() / 2)},
        {"trailer cut off", good.left(good.size() - 8)},
        {"garbled offsets", QByteArray(good).replace(good.size() - 10, 8, QByteArray(8, '\xff'))},
    };
    for (const auto &c : cases) {
        // A fresh error for each case keeps a code left by the previous one from satisfying the
        // checks.
        ZavidiError error;
        EXPECT_FALSE(SKTGraphic::graphicsWithPasteboardData(c.data, &error)) << c.name;
        EXPECT_EQ(error.code, 2) << c.name;
        EXPECT_EQ(error.domain, key("ZavidiErrorDomain")) << c.name;
    }
    // The error argument may be left out; the empty result alone then tells of the failure.
    EXPECT_FALSE(SKTGraphic::graphicsWithPasteboardData(QByteArray("junk")));
}

TEST_F(ElementPasteboardTest, BrokenDataNeverCrashes)
{
    SKTLine line;
    line.setEndPoint({40, 40});
    SKTRectangle rectangle;
    const QByteArray good = SKTGraphic::pasteboardDataWithGraphics({&line, &rectangle});
    // Tries each proper prefix, from no bytes up to one byte short of the whole. Results are
    // ignored because damaged data may still be readable in part; the test only asks that each
    // call returns.
    for (qsizetype length = 0; length < good.size(); ++length)
        SKTGraphic::graphicsWithPasteboardData(good.left(length));
    for (qsizetype at = 0; at < good.size(); ++at) {
        // Starts from the intact bytes at each step, so exactly one byte is wrong at a time. The
        // XOR with 0x5a inverts four bits and so always changes the byte, for example 0x00 to
        // 0x5a.
        QByteArray flipped = good;
        flipped[at] = char(flipped[at] ^ 0x5a);
        SKTGraphic::graphicsWithPasteboardData(flipped);
    }
    SUCCEED();
}

TEST_F(ElementPasteboardTest, PastedSectionsAreMarkedInTheResponsiveLayout)
{
    const QVariantMap section{{key("className"), key("SKTTable")},
                              {key("gridType"), key("section")},
                              {key("groupNumber"), key("3")}};
    const QVariantMap table{{key("className"), key("SKTTable")},
                            {key("gridType"), key("table")},
                            {key("groupNumber"), key("3")}};
    // Both tables carry group 3, so only gridType tells them apart: in the responsive layout the
    // section comes back as -8888 while the plain table keeps 3, and otherwise both keep 3.
    const QByteArray data = PropertyList::toBinary(QVariantList{section, table});

    const struct {
        bool responsive;
        int sectionGroup;
    } cases[] = {{true, -8888}, {false, 3}};
    for (const auto &c : cases) {
        gResponsiveLayoutMode = c.responsive;
        const Graphics pasted = paste(data);
        ASSERT_EQ(pasted.size(), 2u);
        EXPECT_EQ(pasted[0]->groupNumber(), c.sectionGroup) << c.responsive;
        EXPECT_EQ(pasted[1]->groupNumber(), 3) << c.responsive;
    }
}

TEST_F(ElementPasteboardTest, ClipboardCarriesTheDataTwiceAndBothPictures)
{
    SKTLine line;
    line.setBorderStyle(key("solid"));
    line.setBorderWidth(2);
    line.setBeginPoint({0, 0});
    line.setEndPoint({100, 40});
    const auto mimeData = ElementPasteboard::mimeDataWithGraphics({&line});
    EXPECT_EQ(mimeData->data(key("Apple Zavidi 2 pasteboard type")), SKTGraphic::pasteboardDataWithGraphics({&line}));
    EXPECT_EQ(mimeData->data(key("Harlun Zezuvavi Text Box")), mimeData->data(key("Apple Zavidi 2 pasteboard type")));
    EXPECT_TRUE(mimeData->data(key("application/pdf")).startsWith("%PDF-"));
    EXPECT_FALSE(QImage::fromData(mimeData->data(key("image/tiff")), "TIFF").isNull());

    const auto pasted = ElementPasteboard::graphicsFromMimeData(*mimeData);
    ASSERT_TRUE(pasted);
    ASSERT_EQ(pasted->size(), 1u);
    EXPECT_EQ(qobject_cast<SKTLine *>(pasted->front().get())->endPoint(), QPointF(100, 40));

    // Only the first type is read.
    QMimeData other;
    // The bytes are valid elements, so the failure below comes from the format name and not from
    // the content. It gives code 2, the same as data that is no array.
    other.setData(key("Harlun Zezuvavi Text Box"), mimeData->data(key("Harlun Zezuvavi Text Box")));
    ZavidiError error;
    EXPECT_FALSE(ElementPasteboard::graphicsFromMimeData(other, &error));
    EXPECT_EQ(error.code, 2);
}

// A table the page holds as written, its frame narrower than its cells: the
// pictures of a copy are drawn, which lays a table out, and that must not
// reach the page's own table.
TEST_F(ElementPasteboardTest, CopyingATableLeavesItsCellsAsTheyStand)
{
    std::unique_ptr<SKTTable> table = gridTable(2, 3);
    // The qualified call runs the base class version whether or not SKTTable overrides it, so the
    // frame shrinks by 24 in width and 12 in height while the cells keep their size.
    table->SKTGraphic::setBounds(table->bounds().adjusted(0, 0, -24, -12));
    const QVariantMap before = table->properties();

    const auto mimeData = ElementPasteboard::mimeDataWithGraphics({table.get()});

    EXPECT_EQ(table->properties(), before);
    // Checked on the cells themselves as well as through the properties: a layout that fitted them
    // to the narrower frame would change the 50 by 30.
    for (const myTextViewPointer &cell : table->cellHelperArray())
        EXPECT_EQ(QSize(cell->width(), cell->height()), QSize(50, 30));
    EXPECT_TRUE(mimeData->data(key("application/pdf")).startsWith("%PDF-"));
    EXPECT_FALSE(QImage::fromData(mimeData->data(key("image/tiff")), "TIFF").isNull());
}

} // namespace
