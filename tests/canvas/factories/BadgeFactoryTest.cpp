/*
 * Checks what the badge and mail merge commands put on a page: which elements, in what stacking
 * order, at which bounds and in which group. The tests run the factories against a fake canvas
 * that holds a real document, then read the elements back by index, where 0 is the topmost and so
 * the newest. Edition settings, runtime state and the standard user defaults are global, so the
 * fixture resets them after each test.
 */
#include "FactoryCanvasFake.h"

#include "canvas/factories/BadgeFactory.h"
#include "canvas/factories/InsertionPoints.h"
#include "canvas/factories/MailMergeTags.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class BadgeFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a folder to store pictures
        // in.
        ASSERT_TRUE(work.isValid());
        gWorkingFolderPath = work.path();
        gProductWebsiteUrl = "https://quib.example";
        gDefaultFontSize = 12;
    }
    void TearDown() override
    {
        // These globals outlive the fixture: a picture limit of 30 left behind would shrink the
        // pictures of a later test.
        resetEditionSettings();
        resetRuntimeState();
        UserDefaults::standard().removeObjectForKey(InsertionPoints::InsertNewAtEndKey);
    }
    // Gives null when the element is of another kind, so a wrong stacking order fails the pointer
    // checks.
    SKTText *textAt(int index) const { return qobject_cast<SKTText *>(canvas.page.graphicAt(index)); }
    SKTImage *imageAt(int index) const { return qobject_cast<SKTImage *>(canvas.page.graphicAt(index)); }

    QTemporaryDir work;
    FactoryCanvasFake canvas;
};

TEST_F(BadgeFactoryTest, TheProfileCardIsOneNewGroupWithThePictureOnTop)
{
    // With group 4 already on the page the card has to take 5; on an empty page a fixed number 1
    // would pass unnoticed.
    canvas.page.addInGraphics(std::make_shared<SKTText>());
    canvas.page.graphicAt(0)->setGroupNumber(4);
    BadgeFactory(canvas).addIndividual_drag({20.9, 30.2});

    ASSERT_EQ(canvas.page.graphicsCount(), 4);
    SKTImage *picture = imageAt(0);
    SKTText *lines = textAt(1);
    SKTText *background = textAt(2);
    ASSERT_TRUE(picture && lines && background);
    for (SKTGraphic *part : {static_cast<SKTGraphic *>(picture), static_cast<SKTGraphic *>(lines),
                             static_cast<SKTGraphic *>(background)})
        EXPECT_EQ(part->groupNumber(), 5);
    EXPECT_EQ(background->bounds(), QRectF(20, 30, 300, 200));
    EXPECT_EQ(background->backgroundHexColorString(), QString("FDF5E6"));
    EXPECT_EQ(background->cornerRadius(), 10);
    // The text starts where the 100 wide picture ends, 20 + 100 = 120, and its width of 200 takes
    // it to the card's right edge at 320.
    EXPECT_EQ(lines->bounds(), QRectF(120, 30, 200, 200));
    EXPECT_EQ(lines->contents().string(), QString(BadgeFactory::ProfileCardText));
    EXPECT_EQ(lines->cornerRadius(), 5);
    EXPECT_EQ(lines->fontFamily(), QString("Helvetica Neue"));
    EXPECT_EQ(picture->bounds(), QRectF(20, 30, 100, 100));
    EXPECT_EQ(picture->imageType(), QString("PNG"));
    EXPECT_TRUE(QFileInfo::exists(picture->originalImagePath()));
    EXPECT_TRUE(canvas.dialogService.alerts.isEmpty());
}

TEST_F(BadgeFactoryTest, EachBadgeIsItsLinkedTextAndTheProductMarkAboveIt)
{
    using B = BadgeFactory::Badge;
    const std::tuple<B, QString, double> cases[] = {
        {B::MadeWithPro, "Made with HTML Quib Pro", 200},
        {B::MadeOnMyComputer, "Made on my computer with Quib", 220},
        {B::PoweredBy, "Powered by Quib", 200},
        {B::ProudlyDesigned, "Proudly web designed with Quib", 220},
    };
    // The page is not cleared between cases: each badge lands on top of the last, so indexes 0 and
    // 1 hold the newest pair.
    int group = 1;
    for (const auto &[badge, text, width] : cases) {
        BadgeFactory(canvas).addBadge(badge, {100.6, 200.4});
        SKTImage *mark = imageAt(0);
        SKTText *line = textAt(1);
        ASSERT_TRUE(mark && line) << text.toStdString();
        EXPECT_EQ(line->contents().string(), text);
        // From the truncated point (100, 200) the line is 55 to the right, the 50 wide mark and a
        // gap of 5, and 10 down.
        EXPECT_EQ(line->bounds(), QRectF(155, 210, width, 40));
        EXPECT_EQ(line->fontFamily(), QString("Actor"));
        EXPECT_EQ(line->fontSize(), 15);
        EXPECT_EQ(mark->bounds(), QRectF(100, 200, 50, 50));
        for (SKTGraphic *part : {static_cast<SKTGraphic *>(mark), static_cast<SKTGraphic *>(line)}) {
            EXPECT_EQ(part->link(), QString("https://quib.example"));
            EXPECT_EQ(part->groupNumber(), group) << "a new group for each badge";
        }
        ++group;
    }
    EXPECT_EQ(imageAt(0)->imageName(), QString("image3"));
}

TEST_F(BadgeFactoryTest, PicturesAreReducedToTheInsertedPictureLimit)
{
    // A limit only ever reduces: 30 caps both sides, 75 caps the card's 100 but leaves the badge's
    // 50, and 600 changes neither. A limit of 0 means no limit, not an empty picture.
    const std::tuple<int, QSizeF, QSizeF> cases[] = {
        {30, {30, 30}, {30, 30}},
        {0, {100, 100}, {50, 50}},
        {75, {75, 75}, {50, 50}},
        {600, {100, 100}, {50, 50}},
    };
    for (const auto &[limit, card, badge] : cases) {
        gInsertedImageMaxSize = limit;
        EXPECT_EQ(BadgeFactory::insertedPictureSize(BadgeFactory::ProfilePictureSide), card) << limit;
        EXPECT_EQ(BadgeFactory::insertedPictureSize(BadgeFactory::BadgePictureSide), badge) << limit;
    }
    gInsertedImageMaxSize = 30;
    BadgeFactory(canvas).addIndividual_drag({0, 0});
    EXPECT_EQ(imageAt(0)->bounds().size(), QSizeF(30, 30));
}

TEST_F(BadgeFactoryTest, APictureThatCannotBeStoredIsPlacedAndTheUserToldOnce)
{
    // With no working folder the mark has no place to be stored, yet both elements are still added
    // and the picture keeps its image in memory.
    gWorkingFolderPath.clear();
    BadgeFactory(canvas).addBadge(BadgeFactory::Badge::PoweredBy, {0, 0});
    EXPECT_EQ(canvas.page.graphicsCount(), 2);
    EXPECT_EQ(canvas.dialogService.alerts.size(), 1);
    EXPECT_FALSE(imageAt(0)->inputImage().isNull());
}

TEST_F(BadgeFactoryTest, MenuBadgesGoWhereMenuCommandsInsert)
{
    // The badge goes 100 right and 30 down from the visible corner, then is truncated: 120.7 to
    // 120 and 330.2 to 330.
    canvas.visibleOrigin = QPointF(20.7, 300.2);
    BadgeFactory(canvas).addBadgeFromMenu(BadgeFactory::Badge::PoweredBy);
    EXPECT_EQ(imageAt(0)->bounds().topLeft(), QPointF(120, 330));

    // The first badge's text starts at 330 + 10 and is 40 high, so it ends at 380; 30 below that
    // is 410.
    UserDefaults::standard().setObject(InsertionPoints::InsertNewAtEndKey, true);
    BadgeFactory(canvas).addBadgeFromMenu(BadgeFactory::Badge::PoweredBy);
    EXPECT_EQ(imageAt(0)->bounds().topLeft(), QPointF(120, 410)) << "30 below the first badge's text";

    canvas.visibleOrigin.reset();
    UserDefaults::standard().setObject(InsertionPoints::InsertNewAtEndKey, false);
    EXPECT_EQ(InsertionPoints::calculateOriginPoint(canvas), QPointF(100, 30)) << "in no scroll view";
}

TEST_F(BadgeFactoryTest, TagsAndTheAddressBlockAreSizedByTheEditionsFontSize)
{
    // A tag in view lies 155 right and 110 down from this corner. The heights expected below
    // belong to the font size of 12 from SetUp: 36 is three times it, 84 seven times.
    canvas.visibleOrigin = QPointF(0, 400);
    MailMergeTags tags(canvas);
    tags.addPersonalizationTagInView(QString(MailMergeTags::FirstName));
    SKTText *tag = textAt(0);
    EXPECT_EQ(tag->bounds(), QRectF(155, 510, 120, 36));
    EXPECT_EQ(tag->contents().string(), QString("[FIRST_NAME]"));
    EXPECT_EQ(tag->textHexColorString(), QString("555555"));
    EXPECT_EQ(tag->fontSize(), 12);
    EXPECT_EQ(tag->groupNumber(), 1);

    // An explicit point is truncated to (10, 20) first; the tag then sits 55 right and 10 down
    // from it.
    tags.addPersonalizationTag(QString(MailMergeTags::Zipcode), {10.9, 20.9});
    EXPECT_EQ(textAt(0)->bounds().topLeft(), QPointF(65, 30));
    EXPECT_EQ(textAt(0)->groupNumber(), 2);

    tags.addPerson_FullAddress();
    SKTText *address = textAt(0);
    EXPECT_EQ(address->bounds(), QRectF(10, 410, 240, 84));
    EXPECT_EQ(address->contents().string(), QString("[TITLE] [FIRST_NAME] [LAST_NAME]\n[JOB_TITLE]\n[COMPANY_NAME]\n"
                                                    "[STREET]\n[CITY] [STATE] [ZIPCODE]"));
    EXPECT_EQ(address->textHexColorString(), QString("000000"));
    EXPECT_EQ(address->groupNumber(), 3);

    canvas.visibleOrigin.reset();
    tags.addPersonalizationTagInView(QString(MailMergeTags::Email));
    EXPECT_EQ(textAt(0)->bounds().topLeft(), QPointF(155, 110)) << "in no scroll view";
}

} // namespace
