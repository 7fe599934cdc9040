#include "AppTestSupport.h"

#include "app/ScriptedElements.h"
#include "document/PageScripting.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include "support/SiteFixture.h"

namespace {

class ScriptedElementsTest : public AppTest {
protected:
    // What a script makes of the collection at the rectangle, placed as a
    // script's element is.
    SKTGraphic *made(const QString &collection, const QRectF &bounds, QVariantMap properties)
    {
        properties.insert(QStringLiteral("bounds"), TextForms::stringFromRect(bounds));
        EXPECT_TRUE(scripting.makeObject(collection, 0, ScriptedElements::asMadeFromMenu(collection, properties)));
        SKTGraphic *graphic = scripting.elementAt(collection, 0);
        ScriptedElements::placeInSection(page, *graphic);
        return graphic;
    }

    SKTDocument page;
    PageScripting scripting{page};
};

// In the responsive layout a script's picture is fitted into the section
// cell at its origin as the Image command fits one (the cell's width, the
// picture centred in it by equal side paddings), and a script's shape keeps
// its size as the toolbar's does; a text takes the cell's width.
TEST_F(ScriptedElementsTest, InTheResponsiveLayoutPicturesAreFittedAndShapesKeepTheirSize)
{
    applyEdition(QStringLiteral("Tarnel"));
    SKTGraphic *picture = made(QStringLiteral("images"), QRectF(100, 100, 200, 100),
                               {{QStringLiteral("contents"), SiteFixture::pngOfSize(QSize(200, 100))}});
    const QRectF frame = picture->bounds();
    EXPECT_EQ(frame.height(), 96) << "the placement's height, with the picture's proportions";
    const int padding = TextForms::truncateToInt(float(frame.width() - 192) / 2 / float(frame.width()) * 100);
    EXPECT_GT(padding, 0);
    EXPECT_EQ(picture->leftPadding(), padding) << "the picture centred at its own width";
    EXPECT_EQ(picture->rightPadding(), padding);
    EXPECT_EQ(picture->leftPaddingType(), QStringLiteral("%"));

    SKTGraphic *circle = made(QStringLiteral("textAreas"), QRectF(100, 100, 120, 120),
                              {{QStringLiteral("textString"), QStringLiteral(" ")},
                               {QStringLiteral("cornerRadius"), QStringLiteral("60")}});
    EXPECT_EQ(circle->bounds().size(), QSizeF(120, 120));
    EXPECT_EQ(circle->sectionNumber(), picture->sectionNumber());
    EXPECT_EQ(circle->bounds().y(), frame.y()) << "where the picture was";
    EXPECT_EQ(picture->bounds().y(), frame.y() + 120) << "the picture below it";

    SKTGraphic *text = made(QStringLiteral("textAreas"), QRectF(100, 100, 120, 60),
                            {{QStringLiteral("textString"), QStringLiteral("Words")}});
    EXPECT_EQ(text->bounds().width(), frame.width()) << "a text as wide as the cell's placement";
}

} // namespace
