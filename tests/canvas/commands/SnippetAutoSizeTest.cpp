#include "canvas/commands/SnippetAutoSize.h"

#include <gtest/gtest.h>

namespace {

// The code's size attributes follow the element's size; the rest of the
// code stays as it was.
TEST(SnippetAutoSizeTest, TheSizeTokensAreRewrittenWhereTheirValuesEnd)
{
    const struct {
        const char *name;
        const char *code;
        QSizeF size;
        const char *resized; // none: unchanged
    } cases[] = {
        {"quoted pair", R"(<iframe width="560" height="315" src="v"></iframe>)", {600, 400},
         "<iframe width=600 height=400 src=\"v\"></iframe>"},
        {"a tag's end after the value", R"(<iframe src="v" width="560" height="315"></iframe>)", {600.9, 400.2},
         "<iframe src=\"v\" width=600 height=400></iframe>"},
        {"unquoted", "<embed width=560 height=315>", {320, 200}, "<embed width=320 height=200>"},
        {"value at the end", "<x width=1 height=2", {3, 4}, "<x width=3 height=4"},
        {"every copy", R"(<a width="5" height="6"></a><b width="5" height="6"></b>)", {7, 8},
         "<a width=7 height=8></a><b width=7 height=8></b>"},
        // The first "height=" ends a longer attribute name: its value is the token.
        {"data attribute first", R"(<i data-height="9" width="5" height="6">)", {7, 8},
         "<i data-height=8 width=7 height=\"6\">"},
        {"no height", R"(<iframe width="560"></iframe>)", {600, 400}, nullptr},
        {"no width", R"(<iframe height="315"></iframe>)", {600, 400}, nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> resized = SnippetAutoSize::resizedCode(QString::fromUtf8(c.code), c.size);
        if (!c.resized)
            EXPECT_FALSE(resized.has_value()) << c.name;
        else
            EXPECT_EQ(resized.value_or("(none)").toStdString(), c.resized) << c.name;
    }
}

} // namespace
