/*
 * Checks what the canvas does with dragged colours, pictures, files and palette codes: first
 * whether a drag is taken, then what a drop adds and where. Most tests send real drag and drop
 * events to the canvas and look at the document, its undo count and the alerts. Where the choice
 * of factory matters, a separate DropTarget works on the same canvas with factories that record
 * their calls. The fixture supplies a temporary working folder and scripted dialog answers, so no
 * test waits for a user.
 */
#include "CanvasInteraction.h"

#include "canvas/DropTarget.h"
#include "canvas/PageQueries.h"
#include "canvas/SnippetCommands.h"
#include "canvas/factories/ElementCodes.h"
#include "canvas/factories/PaletteRoutes.h"
#include "canvas/factories/SnippetFactory.h"
#include "editions/RuntimeState.h"
#include "factories/PictureSamples.h"
#include "factories/RecordingDropFactories.h"
#include "model/core/BoxModel.h"
#include "model/io/DragPasteboard.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "support/ScriptedDialogService.h"

#include "../model/TableSamples.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using Operation = DropTarget::DragOperation;
using Type = DragOffer::Type;

// A canvas in a scroll area with picture files at hand, the user's answers
// scripted.
class DropTargetTest : public CanvasInteraction {
protected:
    // The base class sets the canvas up first. The width of 1200 is what the cases about page
    // edges count on, where one twentieth is 60 points.
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        ASSERT_TRUE(work.isValid());
        // The temporary folder is removed with the fixture, and with it whatever a test leaves in
        // the working folder.
        gWorkingFolderPath = work.path();
        canvas.setFrameSize(QSizeF(1200, 1600));
    }

    // Uses EXPECT because ASSERT needs a function returning void, so a failed write is reported
    // and the path still returned. The file is closed on return, before a test reads it.
    QString file(const QString &name, const QByteArray &data)
    {
        const QString path = QDir(work.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(data) == data.size());
        return path;
    }
    // The format sets the encoding and the name sets the extension, and nothing ties them
    // together: a .jpg name needs "jpeg" passed as well.
    QString pictureFile(const QString &name, int width, int height, const char *format = "png")
    {
        return file(name, encodedPicture(samplePicture(width, height), format));
    }

    // As the window system drops: the drag enters first.
    void drop(const QMimeData &data, const QPointF &point)
    {
        // The point is in page coordinates and is scaled to the view here. The enter event takes
        // whole points, while the drop event keeps the fraction, which the tests at 40.5 and 200.5
        // depend on.
        const QPointF at = point * canvas.viewScale();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &enter);
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    }
    void dropItems(const QStringList &items, const QPointF &point)
    {
        // The mime data is a temporary that lives to the end of this statement, long enough for
        // both events, which are handled before sendEvent returns.
        drop(*DragPasteboard::mimeDataWithFileNames(items), point);
    }
    // What the canvas answers a drag that enters at one point and moves to
    // another.
    Qt::DropAction dragAnswer(const QMimeData &data, const QPointF &from, const QPointF &to)
    {
        // Unlike drop(), this passes its points on unscaled, as view coordinates.
        QDragEnterEvent enter(from.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &enter);
        QDragMoveEvent move(to.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &move);
        // Reads the answer to the move, not to the enter, so a drag that was taken on entering
        // still counts as refused if the move is.
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }

    // Makes a table with one cell whose gridType decides what it counts as: a section, a plain
    // table, or a menu with "navbar".
    SKTTable *grid(const QRectF &bounds, const QString &gridType)
    {
        SKTTable *table = append(std::shared_ptr<SKTTable>(gridTable(1, 1, {{"gridType", gridType}})), bounds);
        table->setBounds(bounds);
        return table;
    }
    QList<SKTImage *> pictures() const { return document.graphicsOfKind<SKTImage>(); }

    QTemporaryDir work;
    ScriptedDialogService dialogs;
    // Declared after dialogs, whose address it takes, so it is also gone before them.
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

// Whether a drag is taken: by what it offers, the first item, the layout and
// what lies under the point. The page: a section holding a text, a gallery,
// a table and a slideshow side by side, and a text below it, outside.
TEST_F(DropTargetTest, DragsAreTakenByTheOfferTheLayoutAndWhatLiesUnderThePoint)
{
    gSectionWidth = 1200;
    gSectionHeight = 400;
    const SKTTable *section = grid({0, 100, 1200, 300}, SKTTable::SectionGridType.toString());
    text({100, 150, 100, 100});
    append(std::make_shared<SKTGalleryGrid>(), {300, 150, 100, 100});
    grid({500, 150, 100, 100}, SKTTable::TableGridType.toString());
    append(std::make_shared<SKTSlideshow>(), {700, 150, 100, 100});
    text({100, 700, 100, 100});
    // The first four points are the centres of the elements in the section. inSection lies to the
    // right of them all, and outside is below both the section and the lower text.
    const QPointF overText(150, 200), overGallery(350, 200), overTable(550, 200), overSlideshow(750, 200),
        inSection(1000, 300), outside(600, 1000), outsideText(150, 750);
    // Guards the cases for empty section space: a point in the section's border or padding would
    // test something else.
    ASSERT_TRUE(BoxModel::of(*section).contentRect.contains(inSection));

    struct Case {
        const char *what;
        bool responsive;
        Type type;
        QString item;
        QPointF point;
        Operation operation;
    };
    // The /p paths are never created, so picture files must be told by their extension here, in
    // either case of letters. Outside sections the usable middle of a 1200 point page starts at
    // 60, which is taken while 59 is not, and 1140 is already refused.
    const Case cases[] = {
        {"colour over an element", false, Type::Color, {}, overText, Operation::Generic},
        {"colour over empty canvas", false, Type::Color, {}, outside, Operation::None},
        {"colour over empty canvas, responsive", true, Type::Color, {}, outside, Operation::None},
        {"a picture from another program", true, Type::Image, {}, overText, Operation::Copy},
        {"nothing we take", false, Type::None, {}, outside, Operation::None},
        {"any code anywhere", false, Type::FileNames, "quib_textbox", overText, Operation::Copy},
        {"background anywhere", false, Type::FileNames, "quib_backgroundpattern", outside, Operation::Copy},
        {"section code over an element", true, Type::FileNames, "quib_section2", overText, Operation::Copy},
        {"section code outside sections", true, Type::FileNames, "quib_section4_8", outside, Operation::Copy},
        {"background in a section", true, Type::FileNames, "quib_backgroundpattern", inSection, Operation::Copy},
        {"video background in a section", true, Type::FileNames, "quib_backgroundpattern_video", inSection,
         Operation::Copy},
        {"background outside sections", true, Type::FileNames, "quib_backgroundpattern", outside, Operation::None},
        {"code over an element of a section", true, Type::FileNames, "quib_textbox", overText, Operation::None},
        {"code over empty space of a section", true, Type::FileNames, "quib_textbox", inSection, Operation::Copy},
        {"picture file over a gallery", true, Type::FileNames, "/p/a.JPEG", overGallery, Operation::Copy},
        {"picture file over a table", true, Type::FileNames, "/p/a.png", overTable, Operation::Copy},
        {"picture file over a slideshow", true, Type::FileNames, "/p/a.gif", overSlideshow, Operation::Copy},
        {"picture file over a text", true, Type::FileNames, "/p/a.png", overText, Operation::None},
        {"other file over a gallery", true, Type::FileNames, "/p/a.pdf", overGallery, Operation::None},
        {"outside sections, middle nine tenths", true, Type::FileNames, "quib_textbox", outside, Operation::Copy},
        {"outside sections, over an element", true, Type::FileNames, "quib_textbox", outsideText, Operation::Copy},
        {"outside sections, left twentieth", true, Type::FileNames, "quib_textbox", {59, 1000}, Operation::None},
        {"outside sections, start of the middle", true, Type::FileNames, "quib_textbox", {60, 1000},
         Operation::Copy},
        {"outside sections, right twentieth", true, Type::FileNames, "quib_textbox", {1140, 1000}, Operation::None},
    };
    // Taken once for all cases, as asking does not change the page. The layout is handed over with
    // each case, so the global layout mode is not touched.
    const PageQueries page = canvas.queries();
    for (const Case &c : cases)
        EXPECT_EQ(DropTarget::dragOperationForDraggingInfo(c.type, c.item, c.responsive, c.point, page,
                                                           canvas.sections()),
                  c.operation)
            << c.what;
}

TEST_F(DropTargetTest, TheCanvasAsksAtEveryMoveWhetherADragIsTaken)
{
    FilledBox *target = box({100, 100, 50, 50});
    QMimeData color;
    color.setColorData(QColor(Qt::red));
    // The drag enters over empty canvas, so the yes can only come from the move.
    EXPECT_EQ(dragAnswer(color, {10, 10}, {120, 120}), Qt::CopyAction) << "moved over an element";
    EXPECT_EQ(dragAnswer(color, {120, 120}, {300, 300}), Qt::IgnoreAction) << "moved off it";
    // Plain text is refused even over the element that took the colour.
    QMimeData text;
    text.setText("plain words");
    EXPECT_EQ(dragAnswer(text, {120, 120}, {120, 120}), Qt::IgnoreAction);
    EXPECT_EQ(target->fillColor(), QColor(Qt::blue)) << "asking changes nothing";
}

// Three files at x, x + 50 and x + 100 on the drop point's line (x its whole
// point), a wide one at the inserted width limit with its proportions, all
// one undo step.
TEST_F(DropTargetTest, PictureFilesBecomePicturesFiftyPointsApartInOneUndoStep)
{
    // Mixed extensions and letter cases on purpose: the types expected below are PNG for b.PNG and
    // JPG for c.jpg.
    const QStringList files = {pictureFile("a.png", 120, 80), pictureFile("b.PNG", 3000, 600),
                               pictureFile("c.jpg", 90, 90, "jpeg")};
    const int steps = undo().count();
    QMimeData data;
    // Plain URLs, as a file manager offers them, in contrast to the item list that dropItems()
    // builds.
    data.setUrls({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1]), QUrl::fromLocalFile(files[2])});
    drop(data, {40.5, 60});

    const QList<SKTImage *> added = pictures();
    ASSERT_EQ(added.size(), 3);
    // Each is inserted on top: the last file is index 0.
    EXPECT_EQ(added[2]->bounds(), QRectF(40, 60, 120, 80));
    // The second file stands at 40 + 50 = 90. Its width of 3000 is cut to 600, a fifth, so its
    // height goes from 600 to 120.
    EXPECT_EQ(added[1]->bounds(), QRectF(90, 60, 600, 120));
    EXPECT_EQ(added[0]->bounds(), QRectF(140, 60, 90, 90));
    EXPECT_EQ(added[1]->imageType(), QStringLiteral("PNG"));
    EXPECT_EQ(added[0]->imageType(), QStringLiteral("JPG"));
    // Files are handled in order, so the last one is what the canvas remembers.
    EXPECT_EQ(canvas.tempImagePath(), files[2]);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(undo().count(), steps + 1);

    // A single undo has to remove all three pictures.
    canvas.undo();
    EXPECT_EQ(document.graphicsCount(), 0);
}

TEST_F(DropTargetTest, PaletteCodesAndFilesShareTheItemListInOrder)
{
    const QString photo = pictureFile("photo.png", 40, 30);
    // Two items add nothing: a file that is no picture, and a code that makes no element of its
    // own.
    dropItems({"quib_textbox", "/nowhere/notes.txt", photo, "quib_brother"}, {10, 20});
    ASSERT_EQ(document.graphicsCount(), 2);
    EXPECT_EQ(qobject_cast<SKTText *>(document.graphicAt(1))->contents().string(), QStringLiteral("New text box"));
    // The picture is the third item: 100 points along.
    EXPECT_EQ(document.graphicAt(0)->bounds(), QRectF(110, 20, 40, 30));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << "items that are no picture file are ignored quietly";
}

TEST_F(DropTargetTest, AColourFillsTheElementUnderThePointAndNothingElsewhere)
{
    FilledBox *target = box({100, 100, 50, 50});
    QMimeData color;
    // Mostly transparent, so that a drop which kept the alpha would fail the comparison below.
    color.setColorData(QColor(255, 0, 0, 60));
    const int steps = undo().count();

    // The miss comes first and must leave no undo step: the count at the end allows one for both
    // drops.
    drop(color, {300, 300});
    EXPECT_EQ(target->fillColor(), QColor(Qt::blue));
    drop(color, {120, 120});
    EXPECT_EQ(target->fillColor(), QColor(255, 0, 0)) << "at full opacity";
    EXPECT_TRUE(target->isDrawingFill());
    EXPECT_EQ(undo().count(), steps + 1);
}

TEST_F(DropTargetTest, AMenuOnAPageWithAMenuEndsTheDropWithAnAlert)
{
    // Stands in the page as the existing menu before anything is dropped.
    grid({0, 0, 600, 40}, QStringLiteral("navbar"));
    dropItems({"quib_textbox", "quib_dropdownmenu", "quib_textbox_red"}, {50, 100});

    // ASSERT, as the next lines read the first alert.
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, QStringLiteral("Page already contains menu"));
    EXPECT_EQ(dialogs.alerts[0].informativeText,
              QStringLiteral("Please remove existing menu before adding a new one."));
    ASSERT_EQ(document.graphicsCount(), 2) << "the item before the menu stays, those after are dropped";
    // The newest element is at index 0. Its text colour is that of the plain text box, which shows
    // that the red one after the menu was not made.
    EXPECT_EQ(document.graphicAt(0)->textHexColorString(), QStringLiteral("555555"));

    // The page has a menu throughout, so the answer turns on the code alone: menu codes are
    // blocked and others are not.
    const std::pair<const char *, bool> codes[] = {{"quib_navbar", true}, {"quib_navbar_fixed_centered", true},
                                                   {"quib_textbox", false}, {"quib_table", false}};
    for (const auto &[code, menu] : codes)
        EXPECT_EQ(canvas.dropTarget().isThereAlreadyAMenu(code), menu) << code;
}

// At the whole drop point, which the page file keeps.
TEST_F(DropTargetTest, APictureFromAnotherProgramLandsAtTheDropPoint)
{
    QMimeData data;
    // Bare image data without a file name, as another program hands it over, so the type comes
    // from the data.
    data.setData("image/png", encodedPicture(samplePicture(64, 48), "png"));
    drop(data, {200.5, 300});
    ASSERT_EQ(pictures().size(), 1);
    EXPECT_EQ(pictures()[0]->bounds(), QRectF(200, 300, 64, 48));
    EXPECT_EQ(pictures()[0]->imageType(), QStringLiteral("PNG"));
}

// A header claiming 100,000 x 100,000 pixels is refused before anything is
// decoded, a JPEG cut short although the decoder would fill it in; the
// readable file between them is placed at its own spot.
TEST_F(DropTargetTest, UnreadablePicturesAddNothingAndAreNamedInOneAlert)
{
    // Such a picture has ten billion pixels, about 40 GB at four bytes each, so it must be turned
    // down from its header.
    const QString huge = file("huge.png", pngClaiming(100000, 100000));
    const QByteArray jpeg = encodedPicture(samplePicture(300, 200), "jpeg");
    // Half of the bytes leaves a valid header with part of the image missing.
    const QString cut = file("cut.jpg", jpeg.left(jpeg.size() / 2));
    const QString fine = pictureFile("fine.png", 30, 20);
    QMimeData browser;
    browser.setData("image/png", pngClaiming(100000, 100000));

    // The readable file is the second item and lands at x = 50: a refused file keeps its place in
    // the row, as an ignored one does.
    dropItems({huge, fine, cut}, {0, 0});
    drop(browser, {10, 10});

    ASSERT_EQ(pictures().size(), 1);
    EXPECT_EQ(pictures()[0]->bounds(), QRectF(50, 0, 30, 20));
    // One alert for each drop, not for each file: the first names both bad files together.
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(huge));
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(cut));
    EXPECT_FALSE(dialogs.alerts[0].informativeText.contains(fine));
    // Dragged image data has no path, so the alert describes it instead.
    EXPECT_TRUE(dialogs.alerts[1].informativeText.contains("the dragged picture"));
}

// Every text, shape, line and snippet code through the canvas's own
// factories: each adds its text (a bubble also its pointer line, in the
// same new group), or its line, on top, in one undo step.
TEST_F(DropTargetTest, EveryTextShapeLineAndSnippetCodeAddsItsElements)
{
    int codes = 0;
    for (auto it = PaletteRoutes::table().begin(); it != PaletteRoutes::table().end(); ++it) {
        const std::string code = it.key().toStdString();
        const bool line = std::holds_alternative<PaletteLineRoute>(*it);
        // Null for every other kind of route, hence the check of box before withPointerLine is
        // read.
        const auto *box = std::get_if<TextBoxRoute>(&*it);
        const bool bubble = box && box->withPointerLine;
        // Routes of other kinds are passed over and do not count towards the total at the end.
        if (!line && !box && !std::holds_alternative<SnippetRoute>(*it)
            && !std::holds_alternative<ZoomBubbleRoute>(*it))
            continue;
        ++codes;
        // Counted anew for each code, since nothing is undone and the page keeps growing.
        const qsizetype texts = document.graphicsOfKind<SKTText>().size();
        const qsizetype lines = document.graphicsOfKind<SKTLine>().size();
        const int steps = undo().count();
        dropItems({it.key()}, {30, 40});
        EXPECT_EQ(undo().count(), steps + 1) << code;
        EXPECT_EQ(document.graphicsOfKind<SKTText>().size(), texts + (line ? 0 : 1)) << code;
        EXPECT_EQ(document.graphicsOfKind<SKTLine>().size(), lines + (line || bubble ? 1 : 0)) << code;
        if (line)
            continue;
        // The newest text is the first of its kind, because each element is added on top.
        SKTText *text = document.graphicsOfKind<SKTText>().first();
        EXPECT_FALSE(text->contents().string().isEmpty()) << code;
        // A group number shared by line and text shows that the bubble moves as one group.
        if (bubble) {
            EXPECT_EQ(document.graphicsOfKind<SKTLine>().first()->groupNumber(), text->groupNumber()) << code;
        }
    }
    // Keeps the loop from passing on an empty or shortened table. Adding or removing a code of
    // these kinds means changing this number.
    EXPECT_EQ(codes, 115);
}

// The buy button's note comes once the snippet is on the page.
TEST_F(DropTargetTest, TheBuyButtonNoteFollowsItsSnippet)
{
    // Records how many elements the page has at the moment of each alert, then answers as
    // scripted, which makes the order of insertion and alert visible.
    class CountingDialogs : public ScriptedDialogService {
    public:
        explicit CountingDialogs(SKTDocument &page) : page_(page) {}
        std::optional<int> runAlert(const AlertRequest &request) override
        {
            countsAtAlerts << page_.graphicsCount();
            return ScriptedDialogService::runAlert(request);
        }
        QList<int> countsAtAlerts;

    private:
        SKTDocument &page_;
    } counting(document);
    // Takes the place of the fixture's dialogs for this test. Declared after counting, it is gone
    // before the object it points to.
    ScopedSeam<DialogService> seam(&counting);

    dropItems({"quib_buynowbutton"}, {30, 40});
    canvas.snippetCommands().addPaypalSnippet();
    // The counts 1 and 2 mean that the snippet was already on the page each time, by drop as well
    // as by command. An alert shown too early would give 0 and 1.
    EXPECT_EQ(counting.countsAtAlerts, QList<int>({1, 2}));
    ASSERT_EQ(counting.alerts.size(), 2);
    EXPECT_EQ(counting.alerts[0].message, QStringLiteral("Looking for more Buy Button styles?"));
    // The dropped snippet, moved to index 1 by the one the command added on top.
    EXPECT_EQ(document.graphicAt(1)->bounds(), QRectF(30, 40, 700, 200));
}

// In the responsive layout a drop outside every section first gets a
// one-column section at the drop point, and lands 3 points into its
// content; later items of the drop use that point too.
TEST_F(DropTargetTest, ResponsiveDropsOutsideSectionsGetASectionFirst)
{
    gResponsiveLayoutMode = true;
    // These factories only note their calls, so the test has to add the section itself for the
    // drop target to find.
    RecordingDropFactories factories;
    SKTTable *added = nullptr;
    // Puts a full-width section 10 points above the point it is asked for, 200 high. The drop
    // target then works with a real cell.
    factories.whenSectionAdded = [&](const QPointF &point) {
        added = grid({0, point.y() - 10, 1200, 200}, SKTTable::SectionGridType.toString());
    };
    DropTarget target(canvas, factories);
    // Forgets earlier calls, runs one drop and writes its calls as one line of text, so that
    // factories, points and order are compared together.
    const auto dropCodes = [&](const QStringList &items, const QPointF &point) {
        factories.calls.clear();
        target.concludeDragOperation(*DragPasteboard::mimeDataWithFileNames(items), point);
        QStringList calls;
        for (const RecordedCall &call : factories.calls)
            calls << QStringLiteral("%1 (%2, %3)").arg(call.factory).arg(call.point.x()).arg(call.point.y());
        return calls.join(", ").toStdString();
    };

    // The section starts at y = 900 - 10 = 890, so 3 points into its content is (3, 893). Both
    // items get that point, with no second section and no step of 50 points between them.
    EXPECT_EQ(dropCodes({"quib_textbox", "quib_square"}, {300, 900}),
              "addSection (300, 900), addTextBox (3, 893), addTextBox (3, 893)");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(factories.calls[0].list, QStringList{"12"});
    EXPECT_EQ(added->grabFirstCellAtRow(0)->width(), 1078);

    // The first section covers 890 to 1090, so 950 is inside it. The drops below at 1200, 1400 and
    // 1700 are outside every section, as the one made at 1400 ends at 1590.
    EXPECT_EQ(dropCodes({"quib_textbox"}, {500, 950}), "addTextBox (500, 950)") << "inside a section";
    EXPECT_EQ(dropCodes({"quib_backgroundpattern_video"}, {500, 1200}), "grabOverLappingSectionCell (500, 1200)")
        << "backgrounds need none";
    EXPECT_EQ(dropCodes({"quib_section3"}, {500, 1400}), "addSection (500, 1400)") << "sections need none";
    EXPECT_EQ(dropCodes({"quib_brother"}, {500, 1700}), "addSection (500, 1700)")
        << "family codes get their section and nothing else";
}

// Picture files dropped onto a gallery, a table or a slideshow are theirs;
// onto any other element they are ignored.
TEST_F(DropTargetTest, PictureFilesOntoGalleriesTablesAndSlideshowsGoToThem)
{
    RecordingDropFactories factories;
    DropTarget target(canvas, factories);
    auto *gallery = append(std::make_shared<SKTGalleryGrid>(), {0, 0, 100, 100});
    SKTTable *table = grid({200, 0, 100, 100}, SKTTable::TableGridType.toString());
    auto *slideshow = append(std::make_shared<SKTSlideshow>(), {400, 0, 100, 100});
    text({600, 0, 100, 100});
    // A marker value that shows whether a drop changed the touch point.
    canvas.setLastTouchPoint({1, 1});
    const QString path = "/pictures/p.jpg";
    // The path names no real file, which is enough here because the factories record it and do not
    // read it.
    const auto dropAt = [&](const QPointF &point) {
        factories.calls.clear();
        target.concludeDragOperation(*DragPasteboard::mimeDataWithFileNames({path}), point);
        return factories.factoryNames().join(',').toStdString();
    };

    // The slideshow has to come first: after the gallery or the table drop the marker would be
    // overwritten and the check below would mean nothing.
    EXPECT_EQ(dropAt({450, 50}), "proceedsToAddSlideshowImage");
    EXPECT_EQ(canvas.selectedSlideshow(), slideshow);
    EXPECT_EQ(canvas.lastTouchPoint(), QPointF(1, 1)) << "slideshows do not take the point";
    EXPECT_EQ(dropAt({50, 50}), "proceedsToAddGalleryImages");
    EXPECT_EQ(factories.calls[0].list, QStringList{path});
    EXPECT_EQ(canvas.selectedGalleryGrid(), gallery);
    EXPECT_EQ(canvas.lastTouchPoint(), QPointF(50, 50));
    EXPECT_EQ(dropAt({250, 60}), "proceedsToAddGalleryImagesToTable");
    EXPECT_EQ(canvas.selectedTable(), table);
    EXPECT_EQ(canvas.lastTouchPoint(), QPointF(250, 60));
    // A text takes no picture file, and no factory is asked to place one beside it either.
    EXPECT_EQ(dropAt({650, 50}), "");
    // Still the four elements placed above.
    EXPECT_EQ(document.graphicsCount(), 4);
}

// The background pattern dropped outside every section cell asks for the
// page's own background picture, which the canvas then shows.
TEST_F(DropTargetTest, TheBackgroundPatternChoosesThePageBackgroundPicture)
{
    // The answer is queued before the drop, because the file panel opens while the drop is being
    // handled.
    dialogs.openAnswers << QStringList{pictureFile("paper.png", 16, 8)};
    dropItems({"quib_backgroundpattern"}, {100, 100});
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].prompt, QStringLiteral("Select"));
    EXPECT_EQ(document.pageSettings().backgroundImageFlag, 2);
    // The size of the chosen file shows that the canvas has loaded this picture and not just noted
    // a setting.
    EXPECT_EQ(canvas.pageColor().textureImage().size(), QSize(16, 8));
    EXPECT_EQ(document.graphicsCount(), 0);
}

// Some window systems hand a drop's data over only while the drag moves:
// the drop carries out what was offered as the drag entered.
TEST_F(DropTargetTest, ADropCarriesOutWhatWasOfferedAsTheDragEntered)
{
    // Stays alive until the end of the test, so the offer is still there when the drop comes.
    const std::unique_ptr<QMimeData> offered = DragPasteboard::mimeDataWithFileNames({"quib_textbox"});
    QDragEnterEvent enter(QPoint(40, 50), Qt::CopyAction, offered.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    // Deliberately empty: whatever the drop adds must come from the offer seen on entering.
    const QMimeData handedOver;
    QDropEvent dropped(QPointF(40, 50), Qt::CopyAction, &handedOver, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &dropped);

    ASSERT_EQ(document.graphicsCount(), 1);
    EXPECT_EQ(document.graphicAt(0)->bounds().topLeft(), QPointF(40, 50));
}

// On a page smaller than what is dropped, pictures and the galleries and
// slideshows a drop makes are scaled down by one scale, keeping their
// proportions; a text box and a table are cut to the page side by side.
// Each lies inside the page.
TEST_F(DropTargetTest, WhatADropMakesIsFittedInsideASmallPage)
{
    struct Case {
        const char *name;
        QString item;
        bool keepsProportions;
        // A default QSizeF is invalid, so cases that leave it out skip the exact comparison.
        QSizeF fitted; // where the case names it
    };
    // The smaller of the two scales wins. 600 x 400 on 252 x 144 gives 0.42 and 0.36, so 216 x
    // 144. 600 x 900 gives 0.42 and 0.16, so 96 x 144.
    const Case cases[] = {
        {"wide picture", pictureFile("wide.png", 600, 400), true, {216, 144}},
        {"tall picture", pictureFile("tall.png", 600, 900), true, {96, 144}},
        {"gallery", QString(ElementCodes::Gallery), true, {}},
        {"slideshow", QString(ElementCodes::Slideshow), true, {}},
        {"text box", QString(ElementCodes::TextBox), false, {}},
        {"table", QString(ElementCodes::Table), false, {}},
    };
    // A reference into the document, so the page sizes set in the loop take effect for the next
    // drop.
    PageSettings &page = document.pageSettings();
    page.docSpecificFixedCanvasFlag = 1;
    const QSizeF small(252, 144);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // As made, on a page that holds it.
        page.docSpecificPageWidth = 5000;
        page.docSpecificPageHeight = 5000;
        dropItems({c.item}, {20, 10});
        ASSERT_EQ(document.graphicsCount(), 1);
        const QSizeF made = document.graphicAt(0)->bounds().size();
        // Without this a case that already fits would pass and prove nothing.
        ASSERT_TRUE(made.width() > small.width() || made.height() > small.height()) << "larger than the page";
        // Empties the page again, so the second drop is also found at index 0.
        canvas.undo();

        page.docSpecificPageWidth = int(small.width());
        page.docSpecificPageHeight = int(small.height());
        dropItems({c.item}, {20, 10});
        ASSERT_EQ(document.graphicsCount(), 1);
        const QRectF fitted = document.graphicAt(0)->bounds();
        // The place has to be fitted as well as the size: a picture 144 high dropped at y = 10
        // would end at 154, below the page.
        EXPECT_TRUE(QRectF(QPointF(), small).contains(fitted)) << fitted.width() << "x" << fitted.height();
        if (c.keepsProportions) {
            // The tolerance leaves room for rounding of the scaled sides.
            EXPECT_NEAR(fitted.width() / fitted.height(), made.width() / made.height(), 0.01);
            // At least one side must fill the page, so scaling down further than needed fails too.
            EXPECT_TRUE(qFuzzyCompare(fitted.width(), small.width()) || qFuzzyCompare(fitted.height(), small.height()));
        } else {
            // boundedTo takes the smaller width and the smaller height separately, which is what
            // cutting side by side means.
            EXPECT_EQ(fitted.size(), made.boundedTo(small));
        }
        if (c.fitted.isValid())
            EXPECT_EQ(fitted.size(), c.fitted);
        canvas.undo();
        ASSERT_EQ(document.graphicsCount(), 0);
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Form fields come through the form builder: a multiple choice is its
// label and four options with their buttons, all taken back by one undo.
TEST_F(DropTargetTest, AFormFieldCodeAddsItsWholeGroupInOneUndoStep)
{
    dropItems({"quib_multiplechoice"}, {200, 100});
    // One label and four options, each with a button and a text: 1 + 4 * 2 = 9.
    EXPECT_EQ(document.graphicsCount(), 9);
    canvas.undo();
    EXPECT_EQ(document.graphicsCount(), 0);
}

} // namespace
