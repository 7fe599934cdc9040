/*
 * Places pictures on a page through ImageFactory and checks what comes of it: the element, the
 * original file stored in the page's "home" folder, the image globals and the page's change
 * counter. The tests that add pictures start from the arguments photo() builds and hand them to
 * addImageIntoArray, whose result carries the new element and, when the original could not be
 * stored, a failure. The responsive layout is tested in two stages, first the bare arithmetic of
 * ResponsiveImageFit, then a whole insertion into a cell supplied by the sections fake.
 */
#include "FactoryPageTest.h"
#include "ReadBack.h"

#include "canvas/factories/ImageFactory.h"
#include "canvas/factories/ResponsiveImageFit.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "model/records/TransformView.h"
#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage magentaPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    return image;
}

// The size reaches the pixels, imageSize and aspectSize, but origin and frame stay at (30, 40) and
// 80 by 40. A test that passes another size and depends on the frame has to set the frame itself.
ImageArguments photo(const QString &type = "JPG", const QSize &size = {80, 40})
{
    ImageArguments arguments;
    arguments.picture = magentaPicture(size.width(), size.height());
    arguments.type = type;
    arguments.origin = QPointF(30, 40);
    arguments.link = "http://example.com/photo";
    arguments.imageSize = size;
    arguments.groupNumber = 4;
    arguments.aspectSize = size;
    arguments.imageEnlargeFlag = 1;
    arguments.borderStyle = "solid";
    arguments.borderColor = "FF8800";
    arguments.borderWidth = 3;
    arguments.shadowRadius = 5;
    arguments.bubbleFlag = 1;
    arguments.bubbleShape = "circle";
    arguments.frame = QRectF(30, 40, 80, 40);
    return arguments;
}

class ImageFactoryTest : public FactoryPageTest {
protected:
    // The retina flag is written to the standard user defaults, which are shared by the whole
    // process, so it is removed here to keep it from reaching the next test.
    void TearDown() override
    {
        FactoryPageTest::TearDown();
        UserDefaults::standard().removeObjectForKey(DataCentre::kRetinaFlagKey);
    }
    QString pageFolder() const { return QDir(site.path()).filePath("home"); }
    QString pageFile(const QString &name) const { return QDir(pageFolder()).filePath(name); }
};

TEST_F(ImageFactoryTest, APictureGetsTheNextNameItsStoredOriginalAndItsDictionary)
{
    // Set before the picture is added, because the insertion is expected to carry this value into
    // gRetinaFlag.
    UserDefaults::standard().setObject(DataCentre::kRetinaFlagKey, 1);
    const ImageFactory::Result first = ImageFactory(canvas).addImageIntoArray(photo());
    ASSERT_NE(first.image, nullptr);
    EXPECT_FALSE(first.failure);
    // The topmost element is the one at index 0: after the second insertion graphicAt(0) is the
    // second picture.
    EXPECT_EQ(canvas.topmost(), first.image);
    EXPECT_EQ(first.image->imageName(), QString("image0"));
    EXPECT_EQ(first.image->originalImagePath(), pageFile("image0o.JPG"));
    // Reading the size back shows that a decodable picture was written, not just a file of the
    // right name.
    EXPECT_EQ(QImageReader(pageFile("image0o.JPG")).size(), QSize(80, 40));
    EXPECT_EQ(gImageType, QString("JPG"));
    EXPECT_EQ(gRetinaFlag, 1);
    EXPECT_EQ(canvas.page.savingState().documentChangedCounter, 1);

    // A GIF changes type on its way in: the element, the file's suffix and gImageType all say PNG.
    // The running number goes on regardless of type, so image0o.JPG is followed by image1o.PNG.
    const ImageFactory::Result second = ImageFactory(canvas).addImageIntoArray(photo("GIF"));
    EXPECT_EQ(second.image->imageName(), QString("image1"));
    EXPECT_EQ(second.image->imageType(), QString("PNG")) << "stored as PNG, under its own type's file";
    EXPECT_TRUE(QFileInfo::exists(pageFile("image1o.PNG")));
    EXPECT_EQ(gImageType, QString("PNG"));
    EXPECT_EQ(canvas.page.savingState().documentChangedCounter, 2);
    EXPECT_EQ(canvas.page.graphicAt(0), second.image);
}

TEST_F(ImageFactoryTest, TheElementReadsBackItsDictionary)
{
    ImageFactory(canvas).addImageIntoArray(photo());
    auto *image = qobject_cast<SKTImage *>(canvas.topmost());
    ASSERT_NE(image, nullptr);

    // The record repeats the values of photo() by hand, so that imageProperties writes the
    // dictionary the inserted element should answer with. A value changed in photo() has to be
    // changed here too.
    TransformView record(QRectF(30, 40, 80, 40));
    record.setImage(magentaPicture(80, 40));
    record.setImageName(QString("image0"));
    record.setImageType(QString("JPG"));
    record.setLink(QString("http://example.com/photo"));
    record.setGroupNumber(4);
    record.setImageEnlargeFlag(1);
    record.setBorderStyle(QString("solid"));
    record.setBorderHexColorString(QString("FF8800"));
    record.setBorderWidth(3);
    record.setShadowRadius(5);
    record.setBubbleFlag(1);
    record.setBubbleShape(QString("circle"));
    record.setSlideShowNumber(-99);
    record.setAlpha(1);
    // The path and the modification date come about only when the original is stored, so they are
    // copied from the element instead of being spelled out.
    record.setOriginalImagePath(image->originalImagePath());
    record.setImageLastModDate(image->imageLastModDate());
    const QVariantMap written = ImageFactory::imageProperties(record);

    // Despite its key this is no yes or no value: it carries the shadow radius of 5 set above.
    EXPECT_EQ(written.value("shadowFlag"), "5");
    EXPECT_EQ(written.value("bubbleFlag"), "1");
    // This value and the three after it were not set on the record by this test; they are what the
    // dictionary holds without being told.
    EXPECT_EQ(written.value("backdropLightingFlag"), "2");
    EXPECT_EQ(written.value("responsiveAlignment"), "2");
    EXPECT_EQ(written.value("textHexColorString"), "000000");
    EXPECT_EQ(written.value("leftPaddingType"), "%");
    // The callback names the keys whose expected value is taken from the element itself rather
    // than from the written dictionary; for other keys it answers an invalid QVariant.
    expectReadsBack(*image, written, [image](const QString &key) -> QVariant {
        // The picture goes in as its pixels, unencoded, with its original's
        // bytes (the record has none).
        if (key == SKTImage::ContentsKey)
            return QVariant::fromValue(StoredPicture(image->inputImage()));
        if (key == SKTImage::BubbleFlagKey)
            return image->bubbleFlag();
        if (key == SKTImage::OriginalImagePathKey)
            return image->originalImagePath();
        return {};
    });
}

TEST_F(ImageFactoryTest, APictureWhoseOriginalCannotBeStoredIsPlacedAndTheFailureAnswered)
{
    // A page folder that is a file cannot be written into, whoever runs the
    // test.
    ASSERT_TRUE(QDir(site.path()).rmdir("home"));
    // Opening for writing creates the file, and its mere existence under the folder's name is what
    // blocks the store, so it stays empty. The rmdir before it succeeds only on an empty folder,
    // hence the assertion there.
    QFile blocker(pageFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const ImageFactory::Result result = ImageFactory(canvas).addImageIntoArray(photo());
    ASSERT_NE(result.image, nullptr);
    EXPECT_EQ(canvas.page.graphicsCount(), 1);
    EXPECT_FALSE(result.image->inputImage().isNull()) << "it keeps its picture";
    // The failure costs the element only its path to the original; the picture in memory and its
    // place on the page are kept.
    EXPECT_EQ(result.image->originalImagePath(), QString());
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->folder, pageFolder());

    // Adding only hands the failure back, and showing it is a separate call. The count of exactly
    // one alert below also proves that addImageIntoArray raised none by itself.
    ImageFactory::alertStoreFailure(canvas.dialogService, *result.failure);
    ASSERT_EQ(canvas.dialogService.alerts.size(), 1);
    EXPECT_TRUE(canvas.dialogService.alerts.first().informativeText.contains(pageFolder()));
    EXPECT_TRUE(canvas.dialogService.alerts.first().informativeText.contains(result.failure->reason));
}

TEST_F(ImageFactoryTest, ResponsivePicturesFillTheirCellCentredByPercentPaddings)
{
    struct Case {
        const char *what;
        QRectF placement;
        QSizeF imageSize;
        QSizeF aspectSize;
        QRectF frame;
        // Whole percent of the frame's width left free on each side, rounded down. The low cell
        // shows a 2:1 picture 100 high and so 200 wide in 500, which leaves 150 a side, or 30. The
        // square picture takes 300 of 596, leaving 148 a side, 24.8 percent, which becomes 24.
        int padding;
    };
    // The frame spans the full placement width in each row; only its height follows the picture.
    // The zero-sided picture counts as 1 by 1, so it yields a height of 1 and 249.5 free of 500 a
    // side, 49 after rounding down.
    const Case cases[] = {
        {"wide picture in a 600 cell", {2, 12, 596, 396}, {800, 400}, {800, 400}, {2, 12, 596, 298}, 0},
        {"square picture", {2, 12, 596, 396}, {400, 400}, {400, 400}, {2, 12, 596, 300}, 24},
        {"small picture keeps its height", {2, 12, 596, 396}, {100, 50}, {100, 50}, {2, 12, 596, 50}, 41},
        {"low cell", {0, 0, 500, 100}, {800, 400}, {800, 400}, {0, 0, 500, 100}, 30},
        {"zero sides count as 1", {0, 0, 500, 400}, {0, 0}, {0, 0}, {0, 0, 500, 1}, 49},
    };
    for (const Case &c : cases) {
        const ResponsiveImageFit::Placement fit = ResponsiveImageFit::fit(c.placement, c.imageSize, c.aspectSize);
        EXPECT_EQ(fit.frame, c.frame) << c.what;
        EXPECT_EQ(fit.sidePaddingPercent, c.padding) << c.what;
    }
}

TEST_F(ImageFactoryTest, ResponsivePicturesGoIntoTheSectionCellUnderTheirOrigin)
{
    gResponsiveLayoutMode = true;
    canvas.sectionsFake.cell = QRectF(0, 0, 600, 400);
    canvas.sectionsFake.placement = QRectF(2, 12, 596, 396);
    ImageArguments arguments = photo("JPG", {800, 400});
    arguments.origin = QPointF(30, 40);
    // Put far from the origin on purpose: if the cell were looked up by the frame, the point
    // recorded by the fake would not be (30, 40).
    arguments.frame = QRectF(500, 500, 10, 10);

    SKTImage *image = ImageFactory(canvas).addImageIntoArray(arguments).image;
    // The height is that of an 800 by 400 picture scaled to 596 wide, 596 * 400 / 800 = 298, not
    // the 396 the placement offers.
    EXPECT_EQ(image->bounds(), QRectF(2, 12, 596, 298));
    EXPECT_EQ(image->leftPadding(), 0);
    EXPECT_EQ(image->leftPaddingType(), QString("%"));
    // What gets shifted for is the fitted rectangle, so the other content makes room for 298 and
    // not for the whole placement.
    EXPECT_EQ(canvas.sectionsFake.shiftedRects, QList<QRectF>({{2, 12, 596, 298}}));
    EXPECT_EQ(canvas.sectionsFake.appliedPoints, QList<QPointF>({{30, 40}})) << "the origin, not the frame's";
    EXPECT_EQ(image->sectionNumber(), 7);
}

} // namespace
