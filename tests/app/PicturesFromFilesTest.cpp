#include "SavedPageTest.h"

#include "app/ActionRouter.h"
#include "editor/ActionBinding.h"

#include "canvas/ImageImportCommands.h"
#include "canvas/VideoBackgroundWindowController.h"
#include "document/PageImageSource.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/EditorToolbar.h"
#include "model/core/ImageArchive.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "support/GeneratedPages.h"

#include <QAction>
#include <QBuffer>
#include <QPainter>
#include <QScopeGuard>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

namespace {

// Pictures and backgrounds brought in from files in a launched edition,
// saved with File > Save As and opened again.
class PicturesFromFilesTest : public SavedPageTest {
protected:
    QString file(const QString &name, const QByteArray &data)
    {
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(data) == data.size());
        return path;
    }
    QString picture(const QString &name, int width, int height, const char *format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = files.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // A camera's photo as JPEG: light over a gradient with a grain, no
    // JFIF header but an Exif segment with the orientation, or Qt's own
    // header recording the dots an inch.
    QString cameraPhoto(const QString &name, QSize size, int orientation, int dotsPerInch = 0)
    {
        QImage image(size, QImage::Format_RGB32);
        QRandomGenerator grain(quint32(size.width() + orientation));
        for (int y = 0; y < size.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const int noise = int(grain.bounded(9));
                row[x] = qRgb(60 + x * 150 / size.width() + noise, 90 + y * 120 / size.height() + noise, 140 + noise);
            }
        }
        if (dotsPerInch > 0) {
            image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
            image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG", 90));
        if (dotsPerInch == 0) {
            // The JFIF segment, right after the start, for a camera's Exif.
            const qsizetype length = qsizetype(uchar(jpeg.at(4))) << 8 | uchar(jpeg.at(5));
            jpeg.remove(2, 2 + length);
            const QByteArray body = QByteArray("Exif\0\0", 6)
                                    + QByteArray::fromHex("4d4d002a000000080001011200030000000100") + char(orientation)
                                    + QByteArray::fromHex("000000000000");
            jpeg.insert(2, QByteArray::fromHex("ffe1") + char((body.size() + 2) >> 8) + char(body.size() + 2) + body);
        }
        return file(name, jpeg);
    }

    QTemporaryDir files;
};

// Add New > Photo... and the toolbar's Image add the chosen pictures; the
// saved page names their files, the package holds them, and the page opens
// again with both.
TEST_F(PicturesFromFilesTest, PhotosFromTheMenuAndTheToolbarAreSavedWithTheirFiles)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    dialogs.openAnswers = {QStringList{picture("photo.png", 120, 80, "PNG")}};
    ASSERT_TRUE(choose(window, {"Add New", "Photo..."}));
    QAction *image = window->toolbar()->item(QStringLiteral("Image"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isEnabled());
    dialogs.openAnswers = {QStringList{picture("logo.jpg", 60, 40, "JPG")}};
    image->trigger();
    // The pictures by size and type, in no order: two pictures at one
    // place may come back in either.
    const auto described = [](const QList<SKTImage *> &pictures) {
        QStringList shown;
        for (const SKTImage *picture : pictures)
            shown << QStringLiteral("%1x%2 %3")
                         .arg(picture->bounds().width())
                         .arg(picture->bounds().height())
                         .arg(picture->imageType().value_or(QString()));
        shown.sort();
        return shown;
    };
    const QStringList built = described(window->document()->graphicsOfKind<SKTImage>());
    EXPECT_EQ(built, (QStringList{"120x80 PNG", "60x40 JPG"}));
    const QString package = saveAs(window, QStringLiteral("pictures.vorezevu"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QString page = QString::fromUtf8(pageFileIn(package, QStringLiteral("html")));
    const QStringList stored = ArchiveEntry::namesIn(package);
    static const QRegularExpression named(QStringLiteral(R"((image\d+(?:@2x)?\.\w+))"));
    QStringList listed;
    for (QRegularExpressionMatchIterator it = named.globalMatch(page); it.hasNext();)
        listed << it.next().captured(1);
    listed.removeDuplicates();
    ASSERT_GE(listed.size(), 2) << page.toStdString();
    for (const QString &name : std::as_const(listed))
        EXPECT_TRUE(stored.contains(name)) << name.toStdString() << " in " << stored.join(' ').toStdString();

    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(described(opened->document()->graphicsOfKind<SKTImage>()), built);
}

// Ten camera photos chosen at once with the toolbar's Image: each is placed
// with its file's own pixels as its original (no encoding of them), the
// page is saved, closed and opened again, and every picture has its pixel
// size, at one pixel a point, whatever resolution its file records; a photo
// the camera turned comes upright.
TEST_F(PicturesFromFilesTest, TenCameraPhotosKeepTheirPixelSizesAcrossSaveAndReopen)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    struct Photo {
        QString path;
        QSize pixels;
        bool ownBytes;
    };
    QList<Photo> photos;
    for (int i = 0; i < 7; ++i) {
        const QSize size = i % 2 ? QSize(900, 1200) : QSize(1600, 1200);
        photos << Photo{cameraPhoto(QStringLiteral("camera%1.jpg").arg(i), size, 1), size, true};
    }
    photos << Photo{cameraPhoto(QStringLiteral("scanned.jpg"), {1200, 800}, 1, 300), {1200, 800}, true};
    photos << Photo{cameraPhoto(QStringLiteral("wide.jpg"), {2000, 1000}, 1, 72), {2000, 1000}, true};
    photos << Photo{cameraPhoto(QStringLiteral("turned.jpg"), {1600, 1200}, 6), {1200, 1600}, false};
    QStringList chosen;
    for (const Photo &photo : std::as_const(photos))
        chosen << photo.path;
    QAction *image = window->toolbar()->item(QStringLiteral("Image"));
    ASSERT_TRUE(image && image->isEnabled());
    dialogs.openAnswers = {chosen};
    image->trigger();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    // Placed last, the first file's picture is at the back.
    const QList<SKTImage *> placed = window->document()->graphicsOfKind<SKTImage>();
    ASSERT_EQ(placed.size(), photos.size());
    QHash<QString, QSize> sizes;
    for (qsizetype i = 0; i < photos.size(); ++i) {
        const SKTImage *picture = placed.at(photos.size() - 1 - i);
        SCOPED_TRACE(photos.at(i).path.toStdString());
        EXPECT_EQ(picture->inputImage().size(), photos.at(i).pixels);
        const std::optional<QImage> original = ImageArchive::readFile(picture->originalImagePath());
        ASSERT_TRUE(original);
        EXPECT_EQ(original->deviceIndependentSize(), QSizeF(photos.at(i).pixels));
        if (photos.at(i).ownBytes) {
            EXPECT_EQ(*original, picture->inputImage()) << "the file's own pixels";
        }
        sizes.insert(picture->imageName().value_or(QString()), photos.at(i).pixels);
    }

    const QString package = saveAs(window, QStringLiteral("photos.vorezevu"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    const QList<SKTImage *> reopened = opened->document()->graphicsOfKind<SKTImage>();
    ASSERT_EQ(reopened.size(), photos.size());
    for (const SKTImage *picture : reopened) {
        const QString name = picture->imageName().value_or(QString());
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(sizes.contains(name));
        EXPECT_EQ(picture->_contents().size(), sizes.value(name));
        EXPECT_EQ(picture->_contents().deviceIndependentSize(), QSizeF(sizes.value(name)));
    }
}

// Photos placed with the toolbar's Image keep in memory the picture at the
// size they are shown at, not the camera's whole picture, and their
// original's bytes; the whole picture is decoded from those when the page
// needs it: it is the file's picture pixel for pixel, the retina copy a save
// makes is drawn from it (not from the smaller pixels), and a picture drawn
// larger keeps more pixels. A turned photo is kept upright; a photo wider
// than the originals are stored keeps its whole picture, which its original
// no longer holds. Before, each kept its whole picture (48 MB for a 12
// megapixel photo).
TEST_F(PicturesFromFilesTest, PlacedPhotosKeepThePictureTheyAreShownAt)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    const int storedLimit = gMaxStoredImageSize;
    gMaxStoredImageSize = 2200;
    const auto restored = qScopeGuard([storedLimit] { gMaxStoredImageSize = storedLimit; });
    struct Photo {
        QString path;
        QSize whole;
        bool keptSmaller;
    };
    const QList<Photo> photos = {
        {cameraPhoto(QStringLiteral("camera.jpg"), {2000, 1500}, 1), {2000, 1500}, true},
        {cameraPhoto(QStringLiteral("turned.jpg"), {1600, 1200}, 6), {1200, 1600}, true},
        {cameraPhoto(QStringLiteral("wide.jpg"), {2400, 1000}, 1), {2400, 1000}, false},
    };
    QStringList chosen;
    for (const Photo &photo : photos)
        chosen << photo.path;
    dialogs.openAnswers = {chosen};
    window->toolbar()->item(QStringLiteral("Image"))->trigger();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QList<SKTImage *> placed = window->document()->graphicsOfKind<SKTImage>();
    ASSERT_EQ(placed.size(), photos.size());
    const int shownPixels = int(std::ceil(600 * qApp->devicePixelRatio()));
    for (qsizetype i = 0; i < photos.size(); ++i) {
        const Photo &photo = photos.at(i);
        SKTImage *picture = placed.at(photos.size() - 1 - i);
        SCOPED_TRACE(photo.path.toStdString());
        EXPECT_EQ(picture->picture().size(), photo.whole);
        EXPECT_EQ(picture->picture().isKeptSmaller(), photo.keptSmaller);
        const QImage kept = picture->picture().shownPixels();
        EXPECT_EQ(kept.width(), photo.keptSmaller ? shownPixels : photo.whole.width());
        EXPECT_EQ(kept.deviceIndependentSize().width(), photo.whole.width()) << "drawn as the whole picture";
        const QImage whole = picture->inputImage();
        EXPECT_EQ(whole.size(), photo.whole);
        const std::optional<QImage> original = ImageArchive::readFile(picture->originalImagePath());
        ASSERT_TRUE(original);
        if (photo.keptSmaller)
            EXPECT_EQ(whole, *original) << "the whole picture is its original's";
        else
            EXPECT_EQ(original->width(), 2200);
    }

    // The camera photo's copies are drawn from the whole picture, not from
    // the pixels kept: its retina copy is twice the 600 points it is shown
    // at, more than those pixels.
    SKTImage *camera = placed.last();
    EXPECT_EQ(PageImageSource(*camera).drawnImage(), camera->inputImage());
    const QString retinaName = camera->imageName().value_or(QString()) + QStringLiteral("@2x.JPG");
    const QString package = saveAs(window, QStringLiteral("kept.vorezevu"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    QImage retina;
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
        if (entry.name.section(QLatin1Char('/'), -1) == retinaName)
            retina = QImage::fromData(entry.data);
    EXPECT_EQ(retina.size(), QSize(1200, 900));

    // Drawn at twice the size (a zoomed canvas, a print), it keeps twice
    // the pixels, never more than the whole picture.
    QImage page(1400, 1100, QImage::Format_ARGB32_Premultiplied);
    const auto drawAt = [&](qreal zoom) {
        QPainter painter(&page);
        painter.scale(zoom, zoom);
        camera->drawContentsInView(painter, nullptr, false);
        return camera->picture().shownPixels().width();
    };
    EXPECT_EQ(drawAt(2), 2 * shownPixels);
    EXPECT_EQ(drawAt(8), 2000);
    EXPECT_FALSE(camera->picture().isKeptSmaller());
    EXPECT_EQ(camera->picture().size(), QSize(2000, 1500));
}

// In the responsive edition the pattern tile gives a section a background
// picture and the video tile a background video; both survive saving and
// opening again, and the page's code plays the video over the picture.
TEST_F(PicturesFromFilesTest, SectionBackgroundsAndVideosSurviveSaveAndReopen)
{
    launch("Tarnel");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), {300, 100}));
    ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), {300, 900}));
    QList<SKTTable *> sections;
    for (SKTTable *table : window->document()->graphicsOfKind<SKTTable>())
        if (table->isSection())
            sections << table;
    ASSERT_EQ(sections.size(), 2);
    SKTTable *top = sections[0]->bounds().top() < sections[1]->bounds().top() ? sections[0] : sections[1];
    SKTTable *bottom = top == sections[0] ? sections[1] : sections[0];
    // Where the middle of a section is in the canvas's own coordinates.
    const auto middle = [window](const SKTTable *section) {
        return (section->bounds().center() * window->_graphicView()->viewScale()).toPoint();
    };

    dialogs.openAnswers = {QStringList{picture("pattern.png", 600, 300, "PNG")}};
    ASSERT_TRUE(dropTile(window, QStringLiteral("Background Pattern"), middle(top)));
    ASSERT_NE(top->tableBackgroundImage(), nullptr);
    const QString pattern = top->tableBackgroundImage()->imageName().value_or(QString());

    ASSERT_TRUE(dropTile(window, QStringLiteral("Video Background"), middle(bottom)));
    VideoBackgroundWindowController *videoWindow =
        window->_graphicView()->imageImportCommands().videoBackgroundWindowController();
    ASSERT_TRUE(videoWindow && videoWindow->isVisible());
    dialogs.openAnswers = {QStringList{file("clip.mp4", "moving pictures")}};
    QTest::mouseClick(videoWindow->selectVideoButton(), Qt::LeftButton);
    dialogs.openAnswers = {QStringList{picture("poster.jpg", 300, 200, "JPG")}};
    QTest::mouseClick(videoWindow->selectImageButton(), Qt::LeftButton);
    QTest::mouseClick(videoWindow->saveBackgroundButton(), Qt::LeftButton);
    ASSERT_FALSE(videoWindow->isVisible()) << alertTexts().join('\n').toStdString();
    const QString video = bottom->videoBackground().value_or(QString());
    ASSERT_TRUE(video.endsWith(QLatin1String(".mov"))) << video.toStdString();

    const QString package = saveAs(window, QStringLiteral("backgrounds.zvp"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    const QStringList stored = ArchiveEntry::namesIn(package);
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const QString &name) { return name.endsWith(video); }))
        << stored.join(' ').toStdString();

    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    QStringList videos;
    int backgrounds = 0;
    for (SKTTable *table : opened->document()->graphicsOfKind<SKTTable>()) {
        if (!table->isSection())
            continue;
        if (const QString name = table->videoBackground().value_or(QString()); !name.isEmpty())
            videos << name;
        backgrounds += table->tableBackgroundImage() ? 1 : 0;
    }
    EXPECT_EQ(videos, QStringList{video});
    EXPECT_EQ(backgrounds, 2);

    SKTDocument *page = opened->document();
    const QString code = generatePage(generator, *page, page->location().pageName, true);
    const QString folder = page->location().pageName + QLatin1Char('/');
    EXPECT_TRUE(code.contains(QStringLiteral("src=\"%1%2\"").arg(folder, video))) << code.toStdString();
    EXPECT_TRUE(code.contains(QStringLiteral("url(%1%2o.PNG)").arg(folder, pattern))) << code.toStdString();
}

// The window offers removing the section's background picture only while
// it has one; the command reaches the canvas through the window.
TEST_F(PicturesFromFilesTest, TheWindowRemovesTheBackgroundPictureItShows)
{
    launch("Tarnel");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(dropTile(window, QStringLiteral("Section - Single Column"), {300, 100}));
    SKTTable *section = nullptr;
    for (SKTTable *table : window->document()->graphicsOfKind<SKTTable>())
        if (table->isSection())
            section = table;
    ASSERT_NE(section, nullptr);
    QAction removal;
    removal.setProperty(ActionBinding::ActionProperty, QStringLiteral("removeTableBackgroundPattern"));
    delegate->router().validate(&removal);
    EXPECT_FALSE(removal.isVisible());

    dialogs.openAnswers = {QStringList{picture("pattern.png", 600, 300, "PNG")}};
    const QPoint middle = (section->bounds().center() * window->_graphicView()->viewScale()).toPoint();
    ASSERT_TRUE(dropTile(window, QStringLiteral("Background Pattern"), middle));
    ASSERT_NE(section->tableBackgroundImage(), nullptr);
    delegate->router().validate(&removal);
    EXPECT_TRUE(removal.isVisible());

    ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("removeTableBackgroundPattern")));
    EXPECT_EQ(section->tableBackgroundImage(), nullptr);
    delegate->router().validate(&removal);
    EXPECT_FALSE(removal.isVisible());
}

} // namespace
