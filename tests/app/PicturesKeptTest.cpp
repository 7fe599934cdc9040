#include "FormatListFields.h"
#include "PicturePackageTest.h"
#include "TextBoxTyping.h"

#include "canvas/CropImageDialog.h"
#include "canvas/ImageImportCommands.h"
#include "document/PageImagePool.h"
#include "editor/EditorWindowLayout.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/ValueSlider.h"

#include <QDialogButtonBox>
#include <QImageWriter>
#include <QPushButton>
#include <QRandomGenerator>

#include <cmath>
#include <string>

#include <sys/stat.h>

namespace {

using Route = PicturePackageTest::Route;

class PicturesKeptTest : public PicturePackageTest {
protected:
    // A new page of the edition, its first save going into a package of its
    // own.
    SKTWindowController *newPage(const QString &edition)
    {
        launch(edition);
        package = QStringLiteral("kept.") + gDocumentExtension;
        return openNewPage();
    }

    // The first save names the package; later ones keep it.
    bool save(SKTWindowController *window)
    {
        return PicturePackageTest::save(window, std::exchange(package, QString()));
    }

    QStringList packaged(SKTWindowController *window) const
    {
        QStringList names;
        const QString folder = window->document()->location().pageName + QLatin1Char('/');
        for (const QString &name : ArchiveEntry::namesIn(window->document()->fileURL()))
            if (name.startsWith(folder))
                names << name.mid(folder.size());
        return names;
    }

    // Export This Page exports the saved page, which opens again with its
    // one picture.
    void expectExportedAndReopened(SKTWindowController *window)
    {
        expectExportable(window);
        window = reopen(window, window->document()->fileURL());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->document()->images().size(), 1);
        expectReopenedPictures(window);
    }

    // The package's files of the page's pictures (originals, retina and
    // plain copies), by their names in the package.
    QHash<QString, QByteArray> pictureFilesIn(SKTWindowController *window) const
    {
        QHash<QString, QByteArray> files;
        const QList<ArchiveEntry> entries = ArchiveEntry::readAll(window->document()->fileURL());
        for (const SKTImage *image : window->document()->images()) {
            const QRegularExpression named = pictureEntries(window, image->imageName().value_or(QString()));
            for (const ArchiveEntry &entry : entries)
                if (named.match(entry.name).hasMatch())
                    files.insert(entry.name, entry.data);
        }
        return files;
    }

    // The names of the files that differ between the two, or that one of
    // them lacks.
    static QStringList differing(const QHash<QString, QByteArray> &now, const QHash<QString, QByteArray> &before)
    {
        QStringList names;
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            if (now.value(file.key()) != file.value())
                names << file.key();
        for (auto file = now.cbegin(); file != now.cend(); ++file)
            if (!before.contains(file.key()))
                names << file.key();
        names.sort();
        return names;
    }

    // Which file each picture file of the page's folder is (its file
    // number and time), by name: a file written again is another.
    static QHash<QString, QByteArray> pictureFileIdentities(SKTWindowController *window)
    {
        QHash<QString, QByteArray> identities;
        const QDir folder(window->document()->pageFolderPath().value_or(QString()));
        for (const QString &name : folder.entryList({QStringLiteral("image*")}, QDir::Files)) {
            struct stat status {};
            if (::stat(QFile::encodeName(folder.filePath(name)).constData(), &status) == 0)
                identities.insert(name, QByteArray::number(qulonglong(status.st_ino)) + ':'
                                            + QByteArray::number(qlonglong(status.st_mtim.tv_sec)) + '.'
                                            + QByteArray::number(qlonglong(status.st_mtim.tv_nsec)));
        }
        return identities;
    }

    // Undo, or Redo, as long as the Edit menu offers it.
    static int undoAll(SKTWindowController *window, bool redoing = false)
    {
        int steps = 0;
        while (steps < 100 && (redoing ? redo(window) : undo(window)))
            ++steps;
        return steps;
    }

    QString package;
};

// A photo: smooth light and colour under a camera's grain, which a JPEG
// encoder at any other quality codes otherwise.
QImage photo(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double light = 0.5 + 0.3 * std::sin(x * 5.0 / size.width()) * std::cos(y * 3.0 / size.height());
            const int noise = int(grain.bounded(13)) - 6;
            image.setPixel(x, y, qRgb(std::clamp(int(200 * light) + noise, 0, 255),
                                      std::clamp(int(160 * light + 40 * x / size.width()) + noise, 0, 255),
                                      std::clamp(int(120 * light) + noise, 0, 255)));
        }
    return image;
}

QByteArray jpeg(const QImage &image, int quality, bool progressive)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return data;
}

// In the responsive editions, whose saves keep no retina copies, a picture
// saved while it was undone lost its original for good: Redo brought the
// element back, the next saves did not write the file, the page still
// named it, Export refused the page and it opened without the picture.
TEST_F(PicturesKeptTest, APictureUndoneAcrossASaveKeepsItsOriginal)
{
    for (const char *edition : {"Tarnel", "Skellan"}) {
        SCOPED_TRACE(edition);
        SKTWindowController *window = newPage(QLatin1String(edition));
        ASSERT_NE(window, nullptr);
        SKTImage *image = bringIn(window, Route::ToolbarImage);
        ASSERT_NE(image, nullptr);
        const QString original = image->imageName().value_or(QString()) + QStringLiteral("o.JPG");
        ASSERT_TRUE(save(window));
        ASSERT_TRUE(undo(window));
        ASSERT_TRUE(save(window));
        EXPECT_FALSE(packaged(window).contains(original)) << "no picture, no file";
        ASSERT_TRUE(redo(window));
        ASSERT_TRUE(save(window));
        EXPECT_TRUE(packaged(window).contains(original)) << packaged(window).join(' ').toStdString();
        expectPackageHoldsEveryPicture(window, "saved after Redo");
        expectExportedAndReopened(window);
        relaunchable();
    }
}

// The original a picture is stored as is never written again, and nor is
// its retina copy: a photo saved at JPEG quality 88, a progressive JPEG, a
// PNG of 256 colours and one of two come back byte for byte through Save,
// Undo of them all, Save (which drops their files from the package), Redo
// of them all, Save, quitting, opening the page again and Save; and again
// through deleting them, Save, Undo and Save on the page opened. Before,
// the save after Redo wrote the pictures' pixels anew: the photo at the
// encoder's default quality, the palettes as 32-bit pictures.
TEST_F(PicturesKeptTest, AStoredOriginalComesBackByteForByte)
{
    const QImage photo400 = photo({400, 300});
    const QImage palette = photo({120, 90}).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QImage twoColours = photo({96, 72}).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const struct {
        const char *file;
        QByteArray bytes;
    } pictures[] = {
        {"photo.jpg", jpeg(photo400, 88, false)},
        {"progressive.jpg", jpeg(photo({160, 120}), 90, true)},
        {"palette.png", PicturePackageTest::encoded(palette, "PNG")},
        {"one-bit.png", PicturePackageTest::encoded(twoColours, "PNG")},
    };
    for (const char *edition : {"Morvish Recipe Manager", "HTML Quib Pro", "Brask Responsive Email Zezuvavi"}) {
        SCOPED_TRACE(edition);
        SKTWindowController *window = newPage(QLatin1String(edition));
        ASSERT_NE(window, nullptr);
        for (const auto &picture : pictures)
            ASSERT_TRUE(placeWithToolbarImage(window, written(QLatin1String(picture.file), picture.bytes)));
        ASSERT_EQ(window->document()->images().size(), qsizetype(std::size(pictures)));
        ASSERT_TRUE(save(window));
        const QHash<QString, QByteArray> first = pictureFilesIn(window);
        qsizetype originals = 0;
        for (auto file = first.cbegin(); file != first.cend(); ++file)
            originals += file.key().contains(QRegularExpression(QStringLiteral("image\\d+o\\.")));
        EXPECT_EQ(originals, qsizetype(std::size(pictures))) << QStringList(first.keys()).join(' ').toStdString();

        EXPECT_EQ(undoAll(window), qsizetype(std::size(pictures)));
        ASSERT_TRUE(save(window));
        const QStringList kept = ArchiveEntry::namesIn(window->document()->fileURL());
        for (auto file = first.cbegin(); file != first.cend(); ++file)
            EXPECT_FALSE(kept.contains(file.key())) << "dropped while undone: " << file.key().toStdString();
        EXPECT_EQ(undoAll(window, true), qsizetype(std::size(pictures)));
        ASSERT_TRUE(save(window));
        EXPECT_EQ(differing(pictureFilesIn(window), first), QStringList()) << "saved after Redo";

        const QString saved = window->document()->fileURL();
        relaunchable();
        launch(QLatin1String(edition));
        delegate->openFiles({saved});
        window = delegate->documentController().mainWindowController();
        ASSERT_TRUE(window && TestWait::exposed(window));
        ASSERT_TRUE(save(window));
        EXPECT_EQ(differing(pictureFilesIn(window), first), QStringList()) << "opened again and saved";

        const QList<SKTImage *> images = window->document()->images();
        select(window, QList<SKTGraphic *>(images.begin(), images.end()));
        QTest::keyClick(window->_graphicView(), Qt::Key_Delete);
        ASSERT_TRUE(window->document()->images().isEmpty());
        ASSERT_TRUE(save(window));
        ASSERT_TRUE(undo(window));
        ASSERT_TRUE(save(window));
        EXPECT_EQ(differing(pictureFilesIn(window), first), QStringList()) << "deleted, saved, undone and saved";
        relaunchable();
    }
}

// A save writes the copies of the pictures added or changed since the last
// one and keeps the others' files as they are: after typing into a text
// box, before and after the page is opened again, no picture file is
// written again; a picture resized, cropped, given a reflection or
// replaced has its retina copy made again, and no other picture's file is
// touched. Before, every save redrew and encoded every picture's copy.
TEST_F(PicturesKeptTest, ASaveRemakesOnlyTheCopiesOfPicturesChangedSinceTheLast)
{
    FormattingInspectorFactory inspectors;
    const ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
    SKTWindowController *window = newPage(QStringLiteral("HTML Quib Pro"));
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(placeWithToolbarImage(
            window, written(QStringLiteral("photo%1.jpg").arg(i), jpeg(photo({320 + 40 * i, 240}), 90, false))));
    ASSERT_TRUE(clickToolbarItem(window, QStringLiteral("showTextViewPopOver")));
    ASSERT_TRUE(TestWait::active(window->floatWindowController()) && pick(window, 0));
    const auto textBox = [&window]() -> SKTText * {
        for (SKTText *text : window->document()->textAreas())
            if (text->textType() != SKTGraphic::HandleBarTextType)
                return text;
        return nullptr;
    };
    ASSERT_NE(textBox(), nullptr);
    ASSERT_TRUE(save(window));
    const auto retinaOf = [](const SKTImage *image) {
        return image->imageName().value_or(QString()) + QStringLiteral("@2x.JPG");
    };

    QHash<QString, QByteArray> files = pictureFileIdentities(window);
    ASSERT_EQ(files.size(), 8) << QStringList(files.keys()).join(' ').toStdString();
    ASSERT_TRUE(typeAtTheEndOf(window, textBox(), QStringLiteral(" more")));
    ASSERT_TRUE(save(window));
    EXPECT_EQ(differing(pictureFileIdentities(window), files), QStringList()) << "after typing";

    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    files = pictureFileIdentities(window);
    ASSERT_TRUE(typeAtTheEndOf(window, textBox(), QStringLiteral(" again")));
    ASSERT_TRUE(save(window));
    EXPECT_EQ(differing(pictureFileIdentities(window), files), QStringList()) << "opened again, after typing";

    const QList<SKTImage *> images = window->document()->images();
    ASSERT_EQ(images.size(), 4);
    const QString replacement = written(QStringLiteral("replacement.jpg"), jpeg(photo({200, 150}), 90, false));
    const struct {
        const char *change;
        std::function<bool(SKTImage *)> make;
    } changes[] = {
        {"resized by its handle",
         [&](SKTImage *image) {
             select(window, {image});
             const QPointF corner = image->bounds().bottomRight();
             drag(window, onCanvas(window, corner - QPointF(1, 1)), onCanvas(window, corner - QPointF(60, 45)));
             return true;
         }},
        {"cropped",
         [&](SKTImage *image) {
             if (!chooseInContextMenu(window, image, QStringLiteral("launchCropImagePanel")))
                 return false;
             CropImageDialog *dialog = window->_graphicView()->imageImportCommands().cropImageDialog();
             if (!dialog || !TestWait::exposed(dialog))
                 return false;
             QTest::mousePress(dialog->pictureArea(), Qt::LeftButton, {}, {10, 10});
             QTest::mouseMove(dialog->pictureArea(), {90, 70});
             QTest::mouseRelease(dialog->pictureArea(), Qt::LeftButton, {}, {90, 70});
             QTest::mouseClick(dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
             return true;
         }},
        {"given a reflection",
         [&](SKTImage *image) {
             // The inspector's slider, brought up as the user brings it up:
             // the inspector shown, then its pages' switch clicked through.
             select(window, {image});
             if (!window->windowLayout()->isInspectorShown())
                 window->toolbar()->item(QStringLiteral("Inspector"))->trigger();
             const InspectorControls &controls = FormatListFields::inspectorOf(window).controls();
             SegmentedControl *pages = controls.inspectorPanelSegmentedControl;
             for (int page = 0; pages && page < pages->segmentCount(); ++page) {
                 QTest::mouseClick(pages->findChildren<QToolButton *>().at(page), Qt::LeftButton);
                 if (QAbstractSlider *slider = controls.reflectionSizeSlider.data(); slider && slider->isVisible()) {
                     QTest::keyClick(slider, Qt::Key_End);
                     return image->reflection() > 0;
                 }
             }
             return false;
         }},
        {"replaced",
         [&](SKTImage *image) {
             dialogs.openAnswers = {QStringList{replacement}};
             return chooseInContextMenu(window, image, QStringLiteral("launchReplaceImage"));
         }},
    };
    // The pictures overlap where the toolbar put them: the changes are made
    // on the topmost.
    SKTImage *changed = images.first();
    for (const auto &change : changes) {
        SCOPED_TRACE(change.change);
        files = pictureFileIdentities(window);
        ASSERT_TRUE(change.make(changed));
        ASSERT_TRUE(save(window));
        const QStringList rewritten = differing(pictureFileIdentities(window), files);
        EXPECT_TRUE(rewritten.contains(retinaOf(changed))) << rewritten.join(' ').toStdString();
        for (const QString &name : rewritten)
            EXPECT_TRUE(name.startsWith(changed->imageName().value_or(QString()) + QLatin1Char('@'))
                        || name.startsWith(changed->imageName().value_or(QString()) + QLatin1Char('o')))
                << name.toStdString() << " is another picture's";
    }
}

// A picture a script makes in the editions that keep no picture files has
// its original stored as it comes in, as the toolbar's Image stores it, and
// is saved and opened again with its pixels.
TEST_F(PicturesKeptTest, AScriptedPictureIsStoredAndSaved)
{
    for (const char *edition : {"Kestrane Label Maker", "Tarnel"}) {
        SCOPED_TRACE(edition);
        SKTWindowController *window = newPage(QLatin1String(edition));
        ASSERT_NE(window, nullptr);
        SKTImage *image = bringIn(window, Route::Script);
        ASSERT_NE(image, nullptr);
        const QString name = image->imageName().value_or(QString());
        EXPECT_FALSE(brought.value(name).original.isNull()) << "stored as it came in";
        ASSERT_TRUE(save(window));
        expectPackageHoldsEveryPicture(window, "saved");
        expectExportedAndReopened(window);
        relaunchable();
    }
}

// The e-mail editions' markup points at the retina copies, in Ulmeric as
// in Brask: the package holds what the mail names.
TEST_F(PicturesKeptTest, AMailHoldsTheRetinaCopiesItsMarkupNames)
{
    SKTWindowController *window = newPage(QStringLiteral("Ulmeric"));
    ASSERT_NE(window, nullptr);
    SKTImage *image = bringIn(window, Route::PaletteDrop);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(save(window));
    const QString retina = image->imageName().value_or(QString()) + QStringLiteral("@2x.PNG");
    const QString mail = QString::fromUtf8(pageFileIn(window->document()->fileURL(), QStringLiteral("html")));
    EXPECT_TRUE(mail.contains(QLatin1Char('/') + retina)) << "the mail names it";
    EXPECT_TRUE(packaged(window).contains(retina)) << packaged(window).join(' ').toStdString();
    expectPackageHoldsEveryPicture(window, "saved");
}

// A page file whose picture carries a name the reader refuses opens with the
// picture under a fresh name: read from the files of the written name when
// that is a plain file name, which are copied to the new one; without a
// picture otherwise. Saved, the page names the new name's files; a picture
// without bytes keeps its element and reference, and the save names the
// missing files in one alert.
TEST_F(PicturesKeptTest, APictureWithARefusedNameTakesAFreshName)
{
    const struct {
        const char *refused;
        bool read;
    } cases[] = {{"photo.1", true}, {"my photo", true}, {"../image0", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused);
        SKTWindowController *window = newPage(QStringLiteral("HTML Quib Pro"));
        ASSERT_NE(window, nullptr);
        SKTImage *image = bringIn(window, Route::Paste);
        ASSERT_NE(image, nullptr);
        const QString name = image->imageName().value_or(QString());
        const QSize pixels = image->_contents().size();
        ASSERT_TRUE(save(window));
        window = reopenWithRefusedName(window, name, QLatin1String(c.refused));
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->document()->images().size(), 1);
        image = window->document()->images().first();
        const QString fresh = image->imageName().value_or(QString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^image\\d+$")).match(fresh).hasMatch()) << fresh.toStdString();
        EXPECT_EQ(image->_contents().isNull(), !c.read);
        if (c.read) {
            EXPECT_EQ(image->_contents().size(), pixels);
            const QString folder = window->document()->pageFolderPath().value_or(QString());
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(fresh + QStringLiteral("o.PNG")))) << "copied";
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QLatin1String(c.refused) + QStringLiteral("o.PNG"))))
                << "the old files stay";
        }
        dialogs.alerts.clear();
        ASSERT_TRUE(save(window));
        const QString page = QString::fromUtf8(pageFileIn(window->document()->fileURL(), QStringLiteral("html")));
        EXPECT_FALSE(page.contains(QLatin1String("(null)")));
        EXPECT_TRUE(page.contains(QStringLiteral("imagename:%1;").arg(fresh)));
        if (c.read) {
            brought.insert(fresh, Brought{pixels, {}});
            expectPackageHoldsEveryPicture(window, "saved");
        } else {
            EXPECT_EQ(window->document()->images().size(), 1) << "the element stays";
            ASSERT_EQ(dialogs.alerts.size(), 1) << alertTexts().join('\n').toStdString();
            EXPECT_EQ(dialogs.alerts.first().message, QStringLiteral("Pictures Are Missing"));
            EXPECT_TRUE(dialogs.alerts.first().informativeText.contains(
                window->document()->location().pageName + QLatin1Char('/') + fresh))
                << dialogs.alerts.first().informativeText.toStdString();
        }
        relaunchable();
    }
}

// Packages saved while a script could give a picture the type "JPEG",
// "png" or "jpg" hold its files under that extension ("image0o.JPEG"): they
// open with the picture at its pixel size, without an alert, and the next
// save writes the files the reader looks for first.
TEST_F(PicturesKeptTest, APackageWithPictureFilesOfAnOlderTypeOpensWithThePicture)
{
    for (const char *edition : {"HTML Quib Pro", "Tarnel"}) {
        for (const char *type : {"JPEG", "png", "jpg"}) {
            SCOPED_TRACE(std::string(edition) + ", " + type);
            SKTWindowController *window = newPage(QLatin1String(edition));
            ASSERT_NE(window, nullptr);
            SKTImage *image = bringIn(window, Route::Script);
            ASSERT_NE(image, nullptr);
            const QString name = image->imageName().value_or(QString());
            const QSize pixels = image->_contents().size();
            ASSERT_TRUE(save(window));
            const QRegularExpression files = pictureEntries(window, name);
            const QString older = QLatin1String(type);
            window = reopenChanged(window, [&](RawArchive::Entry &entry) {
                if (const QRegularExpressionMatch file = files.match(QString::fromUtf8(entry.name));
                    file.hasMatch() && file.captured(2) != QLatin1String("_mask")) {
                    entry.name = (file.captured(1) + name + file.captured(2) + u'.' + older).toUtf8();
                    return;
                }
                entry.data.replace("imagetype:PNG;", "imagetype:" + older.toUtf8() + ';');
                for (const char *suffix : {"@2x", "o", ""})
                    entry.data.replace((name + QLatin1String(suffix) + QStringLiteral(".PNG")).toUtf8(),
                                       (name + QLatin1String(suffix) + u'.' + older).toUtf8());
            });
            ASSERT_NE(window, nullptr);
            ASSERT_EQ(window->document()->images().size(), 1);
            image = window->document()->images().first();
            EXPECT_EQ(image->_contents().size(), pixels);
            EXPECT_EQ(image->imageType(), older.startsWith(QLatin1Char('j'), Qt::CaseInsensitive) ? "JPG" : "PNG");
            EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
            // A second picture, so that there is something to save.
            brought.insert(name, Brought{pixels, {}});
            ASSERT_NE(bringIn(window, Route::Script), nullptr);
            ASSERT_TRUE(save(window));
            expectPackageHoldsEveryPicture(window, "saved again");
            relaunchable();
        }
    }
}

// A picture whose refused name the reader replaces takes a name whose files
// the page folder does not hold: a leftover original of another picture
// under the next number is neither taken for the picture nor kept as its
// file by the save.
TEST_F(PicturesKeptTest, ARefusedNamesFreshNameIsNoneALeftoverFileHas)
{
    SKTWindowController *window = newPage(QStringLiteral("HTML Quib Pro"));
    ASSERT_NE(window, nullptr);
    SKTImage *image = bringIn(window, Route::Paste);
    ASSERT_NE(image, nullptr);
    const QString name = image->imageName().value_or(QString());
    const QSize pixels = image->_contents().size();
    ASSERT_TRUE(save(window));
    // The leftover lies where the picture's original lies, under the name
    // the next free number gives.
    const QRegularExpression files = pictureEntries(window, name);
    QString folder;
    for (const QString &entry : ArchiveEntry::namesIn(window->document()->fileURL()))
        if (const QRegularExpressionMatch file = files.match(entry); file.hasMatch() && file.captured(2) == "o")
            folder = file.captured(1);
    const QString leftover = QStringLiteral("image%1").arg(PageImagePool::imageNumber(name) + 1);
    const QByteArray other = encoded(picture({20, 10}, Qt::darkYellow), "PNG");
    window = reopenWithRefusedName(window, name, QLatin1String(RefusedName),
                                   {{(folder + leftover + QStringLiteral("o.PNG")).toUtf8(), other}});
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document()->images().size(), 1);
    image = window->document()->images().first();
    const QString fresh = image->imageName().value_or(QString());
    EXPECT_NE(fresh, leftover);
    EXPECT_EQ(image->_contents().size(), pixels);
    dialogs.alerts.clear();
    ASSERT_TRUE(save(window));
    brought.insert(fresh, Brought{pixels, {}});
    expectPackageHoldsEveryPicture(window, "saved");
    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document()->images().size(), 1);
    EXPECT_EQ(window->document()->images().first()->_contents().size(), pixels) << "opened with the user's picture";
}

// A picture replaced from a file writes the new picture's original under
// its name; Undo brings the old picture back and the next save its own
// original and copies with it, byte for byte as first stored, and Redo the
// replacement's. Before, the files stayed the replacement's: the page
// showed one picture and published another.
TEST_F(PicturesKeptTest, AReplacedPictureUndoneWritesItsOwnOriginalAgain)
{
    for (const char *edition : {"HTML Quib Pro", "Calvent Pro 2"}) {
        SCOPED_TRACE(edition);
        SKTWindowController *window = newPage(QLatin1String(edition));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(placeWithToolbarImage(window, written(QStringLiteral("photo.jpg"), jpeg(photo({160, 120}), 88, false))));
        ASSERT_TRUE(save(window));
        const QHash<QString, QByteArray> first = pictureFilesIn(window);
        const QString replacement = written(QStringLiteral("replacement.jpg"), jpeg(photo({120, 90}), 70, false));
        dialogs.openAnswers = {QStringList{replacement}};
        SKTImage *image = window->document()->images().first();
        select(window, {image});
        ASSERT_TRUE(chooseInContextMenu(window, image, QStringLiteral("launchReplaceImage")));
        ASSERT_TRUE(save(window));
        const QHash<QString, QByteArray> replaced = pictureFilesIn(window);
        ASSERT_NE(differing(replaced, first), QStringList()) << "the replacement's files";

        ASSERT_TRUE(undo(window));
        ASSERT_TRUE(save(window));
        EXPECT_EQ(differing(pictureFilesIn(window), first), QStringList()) << "saved after Undo";
        ASSERT_TRUE(redo(window));
        ASSERT_TRUE(save(window));
        EXPECT_EQ(differing(pictureFilesIn(window), replaced), QStringList()) << "saved after Redo";
        relaunchable();
    }
}

} // namespace
