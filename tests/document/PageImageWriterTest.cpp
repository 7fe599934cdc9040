#include "document/PageImageWriter.h"
#include "document/SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/records/RecordPictures.h"
#include "support/FileTree.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

QImage picture(const QSize &size, const QColor &color = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Noise compresses badly, so its files are large.
QImage noise(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

TransformViewPointer record(const QString &name, const QString &type, const QImage &image, const QSizeF &size)
{
    auto result = std::make_shared<TransformView>(QRectF(QPointF(5, 5), size));
    result->setImageName(name);
    result->setImageType(type);
    result->setImage(image);
    result->setSlideShowNumber(SKTGraphic::NoMembership);
    return result;
}

QByteArray magicOf(const QByteArray &data) { return data.left(4); }
const QByteArray kPngMagic("\x89PNG", 4);
const QByteArray kJpegMagic("\xFF\xD8\xFF", 3);

class PageImageWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.location().tempSavePathLocal = work.path();
        document.location().pageName = QStringLiteral("index");
    }
    void TearDown() override { resetEditionSettings(); }
    QString folder() const { return QDir(work.path()).filePath(QStringLiteral("index")); }
    QMap<QString, QByteArray> files() const { return FileTree::read(folder()); }
    QSize pixelSize(const QString &name) const
    {
        return QImageReader(QDir(folder()).filePath(name)).size();
    }

    QTemporaryDir work;
    SKTDocument document;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

TEST_F(PageImageWriterTest, EachPictureHasTheFilesItsFlagsAskFor)
{
    const struct {
        const char *name;
        int enlarge;
        bool forced;
        int slideshow;
        QStringList files;
    } cases[] = {
        {"a picture", SKTGraphic::NoMembership, false, SKTGraphic::NoMembership, {"image1@2x.PNG", "image1o.PNG"}},
        {"enlargeable", 1, false, SKTGraphic::NoMembership, {"image1o.PNG"}},
        {"forced to a plain copy", SKTGraphic::NoMembership, true, SKTGraphic::NoMembership, {"image1.PNG", "image1@2x.PNG", "image1o.PNG"}},
        {"enlargeable and forced", 1, true, SKTGraphic::NoMembership, {"image1.PNG", "image1o.PNG"}},
        {"a slide is never forced", SKTGraphic::NoMembership, true, 0, {"image1@2x.PNG", "image1o.PNG"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("index")));
        // What an earlier save left: the retina and plain copies go first.
        FileTree::write(folder(), {{"image1@2x.PNG", "old"}, {"image1.PNG", "old"}});
        const TransformViewPointer image = record("image1", "PNG", picture(QSize(40, 30)), QSizeF(40, 30));
        image->setImageEnlargeFlag(c.enlarge);
        image->setForceNonRetinaFlag(c.forced);
        image->setSlideShowNumber(c.slideshow);
        PageImageWriter writer(document);
        writer.saveImage(*image);
        EXPECT_EQ(files().keys(), c.files);
        for (const QByteArray &data : files())
            EXPECT_EQ(magicOf(data), kPngMagic);
    }
}

// JPEG data for "JPG" only: "JPEG" is PNG data under its own extension.
TEST_F(PageImageWriterTest, TheTypeDecidesTheData)
{
    const std::pair<const char *, QByteArray> cases[] = {{"JPG", kJpegMagic}, {"JPEG", kPngMagic}, {"PNG", kPngMagic}};
    for (const auto &[type, magic] : cases) {
        SCOPED_TRACE(type);
        const TransformViewPointer image = record("image2", QLatin1String(type), picture(QSize(20, 10)), QSizeF(20, 10));
        image->setForceNonRetinaFlag(true);
        PageImageWriter writer(document);
        writer.saveImage(*image);
        for (const char *suffix : {"", "@2x", "o"}) {
            const QByteArray data = files().value(QStringLiteral("image2%1.%2").arg(QLatin1String(suffix), QLatin1String(type)));
            EXPECT_TRUE(data.startsWith(magic)) << suffix;
        }
    }
}

// The retina copy is drawn at twice what the page shows; an original that is
// smaller in bytes takes its place.
TEST_F(PageImageWriterTest, TheRetinaCopyIsTwiceTheShownSizeUnlessTheOriginalIsSmaller)
{
    const TransformViewPointer image = record("image3", "PNG", noise(QSize(1000, 800)), QSizeF(309, 212));
    image->setLeftMargin(2);
    image->setRightPadding(3);
    image->setTopPadding(4);
    image->setBorderWidth(2);
    PageImageWriter writer(document);
    writer.saveImage(*image);
    EXPECT_EQ(pixelSize("image3@2x.PNG"), QSize(600, 408));
    EXPECT_EQ(pixelSize("image3o.PNG"), QSize(1000, 800));

    // A small original, stored in few bytes.
    FileTree::write(folder(), {{"image3o.PNG", DataCentre::PNGRepresentationOfImage(picture(QSize(1000, 800))).value()}});
    writer.saveImage(*image);
    EXPECT_EQ(files().value("image3@2x.PNG"), files().value("image3o.PNG"));
}

TEST_F(PageImageWriterTest, TheOriginalIsWrittenOnceAndTheMaskWhenMissing)
{
    FileTree::write(folder(), {{"image4o.PNG", "kept"}, {"image5o.PNG", ""}});
    const TransformViewPointer kept = record("image4", "PNG", picture(QSize(8, 8)), QSizeF(8, 8));
    const TransformViewPointer empty = record("image5", "PNG", picture(QSize(8, 8)), QSizeF(8, 8));
    empty->setMaskImage(picture(QSize(8, 8), Qt::gray));
    PageImageWriter writer(document);
    writer.checkAndSaveOriginalImage(*kept);
    writer.checkAndSaveOriginalImage(*empty);
    writer.saveMaskImage(*empty);
    EXPECT_EQ(files().value("image4o.PNG"), "kept");
    EXPECT_TRUE(files().value("image5o.PNG").startsWith(kPngMagic));
    EXPECT_TRUE(files().value("image5_mask.png").startsWith(kPngMagic));
    writer.checkToMakeSureOriginalImagesAreSavedProperly();
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The copies and the mask of a picture unchanged since they were made are
// kept as they are; a picture shown at another size, another mask, or a
// file removed or replaced by anyone else has that file made again, and
// only that one.
TEST_F(PageImageWriterTest, TheFilesOfAnUnchangedPictureAreKept)
{
    const TransformViewPointer image = record("image8", "PNG", noise(QSize(200, 160)), QSizeF(75, 50));
    image->setMaskImage(picture(QSize(20, 16), Qt::gray));
    image->setForceNonRetinaFlag(true);
    const auto save = [&] {
        PageImageWriter writer(document);
        writer.saveImage(*image);
        writer.saveMaskImage(*image);
    };
    // Which file each is: a file written again is another.
    const auto identities = [&] {
        QMap<QString, QByteArray> found;
        for (const QString &name : QDir(folder()).entryList(QDir::Files)) {
            struct stat status {};
            if (::stat(QFile::encodeName(QDir(folder()).filePath(name)).constData(), &status) == 0)
                found.insert(name, QByteArray::number(qulonglong(status.st_ino)) + ':'
                                       + QByteArray::number(qlonglong(status.st_mtim.tv_nsec)));
        }
        return found;
    };
    const auto rewritten = [&](const QMap<QString, QByteArray> &before) {
        QStringList names;
        const QMap<QString, QByteArray> now = identities();
        for (auto file = now.cbegin(); file != now.cend(); ++file)
            if (before.value(file.key()) != file.value())
                names << file.key();
        return names;
    };
    save();
    ASSERT_EQ(files().keys(), QStringList({"image8.PNG", "image8@2x.PNG", "image8_mask.png", "image8o.PNG"}));
    QMap<QString, QByteArray> before = identities();
    save();
    EXPECT_EQ(rewritten(before), QStringList()) << "unchanged";

    const struct {
        const char *change;
        std::function<void()> make;
        QStringList rewritten;
    } changes[] = {
        {"shown at another size", [&] { image->setFrame(QRectF(5, 5, 60, 40)); }, {"image8@2x.PNG"}},
        {"another mask", [&] { image->setMaskImage(picture(QSize(20, 16), Qt::darkGray)); }, {"image8_mask.png"}},
        {"the copy replaced", [&] { FileTree::write(folder(), {{"image8@2x.PNG", "another"}}); }, {"image8@2x.PNG"}},
        {"the plain copy removed", [&] { QFile::remove(QDir(folder()).filePath("image8.PNG")); }, {"image8.PNG"}},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.change);
        c.make();
        before = identities();
        save();
        EXPECT_EQ(rewritten(before), c.rewritten);
        EXPECT_TRUE(files().value("image8@2x.PNG").startsWith(kPngMagic));
    }
}

// An element is written from the picture it shows, inside its box.
TEST_F(PageImageWriterTest, ImageElementsWriteThePictureTheyShow)
{
    SKTImage element;
    element.setImageName(QStringLiteral("image6"));
    element.setImageType(QStringLiteral("PNG"));
    // Noise: the original is the larger file, so the copy stays the one
    // redrawn.
    element.setInputImage(noise(QSize(200, 160)));
    element.setBounds(QRectF(0, 0, 75, 50));
    element.setSlideShowNumber(SKTGraphic::NoMembership);
    PageImageWriter writer(document);
    writer.saveImage(element);
    EXPECT_EQ(pixelSize("image6@2x.PNG"), QSize(150, 100));
    EXPECT_EQ(pixelSize("image6o.PNG"), QSize(200, 160));
}

// A reflection is drawn into the copy the page shows; the original stays
// the picture placed, which reading the page reflects again.
TEST_F(PageImageWriterTest, AReflectedElementKeepsThePicturePlacedAsItsOriginal)
{
    SKTImage element;
    element.setImageName(QStringLiteral("image7"));
    element.setImageType(QStringLiteral("PNG"));
    element.setInputImage(picture(QSize(50, 40)));
    element.setBounds(QRectF(0, 0, 50, 40));
    element.setReflection(0.5);
    element.applyReflection();
    element.setSlideShowNumber(SKTGraphic::NoMembership);
    ASSERT_EQ(element._contents().size(), QSize(50, 60));
    PageImageWriter writer(document);
    writer.saveImage(element);
    EXPECT_EQ(pixelSize("image7o.PNG"), QSize(50, 40));
    EXPECT_EQ(QImage(QDir(folder()).filePath("image7o.PNG")).convertToFormat(QImage::Format_RGB32),
              picture(QSize(50, 40)));
    EXPECT_EQ(pixelSize("image7@2x.PNG"), QSize(100, 120)) << "the small original does not stand in for it";
}

// Any file the run wrote that is missing or empty afterwards raises the
// alert: the page would point at it. A picture without pixels writes nothing
// and raises none: the save names it among the files its page misses.
TEST_F(PageImageWriterTest, MissingOrEmptyFilesRaiseTheAlert)
{
    const struct {
        const char *name;
        std::optional<int> answer;
        int changedCounter;
        bool ignored;
    } cases[] = {
        {"Try again", 0, 1, false},
        {"Ignore", 1, 0, true},
        {"no answer", std::nullopt, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SKTDocument page;
        page.location() = document.location();
        dialogs.alerts.clear();
        dialogs.alertAnswers = {c.answer};
        const TransformViewPointer good = record("image7", "PNG", picture(QSize(8, 8)), QSizeF(8, 8));
        const TransformViewPointer blank = record("image8", "PNG", QImage(), QSizeF(8, 8));
        blank->setMaskImage(QImage());
        PageImageWriter writer(page);
        writer.saveImage(*good);
        writer.saveImage(*blank);
        writer.saveMaskImage(*blank);
        EXPECT_FALSE(files().contains("image8o.PNG"));
        EXPECT_FALSE(files().contains("image8_mask.png"));
        writer.checkToMakeSureOriginalImagesAreSavedProperly();
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << "nothing to write is no failed write";
        // A folder where the retina copy goes: its write fails.
        const TransformViewPointer unwritten = record("image9", "PNG", picture(QSize(8, 8)), QSizeF(8, 8));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("image9@2x.PNG/taken")));
        writer.saveImage(*unwritten);
        writer.checkToMakeSureOriginalImagesAreSavedProperly();
        QDir(QDir(folder()).filePath(QStringLiteral("image9@2x.PNG"))).removeRecursively();
        ASSERT_EQ(dialogs.alerts.size(), 1);
        const AlertRequest &alert = dialogs.alerts.first();
        EXPECT_EQ(alert.message, QStringLiteral("Could not save image"));
        EXPECT_EQ(alert.informativeText,
                  QStringLiteral("Sorry, images may not have saved properly, please review and try saving this file again."));
        EXPECT_EQ(alert.buttons, QStringList({"Try again", "Ignore"}));
        EXPECT_EQ(page.savingState().documentChangedCounter, c.changedCounter);
        EXPECT_EQ(page.savingState().ignoreImageSaveErrorFlag, c.ignored);
    }
}

// Every edition keeps the original a picture's page falls back on, also one
// that a save while the picture was undone took away; only the editions
// that keep picture files, and the e-mail editions whose markup points at
// the retina copies, write those.
TEST_F(PageImageWriterTest, ResponsivePagesKeepOnlyOriginalsExceptInTheMailEditions)
{
    const struct {
        const char *edition;
        bool responsive;
        bool noSeparateFiles;
        bool emailCode;
        bool writesRetina;
    } cases[] = {
        {"HTML Quib Pro", false, false, false, true},
        {"Tarnel", true, false, false, false},
        {"Kestrane Label Maker", false, true, false, false},
        {"Brask Responsive Email Zezuvavi", true, false, true, true},
        {"Ulmeric", true, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        QDir(folder()).removeRecursively();
        gAppDisplayName = QLatin1String(c.edition);
        gResponsiveLayoutMode = c.responsive;
        gNoSeparateImageFiles = c.noSeparateFiles;
        gEmailCodeMode = c.emailCode;
        const TransformViewPointer image = record("image9", "PNG", picture(QSize(8, 8)), QSizeF(8, 8));
        PageImageWriter(document).saveImage(*image);
        EXPECT_TRUE(files().contains("image9o.PNG"));
        EXPECT_EQ(files().contains("image9@2x.PNG"), c.writesRetina);
        // Taken away by a save while the picture was not on the page.
        QFile::remove(QDir(folder()).filePath(QStringLiteral("image9o.PNG")));
        PageImageWriter(document).saveImage(*image);
        EXPECT_EQ(pixelSize("image9o.PNG"), QSize(8, 8));
    }
}

// A responsive slide shows its slideshow's height of the picture only.
TEST_F(PageImageWriterTest, AResponsiveSlideIsCutToItsSlideshow)
{
    gEmailCodeMode = true;
    gResponsiveLayoutMode = true;
    const TransformViewPointer slide = record("image10", "PNG", picture(QSize(100, 100)), QSizeF(100, 100));
    slide->setSlideShowNumber(0);
    auto slideshow = SKTSlideshow::initWithProperties(
        {{SKTSlideshow::ImageArrayKey, RecordPictures::toVariantList({slide})}});
    slideshow->setBounds(QRectF(0, 0, 200, 60));
    document.addInGraphics(std::shared_ptr<SKTGraphic>(std::move(slideshow)));
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("index")));
    PageImageWriter writer(document);
    writer.createRetinaVersion(*slide);
    EXPECT_EQ(pixelSize("image10@2x.PNG"), QSize(200, 60));
}

// A page without a name is named before its pictures are written.
TEST_F(PageImageWriterTest, AnUnnamedPageIsNamedFirst)
{
    document.location().pageName.clear();
    document.location().mainTemplateName = QStringLiteral("index.html");
    PageImageWriter writer(document);
    writer.saveImage(*record("image11", "PNG", picture(QSize(8, 8)), QSizeF(8, 8)));
    EXPECT_EQ(document.location().pageName, QStringLiteral("index"));
    EXPECT_TRUE(files().contains("image11o.PNG"));
}

// Names and types from a page file never become paths outside the page's
// folder: nothing is written and nothing is asked for.
TEST_F(PageImageWriterTest, HostileNamesWriteNothing)
{
    const QMap<QString, QByteArray> before = FileTree::read(work.path());
    const std::pair<const char *, const char *> cases[] = {
        {"../x", "PNG"}, {"a/b", "PNG"}, {"/abs", "PNG"}, {".hidden", "PNG"}, {"image1", "PNG/../x"}, {"image1", "GIF"},
    };
    PageImageWriter writer(document);
    for (const auto &[name, type] : cases) {
        const TransformViewPointer image = record(QLatin1String(name), QLatin1String(type), picture(QSize(8, 8)), QSizeF(8, 8));
        image->setForceNonRetinaFlag(true);
        image->setMaskImage(picture(QSize(8, 8)));
        writer.saveImage(*image);
        writer.saveMaskImage(*image);
    }
    document.location().pageName = QStringLiteral("../escape");
    writer.saveImage(*record("image1", "PNG", picture(QSize(8, 8)), QSizeF(8, 8)));
    writer.checkToMakeSureOriginalImagesAreSavedProperly();
    const QMap<QString, QByteArray> after = FileTree::read(work.path());
    EXPECT_EQ(after.keys(), QStringList({"index"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(before.size(), 0);
}

} // namespace
