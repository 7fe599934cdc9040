/*
 * Turns the run's table grids into page code in two layers. For each grid a stage first writes a
 * design rule, stamps cells and pictures with the grid's z-index and queues pictures for saving.
 * When a responsive page is being published, it then looks the grid's type up in a table of kinds:
 * sections yield nothing more, widget kinds go to their generator, and the rest become a plain
 * HTML table. In other modes the cells are merely passed on to a later list. The stages share the
 * generation run, whose lists they append to, so the order of grids and cells decides the order of
 * output.
 */
#include "TableCode.h"

#include "NavigationBarCode.h"
#include "TableTemplates.h"
#include "WidgetCode.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PositionWord.h"
#include "codegen/core/TemplateName.h"
#include "codegen/core/WebFonts.h"
#include "codegen/elements/GridTypes.h"
#include "codegen/elements/ImageViewCode.h"
#include "codegen/elements/RgbaColour.h"
#include "codegen/elements/SnippetViewCode.h"
#include "document/SKTDocument.h"
#include "document/SectionCells.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <algorithm>

namespace T = TableTemplates;

namespace {

// A colour holding this word counts as no colour in tableIsNoColour.
const QString tableNullWord = QStringLiteral("(null)");

int tableWhole(double value) { return TextForms::truncateToInt(value); }

// The test for an absent colour comes first because the later ones dereference it.
bool tableIsNoColour(const OptionalText &colour)
{
    return !colour || colour->isEmpty() || *colour == SKTGraphic::ClearColorToken || *colour == tableNullWord;
}

// How the published page takes a grid of a kind other than a plain table.
enum class Placement { None, CellRule };

// A widget or bar generator; a grid it cannot make anything of gives none.
using WidgetGenerator = std::optional<CodeWidgetHelper> (*)(const PageGenerationRun &, SKTTable &);

// One line of the dispatch table. TableStage::dispatch reads all the fields, while standsOnItsOwn
// reads the placement alone, so both judge a kind by the same entry.
struct GridKindRow {
    // Address of the shared type name, compared by its text and not by the pointer.
    const QString *gridType;
    // Null where the placement is None; dispatch returns for those rows before it would call it.
    WidgetGenerator generator;
    // None ends the dispatch at once; CellRule places the block by whether the grid's origin lies
    // in a section cell.
    Placement placement;
    // Whether the cells also join the run's text list once the generator has given a block.
    bool handsOnCells;
    // Whether a block that reports itself as a fixed menu sets the run's fixed bar height.
    bool checksFixedBar;
};

// In the order they are compared; a kind none of them names (a misspelt
// one too) is a plain table.
const GridKindRow gridKindRows[] = {
    {&GridTypes::section, nullptr, Placement::None, false, false},
    {&GridTypes::sectionTemplate, nullptr, Placement::None, false, false},
    {&GridTypes::photoHoverCaption, &WidgetCode::generatePhoto_Hover_Caption, Placement::CellRule, true, false},
    {&GridTypes::textCarousel, &WidgetCode::generateTextCarousel, Placement::CellRule, true, false},
    {&GridTypes::collapsibleTextPanel, &WidgetCode::generateCollapsibleTextPanel, Placement::CellRule, true, false},
    {&GridTypes::collapsibleImagePanel, &WidgetCode::generateCollapsibleImagePanel, Placement::CellRule, true,
     false},
    {&GridTypes::navbar, &NavigationBarCode::generateNavBar, Placement::CellRule, true, false},
    {&GridTypes::navbarCentered, &NavigationBarCode::generateNavBar_centered, Placement::CellRule, true, false},
    {&GridTypes::dropdownMenu, &NavigationBarCode::generateDropdownmenu, Placement::CellRule, true, true},
    {&GridTypes::navbarFixed, &NavigationBarCode::generateNavBar_Fixed, Placement::CellRule, true, true},
    {&GridTypes::navbarFixedCentered, &NavigationBarCode::generateNavBar_Fixed_Centered, Placement::CellRule, false,
     false},
};

// Scans the rows in order and returns the first match. The result points into the static table, so
// it stays valid; null is an ordinary answer that callers read as a plain table.
const GridKindRow *gridKindRowOf(const SKTTable &grid)
{
    const OptionalText type = grid.gridType();
    for (const GridKindRow &row : gridKindRows)
        if (type == *row.gridType)
            return &row;
    return nullptr;
}

// The result fills the last slot of the spacing template, after the left and right margins. In CSS
// the later declaration wins, so alignment 2 turns a stored left margin of 10px into auto; for
// other numbers than 1 to 3 the empty text lets the stored margins stand.
QString tableAlignment(int responsiveAlignment)
{
    switch (responsiveAlignment) {
    case 1:
        return T::leftAligned;
    case 2:
        return T::centred;
    case 3:
        return T::rightAligned;
    default:
        return {};
    }
}

// Values other than 1 and 2 fall back to top. The reference is to a lasting template constant, so
// callers may keep it.
const QString &verticalAlignmentWord(int verticalAlignment)
{
    return verticalAlignment == 1 ? T::middle : verticalAlignment == 2 ? T::bottom : T::top;
}

// Holds only a reference to the run, which must outlive the stage; everything written ends up in
// the run or on the grids themselves.
class TableStage {
public:
    explicit TableStage(PageGenerationRun &run) : run_(run) {}

    // Goes through the tables from last to first while the counter rises from 0: of three tables,
    // the last becomes tableGrid0 and the first tableGrid2.
    void write()
    {
        int counter = 0;
        for (auto it = run_.tableArray.crbegin(); it != run_.tableArray.crend(); ++it, ++counter)
            writeGrid(**it, counter);
    }

private:
    // A table's pictures have their files written by the table's
    // choosability, which drawing alone copies onto them: a picture Undo
    // brought back into a table not drawn since would otherwise have none
    // written, and its original, taken away while it was gone, stay lost.
    static void takeChoosability(const SKTTable &grid, TransformView &picture)
    {
        picture.setSelectable(grid.selectable());
    }

    // Has side effects on the grid, its cells and its pictures as well as on the run. The tags are
    // set before the cells are handed on or any code is generated from them.
    void writeGrid(SKTTable &grid, int counter)
    {
        // The background picture is queued only if images are being stored now, the grid is
        // selectable, images have changed and the loop-through flag is off. Pictures in cells,
        // further down, depend on gTableCellImages alone.
        const SavingState &saving = run_.document.savingState();
        if (saving.storeImageNowFlag && grid.selectable() && run_.imagesChanged && !saving.loopThroughFlag
            && grid.tableBackgroundImage()) {
            takeChoosability(grid, *grid.tableBackgroundImage());
            run_.imageViewArray << grid.tableBackgroundImage().get();
        }
        // The family as stored: a checked cell shown in the inspector changes
        // the table's own, which no saved page keeps.
        WebFonts::markUsed(grid.storedFontFamily().value_or(QString()));
        // Computed once so that the rule, the cells and the pictures carry the same z-index.
        const int zIndex = run_.stacking.zIndex(grid);
        const QString templateName =
            TemplateName::normaliseTemplateName(grid, TemplateName::mainTemplateNameOf(run_.document));
        // The default is stored on the grid itself and must be set before appendRule, which reads
        // the effect back from the grid.
        const OptionalText parallax = grid.parallaxScrollEffect();
        if (!parallax || parallax->isEmpty())
            grid.setParallaxScrollEffect(T::noParallax);
        appendRule(grid, counter, zIndex, templateName);

        for (const myTextViewPointer &cell : grid.cellHelperArray())
            cell->setTag(zIndex);
        if (gTableCellImages) {
            for (const TransformViewPointer &picture : grid.imageArray()) {
                picture->setTag(zIndex);
                takeChoosability(grid, *picture);
                run_.imageViewArray << picture.get();
            }
        }
        // Only a published responsive page gets markup here. Otherwise just the cells move on, to
        // the snippet list in responsive mode and to the text list in the fixed layout.
        if (run_.publish && gResponsiveLayoutMode)
            dispatch(grid);
        else
            handOnCells(grid, gResponsiveLayoutMode ? run_.htmlSnippetArray : run_.textViewArray);
    }

    // Values are matched to the placeholders of the template by position alone, so a field added
    // or moved here needs the same change in gridRule.
    void appendRule(SKTTable &grid, int counter, int zIndex, const QString &templateName)
    {
        const QRectF bounds = grid.bounds();
        const BoxModelCode box = BoxModelCode::of(grid);
        const auto &a = box.amounts;
        const auto &u = box.types;
        // The counter appears twice, in the selector and as tableNumber. The first four amounts
        // are also written twice, as the section paddings and again at the head of the eight
        // paddings and margins.
        CodeFormat::appendFormat(
            run_.parts.tableRules, T::gridRule,
            {counter, PositionWord::of(grid.scrollFlag()), tableWhole(bounds.x()), tableWhole(bounds.y()), zIndex,
             tableWhole(bounds.width()), tableWhole(bounds.height()), grid.moveLock(), grid.numOfRows(),
             grid.numOfColumns(), grid.groupNumber(), grid.padding(), grid.shadowFlag(), grid.backdropLightingFlag(),
             templateName, counter, grid.manualLayerIndex(), grid.gridType(), grid.sectionNumber(),
             grid.sectionRowSpot(), grid.sectionColumnSpot(), a[0], a[1], a[2], a[3], grid.sectionIDString(),
             grid.initialLaunchStateFlag(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], u[0], u[1], u[2], u[3],
             u[4], u[5], u[6], u[7], grid.topPaddingLevelString(), grid.bottomPaddingLevelString(),
             grid.leftPaddingLevelString(), grid.rightPaddingLevelString(), grid.topMarginLevelString(),
             grid.bottomMarginLevelString(), grid.leftMarginLevelString(), grid.rightMarginLevelString(),
             grid.sameHeightForAllRowsFlag(), grid.sameWidthForAllColumnsFlag(), grid.navbarFixedToTopFlag(),
             grid.navbarCenteredFlag(), grid.hoverPhotoCaptionStyle(), grid.parallaxScrollEffect(),
             grid.videoBackground(), grid.dropdownMenuShowBrandFlag(), grid.navbarShadowFlag(),
             grid.tableStyleFlag(), grid.carouselArrowFlag(), grid.carouselArrowColor(),
             grid.carouselIndicatorFlag(), grid.carouselIndicatorColor(), grid.carouselAutoPlayFlag(),
             grid.carouselSpeed(), grid.carouselStyle(), grid.maxWidth()});
    }

    // The cells go to the next stage from the last to the first.
    static void handOnCells(const SKTTable &grid, QList<TextEntry> &entries)
    {
        const QList<myTextViewPointer> &cells = grid.cellHelperArray();
        for (auto it = cells.crbegin(); it != cells.crend(); ++it)
            entries << it->get();
    }

    // Decides what a published grid contributes beyond its design rule: nothing, a widget block or
    // a plain table.
    void dispatch(SKTTable &grid)
    {
        const GridKindRow *row = gridKindRowOf(grid);
        // A grid with no matching kind gives both its cells and its finished table code.
        if (!row) {
            handOnCells(grid, run_.textViewArray);
            run_.sourceCodeArray << TableCode::generateTableCode(run_, grid, true);
            return;
        }
        // Sections and section templates stop here: their row has no generator to call, and their
        // cells are not handed on.
        if (row->placement == Placement::None)
            return;
        const QRectF bounds = grid.bounds();
        // The whole-number origin serves both for finding the section cell and as the position of
        // a block placed in one.
        const QPointF origin(tableWhole(bounds.x()), tableWhole(bounds.y()));
        const QRectF cell = SectionCells::grabOverLappingSectionCell(run_.document, origin);
        std::optional<CodeWidgetHelper> block = row->generator(run_, grid);
        // Leaving before the cells are handed on keeps a grid without a block from adding stray
        // text entries.
        if (!block)
            return;
        if (row->handsOnCells)
            handOnCells(grid, run_.textViewArray);
        // The height of the grid's first row becomes the bar height. The run holds a single value,
        // so a later fixed bar replaces an earlier one.
        if (row->checksFixedBar && block->fixedNavigationMenuFlag == 1)
            run_.fixedNavigationBarHeight = grid.grabRowHeight(0);
        // A null rectangle has neither width nor height and means that no section cell lies under
        // the origin. The block then stands at top level with its exact bounds; inside a cell, a
        // grid at 12.7, 40.2 is placed at 12, 40 with its size unchanged.
        if (cell.isNull()) {
            block->rect = bounds;
            run_.topLevelBlocks << *block;
        } else {
            block->rect = QRectF(origin, bounds.size());
            run_.sourceCodeArray << *block;
        }
    }

    PageGenerationRun &run_;
};

// The plain table of the published page, built row by row.
class PlainTable {
public:
    // Class names use the stacking number, whereas the design rule uses the stage's own counter,
    // so the two tableGrid numbers of one table need not agree.
    PlainTable(const PageGenerationRun &run, SKTTable &table, bool publish)
        : run_(run), table_(table), publish_(publish), pageName_(run.document.location().pageName),
          number_(run.stacking.stackingNumber(table)), styled_(table.tableStyleFlag() != 0)
    {
    }

    // Meant to be called once for each object: cellMarkup keeps adding to script_, and nothing
    // here resets it, so a second call would repeat the scripts.
    CodeWidgetHelper block()
    {
        // Runs ahead of BoxModelCode::of, so that what it fills in on the table is there when the
        // box is read.
        BoxModelCode::populateTextViewMarginType(table_);
        const BoxModelCode box = BoxModelCode::of(table_);
        const auto &a = box.amounts;
        const auto &u = box.types;
        const QString spacing = BoxModelCode::cssUnits(
            CodeFormat::format(T::spacing, {a[0], u[0], a[1], u[1], a[2], u[2], a[3], u[3], a[4], u[4], a[5], u[5],
                                            a[6], u[6], a[7], u[7], tableAlignment(table_.responsiveAlignment())}));
        // A maximum below 1 means no limit; written out as 0px it would collapse the table.
        const QString maxWidth =
            table_.maxWidth() >= 1 ? CodeFormat::format(T::maxWidth, {table_.maxWidth()}) : QString();

        CodeWidgetHelper result;
        result.tableHeaderString = CodeFormat::format(T::headerRule, {pageName_, number_, spacing, maxWidth});
        // In mail mode the spacing goes into a style attribute, since mail programs often ignore
        // style sheets, and this choice comes before the styled one. A styled page table uses its
        // padding twice: 5 gives 5px between cells here and 5px inside each cell in the base rule.
        QString markup;
        if (gEmailCodeMode)
            markup = CodeFormat::format(T::mailOpening, {pageName_, number_, spacing});
        else if (styled_)
            markup = CodeFormat::format(T::styledOpening, {pageName_, number_, table_.padding()});
        else
            markup = CodeFormat::format(T::plainOpening, {pageName_, number_});
        const QString base = styled_ ? CodeFormat::format(T::styledCellBase,
                                                          {pageName_, number_, table_.padding(), table_.borderWidth(),
                                                           table_.borderStyle(), table_.borderHexColorString()})
                                     : CodeFormat::format(T::plainCellBase, {pageName_, number_, table_.padding()});
        // Assigning starts the style text with the rule common to all cells; cellMarkup then
        // appends to it.
        css_ = CodeFormat::format(T::joined, {QString(), base});
        for (int row = 0; row < table_.numOfRows(); ++row) {
            // The row text is passed through each cell and comes back longer: the opening tag,
            // then row0column0, then row0column1, until rowClosing ends it. That is why the result
            // replaces rowMarkup.
            QString rowMarkup = T::rowOpening;
            for (int column = 0; column < table_.numOfColumns(); ++column)
                rowMarkup = cellMarkup(rowMarkup, row, column);
            markup = CodeFormat::format(T::joined, {markup, CodeFormat::format(T::rowClosing, {rowMarkup})});
        }
        // Scripts and styles are complete only after the loop, because cellMarkup collects them as
        // it goes.
        result.javaScriptString = script_;
        result.bodyString = CodeFormat::format(T::tableClosing, {markup});
        result.headerString = css_;
        result.rect = table_.bounds();
        result.originY = tableWhole(table_.bounds().y());
        result.partOfTableFlag = true;
        return result;
    }

private:
    // Returns the whole row so far with this cell added, and as a side effect extends css_ and
    // script_. A spot with neither cell nor picture still gets its td and its rules, so the
    // columns stay aligned.
    QString cellMarkup(const QString &rowSoFar, int row, int column)
    {
        // Supplies default values for a spot without a cell, so the code below needs no null
        // tests; it is shared by all calls and const.
        static const myTextView noCell;
        const myTextViewPointer cellPointer = table_.grabSelectedTableCellHelper(row, column);
        myTextView *cell = cellPointer.get();
        const int rowHeight = table_.grabRowHeight(row);
        const int cellWidth = cell ? cell->width() : 0;
        // Divisor for the cell's share of the width. A cell 150 wide in 400 gives 37.5, cut to 37;
        // three cells of 100 in 300 give 33 each, so shares can add up to less than 100.
        const double contentWidth = table_.contentRect().width();

        const TransformViewPointer picture = table_.grabSelectedImageAtSpot(row, column);
        CodeWidgetHelper block;
        if (picture) {
            // The picture is drawn at full opacity because its td declares the table's opacity.
            // CSS multiplies the two, so 0.5 on both would show as 0.25. Afterwards the picture
            // holds the table's value, not its earlier one.
            picture->setOpacity(1.0f);
            picture->setImageEnlargeFlag(0);
            block = ImageViewCode::generateImageCode(run_, ImageEntry(picture.get()), publish_);
            picture->setOpacity(float(table_.opacity()));
        } else if (cell) {
            cell->setOpacity(float(table_.opacity()));
            block = SnippetViewCode::generateSnippetCode(run_, *cell, table_);
        }
        script_ = CodeFormat::format(T::joined, {script_, block.javaScriptString});
        css_ = CodeFormat::format(T::joined, {css_, block.headerString});

        const myTextView &values = cell ? *cell : noCell;
        // Cells and pictures keep their opacity in single precision.
        const float opacity = picture ? picture->opacity() : values.opacity();
        QString opacityText =
            opacity >= 1 ? QString() : CodeFormat::format(T::opacityDeclarations, {opacity, opacity * 100.0f});
        const OptionalText background = values.backgroundHexColorString();
        const double backgroundOpacity = values.backgroundOpacity();
        QString backgroundText = CodeFormat::format(T::backgroundDeclaration, {background});
        // The opacity moves into the colour's alpha and the declaration for the whole cell is
        // dropped, so the background shows through while the text keeps full strength.
        if (backgroundOpacity < 1) {
            backgroundText = RgbaColour::format(T::translucentBackground, background, backgroundOpacity);
            opacityText.clear();
        }
        // A table whose content has no width yet gives its cells no share.
        const int widthPercent =
            contentWidth > 0 ? tableWhole(float(cellWidth / contentWidth) * 100) : 0;
        // Placed after the translucent form so that it clears either kind of declaration.
        if (tableIsNoColour(background))
            backgroundText.clear();
        // The mail cell repeats its width inline; on an ordinary page the width comes from the
        // cell rule alone.
        const QString markup =
            gEmailCodeMode
                ? CodeFormat::format(T::mailCell, {rowSoFar, row, column, widthPercent, block.bodyString})
                : CodeFormat::format(T::cell, {rowSoFar, row, column, block.bodyString});
        // A hover colour the cell was never given is written as the empty
        // text that a cell read back from the page holds, so that a page
        // reads back to the rules it was saved with; and without a colour the
        // hover background of a translucent cell is no translucent black.
        const QString hoverColour = HtmlEscape::escapeCssIdentifier(values.hoverColorString().value_or(QString()));
        // The hover colour takes the cell's own background opacity, so a cell at 0.4 stays at 0.4
        // under the pointer.
        const QString hoverBackground = backgroundOpacity < 1 && !tableIsNoColour(hoverColour)
                                            ? RgbaColour::format(T::translucentBackground, hoverColour,
                                                                 backgroundOpacity)
                                            : CodeFormat::format(T::backgroundDeclaration, {hoverColour});
        const OptionalText textColour = values.textHexColorString();
        const QString hoverTextColour =
            HtmlEscape::escapeCssIdentifier(values.hoverTextColorString().value_or(QString()));
        // An unstyled table fills just the first slot; the others stay empty and leave blank lines
        // in the style text.
        QString rules[5];
        if (styled_) {
            rules[0] = CodeFormat::format(T::cellRule, {pageName_, number_, row, column, widthPercent, rowHeight,
                                                        tableWhole(values.cornerRadius()),
                                                        verticalAlignmentWord(values.verticalAlignment()), textColour,
                                                        backgroundText, opacityText});
            rules[1] = CodeFormat::format(T::cellVisitedRule, {pageName_, number_, row, column, textColour});
            rules[2] = CodeFormat::format(T::cellHoverRule,
                                          {pageName_, number_, row, column, hoverTextColour, hoverBackground});
            rules[3] = CodeFormat::format(T::cellLinkRule, {pageName_, number_, row, column, textColour});
            // Must stay behind the link and visited rules: the three selectors weigh the same in
            // CSS, so the last one wins, and a hovered link would otherwise keep its normal
            // colour.
            rules[4] = CodeFormat::format(T::cellLinkHoverRule,
                                          {pageName_, number_, row, column, hoverTextColour, hoverBackground});
        } else {
            // Without the table style only the width is written; the colours, corner radius and
            // opacity worked out above go unused.
            rules[0] = CodeFormat::format(T::plainCellRule, {pageName_, number_, row, column, widthPercent});
        }
        css_ = CodeFormat::format(T::cellRules, {css_, rules[0], rules[1], rules[2], rules[3], rules[4]});
        return markup;
    }

    const PageGenerationRun &run_;
    // Not const, because generating the code sets opacities and margin types on the table and its
    // contents.
    SKTTable &table_;
    const bool publish_;
    const QString pageName_;
    const int number_;
    const bool styled_;
    QString css_;
    QString script_;
};

} // namespace

void TableCode::generateTableRules(PageGenerationRun &run) { TableStage(run).write(); }

// Builds a fresh PlainTable each time, so no styles or scripts carry over from another table. The
// publish flag affects only how pictures in cells are generated.
CodeWidgetHelper TableCode::generateTableCode(const PageGenerationRun &run, SKTTable &table, bool publish)
{
    return PlainTable(run, table, publish).block();
}

// True for the kinds that have a widget generator; false for plain tables, sections and section
// templates.
bool TableCode::standsOnItsOwn(const SKTTable &grid)
{
    const GridKindRow *row = gridKindRowOf(grid);
    return row && row->placement != Placement::None;
}
