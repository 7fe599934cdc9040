/*
 * Tests the code generated for photo galleries: the design rule of each gallery and the HTML,
 * style and script block of a published one. The fixture adds galleries to a document and builds a
 * new PageGenerationRun for each call, then runs either the whole gallery stage or the block of a
 * single gallery. The stage leaves its results in the run and also changes the galleries and
 * picture records themselves. Galleries are inserted at index 0, so the one added last is the
 * front-most, while the numbering starts at the back.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/media/GalleryCode.h"
#include "document/ElementRules.h"
#include "document/FlattenedRule.h"
#include "model/core/PageRecord.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTTable.h"
#include "model/records/GalleryGridView.h"
#include "model/records/TransformView.h"

#include <optional>

namespace {

using namespace codegen_test;

// Makes a picture record for one spot of the grid, with row and column counted from 0.
TransformViewPointer galleryPicture(int row, int column, const QString &name, bool selectable = true)
{
    auto record = std::make_shared<TransformView>();
    record->setRowSpot(row);
    record->setColumnSpot(column);
    record->setImageName(name);
    record->setImageType(QStringLiteral("JPG"));
    record->setSelectable(selectable);
    record->setTemplateName(QStringLiteral("basetemplate"));
    return record;
}

class GalleryCodeTest : public IndexPageTest {
protected:
    GalleryCodeTest() : IndexPageTest(false) {}

    // A gallery of rows x columns inserted in front of the page's elements.
    std::shared_ptr<SKTGalleryGrid> addGallery(const QRectF &bounds, int rows, int columns,
                                               const QList<TransformViewPointer> &pictures)
    {
        QVariantList list;
        // The list holds shared pointers, so a test that keeps its own pointer can see what the
        // stage does to the record.
        for (const TransformViewPointer &record : pictures)
            list << QVariant::fromValue(record);
        std::shared_ptr<SKTGalleryGrid> gallery(
            SKTGalleryGrid::initWithProperties({{QStringLiteral("numOfGalleryRows"), QString::number(rows)},
                                                {QStringLiteral("numOfGalleryColumns"), QString::number(columns)},
                                                {QStringLiteral("padding"), QStringLiteral("5")},
                                                {QStringLiteral("imageArray"), list}}));
        // The bounds decide the position in the rule and, in the responsive layout, whether the
        // gallery lies in a section.
        gallery->setBounds(bounds);
        document.insertGraphic(gallery, 0);
        return gallery;
    }

    PageGenerationRun &runStage(bool publish)
    {
        // Replaces the run of any earlier call, so a reference returned before is no longer valid
        // after this line.
        run.emplace(document, QStringLiteral("index"), publish, false);
        // Filled before the stage runs, so the galleries of a test have to be added before this
        // call.
        run->galleryArray = document.graphicsOfKind<SKTGalleryGrid>();
        GalleryCode::generateGalleryCode(*run);
        return *run;
    }

    CodeWidgetHelper block(const SKTGalleryGrid &gallery)
    {
        // The run is always a publishing one here, and it replaces the run that runStage() may
        // have returned.
        run.emplace(document, QStringLiteral("index"), true, false);
        return GalleryCode::grabPhotoGalleryCode(*run, gallery);
    }

    // The sources the block lists, in order.
    QStringList thumbnails(const SKTGalleryGrid &gallery)
    {
        const QString body = block(gallery).bodyString;
        QStringList sources;
        for (qsizetype at = body.indexOf(QLatin1String("src=\"")); at >= 0;
             at = body.indexOf(QLatin1String("src=\""), at + 1))
            sources << body.mid(at + 5, body.indexOf(u'"', at + 5) - at - 5);
        return sources;
    }
};

// Two galleries: the back-most is "galleryGrid0"; its pictures take the
// gallery's z-index and go on to the images stage; template names lose
// their extension.
TEST_F(GalleryCodeTest, TheStageWritesADesignRulePerGalleryFromTheBack)
{
    const TransformViewPointer picture = galleryPicture(0, 0, QStringLiteral("image1"));
    // The fractions are there to show that the rule cuts them off: 10.9 becomes left:10px and 20.5
    // becomes top:20px.
    std::shared_ptr<SKTGalleryGrid> back = addGallery({10.9, 20.5, 300, 200}, 2, 3, {picture});
    back->setTemplateName(QStringLiteral("basetemplate.quib"));
    back->setGroupNumber(4);
    back->setShadowFlag(1);
    back->setSectionNumber(1);
    std::shared_ptr<SKTGalleryGrid> front = addGallery({0, 300, 100, 100}, 1, 1, {});
    // A manual layer takes the place of the stacking position, so this gallery is written with
    // z-index:9 although the page has only two elements.
    front->setManualLayerIndex(9);

    const PageGenerationRun &stage = runStage(false);
    // Values left unset appear as -99. The first gallery sets only its section number, yet both of
    // its section spots are written as 0, while the second, which has no section, keeps -99 for
    // all three.
    EXPECT_EQ(stage.parts.galleryRules.toStdString(),
              "\n.galleryGrid0{position:absolute;left:10px;top:20px;z-index:1;width:300px;height:200px;fixed:0;"
              "numOfRows:2;numOfColumns:3;groupNumber:4;padding:5;shadowFlag:1;backdrop:0;"
              "templateName:basetemplate;manualLayerIndex:0;galleryNumber:0;sectionNumber:1;sectionRowSpot:0;"
              "sectionColumnSpot:0;}\n\n"
              "\n.galleryGrid1{position:absolute;left:0px;top:300px;z-index:9;width:100px;height:100px;fixed:0;"
              "numOfRows:1;numOfColumns:1;groupNumber:-99;padding:5;shadowFlag:0;backdrop:0;templateName:main;"
              "manualLayerIndex:9;galleryNumber:1;sectionNumber:-99;sectionRowSpot:-99;sectionColumnSpot:-99;}\n\n");
    // The shortened name and the default "main" are stored in the galleries, not just written into
    // the rules.
    EXPECT_EQ(back->templateName(), QStringLiteral("basetemplate"));
    EXPECT_EQ(front->templateName(), QStringLiteral("main"));
    EXPECT_EQ(picture->tag(), 1);
    // The entry is the same record object that the gallery holds, not a copy.
    EXPECT_EQ(stage.imageViewArray, QList<ImageEntry>{picture.get()});
    EXPECT_TRUE(stage.sourceCodeArray.isEmpty() && stage.topLevelBlocks.isEmpty()) << "no block in absolute layout";
}

// A look set in the inspector is written at the end of the design rule and
// comes back in the gallery the page opens with.
TEST_F(GalleryCodeTest, TheRuleCarriesTheLookThatIsSet)
{
    std::shared_ptr<SKTGalleryGrid> gallery = addGallery({10, 20, 300, 200}, 1, 1, {});
    gallery->setOpacity(0.5);
    gallery->setBorderWidth(3);
    gallery->setBorderStyle(QStringLiteral("solid"));
    gallery->setBorderColor(Qt::red);
    gallery->setBorderHexColorString(QStringLiteral("FF0000"));
    // The rule is written between line breaks; trimming them lets the check below compare its end.
    const QString rule = runStage(false).parts.galleryRules.trimmed();
    EXPECT_TRUE(rule.endsWith(QLatin1String(
        "sectionColumnSpot:-99;opacity:0.500000;border-width:3px;border-style:solid;border-color:#FF0000;}")))
        << rule.toStdString();

    // The way back: the rule's text becomes a gallery record, and the record becomes an element of
    // the page, as the last checks need.
    const GalleryGridViewPointer read = ElementRules::generateAGalleryView(FlattenedRule(rule), 0);
    const auto elements = SKTGraphic::graphicsWithProperties(QList<PageRecord>{read}, QStringLiteral("index"));
    // Stops the test here if no element came back, since front() of an empty vector is undefined.
    ASSERT_EQ(elements.size(), 1u);
    const SKTGraphic &opened = *elements.front();
    EXPECT_EQ(opened.opacity(), 0.5);
    EXPECT_EQ(opened.borderWidth(), 3);
    EXPECT_EQ(opened.borderStyle(), QStringLiteral("solid"));
    EXPECT_EQ(opened.borderColor(), QColor(Qt::red));
}

// The front-most of two galleries on a page of seven elements is named by
// its stacking number; its six pictures, added in another order, are listed
// row by row, the base template's from its own folder.
TEST_F(GalleryCodeTest, ThePublishedBlockListsThumbnailsRowByRow)
{
    // Five texts and two galleries make the seven elements, with the gallery under test added last
    // and so in front.
    for (int i = 0; i < 5; ++i)
        document.insertGraphic(textElement(), 0);
    addGallery({0, 0, 50, 50}, 1, 1, {});
    // The picture names follow the spots: row 1, column 2 of three columns is 1 * 3 + 2 + 1 = 6.
    // Any order other than row by row would therefore show in the names. One picture, image3, is
    // not selectable.
    std::shared_ptr<SKTGalleryGrid> gallery = addGallery(
        {30, 40.8, 600, 400}, 2, 3,
        {galleryPicture(1, 2, "image6"), galleryPicture(0, 0, "image1"), galleryPicture(1, 0, "image4"),
         galleryPicture(0, 2, "image3", false), galleryPicture(0, 1, "image2"), galleryPicture(1, 1, "image5")});
    const CodeWidgetHelper code = block(*gallery);
    const QMap<QString, QString> expected = goldenSections(QStringLiteral("widgets/gallery-block.txt"));
    EXPECT_EQ(code.bodyString.toStdString(), expected.value("body").toStdString());
    // The header and script end without a line break, which is added here to match the stored
    // sections.
    EXPECT_EQ((code.headerString + u'\n').toStdString(), expected.value("header").toStdString());
    EXPECT_EQ((code.javaScriptString + u'\n').toStdString(), expected.value("script").toStdString());
    // The origin is cut to a whole number, while the rectangle keeps its 40.8.
    EXPECT_EQ(code.originY, 40);
    EXPECT_EQ(code.rect, QRectF(30, 40.8, 600, 400));
}

TEST_F(GalleryCodeTest, ColumnWidthsShareTwelveGridColumns)
{
    const struct {
        int columns;
        int width;
    } cases[] = {{1, 12}, {2, 6}, {3, 4}, {4, 3}, {5, 2}, {6, 2}, {7, 1}, {12, 1}, {13, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns);
        std::shared_ptr<SKTGalleryGrid> gallery =
            addGallery({0, 0, 100, 100}, 1, c.columns, {galleryPicture(0, 0, "image1")});
        // The closing quote is part of the search, so that a width of 1 is not found in
        // "col-xs-12".
        EXPECT_TRUE(block(*gallery).bodyString.contains(QStringLiteral("col-sm-%1 col-xs-%1\"").arg(c.width)));
    }
}

// A gallery without columns would divide by zero, and empty spots hold no
// picture: neither lists an item without one. A spot shows the first of
// its pictures, and a picture outside the grid is not shown.
TEST_F(GalleryCodeTest, EmptySpotsAndGalleriesWithoutColumnsListNoEmptyThumbnail)
{
    // Of the two pictures at row 1, column 1, image9 comes first in the list and is shown, image7
    // is not. Row 2 lies outside a grid of two rows. The spots in column 0 stay empty, which
    // leaves image8 and then image9.
    std::shared_ptr<SKTGalleryGrid> gaps = addGallery(
        {0, 0, 100, 100}, 2, 2,
        {galleryPicture(1, 1, "image9"), galleryPicture(0, 1, "image8"), galleryPicture(1, 1, "image7"),
         galleryPicture(2, 0, "image6")});
    EXPECT_EQ(thumbnails(*gaps), (QStringList{"index/image8o.JPG", "index/image9o.JPG"}));
    std::shared_ptr<SKTGalleryGrid> noColumns = addGallery({0, 0, 100, 100}, 1, 0, {galleryPicture(0, 0, "image1")});
    EXPECT_EQ(thumbnails(*noColumns), QStringList());
    // The list element is still written, but with nothing between its tags.
    EXPECT_TRUE(block(*noColumns).bodyString.contains(QLatin1String("row\">\n\n</ul>")));
}

// In the responsive layout, in both forms, a gallery inside a section goes
// to the section's blocks, any other to the top level of the page.
TEST_F(GalleryCodeTest, ResponsiveGalleriesGoToTheirSectionOrTheTopLevel)
{
    gResponsiveLayoutMode = true;
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QStringLiteral("section"));
    section->setBounds(QRectF(0, 0, 1000, 300));
    document.insertGraphic(section, 0);
    // No section is assigned by hand: this gallery lies within the section's 1000 x 300, the next
    // one starts at 500, below its end.
    std::shared_ptr<SKTGalleryGrid> inside = addGallery({10, 10, 100, 100}, 1, 1, {});
    std::shared_ptr<SKTGalleryGrid> outside = addGallery({10, 500, 100, 100}, 1, 1, {});
    for (const bool publish : {false, true}) {
        const PageGenerationRun &stage = runStage(publish);
        ASSERT_EQ(stage.sourceCodeArray.size(), 1);
        EXPECT_EQ(stage.sourceCodeArray.at(0).rect, inside->bounds());
        ASSERT_EQ(stage.topLevelBlocks.size(), 1);
        EXPECT_EQ(stage.topLevelBlocks.at(0).rect, outside->bounds());
    }
}

} // namespace
