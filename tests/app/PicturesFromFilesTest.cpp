#include "SavedPageTest.h"

#include "app/ActionRouter.h"
#include "editor/ActionBinding.h"

#include "canvas/ImageImportCommands.h"
#include "canvas/VideoBackgroundWindowController.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "editor/EditorToolbar.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "support/GeneratedPages.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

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
