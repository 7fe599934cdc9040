#include "document/DocumentWindowServices.h"
#include "document/PageFiles.h"
#include "document/PageSnapshot.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/core/ImageArchive.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/TextForms.h"

#include "support/FileTree.h"
#include "support/QtPrinters.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The icon the page list shows for the page's button.
class PageButtonWindow : public DocumentWindowServices {
public:
    // The call is const, so the list of names is mutable. An empty list afterwards shows that the
    // button was not asked for at all, which the returned picture alone could not tell.
    QImage currentPageButtonImage(const SKTDocument *, const QString &pageFileName) const override
    {
        askedFor << pageFileName;
        return buttonImage;
    }
    QImage buttonImage;
    mutable QStringList askedFor;
};

// ARGB32 keeps the alpha of the colour, which the half-transparent background picture below
// depends on.
QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class PageSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected sizes, 200 on the longer side and 400 for the @2x picture, go with this
        // width. A change here changes the numbers in the tests.
        gScreenshotWidth = 200;
        PageLocation &location = document.location();
        location.pageName = QStringLiteral("index");
        location.tempSavePathLocal = folder.path();
        location.pageFileExtension = QStringLiteral("html");
    }
    void TearDown() override
    {
        // The tests write to globals such as gLogoAsPageIcon and gTransparentPageColor. Without
        // the resets their values would reach whichever test runs next.
        resetEditionSettings();
        resetRuntimeState();
    }

    // Reads the file anew at each call, so it shows what the last save left. A missing or
    // unreadable file gives a null image of size 0 x 0, which fails the size checks instead of
    // crashing.
    QImage thumbnail(const QString &name) const { return QImage(folder.filePath(name)); }

    void addBox(const QRectF &bounds)
    {
        auto box = std::make_shared<SKTRectangle>();
        box->setBounds(bounds);
        document.insertGraphic(box, 0);
    }

    // A picture of one colour, in front of the others.
    void addPicture(const QRectF &bounds, const QColor &colour)
    {
        // The name counts on from the elements already there: image1 for the first picture on an
        // empty page, image2 for the second. The 10 x 10 picture has one colour, so stretching it
        // into its bounds leaves the sampled pixels exact.
        const QVariantMap properties{
            {"bounds", TextForms::stringFromRect(bounds)},
            {"contents", ImageArchive::archive(filled({10, 10}, colour))},
            {"opacity", "1"},
            {"imageName", "image" + QString::number(document.graphicsCount() + 1)},
            {"imageType", "PNG"},
            {"slideShowNumber", "-99"},
            {"galleryNumber", "-99"},
        };
        document.insertGraphic(SKTImage::initWithProperties(properties), 0);
    }

    QTemporaryDir folder;
    SKTDocument document;
};

// The area shown and the sizes of both thumbnails: the page's own fixed
// size, else the edition's capture area, else the content's extent (an
// empty page's 200 x 50), fitted into squares of 200 and 400.
TEST_F(PageSnapshotTest, ThumbnailsFitTheCaptureAreaIntoTheirSquares)
{
    struct Case {
        const char *label;
        QSize fixedCanvas;
        QSize captureArea;
        QRectF content;
        QSize small, large;
    };
    // The fitting keeps proportions. 1000 x 700 shrinks by 200/1000 to 200 x 140, and the 900 x
    // 900 capture area beside it is ignored. 300 x 1200 is bounded by its height and shrinks by
    // 200/1200 to 50 x 200. In the last case the same tall box no longer counts, because the
    // capture area is set.
    const Case cases[] = {
        {"fixed canvas", {1000, 700}, {900, 900}, {0, 0, 50, 50}, {200, 140}, {400, 280}},
        {"empty page", {0, 0}, {0, 0}, {}, {200, 50}, {400, 100}},
        {"tall page", {0, 0}, {0, 0}, {0, 0, 300, 1200}, {50, 200}, {100, 400}},
        {"capture area", {0, 0}, {1000, 1000}, {0, 0, 300, 1200}, {200, 200}, {400, 400}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // One document serves all the cases, so the box of the case before has to go. Otherwise
        // the empty page would be measured with the first case's box on it.
        document.clearAllGraphics();
        PageSettings &settings = document.pageSettings();
        // QSize is empty as soon as one side is 0, so {0, 0} turns the page's own size off.
        settings.docSpecificFixedCanvasFlag = c.fixedCanvas.isEmpty() ? 0 : 1;
        settings.docSpecificPageWidth = c.fixedCanvas.width();
        settings.docSpecificPageHeight = c.fixedCanvas.height();
        gSnapshotAreaWidth = c.captureArea.width();
        gSnapshotAreaHeight = c.captureArea.height();
        if (!c.content.isEmpty())
            addBox(c.content);

        // A failed save ends the test here, since the files read next would still be those of the
        // case before.
        ASSERT_TRUE(PageSnapshot(document).saveScreenshot());
        EXPECT_EQ(thumbnail("index.png").size(), c.small);
        EXPECT_EQ(thumbnail("index@2x.png").size(), c.large);
    }
}

// The page is drawn from its model at the thumbnail's own scale: the page
// colour, then the elements back to front.
TEST_F(PageSnapshotTest, ThePageIsDrawnFromItsElementsOnItsColour)
{
    document.pageSettings().pageColor = QColor(0x33, 0x66, 0x99);
    document.pageSettings().pageColorHexString = QStringLiteral("336699");
    gSnapshotAreaWidth = 1000;
    gSnapshotAreaHeight = 500;
    // Red fills the right half of the 1000 x 500 page. Green is added later, so it lies in front,
    // over the lower right quarter of the red.
    addPicture({500, 0, 500, 500}, Qt::red);
    addPicture({750, 250, 250, 250}, Qt::green);

    ASSERT_TRUE(PageSnapshot(document).saveScreenshot());
    for (const char *name : {"index.png", "index@2x.png"}) {
        SCOPED_TRACE(name);
        const QImage picture = thumbnail(name);
        // Takes fractions of the size so that the same points serve both thumbnails. On the 200 x
        // 100 picture (0.6, 0.25) is pixel (120, 25), page point (600, 125), which lies in the red
        // alone. (0.9, 0.9) is page point (900, 450), which lies in both pictures and so shows
        // which one is in front.
        const auto at = [&picture](double x, double y) {
            return picture.pixelColor(int(x * picture.width()), int(y * picture.height())).rgb();
        };
        EXPECT_EQ(at(0.25, 0.5), QColor(0x33, 0x66, 0x99).rgb()) << "the page colour";
        EXPECT_EQ(at(0.6, 0.25), QColor(Qt::red).rgb()) << "the back element";
        EXPECT_EQ(at(0.9, 0.9), QColor(Qt::green).rgb()) << "the front element over it";
    }
    // The picture of the page itself has the full capture area, before any fitting into a square.
    EXPECT_EQ(document.imageWithSubviews().size(), QSize(1000, 500));
}

// What lies under the elements: the page colour; white for the clear colour,
// or nothing where the edition keeps pages transparent; a background picture
// over nothing, its own transparency kept.
TEST_F(PageSnapshotTest, TheBackgroundIsThePicturesGround)
{
    const struct {
        const char *label;
        QString hex;
        bool transparentPages;
        QImage picture;
        QColor expected;
    } cases[] = {
        {"page colour", "336699", false, {}, QColor(0x33, 0x66, 0x99)},
        {"clear colour", SKTGraphic::ClearColorToken, false, {}, Qt::white},
        {"clear colour, transparent pages", SKTGraphic::ClearColorToken, true, {}, Qt::transparent},
        {"see-through picture", "336699", false, filled({8, 8}, QColor(255, 0, 0, 128)), QColor(255, 0, 0, 128)},
    };
    gSnapshotAreaWidth = 400;
    gSnapshotAreaHeight = 200;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The document and the globals carry over from case to case, so every setting is written
        // in each round, also where it goes back to off. The last case needs transparent pages
        // switched off again after the third.
        PageSettings &settings = document.pageSettings();
        settings.pageColorHexString = c.hex;
        settings.pageColor = DataCentre::colorWithHexString(c.hex);
        settings.backgroundImageFlag = c.picture.isNull() ? 0 : 1;
        settings.backgroundImage = c.picture;
        gTransparentPageColor = c.transparentPages;

        ASSERT_TRUE(PageSnapshot(document).saveScreenshot());
        for (const char *name : {"index.png", "index@2x.png"}) {
            SCOPED_TRACE(name);
            const QImage picture = thumbnail(name);
            // Two opposite corners show that the ground covers the whole thumbnail, also where the
            // background picture is just 8 x 8.
            for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)}) {
                const QColor seen = picture.pixelColor(corner);
                // QColor::rgb() reports an opaque alpha, so transparency has to be compared by
                // itself. Where nothing is expected the colour part has no meaning and is skipped.
                EXPECT_EQ(seen.alpha(), c.expected.alpha());
                if (c.expected.alpha() > 0) {
                    EXPECT_EQ(seen.rgb(), c.expected.rgb());
                }
            }
        }
    }
}

// The logo option shows the edition's logo on every page; the profile
// editions show the page button's photo. Without a picture to show (no
// button, a page without area) the thumbnails stay as they were.
TEST_F(PageSnapshotTest, LogoAndProfilePhotoTakeThePagesPlace)
{
    PageButtonWindow window;
    ScopedSeam<DocumentWindowServices> windowSeam(&window);
    document.setFileURL(QStringLiteral("/pages/Rex.vorezevu"));
    gLogoAsPageIcon = true;
    gAppLogoImage = filled({100, 50}, Qt::magenta);
    ASSERT_TRUE(PageSnapshot(document).saveScreenshot());
    // The 100 x 50 logo is enlarged to fill the square's width, so a small picture is fitted
    // upwards as well as downwards. Pixel (100, 50) is the middle of the result.
    EXPECT_EQ(thumbnail("index.png").size(), QSize(200, 100));
    EXPECT_EQ(thumbnail("index.png").pixelColor(100, 50).rgb(), QColor(Qt::magenta).rgb());
    EXPECT_TRUE(window.askedFor.isEmpty());

    gLogoAsPageIcon = false;
    gAppDisplayName = QStringLiteral("Wenlock 2");
    window.buttonImage = filled({40, 80}, Qt::cyan);
    ASSERT_TRUE(PageSnapshot(document).saveScreenshot());
    // The button is asked for once in this save, by the last part of the document's file URL and
    // not by the page name "index".
    EXPECT_EQ(window.askedFor, QStringList{"Rex.vorezevu"});
    // 40 x 80 is bounded by its height: 400/80 enlarges it five times, to 200 x 400.
    EXPECT_EQ(thumbnail("index@2x.png").size(), QSize(200, 400));
    EXPECT_EQ(thumbnail("index@2x.png").pixelColor(100, 200).rgb(), QColor(Qt::cyan).rgb());

    // Names and contents of the whole folder are kept, so the final comparison catches a
    // rewritten, added or deleted file. Both saves after this report success although they have
    // nothing to draw.
    const QMap<QString, QByteArray> kept = FileTree::read(folder.path());
    window.buttonImage = QImage();
    EXPECT_TRUE(PageSnapshot(document).saveScreenshot()) << "no button";
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    document.pageSettings().docSpecificFixedCanvasFlag = 1;
    EXPECT_TRUE(PageSnapshot(document).saveScreenshot()) << "a fixed canvas of 0 x 0";
    EXPECT_EQ(FileTree::read(folder.path()), kept);
}

// A picture given for the page (a profile's photo) becomes its thumbnails,
// and the page's icon is refreshed.
TEST_F(PageSnapshotTest, ACustomPictureBecomesTheThumbnails)
{
    QObject observer;
    int refreshes = 0;
    // Notifications from other senders add 0, so the count shows refreshes announced by this
    // document.
    NotificationCenter::defaultCenter().addObserver(&observer, NotificationNames::refreshDocIcon,
                                                    [&](const Notification &n) { refreshes += n.sender == &document; });
    // With the page name cleared, the name has to come from the file URL: "/pages/Bella.vorezevu"
    // gives "Bella", and the thumbnails and the asset folder are named after it.
    document.location().pageName.clear();
    document.setFileURL(QStringLiteral("/pages/Bella.vorezevu"));
    ASSERT_TRUE(document.saveCustomScreenshot(filled({300, 300}, Qt::yellow)));
    EXPECT_EQ(document.location().pageName, "Bella") << "named after the package";
    EXPECT_EQ(thumbnail("Bella.png").size(), QSize(200, 200));
    EXPECT_EQ(thumbnail("Bella@2x.png").size(), QSize(400, 400));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(QFileInfo(folder.filePath("Bella")).isDir()) << "the asset folder";
}

} // namespace
