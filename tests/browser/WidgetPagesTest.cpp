/*
 * Builds page elements in memory, generates the HTML page from them into a temporary folder and
 * loads that file in a browser to see how its scripts behave. Helper functions make the tables,
 * picture records and slideshows; the fixture owns the page, the folder and the generated text. A
 * test must choose the layout mode and insert its elements before it calls writePage, and can open
 * the browser only after that. Expected markup is checked in the text first, so a widget that was
 * never written is not taken for one that runs without errors.
 */
#include "support/browser/LoadedPage.h"

#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/TableSamples.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "support/GeneratedPages.h"
#include "support/ElementKey.h"
#include "support/TestWait.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace browser_test;

// A grid of rows x columns with a short text in every cell.
std::shared_ptr<SKTTable> widget(const char *gridType, int rows, int columns, const QRectF &bounds)
{
    QList<myTextViewPointer> cells = gridCells(rows, columns);
    for (const myTextViewPointer &cell : cells) {
        // The text comes from the cell's own spots, so a cell with row spot 1 and column spot 2
        // reads "Item 1-2".
        cell->textStorage()->setString(QStringLiteral("Item %1-%2").arg(cell->rowSpot()).arg(cell->columnSpot()));
        cell->setOpacity(1);
    }
    std::shared_ptr<SKTTable> grid(
        SKTTable::initWithProperties(tableDictionary(rows, columns, cells, {{key("gridType"), key(gridType)}})));
    // The qualified call picks setBounds as SKTGraphic has it, bypassing any version SKTTable may
    // declare.
    grid->SKTGraphic::setBounds(bounds);
    grid->setNavbarFixedToTopFlag(QStringLiteral("No"));
    grid->setNavbarCenteredFlag(QStringLiteral("No"));
    return grid;
}

// The default spot 0, 0 serves pictures whose place does not matter here, as in a slideshow; the
// gallery passes columns 0 and 1 to give each picture its own cell.
TransformViewPointer pictureRecord(const QString &name, int row = 0, int column = 0)
{
    TransformViewPointer record = tablePicture(row, column);
    record->setImageName(name);
    record->setImageType(QStringLiteral("JPG"));
    record->setSelectable(true);
    record->setSlideShowNumber(-99);
    return record;
}

// Two pictures are enough to see a step: the current slide goes from 0 to 1 and back.
std::shared_ptr<SKTSlideshow> slideshow(const QRectF &bounds, const QString &firstName, const QString &secondName)
{
    std::shared_ptr<SKTSlideshow> show(SKTSlideshow::initWithProperties(
        {{key("imageArray"), QVariantList{QVariant::fromValue(pictureRecord(firstName)),
                                          QVariant::fromValue(pictureRecord(secondName))}}}));
    show->setBounds(bounds);
    show->setSlideShowAutomaticFlag(1);
    show->setCarouselAutoPlayFlag(1);
    show->setCarouselSpeed(3);
    return show;
}

class WidgetPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gAppDisplayName = QStringLiteral("Tarnel");
        PageLocation &location = page.location();
        // Keep this in step with writePage, which spells out index.html, and with the
        // "index_caption" the first test looks for.
        location.pageName = QStringLiteral("index");
        location.pageFileExtension = QStringLiteral("html");
        location.tempSavePathLocal = work.path();
    }
    void TearDown() override
    {
        // The mode is a global, so without this reset a responsive test would leave it on for the
        // tests after it.
        gResponsiveLayoutMode = false;
    }

    // Generates the page for an offline preview and writes it beside its
    // framework copies.
    QString writePage()
    {
        PageGenerator generator;
        written = generatePage(generator, page, {page.location().pageName, GenerationOptions::Purpose::Preview});
        const QString path = work.filePath(QStringLiteral("index.html"));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(PageTextCodec::writeFile(path, written));
        return path;
    }

    // The folder is deleted with the fixture, after the test body has ended and its local browser
    // is gone.
    QTemporaryDir work;
    SKTDocument page;
    QString written;
};

// The published page of every widget, two carousels and two bars runs its
// scripts without an error, and on a narrow window the second bar's menu
// button opens its own menu only.
TEST_F(WidgetPagesTest, APublishedPageOfEveryWidgetRunsAndEachMenuButtonOpensItsOwnBar)
{
    gResponsiveLayoutMode = true;
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QStringLiteral("section"));
    section->setBounds(QRectF(0, 0, 1000, 2000));
    myTextViewPointer column = tableCell(0, 0, 1000, 2000);
    // Twelve of Bootstrap's twelve columns at each size keep the cell at full width when the
    // window narrows.
    column->setXsGridColumns(12);
    column->setSmallGridColumns(12);
    column->setMediumGridColumns(12);
    column->setLargeGridColumns(12);
    section->setCellHelperArray({column});

    std::shared_ptr<SKTTable> imagePanel = widget("collapsible_image_panel", 3, 1, {10, 320, 300, 200});
    imagePanel->setImageArray({pictureRecord(QStringLiteral("image1"))});
    std::shared_ptr<SKTTable> caption = widget("photo_hover_caption", 2, 1, {10, 700, 300, 200});
    caption->setImageArray({pictureRecord(QStringLiteral("image2"))});
    std::shared_ptr<SKTTable> textCarousel = widget("text_carousel", 3, 3, {10, 540, 600, 150});
    textCarousel->setCarouselIndicatorFlag(1);
    textCarousel->setCarouselArrowFlag(1);
    std::shared_ptr<SKTGalleryGrid> gallery(SKTGalleryGrid::initWithProperties(
        {{key("numOfGalleryRows"), key("1")},
         {key("numOfGalleryColumns"), key("2")},
         {key("imageArray"), QVariantList{QVariant::fromValue(pictureRecord(QStringLiteral("image7"), 0, 0)),
                                          QVariant::fromValue(pictureRecord(QStringLiteral("image8"), 0, 1))}}}));
    gallery->setBounds(QRectF(10, 1600, 400, 200));
    // The index list pairs with the elements, ten of each, so a new widget needs another index.
    // All bounds lie inside the section: the lowest widget, the gallery, ends at 1600 + 200 = 1800
    // of its 2000.
    page.insertGraphics({widget("dropdownmenu", 2, 3, {0, 10, 1000, 50}),
                         widget("dropdownmenu", 2, 3, {0, 100, 1000, 50}),
                         widget("collapsible_text_panel", 2, 1, {10, 200, 400, 100}), imagePanel, textCarousel, caption,
                         slideshow({10, 920, 400, 200}, QStringLiteral("image3"), QStringLiteral("image4")),
                         slideshow({10, 1140, 400, 200}, QStringLiteral("image5"), QStringLiteral("image6")), gallery,
                         section},
                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const QString path = writePage();
    for (const char *part : {"panel-group", "panel-image-toggle", "quote-carousel", "index_caption", "_carousel",
                             "_galleryGrid", "dropdown-menu"})
        ASSERT_TRUE(written.contains(QLatin1String(part))) << part;
    const QLatin1String carouselOpening("class=\"carousel slide\" data-ride=\"carousel\" data-interval");
    // One opening for each of the two slideshows; the text carousel is not among them.
    ASSERT_EQ(written.count(carouselOpening), 2);

    LoadedPage browser(path, QSize(1200, 800));
    EXPECT_EQ(browser.evaluate(QStringLiteral("typeof jQuery.fn.carousel")).toString(), QStringLiteral("function"))
        << "the local Bootstrap was loaded";
    // Bootstrap 3 by default folds its navbar below 768 pixels, so going from 1200 to 500 brings
    // out the menu buttons.
    browser.resize(QSize(500, 800));
    // Bootstrap marks an open menu "in" and one in motion "collapsing"; counting both also catches
    // a wrong menu that has only begun to move.
    const QString collapseState = QStringLiteral(
        "Array.prototype.map.call(document.querySelectorAll('nav .navbar-collapse'),"
        " function(e) { return e.classList.contains('in') || e.classList.contains('collapsing'); })");
    ASSERT_EQ(browser.evaluate(collapseState).toList(), (QVariantList{false, false}));
    browser.evaluate(QStringLiteral("document.querySelectorAll('nav .navbar-toggle')[1].click()"));
    // The menu opens with a transition and gets "in" only at its end, hence the polling instead of
    // a check right after the click.
    EXPECT_TRUE(TestWait::until(
        [&] {
            return browser.evaluate(QStringLiteral("document.querySelectorAll('nav .navbar-collapse')[1]"
                                                   ".classList.contains('in')"))
                .toBool();
        },
        10000));
    EXPECT_EQ(browser.evaluate(collapseState).toList(), (QVariantList{false, true}));
    EXPECT_EQ(browser.scriptErrors().join(u'\n').toStdString(), "");
}

// The design form of two slideshows that play by themselves: stepping back
// on one stops its own play and leaves the other's running.
TEST_F(WidgetPagesTest, EachAutomaticSlideshowOfTheDesignFormKeepsItsOwnTimer)
{
    gResponsiveLayoutMode = false;
    page.insertGraphics({slideshow({10, 10, 300, 200}, QStringLiteral("image1"), QStringLiteral("image2")),
                         slideshow({10, 300, 300, 200}, QStringLiteral("image3"), QStringLiteral("image4"))},
                        {0, 1});
    const QString path = writePage();
    ASSERT_TRUE(written.contains(QLatin1String("var autoStart1 = setInterval(showNextSlide1, 5000);")));

    LoadedPage browser(path, QSize(800, 600));
    // Both steps run in one evaluation, so no timer can fire between them: slideshow 0 goes to 1
    // and straight back to 0.
    browser.evaluate(QStringLiteral("showNextSlide0(); $('#previousButton0').click();"));
    // With a 5000 ms interval the first tick takes slideshow 1 from 0 to 1, and it stays there
    // until the next tick, long enough for polling to see it.
    EXPECT_TRUE(TestWait::until([&] { return browser.evaluate(QStringLiteral("currentSlide1")).toInt() == 1; },
                                20000))
        << "the other slideshow plays on";
    // This check has to follow the wait: by then slideshow 1 has ticked, so a timer still running
    // for slideshow 0 would have had time to move it off 0.
    EXPECT_EQ(browser.evaluate(QStringLiteral("currentSlide0")).toInt(), 0) << "the slideshow stepped back stopped";
    EXPECT_EQ(browser.scriptErrors().join(u'\n').toStdString(), "");
}

} // namespace
