#include "PicturePackageTest.h"

#include "platform/TextForms.h"
#include "support/TestData.h"

#include <string>

namespace {

// A picture of the corpus far wider or higher than the others, or of one
// pixel, placed in an edition of absolute layout (HTML Quib Pro, whose
// pictures are first placed at most 600 points wide) and in a responsive one
// (Tarnel, whose pictures span their section cell).
struct FittingCase {
    const char *edition;
    const char *picture;
};

constexpr FittingCase kFittingCases[] = {
    {"HTML Quib Pro", "wide-601x1.png"}, {"HTML Quib Pro", "wide-4000x1.png"}, {"HTML Quib Pro", "one-pixel.png"},
    {"HTML Quib Pro", "tall-1x4000.png"}, {"Tarnel", "wide-601x1.png"},       {"Tarnel", "wide-4000x1.png"},
    {"Tarnel", "one-pixel.png"},          {"Tarnel", "tall-1x4000.png"},
};

class FittedPictureCorpusTest : public PicturePackageTest, public ::testing::WithParamInterface<FittingCase> {
protected:
    // The one picture of the page keeps at least a point each way; its
    // bounds as they are.
    static QRectF expectShown(SKTWindowController *window, const std::string &step)
    {
        SCOPED_TRACE(step);
        const QList<SKTImage *> images = window->document()->images();
        EXPECT_EQ(images.size(), 1);
        if (images.isEmpty())
            return {};
        const QRectF bounds = images.first()->bounds();
        EXPECT_GE(bounds.width(), 1) << TextForms::stringFromRect(bounds).toStdString();
        EXPECT_GE(bounds.height(), 1) << TextForms::stringFromRect(bounds).toStdString();
        return bounds;
    }
};

// The toolbar's Image places the picture on a new page; saved and opened
// again, it is still there with a size that can be seen and clicked.
TEST_P(FittedPictureCorpusTest, APictureKeepsAPointEachWayPlacedSavedAndOpenedAgain)
{
    launch(QString::fromLatin1(GetParam().edition));
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    const QString path = TestData::path(QStringLiteral("tests/data/pictures/") + QLatin1String(GetParam().picture));
    ASSERT_TRUE(placeWithToolbarImage(window, path));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QRectF placed = expectShown(window, "placed");

    ASSERT_TRUE(save(window, QStringLiteral("fitted.") + gDocumentExtension));
    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(expectShown(window, "opened again"), placed);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
}

// Earlier builds laid a picture a point high or less out with no height or
// a negative one ({1074, -3}) and saved it so; read back, it keeps a point
// each way, where it was.
class EarlierFramePictureCorpusTest : public FittedPictureCorpusTest {};

TEST_P(EarlierFramePictureCorpusTest, APictureSavedWithoutHeightReadsBackWithAPointEachWay)
{
    launch(QString::fromLatin1(GetParam().edition));
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    const QString path = TestData::path(QStringLiteral("tests/data/pictures/") + QLatin1String(GetParam().picture));
    ASSERT_TRUE(placeWithToolbarImage(window, path));
    QList<SKTImage *> images = window->document()->images();
    ASSERT_EQ(images.size(), 1);
    const QPointF origin = images.first()->bounds().topLeft();
    images.first()->setBounds(QRectF(origin, QSizeF(1074, -3)));

    ASSERT_TRUE(save(window, QStringLiteral("earlier.") + gDocumentExtension));
    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    images = window->document()->images();
    ASSERT_EQ(images.size(), 1);
    const QRectF read = images.first()->bounds();
    EXPECT_EQ(read.topLeft(), origin);
    EXPECT_GE(read.width(), 1) << TextForms::stringFromRect(read).toStdString();
    EXPECT_GE(read.height(), 1) << TextForms::stringFromRect(read).toStdString();
}

std::string fittingCaseName(const ::testing::TestParamInfo<FittingCase> &info)
{
    std::string picture = info.param.picture;
    picture.resize(picture.find('.'));
    return PicturePackageTest::testNameOf(info.param.edition) + "_" + PicturePackageTest::testNameOf(picture.c_str());
}

INSTANTIATE_TEST_SUITE_P(Pictures, FittedPictureCorpusTest, ::testing::ValuesIn(kFittingCases), fittingCaseName);

constexpr FittingCase kEarlierFrames[] = {{"HTML Quib Pro", "one-pixel.png"}, {"Tarnel", "one-pixel.png"}};

INSTANTIATE_TEST_SUITE_P(Pictures, EarlierFramePictureCorpusTest, ::testing::ValuesIn(kEarlierFrames), fittingCaseName);

} // namespace
