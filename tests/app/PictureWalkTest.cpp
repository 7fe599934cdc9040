#include "PicturePackageTest.h"

#include "editor/sidebar/DragIconView.h"

#include <cctype>
#include <iostream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

using Route = PicturePackageTest::Route;

constexpr Route kRoutes[] = {Route::ToolbarImage, Route::PaletteDrop, Route::Paste, Route::Script, Route::RefusedName};

// Why an edition has no way of a route; none where it has.
constexpr const char *kNoImageItem = "its toolbar has no Image item";
constexpr const char *kNoPhotoTile = "it has no objects palette with a Photo tile";
constexpr const char *kNoPaste = "a template pack offers no Paste";
constexpr const char *kNoPage = "a viewer saves no page";

// An edition row and the routes it lacks, in the order of kRoutes.
struct PictureEdition {
    const char *edition;
    const char *lacking[std::size(kRoutes)];
};

// Every row of the edition table; the last stands for any display name the
// table does not hold.
constexpr PictureEdition kPictureEditions[] = {
    {"HTML Quib Pro", {nullptr, kNoPhotoTile}},
    {"Tarnel", {}},
    {"Skellan", {}},
    {"Zantic Mails Pro 2", {}},
    {"Zantic Mails Express", {}},
    {"Pelloran Pro", {nullptr, kNoPhotoTile}},
    {"Pelloran Pro 2", {}},
    {"Morvish Recipe Manager", {nullptr, kNoPhotoTile}},
    {"Lindquay", {kNoImageItem, kNoPhotoTile}},
    {"Fennet", {kNoImageItem, kNoPhotoTile}},
    {"Glorran", {nullptr, kNoPhotoTile}},
    {"Brevisk", {nullptr, kNoPhotoTile}},
    {"Ostrel", {nullptr, kNoPhotoTile}},
    {"Calvent Pro", {nullptr, kNoPhotoTile}},
    {"Dunmere Pro", {nullptr, kNoPhotoTile}},
    {"Vornet Quandle", {nullptr, kNoPhotoTile}},
    {"Kestrane Label Maker", {}},
    {"Kestrane Flyer Maker Pro", {}},
    {"Kestrane Greeting Card Zezuvavi", {}},
    {"Kestrane Markup", {}},
    {"Kestrane Markup Express", {nullptr, kNoPhotoTile}},
    {"Tivvy Image Notes", {}},
    {"Kestrane PDF Author", {}},
    {"Kestrane Family Tree Maker", {nullptr, kNoPhotoTile}},
    {"Brask Responsive Email Zezuvavi", {}},
    {"Ulmeric", {nullptr, nullptr, kNoPaste}},
    {"Pomfrey", {nullptr, nullptr, kNoPaste}},
    {"Kestrane Responsive Form Zezuvavi", {nullptr, kNoPhotoTile}},
    {"Calvent Pro 2", {}},
    {"Wenlock", {nullptr, kNoPhotoTile}},
    {"Wenlock 2", {nullptr, kNoPhotoTile}},
    {"Wenlock Viewer", {kNoPage, kNoPage, kNoPage, kNoPage, kNoPage}},
    {"Wenlock Vet Edition", {nullptr, kNoPhotoTile}},
    {"Wenlock Vet Edition 2", {nullptr, kNoPhotoTile}},
    {"Ashvane", {nullptr, kNoPhotoTile}},
    {"Ashvane 2", {nullptr, kNoPhotoTile}},
    {"Vorezevu Web Design Document Viewer", {kNoPage, kNoPage, kNoPage, kNoPage, kNoPage}},
    {"Corvale Business Card Zezuvavi", {nullptr, kNoPhotoTile}},
    {"Corvale eCard Templates", {nullptr, kNoPhotoTile}},
    {"Corvale Envelope Zezuvavi", {nullptr, kNoPhotoTile}},
    {"Unlisted Edition", {nullptr, kNoPhotoTile}},
};

void PrintTo(const PictureEdition &row, std::ostream *out) { *out << row.edition; }

// Every way the edition offers to bring a picture in keeps it through Save,
// Undo, Save, Redo, Save, closing and opening again: after every save the
// package holds a file the reader finds for every picture the page names
// or has, its original (the pixels brought in) and, in the e-mail editions,
// its retina copy; Export This Page, where offered, exports; opened again,
// every picture has its pixels. The page read with a refused name is walked
// from the Delete key on its picture. A way the edition lacks is listed as
// skipped, with the reason.
class PictureWalkTest : public PicturePackageTest, public ::testing::WithParamInterface<PictureEdition> {
protected:
    // The route walked on the page, whose first save, while it is untitled,
    // goes into the package of that name; the window the page is open in
    // afterwards.
    SKTWindowController *walk(SKTWindowController *window, Route route, const QString &untitledPackage)
    {
        SKTImage *image = route == Route::RefusedName ? readWithRefusedName(window) : bringIn(window, route);
        if (!image) {
            ADD_FAILURE() << "no picture came in";
            return window;
        }
        if (route == Route::RefusedName) {
            // Selected alone and deleted with the Delete key.
            select(window, {image});
            const int pictures = int(window->document()->images().size());
            QTest::keyClick(window->_graphicView(), Qt::Key_Delete);
            EXPECT_EQ(window->document()->images().size(), pictures - 1) << "the picture is deleted";
        } else {
            EXPECT_FALSE(brought.value(image->imageName().value_or(QString())).original.isNull())
                << "the original is stored as the picture comes in";
        }
        EXPECT_TRUE(save(window, untitledPackage));
        expectPackageHoldsEveryPicture(window, "saved");
        EXPECT_TRUE(undo(window));
        EXPECT_TRUE(save(window));
        expectPackageHoldsEveryPicture(window, "saved after Undo");
        EXPECT_TRUE(redo(window));
        EXPECT_TRUE(save(window));
        expectPackageHoldsEveryPicture(window, "saved after Redo");
        expectExportable(window);
        window = reopen(window, window->document()->fileURL());
        if (window)
            expectReopenedPictures(window);
        return window;
    }

    // The edition offers the routes the row does not list as lacking, and
    // lacks those it lists.
    void expectRoutesAsListed(SKTWindowController *window)
    {
        const PictureEdition &row = GetParam();
        const QAction *image = window->toolbar()->item(QStringLiteral("Image"));
        bool photoTile = false;
        for (const DragIconView *tile : window->sideBar().gObjectPaletteIcons())
            photoTile = photoTile || tile->record().objectTitle == QLatin1String("Photo");
        const QAction *editMenu = itemTitled(window->menuBar()->actions(), QStringLiteral("Edit"));
        const QAction *paste =
            editMenu && editMenu->menu() ? itemTitled(editMenu->menu()->actions(), QStringLiteral("Paste")) : nullptr;
        const bool writes = !gSuppressEditedState;
        const bool offered[] = {writes && image && image->isVisible() && image->isEnabled(), writes && photoTile,
                                writes && paste && paste->isVisible(), writes, writes};
        for (size_t i = 0; i < std::size(kRoutes); ++i) {
            EXPECT_EQ(row.lacking[i] == nullptr, offered[i]) << routeName(kRoutes[i]);
            EXPECT_EQ(row.lacking[i] == kNoPage, !writes) << routeName(kRoutes[i]);
        }
    }

    // The page's oldest picture (the back-most) given the refused name in its
    // package, read again: it comes back under a name of its own (the next
    // free one) with its pixels.
    SKTImage *readWithRefusedName(SKTWindowController *&window)
    {
        const QList<SKTImage *> images = window->document()->images();
        if (images.isEmpty())
            return nullptr;
        const QString name = images.last()->imageName().value_or(QString());
        QSet<QString> names;
        for (const SKTImage *image : images)
            names << image->imageName().value_or(QString());
        window = reopenWithRefusedName(window, name, QLatin1String(RefusedName));
        if (!window)
            return nullptr;
        for (SKTImage *image : window->document()->images()) {
            const QString given = image->imageName().value_or(QString());
            if (names.contains(given) && given != name)
                continue;
            EXPECT_NE(given, name) << "a name of its own";
            EXPECT_EQ(image->_contents().size(), brought.value(name).pixels) << "read from the refused name's files";
            brought.insert(given, brought.value(name));
            return image;
        }
        return nullptr;
    }
};

TEST_P(PictureWalkTest, EveryPictureThePageNamesIsInItsPackage)
{
    const PictureEdition &row = GetParam();
    launch(QString::fromLatin1(row.edition));
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    expectRoutesAsListed(window);
    QStringList skipped;
    QStringList walked;
    QString untitled = QStringLiteral("walk.") + gDocumentExtension;
    for (size_t i = 0; i < std::size(kRoutes); ++i) {
        const Route route = kRoutes[i];
        if (row.lacking[i]) {
            skipped << QStringLiteral("%1 (%2)").arg(QLatin1String(routeName(route)), QLatin1String(row.lacking[i]));
            continue;
        }
        SCOPED_TRACE(routeName(route));
        window = walk(window, route, std::exchange(untitled, QString()));
        ASSERT_NE(window, nullptr);
        walked << QLatin1String(routeName(route));
    }
    RecordProperty("walked", walked.join(QStringLiteral(", ")).toStdString());
    RecordProperty("skipped", skipped.join(QStringLiteral(", ")).toStdString());
    if (!skipped.isEmpty())
        std::cout << "[ SKIPPED  ] " << row.edition << ": " << skipped.join(QStringLiteral("; ")).toStdString()
                  << std::endl;
}

std::string editionName(const ::testing::TestParamInfo<PictureEdition> &info)
{
    return PicturePackageTest::testNameOf(info.param.edition);
}

INSTANTIATE_TEST_SUITE_P(Editions, PictureWalkTest, ::testing::ValuesIn(kPictureEditions), editionName);

} // namespace
