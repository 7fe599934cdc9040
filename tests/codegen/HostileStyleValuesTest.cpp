#include "CodegenTestSupport.h"

#include "document/PageOpening.h"
#include "model/kinds/SKTLine.h"

#include <QScopeGuard>

#include <memory>

namespace {

using namespace codegen_test;

const QString scriptValue = QStringLiteral("</style><script>x()</script>");
const QString attributeValue = QStringLiteral("image1\" onerror=\"x()");

// An element's dictionary as pasted element data or a script's Make hands
// it over.
QVariantMap pictureElement()
{
    return {{QStringLiteral("className"), QStringLiteral("SKTImage")},
            {QStringLiteral("bounds"), QStringLiteral("{{10, 10}, {40, 40}}")},
            {QStringLiteral("imageName"), QStringLiteral("image1")},
            {QStringLiteral("imageType"), QStringLiteral("PNG")},
            {QStringLiteral("selectable"), QStringLiteral("1")}};
}

QVariantMap textElementData()
{
    return {{QStringLiteral("className"), QStringLiteral("SKTText")},
            {QStringLiteral("bounds"), QStringLiteral("{{10, 80}, {200, 40}}")},
            {QStringLiteral("textType"), QStringLiteral("Text")},
            {QStringLiteral("textString"), QStringLiteral("Hello")},
            {QStringLiteral("fontFamily"), QStringLiteral("DejaVu Sans")}};
}

QVariantMap lineElement()
{
    return {{QStringLiteral("className"), QStringLiteral("SKTLine")},
            {QStringLiteral("bounds"), QStringLiteral("{{10, 150}, {100, 2}}")},
            {QStringLiteral("borderWidth"), QStringLiteral("2")},
            {QStringLiteral("borderStyle"), QStringLiteral("solid")}};
}

// The markup a page written from the values must not hold.
void expectNoMarkupFromValues(const QString &page)
{
    EXPECT_FALSE(page.contains(QStringLiteral("<script>x()"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("onerror="))) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("</style>")), 1) << page.toStdString();
}

// A style value of an element (a picture's name and type, a font family, a
// hover colour, a border style) that would end its rule, the style block or
// an attribute is refused or normalised where pasted element data is read,
// and escaped where the generator writes one set in the editor.
TEST(HostileStyleValues, NoValueOfAnElementBecomesMarkupOfThePage)
{
    const struct {
        const char *what;
        QVariantMap element;
        const char *key;
        QString value;
    } cases[] = {
        {"picture name ending the style block", pictureElement(), "imageName", scriptValue},
        {"picture name ending the address", pictureElement(), "imageName", attributeValue},
        {"picture type ending the address", pictureElement(), "imageType", QStringLiteral("PNG\" onerror=\"x()")},
        {"picture type ending the style block", pictureElement(), "imageType", scriptValue},
        {"picture border style", pictureElement(), "borderStyle", scriptValue},
        {"font family", textElementData(), "fontFamily", scriptValue},
        {"font family ending its string", textElementData(), "fontFamily",
         QStringLiteral("A\";}</style><script>x()</script>")},
        {"hover colour", textElementData(), "hoverColorString", scriptValue},
        {"hover text colour", textElementData(), "hoverTextColorString", scriptValue},
        {"text border style", textElementData(), "borderStyle", scriptValue},
        {"line border style", lineElement(), "borderStyle", scriptValue},
    };
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = QString::fromLatin1(c.key);
        QVariantMap hostile = c.element;
        hostile.insert(key, c.value);

        // Pasted: read as the clipboard's element data is read.
        SKTDocument pasted;
        makePlainPage(pasted);
        auto graphics = SKTGraphic::graphicsWithPropertiesPasted({hostile});
        ASSERT_EQ(graphics.size(), 1u);
        EXPECT_NE(graphics.front()->valueForKey(key), QVariant(c.value)) << "taken as it came";
        pasted.insertGraphic(std::shared_ptr<SKTGraphic>(std::move(graphics.front())), 0);
        expectNoMarkupFromValues(generateTwice(pasted));

        // Set in the editor, past every reader: the generator escapes it.
        SKTDocument edited;
        makePlainPage(edited);
        auto made = SKTGraphic::graphicsWithPropertiesPasted({c.element});
        ASSERT_EQ(made.size(), 1u);
        made.front()->setValueForKey(key, c.value);
        edited.insertGraphic(std::shared_ptr<SKTGraphic>(std::move(made.front())), 0);
        expectNoMarkupFromValues(generateTwice(edited));
    }
}

// A page file carries the same values in its rules; the reader takes them
// through the same checks.
TEST(HostileStyleValues, APageFileCannotCarryMarkupIntoTheGeneratedPage)
{
    const QString page = QStringLiteral(
        "<html><head><title>Home</title>\n<style type=text/css>\n"
        ".image0{position:absolute;left:10px;top:10px;z-index:1;imagename:image1</style><script>x()</script>;"
        "imagetype:PNG</style><script>x()</script>;width:40px;height:40px;border-width:0px;"
        "border-style:</style><script>x()</script>;}\n"
        ".text0{position:absolute;left:10px;top:80px;z-index:2;font-size:12px;color:#000000;width:200px;"
        "height:40px;font-family:\"</style><script>x()</script>\";border-style:</style><script>x()</script>;}"
        ".text0{hoverColor:</style><script>x()</script>;hoverTextColor:</style><script>x()</script>;}\n"
        ".line0{position:absolute;lineOriginX:10;lineOriginY:150;lineEndX:110;lineEndY:150;z-index:3;"
        "border-style:</style><script>x()</script>;border-width:2px;border-color:#000000;}\n"
        "</style></head>\n<body>\n<div id=content>\n<div class=text0>Hello</div>\n"
        "<div class=image1</style><script>x()</script>><img src=\"index/image1.PNG\"></div>\n"
        "</div></body></html>\n");
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    SKTDocument document;
    makePlainPage(document);
    PageOpening::insertInFront(document, PageOpening::readElements(document, page, QStringLiteral("index"),
                                                                   QString(), QString(), QStringLiteral("index")));
    ASSERT_GE(document.graphicsCount(), 3);
    expectNoMarkupFromValues(generateTwice(document));
}

} // namespace
