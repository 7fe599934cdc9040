/*
 * Saves pictures through PageImageAssets into a throwaway folder, then reads back which files
 * exist, their pixel sizes and their real data format. One picture can give a plain copy, an "@2x"
 * copy at twice the content box, an "o" file with the original pixels, and a mask. The later tests
 * cover the check that follows saving, which raises an alert when a picture is missing or empty. A
 * scripted dialog service records that alert and supplies the answer.
 */
#include "document/PageImageAssets.h"
#include "document/SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"
#include "platform/Seam.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A page "index" whose work folder is a throwaway one.
class PageImageAssetsTest : public ::testing::Test {
protected:
    PageImageAssetsTest()
    {
        // The page gets no file path and its folder is not made here: saveImage makes it when
        // needed, and a test that places files by hand has to make it first.
        document.location().tempSavePathLocal = work.path();
        document.location().pageName = QStringLiteral("index");
    }

    QString file(const QString &name) const { return QDir(work.filePath(QStringLiteral("index"))).filePath(name); }
    QStringList files() const
    {
        // A folder that does not exist lists as empty, so an expected empty list holds whether or
        // not the folder was made.
        return QDir(work.filePath(QStringLiteral("index"))).entryList(QDir::Files, QDir::Name);
    }
    QSize pixelSize(const QString &name) const { return QImageReader(file(name)).size(); }
    // The format comes from the file's data, not its suffix, which is how PNG data under a JPEG
    // name shows up.
    QByteArray format(const QString &name) const { return QImageReader(file(name)).format(); }

    // A picture of 60 x 40 pixels whose content box is 50 x 30.
    static PageImageAssets::Picture picture(const QString &name = QStringLiteral("image3"),
                                            const QString &type = QStringLiteral("PNG"))
    {
        PageImageAssets::Picture picture;
        picture.imageName = name;
        picture.imageType = type;
        picture.image = QImage(60, 40, QImage::Format_RGB32);
        picture.image.fill(Qt::blue);
        // Differs from the pixel size on purpose: the double copy comes out at 100 x 60 and the
        // original at 60 x 40, so neither can pass for the other.
        picture.contentSize = QSizeF(50, 30);
        return picture;
    }

    QTemporaryDir work;
    SKTDocument document;
    ScriptedDialogService dialogs;
    // Declared after the dialogs it points to, so it is destroyed first and the seam does not
    // outlast its target.
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

TEST_F(PageImageAssetsTest, APictureGetsItsDoubleCopyAndItsOriginal)
{
    QDir().mkpath(work.filePath(QStringLiteral("index")));
    // A plain copy left from an earlier save. An unforced save has to remove it, not just skip
    // writing it, or it would show up in the listing below.
    QFile stale(file(QStringLiteral("image3.PNG")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();

    PageImageAssets assets(document);
    assets.saveImage(picture());
    EXPECT_EQ(files(), QStringList({"image3@2x.PNG", "image3o.PNG"})) << "the plain copy is written only when forced";
    EXPECT_EQ(pixelSize(QStringLiteral("image3@2x.PNG")), QSize(100, 60));
    EXPECT_EQ(pixelSize(QStringLiteral("image3o.PNG")), QSize(60, 40));
    EXPECT_TRUE(assets.checkToMakeSureOriginalImagesAreSavedProperly());
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

TEST_F(PageImageAssetsTest, WhatEachKindOfPictureWrites)
{
    const struct {
        const char *name;
        // Changes one or two fields of the standard picture, image3 as PNG, so each row shows what
        // those fields alone do to the set of files.
        std::function<void(PageImageAssets::Picture &)> setUp;
        QStringList files;
    } cases[] = {
        {"enlarging: no double copy", [](auto &p) { p.enlargeable = true; }, {"image3o.PNG"}},
        {"forced to standard resolution", [](auto &p) { p.forceNonRetina = true; },
         {"image3.PNG", "image3@2x.PNG", "image3o.PNG"}},
        {"a forced slide keeps no plain copy",
         [](auto &p) {
             p.forceNonRetina = true;
             p.isSlide = true;
         },
         {"image3@2x.PNG", "image3o.PNG"}},
        {"JPG", [](auto &p) { p.imageType = QStringLiteral("JPG"); }, {"image3@2x.JPG", "image3o.JPG"}},
        {"JPEG is written as PNG data", [](auto &p) { p.imageType = QStringLiteral("JPEG"); },
         {"image3@2x.JPEG", "image3o.JPEG"}},
        {"a name naming does not give", [](auto &p) { p.imageName = QStringLiteral("image3b"); }, {}},
        {"a name that is a path", [](auto &p) { p.imageName = QStringLiteral("../image3"); }, {}},
        {"no name", [](auto &p) { p.imageName = std::nullopt; }, {}},
        {"a type that is no picture type", [](auto &p) { p.imageType = QStringLiteral("PNG/../x"); }, {}},
    };
    for (const auto &c : cases) {
        // An original already on disk is not rewritten, so files left by one case would spoil the
        // next.
        QDir(work.filePath(QStringLiteral("index"))).removeRecursively();
        PageImageAssets::Picture p = picture();
        c.setUp(p);
        PageImageAssets(document).saveImage(p);
        EXPECT_EQ(files(), c.files) << c.name;
    }
    // The table above compares names only; this looks at the data behind them, where JPG and JPEG
    // part ways.
    const auto written = [this](const char *type) {
        QDir(work.filePath(QStringLiteral("index"))).removeRecursively();
        PageImageAssets(document).saveImage(picture(QStringLiteral("image3"), QString::fromLatin1(type)));
        return format(QStringLiteral("image3o.") + QString::fromLatin1(type));
    };
    EXPECT_EQ(written("JPG"), "jpeg");
    EXPECT_EQ(written("JPEG"), "png");
    EXPECT_EQ(written("PNG"), "png");
}

// Three saves under one name, where the order matters. The first finds no original on disk, so the
// 400 x 200 box gives a copy of 800 x 400. The second finds the 8 x 4 original, which takes fewer
// bytes than that copy and is used in its place. The third brings a different picture of 60 x 40,
// and the original still measures 8 x 4.
TEST_F(PageImageAssetsTest, TheOriginalIsWrittenOnceAndStandsInForALargerCopy)
{
    PageImageAssets assets(document);
    PageImageAssets::Picture small = picture();
    small.image = QImage(8, 4, QImage::Format_RGB32);
    small.image.fill(Qt::red);
    small.contentSize = QSizeF(400, 200);
    assets.saveImage(small);
    EXPECT_EQ(pixelSize(QStringLiteral("image3o.PNG")), QSize(8, 4));
    EXPECT_EQ(pixelSize(QStringLiteral("image3@2x.PNG")), QSize(800, 400)) << "no original stood beside it yet";

    assets.saveImage(small);
    EXPECT_EQ(pixelSize(QStringLiteral("image3@2x.PNG")), QSize(8, 4))
        << "the original is smaller in bytes than the copy drawn at 800 x 400";

    assets.saveImage(picture());
    EXPECT_EQ(pixelSize(QStringLiteral("image3o.PNG")), QSize(8, 4)) << "an original is never rewritten";
}

TEST_F(PageImageAssetsTest, EditionsWithoutPictureFilesWriteNone)
{
    // The last case sets both flags and still writes, so there the edition's name outweighs them.
    const struct {
        const char *name;
        bool responsive;
        bool noSeparateFiles;
        const char *edition;
        bool writes;
    } cases[] = {
        {"web-site designer", false, false, "HTML Quib Pro", true},
        {"responsive", true, false, "Tarnel", false},
        {"no separate files", false, true, "Kestrane Label Maker", false},
        {"the responsive e-mail edition keeps its files", true, true, "Brask Responsive Email Zezuvavi", true},
    };
    for (const auto &c : cases) {
        QDir(work.filePath(QStringLiteral("index"))).removeRecursively();
        // These are globals, so each case sets all three and inherits nothing from the case
        // before.
        gResponsiveLayoutMode = c.responsive;
        gNoSeparateImageFiles = c.noSeparateFiles;
        gAppDisplayName = QString::fromLatin1(c.edition);
        PageImageAssets(document).saveImage(picture());
        EXPECT_EQ(!files().isEmpty(), c.writes) << c.name;
    }
}

TEST_F(PageImageAssetsTest, TheMaskIsAlwaysAPng)
{
    // The picture is a JPG so that the mask's own format shows: its suffix and data are PNG
    // whatever the picture's type, and none of the picture's other copies are written with it.
    PageImageAssets::Picture p = picture(QStringLiteral("image3"), QStringLiteral("JPG"));
    p.maskImage = QImage(10, 10, QImage::Format_Grayscale8);
    p.maskImage.fill(Qt::white);
    PageImageAssets(document).saveMaskImage(p);
    EXPECT_EQ(files(), QStringList({"image3_mask.png"}));
    EXPECT_EQ(format(QStringLiteral("image3_mask.png")), "png");
}

TEST_F(PageImageAssetsTest, AMissingOrEmptyFileRaisesTheAlert)
{
    const struct {
        const char *name;
        // The index of the button pressed, in the order checked below: 0 is "Try again", 1 is
        // "Ignore". No value means the alert closed without a choice. The check reports failure in
        // all three cases; only what it leaves in the saving state differs.
        std::optional<int> answer;
        int changedCounter;
        bool ignoring;
    } cases[] = {
        {"try again counts the page as changed", 0, 1, false},
        {"ignore stops the check", 1, 0, true},
        {"no answer changes nothing", std::nullopt, 0, false},
    };
    for (const auto &c : cases) {
        // The counter and the ignore flag live in the document, so each case needs a fresh one;
        // copying the location keeps it writing to the same work folder.
        SKTDocument page;
        page.location() = document.location();
        dialogs.alerts.clear();
        dialogs.alertAnswers = {c.answer};
        PageImageAssets assets(page);
        PageImageAssets::Picture empty = picture(QStringLiteral("image9"));
        empty.image = QImage();
        assets.saveImage(empty);
        // A good save after the empty one must not hide the failure.
        assets.saveImage(picture());
        EXPECT_FALSE(assets.checkToMakeSureOriginalImagesAreSavedProperly()) << c.name;
        ASSERT_EQ(dialogs.alerts.size(), 1) << c.name;
        EXPECT_EQ(dialogs.alerts[0].message, "Could not save image");
        EXPECT_EQ(dialogs.alerts[0].informativeText,
                  "Sorry, images may not have saved properly, please review and try saving this file again.");
        EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({"Try again", "Ignore"}));
        EXPECT_EQ(page.savingState().documentChangedCounter, c.changedCounter) << c.name;
        EXPECT_EQ(page.savingState().ignoreImageSaveErrorFlag, c.ignoring) << c.name;
    }
}

TEST_F(PageImageAssetsTest, AFolderOfEmptyPicturesRaisesTheAlert)
{
    // Opening for writing and closing again leaves files of zero bytes. This PageImageAssets has
    // saved nothing itself, so the alert can only come from what it finds in the folder.
    QDir().mkpath(work.filePath(QStringLiteral("index")));
    for (const char *name : {"image1o.PNG", "image2o.JPG"}) {
        QFile empty(file(QString::fromLatin1(name)));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(PageImageAssets(document).checkToMakeSureOriginalImagesAreSavedProperly());
    EXPECT_EQ(dialogs.alerts.size(), 1);
}

// Worked through: the border of 2 counts on both sides, taking 4 from each dimension. The left
// padding takes 10 pixels from the width, giving 200 - 10 - 4 = 186. The top margin of 10% is 10
// of the height of 100, not 20 of the width, giving 100 - 10 - 4 = 86.
TEST_F(PageImageAssetsTest, AnElementsContentBoxLeavesOutItsMarginsPaddingsAndBorder)
{
    SKTImage image;
    image.setBounds(QRectF(0, 0, 200, 100));
    image.setBorderWidth(2);
    image.setLeftPadding(10);
    image.setLeftPaddingType(QStringLiteral("pixel"));
    image.setTopMargin(10);
    image.setTopMarginType(QStringLiteral("%"));
    image.setImageEnlargeFlag(1);
    // With this number the element does not count as a slide.
    image.setSlideShowNumber(-99);
    const PageImageAssets::Picture p = PageImageAssets::Picture::of(image);
    EXPECT_EQ(p.contentSize, QSizeF(200 - 10 - 4, 100 - 10 - 4));
    EXPECT_TRUE(p.enlargeable);
    EXPECT_FALSE(p.isSlide);
}

} // namespace
