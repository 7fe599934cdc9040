#pragma once

#include "RecordedCommandTest.h"

#include "app/PageScriptingBus.h"
#include "document/PageImageFiles.h"
#include "document/PageReferences.h"
#include "editions/EditionSettings.h"
#include "editor/EditorToolbar.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/UnpackedPage.h"
#include "model/kinds/SKTImage.h"
#include "platform/PackageArchive.h"
#include "support/ArchiveEntry.h"
#include "support/PrivateSessionBus.h"
#include "support/RawArchive.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cctype>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>

// Pictures brought onto a saved page in the ways the user has (the
// toolbar's Image, the palette's Photo tile, Edit > Paste, a script, a page
// file whose picture carries a name the reader refuses), taken back with
// Undo and brought back with Redo across saves, and the saved package read
// as the page reader and Export read it.
class PicturePackageTest : public RecordedCommandTest {
public:
    enum class Route { ToolbarImage, PaletteDrop, Paste, Script, RefusedName };

    // An edition's display name as a test's name may hold it.
    static std::string testNameOf(const char *edition)
    {
        std::string name = edition;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }

protected:
    static constexpr const char *ScriptingIdentifier = "org.quib.test";
    // A name older files and other tools write, which the reader refuses.
    static constexpr const char *RefusedName = "photo.1";

    void TearDown() override
    {
        scripting.reset();
        closeApplication();
        if (bus) {
            QDBusConnection::disconnectFromBus(QStringLiteral("application"));
            QDBusConnection::disconnectFromBus(QStringLiteral("script"));
            bus.reset();
        }
        RecordedCommandTest::TearDown();
    }

    // The application closed, ready to launch again.
    void relaunchable()
    {
        scripting.reset();
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        brought.clear();
    }

    static const char *routeName(Route route)
    {
        switch (route) {
        case Route::ToolbarImage:
            return "toolbar Image";
        case Route::PaletteDrop:
            return "palette drop";
        case Route::Paste:
            return "paste";
        case Route::Script:
            return "script";
        case Route::RefusedName:
            return "page read with a refused name";
        }
        return "";
    }

    static QImage picture(const QSize &size, const QColor &color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        // A line of another colour, so that a picture turned or cut shows.
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, 0, Qt::yellow);
        return image;
    }

    QString pictureFile(const QString &name, const QImage &image, const char *format)
    {
        const QString path = pictureFiles.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // A picture file of those bytes.
    QString written(const QString &name, const QByteArray &data)
    {
        QFile file(pictureFiles.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
        return file.fileName();
    }

    // The picture the route brought onto the page, noted with what it was
    // then; null when the route brought none.
    SKTImage *bringIn(SKTWindowController *window, Route route)
    {
        const QList<SKTImage *> before = window->document()->images();
        if (!runRoute(window, route))
            return nullptr;
        SKTImage *made = nullptr;
        for (SKTImage *image : window->document()->images())
            if (!before.contains(image))
                made = image;
        if (made)
            note(window, *made);
        return made;
    }

    // What the picture is now: its pixels and the original its page folder
    // holds under its name.
    void note(SKTWindowController *window, const SKTImage &image)
    {
        Brought noted;
        noted.pixels = image._contents().size();
        const QString name = image.imageName().value_or(QString());
        const QString type = image.imageType().value_or(QString());
        if (const std::optional<QString> folder = window->document()->pageFolderPath())
            noted.original = QImage(QDir(*folder).filePath(name + QLatin1Char('o') + QLatin1Char('.') + type));
        brought.insert(name, noted);
    }

    // File > Save as the user chooses it; where the edition's File menu has
    // no Save, the window's close question, whose Yes saves and keeps the
    // page open. An untitled page goes into the package of that name.
    bool save(SKTWindowController *window, const QString &untitledPackage = QString())
    {
        if (!untitledPackage.isEmpty())
            dialogs.saveAnswers = {packages.filePath(untitledPackage)};
        const QAction *fileMenu = itemTitled(window->menuBar()->actions(), QStringLiteral("File"));
        const QAction *item = fileMenu && fileMenu->menu()
                                  ? itemTitled(fileMenu->menu()->actions(), QStringLiteral("Save"))
                                  : nullptr;
        if (item && item->isVisible())
            return choose(window, {"File", "Save"});
        const qsizetype asked = dialogs.alerts.size();
        dialogs.alertAnswers = {0};
        window->close();
        const bool saved = window->isVisible() && dialogs.alerts.size() == asked + 1
                           && dialogs.alerts.last().message == QLatin1String("This file has changed");
        if (saved)
            dialogs.alerts.removeLast();
        return saved;
    }

    // The saved package read as the reader reads it: every picture the page
    // file names and every picture on the page finds its file by the
    // reader's own look-up, its original is there, decodes to the placed
    // picture's pixel size (to the pixels noted when a PNG was brought in) and, in the
    // e-mail editions, its retina copy is there; the save asked nothing.
    void expectPackageHoldsEveryPicture(SKTWindowController *window, const std::string &step)
    {
        SCOPED_TRACE(step);
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
        dialogs.alerts.clear();
        SKTDocument &page = *window->document();
        EXPECT_FALSE(page.isDocumentEdited()) << "saved";
        // Unpacked as opening unpacks it: the responsive editions' packages
        // hold the page file beside its asset folder, the others the asset
        // folder's files beside the page file, which opening places.
        QTemporaryDir work;
        const QString unpacked = QDir(work.path()).filePath(QStringLiteral("unpacked"));
        const QString placed = QDir(work.path()).filePath(QStringLiteral("placed"));
        const PageLocation &location = page.location();
        ASSERT_TRUE(PackageArchive::unzipDocument(page.fileURL(), gResponsiveLayoutMode ? placed : unpacked));
        const std::optional<QString> packedPage =
            UnpackedPage::findPageFile(gResponsiveLayoutMode ? placed : unpacked, {location.pageFileExtension});
        ASSERT_TRUE(packedPage) << "the package holds its page file";
        if (!gResponsiveLayoutMode) {
            ASSERT_TRUE(QDir().mkpath(placed) && UnpackedPage::place(unpacked, *packedPage, placed, location.pageName));
        }
        const QString pageFile = gResponsiveLayoutMode
                                     ? *packedPage
                                     : QDir(placed).filePath(location.pageName + u'.' + location.pageFileExtension);
        EXPECT_EQ(PageReferences::missingPictures(pageFile, location.pageName), QStringList())
            << "every picture the page names is read";
        const PageImageFiles files(QDir(placed).filePath(location.pageName));
        for (const SKTImage *image : page.images()) {
            const QString name = image->imageName().value_or(QString());
            const QString type = image->imageType().value_or(QString());
            SCOPED_TRACE(name.toStdString() + "." + type.toStdString());
            const std::optional<QImage> found = files.retrieveImageFile(name, type);
            EXPECT_TRUE(found && !found->isNull()) << "the reader finds the picture";
            const QString originalPath = files.filePath(name, PageImageFiles::OriginalSuffix, type).value_or(QString());
            const QImage original(originalPath);
            ASSERT_FALSE(original.isNull()) << "the original is there";
            // A reflection is drawn under the picture shown, not into the
            // picture placed.
            const QImage placed = image->reflection() > 0 ? image->inputImage() : image->_contents();
            EXPECT_EQ(original.size(), placed.size());
            const Brought noted = brought.value(name);
            if (type == PageImageFiles::PngType && !noted.original.isNull()) {
                EXPECT_TRUE(sameColors(original, noted.original)) << "the original brought in";
            }
            if (gEmailCodeMode) {
                EXPECT_GT(DataCentre::grabFileSize(files.filePath(name, PageImageFiles::RetinaSuffix, type).value()), 0)
                    << "the retina copy the mail points at";
            }
        }
    }

    // The pictures of the page opened again have their pixels, at the size
    // they were brought in at.
    void expectReopenedPictures(SKTWindowController *window)
    {
        for (const SKTImage *image : window->document()->images()) {
            const QString name = image->imageName().value_or(QString());
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(image->_contents().isNull()) << "opened with its picture";
            if (brought.contains(name)) {
                EXPECT_EQ(image->_contents().size(), brought.value(name).pixels);
            }
        }
    }

    // Export This Page, where the edition offers it, exports: it finds
    // every file the page names.
    void expectExportable(SKTWindowController *window)
    {
        QMenu *exportMenu = openMenu(window, QStringLiteral("Export"));
        if (!exportMenu)
            return;
        const QAction *source = itemTitled(exportMenu->actions(), QStringLiteral("Export Source Files"));
        const QAction *thisPage = source && source->isVisible() && source->isEnabled() && source->menu()
                                      ? itemTitled(source->menu()->actions(), QStringLiteral("Export This Page"))
                                      : nullptr;
        const bool offered = thisPage && thisPage->isVisible() && thisPage->isEnabled();
        exportMenu->close();
        if (!offered)
            return;
        QTemporaryDir target;
        dialogs.openAnswers = {QStringList{target.path()}};
        ASSERT_TRUE(choose(window, {"Export", "Export Source Files", "Export This Page"}));
        for (const AlertRequest &alert : std::as_const(dialogs.alerts))
            EXPECT_NE(alert.message, QStringLiteral("Page Not Exported")) << alert.informativeText.toStdString();
        dialogs.alerts.clear();
    }

    // The page closed, each file of its package changed by the function
    // (its name, its data, or both), the further files added, and opened
    // again.
    SKTWindowController *reopenChanged(SKTWindowController *window,
                                       const std::function<void(RawArchive::Entry &)> &change,
                                       const QList<RawArchive::Entry> &added = {})
    {
        const QString package = window->document()->fileURL();
        window->close();
        EXPECT_TRUE(TestWait::until([this] { return delegate->documentController().documents().isEmpty(); }));
        QList<RawArchive::Entry> entries;
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package)) {
            RawArchive::Entry changed{entry.name.toUtf8(), entry.data};
            if (entry.name.endsWith(QLatin1Char('/')))
                changed.unixMode = S_IFDIR | 0755;
            else
                change(changed);
            entries << changed;
        }
        RawArchive::write(package, entries + added);
        delegate->openFiles({package});
        SKTWindowController *opened = delegate->documentController().mainWindowController();
        EXPECT_TRUE(opened && TestWait::exposed(opened));
        return opened;
    }

    // The package's files of the named picture, in the asset folder or, in
    // the packages that keep it flat, at the top: the folder, the suffix
    // ("o", "@2x", "_mask" or none) and the type are captured.
    static QRegularExpression pictureEntries(const SKTWindowController *window, const QString &name)
    {
        return QRegularExpression(QStringLiteral("^(%1/)?%2(o|@2x|_mask)?\\.(\\w+)$")
                                      .arg(QRegularExpression::escape(window->document()->location().pageName),
                                           QRegularExpression::escape(name)));
    }

    // The page closed, its package changed so that the named picture and
    // its files (where the name can be a file's) carry the refused name, the
    // further files added, and opened again.
    SKTWindowController *reopenWithRefusedName(SKTWindowController *window, const QString &name, const QString &refused,
                                               const QList<RawArchive::Entry> &added = {})
    {
        const QRegularExpression files = pictureEntries(window, name);
        const QByteArray written = "imagename:" + name.toUtf8() + ';';
        return reopenChanged(
            window,
            [&](RawArchive::Entry &entry) {
                if (const QRegularExpressionMatch file = files.match(QString::fromUtf8(entry.name));
                    file.hasMatch() && PageImageFiles::isSafeImageName(refused))
                    entry.name = (file.captured(1) + refused + file.captured(2) + u'.' + file.captured(3)).toUtf8();
                else
                    entry.data.replace(written, "imagename:" + refused.toUtf8() + ';');
            },
            added);
    }

    struct Brought {
        QSize pixels;
        // The original the page folder held as it came in.
        QImage original;
    };
    QHash<QString, Brought> brought;
    QTemporaryDir pictureFiles;

    // The toolbar's Image with the file chosen in its open panel; false
    // where the edition's toolbar offers no Image.
    bool placeWithToolbarImage(SKTWindowController *window, const QString &path)
    {
        QAction *image = window->toolbar()->item(QStringLiteral("Image"));
        if (!image || !image->isVisible() || !image->isEnabled())
            return false;
        dialogs.openAnswers = {QStringList{path}};
        image->trigger();
        return true;
    }

    static QByteArray encoded(const QImage &image, const char *format)
    {
        QByteArray data;
        QBuffer buffer(&data);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format)) << format;
        return data;
    }

    // A script's Make of a picture with those bytes as its contents and, when
    // given, that type, over the session bus.
    bool makeByScript(const QByteArray &contents, const QString &type = QString())
    {
        QVariantMap properties{{"contents", contents}, {"bounds", QStringLiteral("{{60, 60}, {48, 36}}")}};
        if (!type.isEmpty())
            properties.insert(QStringLiteral("imageType"), type);
        const QDBusMessage answer = scriptCall(QStringLiteral("Make"), {QStringLiteral("images"), 0, properties});
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        return answer.type() == QDBusMessage::ReplyMessage;
    }

    // A script's call of the method of the first page the bus lists (the
    // front page when it is the only one open) over the session bus, made on
    // a thread of its own, as another program would, while this thread
    // answers; an error message when the bus cannot be had.
    QDBusMessage scriptCall(const QString &method, const QVariantList &arguments)
    {
        if (!bus) {
            bus = PrivateSessionBus::start();
            if (!bus)
                return QDBusMessage::createError(QDBusError::Failed, QStringLiteral("no session bus"));
            application = QDBusConnection::connectToBus(bus->address(), QStringLiteral("application"));
            script = QDBusConnection::connectToBus(bus->address(), QStringLiteral("script"));
        }
        if (!scripting)
            scripting = std::make_unique<PageScriptingBus>(delegate->documentController(),
                                                           QLatin1String(ScriptingIdentifier), application);
        QDBusConnection connection = script;
        auto answered = std::async(std::launch::async, [connection, method, arguments] {
            QDBusInterface pages(QLatin1String(ScriptingIdentifier), QStringLiteral("/pages"),
                                 QStringLiteral("org.freedesktop.DBus.Introspectable"), connection);
            const QDBusReply<QString> listed = pages.call(QStringLiteral("Introspect"));
            static const QRegularExpression node(QStringLiteral("<node name=\"(\\d+)\"/>"));
            int first = 1;
            if (const QRegularExpressionMatch match = node.match(listed.value()); match.hasMatch())
                first = match.captured(1).toInt();
            QDBusInterface page(QLatin1String(ScriptingIdentifier), QStringLiteral("/pages/%1").arg(first),
                                QLatin1String(ScriptingIdentifier) + QStringLiteral(".Page"), connection);
            return page.callWithArgumentList(QDBus::Block, method, arguments);
        });
        using namespace std::chrono_literals;
        EXPECT_TRUE(TestWait::until([&answered] { return answered.wait_for(0ms) == std::future_status::ready; }, 60000));
        return answered.get();
    }

private:
    bool runRoute(SKTWindowController *window, Route route)
    {
        switch (route) {
        case Route::ToolbarImage:
            return placeWithToolbarImage(
                window, pictureFile(QStringLiteral("toolbar.jpg"), picture({72, 54}, Qt::darkRed), "JPG"));
        case Route::PaletteDrop: {
            dialogs.openAnswers = {
                QStringList{pictureFile(QStringLiteral("palette.png"), picture({64, 48}, Qt::darkGreen), "PNG")}};
            const QPoint at = (QPointF(120, 90) * window->_graphicView()->viewScale()).toPoint();
            return dropTile(window, QStringLiteral("Photo"), at);
        }
        case Route::Paste:
            QApplication::clipboard()->setImage(picture({56, 42}, Qt::darkBlue));
            return choose(window, {"Edit", "Paste"});
        case Route::Script:
            return makeByScript(encoded(picture({48, 36}, Qt::darkMagenta), "PNG"));
        case Route::RefusedName:
            return false;
        }
        return false;
    }

    static bool sameColors(const QImage &a, const QImage &b)
    {
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }

    std::unique_ptr<PrivateSessionBus> bus;
    QDBusConnection application{QString()};
    QDBusConnection script{QString()};
    std::unique_ptr<PageScriptingBus> scripting;
};
