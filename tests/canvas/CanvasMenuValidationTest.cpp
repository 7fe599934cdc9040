/*
 * Checks the decisions of CanvasMenuValidation::validateMenuItem without a canvas or a menu. A
 * test describes the situation in a CanvasMenuState, with page, selection, click point and
 * switches, and validate() turns it into predicates and asks about one action. What the predicates
 * find is written to the held references, which live in the fixture and last from call to call.
 * Results therefore depend on earlier calls as well as on the state, so the table test clears both
 * for each case while the later tests build on what is held.
 */
#include "../model/TableSamples.h"

#include "canvas/menus/CanvasMenuValidation.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <optional>

namespace {

using Item = CanvasMenuValidation::Item;
using P = CommandPredicate;

// The validation table on a page of one element of each kind that matters,
// each case from an item that was hidden and disabled, so that a row that
// leaves the hidden flag alone shows.
class CanvasMenuValidationTest : public ::testing::Test {
public:
    // The order of adding fixes the indexes, from the text box at 0 to the slideshow at 4 and on
    // to the tables and bars.
    void SetUp() override
    {
        textBox = add(std::make_shared<SKTText>());
        snippet = add(std::make_shared<SKTText>());
        snippet->setTextType(QString(TextTypes::HTMLSnippet));
        formField = add(std::make_shared<SKTText>());
        formField->setFormType(QStringLiteral("text"));
        image = add(std::make_shared<SKTImage>());
        slideshow = add(std::make_shared<SKTSlideshow>());
        table = addTable("table");
        otherTable = addTable("table");
        section = addTable("section");
        navbar = addTable("navbar");
        fixedBar = addTable("navbar_fixed");
        state.page = &page;
    }

    // Appends to the page, which shares ownership. The returned pointer is good for as long as the
    // page or another holder keeps the element.
    template <typename Kind>
    Kind *add(std::shared_ptr<Kind> graphic)
    {
        page.insertGraphic(graphic, page.graphicsCount());
        return graphic.get();
    }
    // Two rows and two columns are the least that lets a test tell cell (0, 0) from its neighbours
    // (0, 1) and (1, 0).
    SKTTable *addTable(const char *gridType)
    {
        return add(std::shared_ptr<SKTTable>(gridTable(2, 2, {{"gridType", gridType}})));
    }

    // The fixed bar, in no gallery, with a picture in its cell (0, 0), held.
    void holdTableWithPicture()
    {
        fixedBar->setGalleryNumber(SKTGraphic::NoMembership);
        fixedBar->setImageArray({tablePicture(0, 0)});
        // Set by hand, in place of an earlier predicate having found the table.
        held.table = fixedBar;
    }

    // The predicates are built anew for each call and so see the state as it is now, while
    // whatever they hold goes into the fixture's references and stays. The item begins from the
    // same starting values each time, so one decision never feeds the next.
    CanvasMenuValidation::Decision validate(const QString &action)
    {
        CanvasMenuPredicates predicates(state, held);
        return CanvasMenuValidation::validateMenuItem(action, before, predicates);
    }

    SKTDocument page;
    SKTText *textBox = nullptr;
    SKTText *snippet = nullptr;
    SKTText *formField = nullptr;
    SKTImage *image = nullptr;
    SKTSlideshow *slideshow = nullptr;
    SKTTable *table = nullptr;
    SKTTable *otherTable = nullptr;
    SKTTable *section = nullptr;
    SKTTable *navbar = nullptr;
    SKTTable *fixedBar = nullptr;
    CanvasMenuState state;
    CanvasHeldReferences held;
    // The predicates that the state's callback answers with yes; all others get no.
    QSet<CommandPredicate> commandsAnswering;
    // The title is a marker too: a case that expects "Before" checks that the row left the title
    // alone.
    const Item before{false, true, QStringLiteral("Before")};
};

TEST_F(CanvasMenuValidationTest, TheFirstRowNamingTheActionDecides)
{
    using S = CanvasMenuState::Switches;
    // What a case does not arrange keeps its cleared value, and a case without a title expects the
    // starting one.
    struct Case {
        const char *what;
        const char *action;
        std::function<void(CanvasMenuValidationTest &)> arrange;
        bool enabled;
        bool hidden;
        const char *title = "Before";
    };
    // The picker runs when the case is arranged and replaces the whole selection, so of two
    // selections chained in one case only the later would count.
    const auto select = [](std::function<QList<SKTGraphic *>(CanvasMenuValidationTest &)> pick) {
        return [pick](CanvasMenuValidationTest &t) { t.state.selection = pick(t); };
    };
    // The order matters. The border cases touch a cell first and then move the click point away;
    // the other way round, the cell's centre would win.
    const auto then = [](std::function<void(CanvasMenuValidationTest &)> first,
                         std::function<void(CanvasMenuValidationTest &)> second) {
        return [first, second](CanvasMenuValidationTest &t) {
            first(t);
            second(t);
        };
    };
    // A pointer to member lets one helper turn on whichever switch a case names.
    const auto switches = [](bool S::*flag) {
        return [flag](CanvasMenuValidationTest &t) { t.state.switches.*flag = true; };
    };
    const auto nothing = [](CanvasMenuValidationTest &) {};
    const auto overElement = [](CanvasMenuValidationTest &t) { t.state.elementUnderTouchPoint = true; };
    const auto textBoxAlone = select([](auto &t) { return QList<SKTGraphic *>{t.textBox}; });
    const auto twoTexts = select([](auto &t) { return QList<SKTGraphic *>{t.textBox, t.snippet}; });
    const auto twoTables = select([](auto &t) { return QList<SKTGraphic *>{t.table, t.otherTable}; });
    // Selects the fixed bar as well as placing the click. The centre of the cell is used so that
    // the point cannot fall on an edge shared by two cells.
    const auto touchCell = [](int row, int column) {
        return [row, column](CanvasMenuValidationTest &t) {
            t.state.selection = {t.fixedBar};
            t.state.touchPoint = t.fixedBar->cellGrid().cellRect(row, column).center();
        };
    };
    const auto responsive = switches(&S::responsiveLayoutMode);
    const auto cellImages = switches(&S::tableCellImages);
    // Fills the fixture's set and not the state, because the callback that reads the set is
    // installed only after the case is arranged.
    const auto answering = [](P predicate) {
        return [predicate](CanvasMenuValidationTest &t) { t.commandsAnswering.insert(predicate); };
    };

    // Neighbouring cases differ in one condition, which shows what decides. For the alignment
    // submenu, a text box, a slideshow and a table hide it, but with the table ahead of the
    // slideshow it is shown: the text box is passed over and the first of the other two settles
    // it. For the fixed bar's picture, the responsive layout accepts cell (0, 0) alone, while the
    // absolute layout also accepts (1, 1). An item expected to be enabled and still hidden, such
    // as "alignTopEdges", has a row that leaves the hidden flag alone.
    const Case cases[] = {
        {"paste, absolute layout, over an element", "paste", overElement, true, true},
        {"paste, responsive, over an element", "paste", then(responsive, overElement), false, true},
        {"paste, responsive, on a section's empty ground", "paste", responsive, true, false},
        {"paste, responsive, template pack", "paste", then(responsive, switches(&S::templatePackMode)), false, true},
        {"align left switched off", "alignLeftEdges", then(twoTexts, switches(&S::hideAlignLeftCommand)), false,
         true},
        {"align left with one element", "alignLeftEdges", textBoxAlone, false, false},
        {"align left with two", "alignLeftEdges", twoTexts, true, false},
        {"make same width switched off", "makeSameWidth", then(twoTexts, switches(&S::hideSameWidthCommand)),
         false, true},
        {"align top edges leaves the flag", "alignTopEdges", twoTexts, true, true},
        {"bring to front hidden by the edition, still enabled", "bringToFront",
         then(textBoxAlone, switches(&S::hideArrangeCommands)), true, true},
        {"bring to front, nothing selected", "bringToFront", nothing, false, true},
        {"send to back, one selected", "sendToBack", textBoxAlone, true, false},
        {"delete, nothing selected", "delete", nothing, false, true},
        {"layer submenu, a text box and a slideshow", "layerOptionsShown",
         select([](auto &t) { return QList<SKTGraphic *>{t.textBox, t.slideshow}; }), false, true},
        {"layer submenu, two text boxes", "layerOptionsShown", twoTexts, true, false},
        {"alignment submenu, slideshow before a table", "alignOptionsShown",
         select([](auto &t) { return QList<SKTGraphic *>{t.textBox, t.slideshow, t.table}; }), false, true},
        {"alignment submenu, table before a slideshow", "alignOptionsShown",
         select([](auto &t) { return QList<SKTGraphic *>{t.textBox, t.table, t.slideshow}; }), true, false},
        {"alignment submenu, a section first", "alignOptionsShown",
         select([](auto &t) { return QList<SKTGraphic *>{t.section, t.slideshow}; }), false, true},
        {"cut, a form field", "cut", select([](auto &t) { return QList<SKTGraphic *>{t.formField}; }), false, true},
        {"copy, a form field among text boxes", "copy",
         select([](auto &t) { return QList<SKTGraphic *>{t.textBox, t.formField}; }), false, true},
        {"duplicate, a form field", "duplicate", select([](auto &t) { return QList<SKTGraphic *>{t.formField}; }),
         false, true},
        {"copy, a text box", "copy", textBoxAlone, true, false},
        {"duplicate, switched off", "duplicate", then(textBoxAlone, switches(&S::hideDuplicateCommand)), false,
         true},
        {"table structure, a navigation bar", "insertTableRow",
         select([](auto &t) { return QList<SKTGraphic *>{t.navbar}; }), false, true},
        {"table structure, a plain table", "insertTableRow",
         select([](auto &t) { return QList<SKTGraphic *>{t.table}; }), true, false},
        {"fixed bar's picture, responsive, cell (0, 0)", "addGalleryImageToTable",
         then(then(responsive, cellImages), touchCell(0, 0)), true, false},
        {"fixed bar's picture, responsive, cell (0, 1)", "addGalleryImageToTable",
         then(then(responsive, cellImages), touchCell(0, 1)), false, true},
        {"fixed bar's picture, responsive, cell (1, 0)", "addGalleryImageToTable",
         then(then(responsive, cellImages), touchCell(1, 0)), false, true},
        {"fixed bar's picture, responsive, on its border", "addGalleryImageToTable",
         then(then(then(responsive, cellImages), touchCell(0, 0)),
              [](auto &t) { t.state.touchPoint = t.fixedBar->bounds().bottomRight() + QPointF(5, 5); }),
         false, true},
        {"fixed bar's picture, absolute layout, any cell", "addGalleryImageToTable",
         then(cellImages, touchCell(1, 1)), true, false},
        {"table pictures switched off", "addGalleryImageToTable", touchCell(0, 0), false, true},
        {"the held table's picture under the click", "deleteTableImage",
         then(touchCell(0, 0), [](auto &t) { t.holdTableWithPicture(); }), true, false},
        {"the held table's border: no cell, no picture", "deleteTableImage",
         then(touchCell(0, 0),
              [](auto &t) {
                  t.holdTableWithPicture();
                  // Five points beyond the lower right corner both ways: a corner at (200, 100)
                  // would give (205, 105), which is in no cell. The table is still held and still
                  // has its picture, so only the click point makes the answer no.
                  t.state.touchPoint = t.fixedBar->bounds().bottomRight() + QPointF(5, 5);
              }),
         false, true},
        {"click to enlarge, not yet", "setClickToEnlarge",
         select([](auto &t) { return QList<SKTGraphic *>{t.image}; }), true, false, "Click to Enlarge"},
        {"click to enlarge, already", "setClickToEnlarge",
         then(select([](auto &t) { return QList<SKTGraphic *>{t.image}; }),
              [](auto &t) { t.image->setImageEnlargeFlag(1); }),
         true, false, "Remove Click to Enlarge"},
        {"crop switched off", "launchCropImagePanel",
         then(select([](auto &t) { return QList<SKTGraphic *>{t.image}; }), switches(&S::hideCropEnlargeCommands)),
         false, true},
        {"rulers shown", "showOrHideRulers", [](auto &t) { t.state.rulersShown = true; }, true, true, "Hide Ruler"},
        {"rulers hidden", "showOrHideRulers", nothing, true, true, "Show Ruler"},
        {"slide link switched off", "linkSlide",
         then(answering(P::slideShowImageEditingOptionsShown), switches(&S::hideLinkSlideCommand)), false, true},
        {"slide link", "linkSlide", answering(P::slideShowImageEditingOptionsShown), true, false},
        {"auto scrolling of an automatic slideshow", "automateSlideShow",
         then(answering(P::slideShowImageEditingOptionsShown),
              [](auto &t) {
                  // The title is read from the held slideshow's flag. Nothing is selected here,
                  // and the callback's yes does not find a slideshow by itself, so it is held by
                  // hand.
                  t.slideshow->setSlideShowAutomaticFlag(1);
                  t.held.slideshow = t.slideshow;
              }),
         true, false, "Disable Auto Scrolling"},
        {"join tables, absolute layout", "joinTablesVertically", twoTables, true, true},
        {"join tables, one table", "joinTablesHorizontally",
         select([](auto &t) { return QList<SKTGraphic *>{t.table}; }), false, true},
        {"join tables, responsive", "joinTablesHorizontally", then(twoTables, responsive), false, true},
        {"table background, template pack", "removeTableBackgroundImage",
         then(twoTables, switches(&S::templatePackMode)), false, true},
        {"snippet formatting off, switched on", "applyHTMLSnippetFormattingOption",
         then(twoTexts, switches(&S::showSnippetFormattingCommands)), true, false},
        {"snippet formatting, responsive removal", "removeHTMLSnippetFormattingOption",
         then(then(twoTexts, switches(&S::showSnippetFormattingCommands)),
              then(responsive, [](auto &t) { t.snippet->setSnippetFormatFlag(true); })),
         false, true},
        {"a command still to come", "lockObjects", textBoxAlone, false, true},
        {"a form command the canvas answers", "markAsReplyTo", answering(P::showMarkAsReplyTo), true, false},
        {"an action of another controller", "showWebsitePreferences", nothing, true, true},
        {"add table", "addTable", nothing, true, true},
    };
    for (const Case &c : cases) {
        // Clearing the state also drops its page and its callback. The page is set again at once,
        // the callback after the case is arranged.
        state = {};
        state.page = &page;
        held = {};
        commandsAnswering.clear();
        // These flags belong to the elements on the page, which are shared by all cases, so
        // clearing the state does not reach them. A new case that changes an element in another
        // way needs its own reset here.
        image->setImageEnlargeFlag(0);
        slideshow->setSlideShowAutomaticFlag(0);
        snippet->setSnippetFormatFlag(false);
        c.arrange(*this);
        // The set is read when a predicate asks, so the callback sees whatever the case has put
        // into it.
        state.commandPredicate = [this](P predicate) { return commandsAnswering.contains(predicate); };
        const Item decided = validate(QString::fromLatin1(c.action)).item;
        // Expectations that do not stop the loop let one run report every wrong case, each under
        // its own description.
        EXPECT_EQ(decided.enabled, c.enabled) << c.what;
        EXPECT_EQ(decided.hidden, c.hidden) << c.what;
        EXPECT_EQ(decided.title, QString::fromLatin1(c.title)) << c.what;
    }
}

// The predicates that find what a command works on hold it as they answer,
// also when the answer is no.
TEST_F(CanvasMenuValidationTest, PredicatesHoldWhatTheCommandsWorkOn)
{
    // This no still changes what is held: the bar is taken as the selected table before its kind
    // rules the item out.
    state.selection = {navbar};
    EXPECT_TRUE(validate("configureTableGrid").item.hidden);
    EXPECT_EQ(held.table, navbar) << "a navigation bar keeps its structure, yet is the selected table";

    state.selection = {snippet};
    EXPECT_FALSE(validate("showCodeEditor").item.hidden);
    EXPECT_EQ(held.snippet, snippet);
    // One element may fill two references: the snippet is also the text box that the saved text
    // commands use.
    EXPECT_FALSE(validate("savedTextOptions").item.hidden);
    EXPECT_EQ(held.textbox, snippet);

    state.selection = {image};
    EXPECT_FALSE(validate("launchReplaceImage").item.hidden);
    EXPECT_EQ(held.image, image);

    // A plain text box is neither a snippet nor a picture, so nothing is found and nothing is
    // overwritten, unlike with the navigation bar above. The two answers are ignored, since the
    // calls matter only for what they might hold.
    state.selection = {textBox};
    validate("showCodeEditor");
    validate("launchReplaceImage");
    EXPECT_EQ(held.snippet, snippet) << "a no keeps the earlier element";
    EXPECT_EQ(held.image, image);
}

// A held element an undo step keeps alive after it left the page offers
// nothing, and the titles read from it fall back.
TEST_F(CanvasMenuValidationTest, AHeldElementThatLeftThePageChangesNothing)
{
    // The test's own shared pointer keeps the table alive once the page lets go of it. Its single
    // cell has a picture, and the click point is set to that cell's centre below.
    auto contents = std::shared_ptr<SKTTable>(gridTable(1, 1, {{"gridType", "TableOfContents"}}));
    contents->setImageArray({tablePicture(0, 0)});
    contents->setGalleryNumber(SKTGraphic::NoMembership);
    // Inserting at 0 moves every other element up by one, so the slideshow goes from index 4 to 5.
    page.insertGraphic(contents, 0);
    held.table = contents.get();
    held.slideshow = slideshow;
    slideshow->setSlideShowAutomaticFlag(1);
    // Neither held element is selected, so what is offered below comes from the held references
    // and not from the selection.
    state.selection = {textBox};
    state.touchPoint = contents->cellGrid().cellRect(0, 0).center();
    state.commandPredicate = [](P predicate) { return predicate == P::slideShowImageEditingOptionsShown; };
    // The same three questions are asked before and after the removal, with state and references
    // untouched between them, so only leaving the page can explain the difference.
    EXPECT_FALSE(validate("refreshTableOfContents").item.hidden);
    EXPECT_FALSE(validate("deleteTableImage").item.hidden);
    EXPECT_EQ(validate("automateSlideShow").item.title, QString("Disable Auto Scrolling"));

    // Taken while the page still lists the slideshow, so that the held pointer stays valid after
    // the removal whatever the undo steps keep.
    const std::shared_ptr<SKTGraphic> keptSlideshow = page.graphics()[page.indexOfGraphic(slideshow)];
    page.removeGraphicAtIndex(page.indexOfGraphic(contents.get()));
    // The index is looked up again because taking out the table at 0 has moved the slideshow back
    // from 5 to 4.
    page.removeGraphicAtIndex(page.indexOfGraphic(slideshow));
    EXPECT_TRUE(validate("refreshTableOfContents").item.hidden);
    EXPECT_TRUE(validate("deleteTableImage").item.hidden);
    // The slideshow's flag is still 1, so the fallback title shows that the flag is no longer
    // consulted.
    EXPECT_EQ(validate("automateSlideShow").item.title, QString("Set Auto Scrolling"));
}

// The separators go with the slideshow and the click-to-enlarge items.
TEST_F(CanvasMenuValidationTest, SeparatorsFollowTheItemsThatCarryThem)
{
    state.selection = {image};
    // The answer has three values: false shows the separator, true hides it, and no value, as for
    // "copy", leaves it as it was.
    EXPECT_EQ(validate("showClickToEnlargeOptions").fourthSeparatorHidden, std::optional<bool>(false));
    // A picture is selected and no slideshow, so the separator of the slideshow items is hidden.
    EXPECT_EQ(validate("deleteSlide").firstSeparatorHidden, std::optional<bool>(true));
    EXPECT_FALSE(validate("copy").firstSeparatorHidden.has_value());
    state.switches.hideClickToEnlargeCommand = true;
    EXPECT_TRUE(validate("showClickToEnlargeOptions").item.hidden);
    state.selection = {image, textBox};
    // The switch goes off again before the next check, so that the separator is hidden by the
    // mixed selection of a picture and a text box and not by the edition.
    state.switches.hideClickToEnlargeCommand = false;
    EXPECT_EQ(validate("showClickToEnlargeOptions").fourthSeparatorHidden, std::optional<bool>(true));
}

} // namespace
