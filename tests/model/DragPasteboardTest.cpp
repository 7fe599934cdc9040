/*
 * Checks that names put into drag data can be read back, and what is read when that data is of
 * another shape or malformed. The first test runs a table of builders: each makes its own
 * QMimeData, fileNamesFromMimeData reads it, and the result is compared with the expected list.
 * The second looks at the format name and the raw bytes instead, so that a matching mistake in
 * writing and reading cannot hide.
 */
#include "model/io/DragPasteboard.h"
#include "platform/PropertyList.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::unique_ptr<QMimeData> withList(const QByteArray &data)
{
    auto mimeData = std::make_unique<QMimeData>();
    mimeData->setData(DragPasteboard::FilenamesPboardType, data);
    return mimeData;
}

// Closes as many arrays as it opens, so the XML stays well formed at any depth and only the
// nesting can make the reader refuse it.
QByteArray nestedXmlArrays(int depth)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(depth)
           + "<string>deep</string>" + QByteArray("</array>").repeated(depth) + "</plist>";
}

TEST(DragPasteboardTest, ItemsAreTheTextsOfTheListThenTheLocalFiles)
{
    struct Case {
        const char *what;
        std::function<std::unique_ptr<QMimeData>()> data;
        QStringList items;
    };
    const Case cases[] = {
        {"a palette tile", [] { return DragPasteboard::mimeDataWithFileNames({"quib_textbox"}); }, {"quib_textbox"}},
        {"a page-list row", [] { return DragPasteboard::mimeDataWithFileNames({"DragAndDrop/index"}); },
         {"DragAndDrop/index"}},
        {"the list and local files",
         [] {
             auto data = DragPasteboard::mimeDataWithFileNames({"quib_square", "/x/a.png"});
             // The https address between the two local files must drop out, and the path with a
             // space must come back unescaped, so two names and three URLs give four items.
             data->setUrls({QUrl::fromLocalFile("/p/b.jpg"), QUrl("https://example.com/c.png"),
                            QUrl::fromLocalFile("/p/d e.gif")});
             return data;
         },
         {"quib_square", "/x/a.png", "/p/b.jpg", "/p/d e.gif"}},
        {"values that are no text",
         [] { return withList(PropertyList::toBinary(QVariantList{"a", 5, QVariantMap{{"k", "v"}}, "b"})); },
         {"a", "b"}},
        {"an XML list", [] { return withList(PropertyList::toXml(QVariantList{"quib_circle"})); }, {"quib_circle"}},
        {"a dictionary", [] { return withList(PropertyList::toBinary(QVariantMap{{"a", "quib_circle"}})); }, {}},
        {"no property list", [] { return withList("quib_textbox"); }, {}},
        {"nesting past what is read", [] { return withList(nestedXmlArrays(300)); }, {}},
        {"neither", [] { return std::make_unique<QMimeData>(); }, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DragPasteboard::fileNamesFromMimeData(*c.data()), c.items) << c.what;
}

TEST(DragPasteboardTest, TheListTravelsAsABinaryPropertyListUnderItsFormat)
{
    const auto data = DragPasteboard::mimeDataWithFileNames({"quib_link"});
    EXPECT_EQ(data->formats(), QStringList{"NSFilenamesPboardType"});
    EXPECT_EQ(PropertyList::fromData(data->data("NSFilenamesPboardType")), QVariant(QVariantList{"quib_link"}));
}

} // namespace
