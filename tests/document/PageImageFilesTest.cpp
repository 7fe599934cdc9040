/*
 * Checks which file of a page folder is read for a picture name and type, and which files are
 * copied when a picture gets a new name. A test writes one-colour pictures into a temporary
 * folder, asks the object under test about that folder, and compares the pixel at (0, 0) with the
 * colour of the file that should win. The test of refused names builds its own folder tree
 * instead, because it must also see what happens outside the page folder.
 */
#include "document/PageImageFiles.h"

#include "support/FileTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A picture of one colour, so a test can tell which file was read.
QImage picture(const QColor &color, const QSize &size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The members are public because the lambdas in the case tables reach them through a reference to
// this base class, which protected access would not allow.
class PageImageFilesTest : public ::testing::Test {
public:
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // The format is passed apart from the name, so a case can store PNG data under a JPEG
    // extension. A failed assertion leaves this helper only; the calling test goes on.
    void put(const QString &name, const QColor &color, const char *format = "PNG", const QSize &size = QSize(4, 3))
    {
        ASSERT_TRUE(picture(color, size).save(path(name), format)) << name.toStdString();
    }
    void putEmpty(const QString &name)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // No picture gives an invalid colour, which equals the QColor() that cases expect when nothing
    // should be found.
    QColor colorOf(const std::optional<QImage> &image) const
    {
        return image ? image->pixelColor(0, 0) : QColor();
    }

    // Must stay declared before files: members are initialised in this order, and files takes its
    // path from the folder.
    QTemporaryDir folder;
    PageImageFiles files{folder.path()};
};

// The search goes through image1o.PNG, image1o.JPG, image1@2x and then image1 with the type asked
// for. JPEG data is white or black here, since the comparison is exact and lossy compression can
// shift other colours.
TEST_F(PageImageFilesTest, ARecordTakesTheFirstNonEmptyCandidate)
{
    const struct {
        const char *name;
        std::function<void(PageImageFilesTest &)> files;
        QString type;
        QColor expected;
    } cases[] = {
        {"the PNG original first",
         [](PageImageFilesTest &t) {
             t.put("image1o.PNG", Qt::red);
             t.put("image1@2x.PNG", Qt::green);
             t.put("image1.PNG", Qt::blue);
         },
         "PNG", Qt::red},
        {"the JPEG original next, whatever the type",
         [](PageImageFilesTest &t) {
             t.put("image1o.JPG", Qt::white, "JPEG");
             t.put("image1@2x.PNG", Qt::green);
         },
         "PNG", Qt::white},
        {"the retina copy of the type",
         [](PageImageFilesTest &t) {
             t.put("image1@2x.JPG", Qt::white, "JPEG");
             t.put("image1.JPG", Qt::black, "JPEG");
         },
         "JPG", Qt::white},
        {"an empty original is passed over",
         [](PageImageFilesTest &t) {
             // With the zero-byte original skipped and no retina copy there, image1.PNG is the
             // next candidate, hence blue.
             t.putEmpty("image1o.PNG");
             t.put("image1.PNG", Qt::blue);
         },
         "PNG", Qt::blue},
        {"PNG data under a JPEG name reads", [](PageImageFilesTest &t) { t.put("image1.JPEG", Qt::green); }, "JPEG",
         Qt::green},
        {"nothing there", [](PageImageFilesTest &) {}, "PNG", QColor()},
        {"a file that is no picture", [](PageImageFilesTest &t) { QFile(t.path("image1.PNG")).open(QIODevice::WriteOnly); },
         "PNG", QColor()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. Without this, the red image1o.PNG of the first case would
        // win in the later ones.
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(path(name));
        c.files(*this);
        EXPECT_EQ(colorOf(files.retrieveImageFile(QStringLiteral("image1"), c.type)), c.expected);
    }
}

TEST_F(PageImageFilesTest, MasksAreReadFromTheirOwnFile)
{
    // The mask is found although the type asked for is JPG: its file name ends in _mask.png
    // whatever the picture's type.
    put(QStringLiteral("image2_mask.png"), Qt::gray);
    EXPECT_EQ(colorOf(files.retrieveMaskImage(QStringLiteral("image2"), QStringLiteral("JPG"))), QColor(Qt::gray));
    EXPECT_FALSE(files.retrieveMaskImage(QStringLiteral("image3"), QStringLiteral("PNG")));
}

TEST_F(PageImageFilesTest, ANewNameGetsCopiesOfTheFilesThatExist)
{
    // Copying image1 to image9 makes image9.PNG and image9o.PNG. Copying it to image7 makes
    // image7.PNG only, as image7o.PNG is already there. The mask is not copied, so neither new
    // name has one in the list below, which is in the sorted order of the map's keys.
    put(QStringLiteral("image1.PNG"), Qt::red);
    put(QStringLiteral("image1o.PNG"), Qt::green);
    put(QStringLiteral("image1_mask.png"), Qt::gray);
    put(QStringLiteral("image7o.PNG"), Qt::blue);
    files.transferImageFilesForNewName(QStringLiteral("image1"), QStringLiteral("image9"), QStringLiteral("PNG"));
    files.transferImageFilesForNewName(QStringLiteral("image1"), QStringLiteral("image7"), QStringLiteral("PNG"));
    EXPECT_EQ(FileTree::read(folder.path()).keys(),
              QStringList({"image1.PNG", "image1_mask.png", "image1o.PNG", "image7.PNG", "image7o.PNG", "image9.PNG",
                           "image9o.PNG"}));
    // Green comes from image1o.PNG, so the copied original is again preferred to the red plain
    // copy.
    EXPECT_EQ(colorOf(files.retrieveImageFile(QStringLiteral("image9"), QStringLiteral("PNG"))), QColor(Qt::green));
    // The copy whose target was there left the target alone.
    EXPECT_EQ(colorOf(files.retrieveImageFile(QStringLiteral("image7"), QStringLiteral("PNG"))), QColor(Qt::blue));
}

TEST_F(PageImageFilesTest, TheBackgroundPrefersJpegAndOriginals)
{
    const struct {
        const char *name;
        QStringList files;
        std::optional<QString> type;
        QColor expected;
    } cases[] = {
        {"JPEG over PNG", {"background.PNG", "background.JPG"}, "JPG", Qt::white},
        {"the JPEG original over the JPEG", {"background.JPG", "backgroundo.JPG"}, "JPG", Qt::black},
        {"the PNG original over the PNG", {"background.PNG", "backgroundo.PNG"}, "PNG", Qt::darkGreen},
        {"none", {}, std::nullopt, QColor()},
    };
    const QHash<QString, QColor> colors{{"background.PNG", Qt::red},
                                        {"backgroundo.PNG", Qt::darkGreen},
                                        {"background.JPG", Qt::white},
                                        {"backgroundo.JPG", Qt::black}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so nothing has to be cleared between them.
        QTemporaryDir own;
        for (const QString &name : c.files)
            ASSERT_TRUE(picture(colors.value(name), QSize(30, 20)).save(QDir(own.path()).filePath(name),
                                                                          name.endsWith("JPG") ? "JPEG" : "PNG"));
        const auto background = PageImageFiles(own.path()).retrieveBackgroundImage();
        EXPECT_EQ(background ? std::optional<QString>(background->type) : std::nullopt, c.type);
        if (background) {
            EXPECT_EQ(background->image.pixelColor(0, 0), c.expected);
            // This size is the pixel size divided by the device pixel ratio; a ratio of 2 would
            // give 15 by 10.
            EXPECT_EQ(background->image.deviceIndependentSize(), QSizeF(30, 20));
        }
    }
}

// Names and types from a page file never lead outside the page's folder,
// nor to its hidden files: nothing is read, copied or written under them.
TEST(PageImageFilesHostileTest, RefusedNamesAndTypesTouchNothing)
{
    QTemporaryDir root;
    const QDir base(root.path());
    ASSERT_TRUE(base.mkpath("page/inner"));
    const PageImageFiles files(base.filePath("page/inner"));
    // These lie one level above the page folder, so a lookup that followed "../x" would find
    // page/xo.PNG and return a picture instead of nothing.
    for (const char *name : {"x.PNG", "xo.PNG", "x@2x.PNG", "secret.PNG", "secreto.PNG"})
        ASSERT_TRUE(picture(Qt::red).save(base.filePath(QStringLiteral("page/") + QLatin1String(name)), "PNG"));
    ASSERT_TRUE(picture(Qt::red).save(base.filePath("page/inner/.hiddeno.PNG"), "PNG"));
    // Makes image1 a name with a real original, which is read whatever the type. The rows with a
    // bad type can therefore pass only if the type is checked before that file is tried.
    ASSERT_TRUE(picture(Qt::red).save(base.filePath("page/inner/image1o.PNG"), "PNG"));
    const QMap<QString, QByteArray> before = FileTree::read(root.path());

    // The name with a null character is put together from parts, because a plain literal would end
    // at that character.
    const std::pair<QString, QString> cases[] = {
        {"../x", "PNG"},    {"a/b", "PNG"},         {"/abs", "PNG"},   {".hidden", "PNG"},
        {"a\\b", "PNG"},    {"..", "PNG"},          {"a..b", "PNG"},   {"tab\there", "PNG"},
        {"", "PNG"},        {QStringLiteral("nul") + QChar(0) + u'x', "PNG"}, {"bell\ax", "PNG"},
        {"image1", "PNG/../x"}, {"image1", "GIF"}, {"image1", ""},    {"image1", "png\n"},
    };
    for (const auto &[name, type] : cases) {
        SCOPED_TRACE((name + " / " + type).toStdString());
        EXPECT_FALSE(files.filePath(name, PageImageFiles::OriginalSuffix, type));
        EXPECT_FALSE(files.retrieveImageFile(name, type));
        EXPECT_FALSE(files.retrieveMaskImage(name, type));
        // Each name is tried as source and as target. As a target it is paired with image1, which
        // has a file to copy, so accepting "a..b" would leave a new file for the comparison below
        // to catch.
        files.transferImageFilesForNewName(name, QStringLiteral("image2"), type);
        files.transferImageFilesForNewName(QStringLiteral("image1"), name, type);
    }
    EXPECT_EQ(FileTree::read(root.path()), before);
    // Upper, lower and mixed case are all accepted.
    for (const char *type : {"PNG", "png", "JPG", "jpg", "JPEG", "Jpeg"})
        EXPECT_TRUE(PageImageFiles::isSafeImageType(QLatin1String(type))) << type;
}

} // namespace
