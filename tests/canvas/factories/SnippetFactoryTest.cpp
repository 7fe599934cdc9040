/*
 * Checks the HTML snippets in three respects: the dictionary a snippet is built from, the elements
 * the menu commands put on the page, and the ready-made markup with its addresses. SnippetFactory
 * adds the elements to a fake canvas, where the newest is expected on top. SnippetSamples builds
 * the markup from addresses held in UserDefaults, which are shared by the whole process. The tests
 * that expect the registered addresses therefore need any changed ones removed again.
 */
#include "FactoryCanvasFake.h"
#include "ReadBack.h"

#include "canvas/factories/SnippetSamples.h"
#include "canvas/factories/SnippetFactory.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

class SnippetFactoryTest : public ::testing::Test {
protected:
    // Takes back what a test has stored, so the next one reads the registered defaults again.
    // Going through the registered keys covers every address without a list to keep up here.
    void TearDown() override
    {
        for (const QString &key : SnippetSamples::registeredDefaults().keys())
            UserDefaults::standard().removeObjectForKey(key);
    }
    // Null when the topmost element is no text.
    SKTText *topText() const { return qobject_cast<SKTText *>(canvas.topmost()); }

    FactoryCanvasFake canvas;
};

TEST_F(SnippetFactoryTest, TheSnippetDictionaryIsGoldenAndReadsBack)
{
    // Numbers are held as text, some with six decimals. The fill colour appears twice, as an
    // archive and as the hex text DCDCDC, and expectReadsBack can compare either form.
    const QVariantMap golden = {
        {"bounds", "{{10.5, 20}, {250, 100}}"},
        {"fontAlignment", "0"},
        {"cornerRadius", "0.000000"},
        {"fontColor", "4F4C4C"},
        {"fillColor", ColorArchive::archive(QColor(0xDC, 0xDC, 0xDC))},
        {"fontSize", "14.000000"},
        {"fontFamily", "Helvetica Neue"},
        {"borderStyle", "dashed"},
        {"opacity", "0.900000"},
        {"shadowFlag", "0"},
        {"link", ""},
        {"textString", "<p>Hi</p>"},
        {"textType", "HTMLSnippet"},
        {"textHexColorString", "4F4C4C"},
        {"backgroundHexColorString", "DCDCDC"},
        {"slideShowNumber", "-99"},
    };
    // The 10.5 stays in the bounds: a given frame is not cut to whole numbers, as the menu
    // insertion point is.
    EXPECT_EQ(SnippetFactory::snippetProperties("<p>Hi</p>", QRectF(10.5, 20, 250, 100)), golden);

    // The section cell covers the snippet's frame, so a factory that stamped snippets into
    // sections would leave an applied point to be seen below.
    gResponsiveLayoutMode = true;
    canvas.sectionsFake.cell = QRectF(0, 0, 1200, 300);
    SKTText *snippet = SnippetFactory(canvas).addSnippet_drag("<p>Hi</p>", QRectF(10.5, 20, 250, 100));
    ASSERT_EQ(snippet, topText());
    // The text is no attribute of the element, so it is fetched from the contents. Any other key
    // the element does not know gives an invalid value and fails the comparison.
    expectReadsBack(*snippet, golden, [snippet](const QString &key) {
        return key == SKTText::TextStringKey ? QVariant(snippet->contents().string()) : QVariant();
    });
    EXPECT_EQ(snippet->groupNumber(), SKTGraphic::NoMembership) << "the reader's default, no new group";
    EXPECT_TRUE(canvas.sectionsFake.appliedPoints.isEmpty()) << "snippets are stamped into no section";
}

// The commands insert at the menu insertion point cut to whole numbers;
// the buy button's note follows it.
TEST_F(SnippetFactoryTest, MenuCommandsAddTheReadyMadeSnippets)
{
    // Fractions that would show in the bounds if they were kept; the expected corner is exactly
    // 100, 30.
    canvas.visibleOrigin = QPointF(0.9, 0.2);
    SnippetFactory snippets(canvas);
    // Holds the command as a member pointer, so one loop can run all the menu commands.
    struct Case {
        const char *what;
        SKTText *(SnippetFactory::*command)();
        QString code;
        QSizeF size;
    };
    const Case cases[] = {
        {"blank", &SnippetFactory::addNewHTMLSnippet, "<b>Enter HTML code here</b>", {250, 100}},
        {"video", &SnippetFactory::addYouTubeHTMLSnippet,
         SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::SixteenByNine), {640, 480}},
        {"buy button", &SnippetFactory::addPaypalSnippet, SnippetSamples::buyButtonForm(), {700, 200}},
    };
    // The snippets go to the same corner of the same canvas, so each must be topmost in its turn
    // to be told from the one before.
    for (const Case &c : cases) {
        // The parentheses are needed, because a call binds more tightly than .* does.
        SKTText *snippet = (snippets.*c.command)();
        ASSERT_EQ(snippet, topText()) << c.what;
        EXPECT_EQ(snippet->bounds(), QRectF(QPointF(100, 30), c.size)) << c.what;
        EXPECT_EQ(snippet->contents().string(), c.code) << c.what;
    }
    // Three commands ran but only one note may appear. The size is checked first because first()
    // needs a list that is not empty.
    ASSERT_EQ(canvas.dialogService.alerts.size(), 1);
    const AlertRequest &note = canvas.dialogService.alerts.first();
    EXPECT_EQ(note.message, QStringLiteral("Looking for more Buy Button styles?"));
    EXPECT_EQ(note.informativeText,
              QStringLiteral("The generic snippet here will help you quickly set up a simple Buy Button.\n\nFor more "
                             "advanced styles, please visit PayPal's website and use the button generator."));
    EXPECT_TRUE(note.buttons.isEmpty()) << "OK alone";
}

// Compares the whole markup, so a change to a registered address or to a template shows here.
TEST_F(SnippetFactoryTest, ReadyMadeSnippetsHoldTheirAddressesFromTheSettings)
{
    EXPECT_EQ(SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::FourByThree),
              "<!---Please replace video URL with your own--->\n"
              "<div class=\"embed-responsive embed-responsive-4by3\">\n"
              "<iframe class=\"embed-responsive-item\" src=\"https://www.youtube.com/embed/aqz-KE-bpKQ\"></iframe>\n"
              "</div>");
    EXPECT_EQ(SnippetSamples::buyButtonForm(),
              "<form name=\"_xclick\" action=\"https://www.paypal.com/cgi-bin/webscr\" method=\"post\">\n"
              "<input type=\"hidden\" name=\"cmd\" value=\"_xclick\">\n"
              "<input type=\"hidden\" name=\"business\" value=\"seller@example.com\">\n"
              "<input type=\"hidden\" name=\"currency_code\" value=\"USD\">\n"
              "<input type=\"hidden\" name=\"item_name\" value=\"Product Name\">\n"
              "<input type=\"hidden\" name=\"amount\" value=\"0.99\">\n"
              "<input type=\"image\" src=\"https://www.paypalobjects.com/en_US/i/btn/btn_buynow_LG.gif\" "
              "border=\"0\" name=\"submit\">\n"
              "</form>");
    // The sample link stands without quotes around its address, as it holds nothing that would
    // need them.
    EXPECT_EQ(SnippetSamples::richTextSample(),
              "This text box supports simple HTML markups such as <i>italics</i>, <b>bold</b> and "
              "<u>underline</u>.  And of course, you can create hyper links.  Example:  this is a link to "
              "<a href=https://www.wikipedia.org>www.wikipedia.org</a>.");
    for (const auto &[key, value] : SnippetSamples::registeredDefaults().asKeyValueRange())
        EXPECT_TRUE(value.toString().startsWith("https://") || key == SnippetSamples::SellerAddressKey)
            << key.toStdString();
}

// Addresses the user sets cannot leave their attribute.
TEST_F(SnippetFactoryTest, AddressesAreEscapedForTheirAttributes)
{
    UserDefaults &defaults = UserDefaults::standard();
    // The quote would end the src attribute and the rest would become markup. As entities, all of
    // it stays within the attribute's value.
    defaults.setObject(SnippetSamples::VideoEmbedAddressKey, "https://v.example/x\"><script>alert(1)</script>");
    defaults.setObject(SnippetSamples::SellerAddressKey, "o'neil&co@example.com");
    defaults.setObject(SnippetSamples::CheckoutAddressKey, QString::fromUtf8("https://pay.example/\u201Cgo\u201D"));

    EXPECT_TRUE(SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::SixteenByNine)
                    .contains("src=\"https://v.example/x&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\""));
    const QString form = SnippetSamples::buyButtonForm();
    // The ampersand is escaped, while the apostrophe may stay, since the attribute is enclosed in
    // double quotes.
    EXPECT_TRUE(form.contains("value=\"o'neil&amp;co@example.com\""));
    // Curly quotes come out as the same entity as straight ones.
    EXPECT_TRUE(form.contains("action=\"https://pay.example/&quot;go&quot;\""));

    // An address with an equals sign, a space or a quote gets a quoted href; the plain one goes
    // without. The visible text is the host alone, so the path never shows in it.
    const std::pair<QString, QString> links[] = {
        {"https://example.org/page?a=1", "<a href=\"https://example.org/page?a=1\">example.org</a>"},
        {"https://example.org/a b", "<a href=\"https://example.org/a b\">example.org</a>"},
        {"https://example.org/\"x", "<a href=\"https://example.org/&quot;x\">example.org</a>"},
        {QString::fromUtf8("https://example.org/\u201Cx"), "<a href=\"https://example.org/&quot;x\">example.org</a>"},
        {"https://example.org/plain", "<a href=https://example.org/plain>example.org</a>"},
    };
    for (const auto &[address, link] : links) {
        defaults.setObject(SnippetSamples::SampleLinkAddressKey, address);
        // The full stop after the link closes the sample, so the match covers the link right up to
        // the end of the text.
        EXPECT_TRUE(SnippetSamples::richTextSample().endsWith(link + ".")) << address.toStdString();
    }
}

} // namespace
