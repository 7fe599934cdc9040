/*
 * Builds the HTML, style rules and script of four widgets from a grid's cells: two collapsible
 * panels, a text carousel and a photo with a hover caption. Each generator wraps the grid in a
 * small reader that fixes the page name and stacking number, collects the cells' own code and
 * packs the result. The grid's rows have fixed roles, so the row number decides where a cell's
 * text lands. Rules start with the widget's own and grow by those of each cell read, and the
 * finished block is placed on the page by the caller.
 */
#include "WidgetCode.h"

#include "WidgetTemplates.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CarouselCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PictureAddress.h"
#include "codegen/elements/SnippetViewCode.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

namespace T = WidgetTemplates;

namespace {

// What every widget reads of its grid.
class Widget {
public:
    // Page name and number are read once, so the class names in rules, markup and script of one
    // widget agree. The reader keeps references, so the run and grid must outlive it.
    Widget(const PageGenerationRun &run, SKTTable &grid)
        : run_(run), grid_(grid), pageName_(run.document.location().pageName),
          number_(run.stacking.stackingNumber(grid))
    {
    }

    const QString &pageName() const { return pageName_; }
    int number() const { return number_; }

    // The margins go in as left, right, top, bottom, although the box stores them as top, bottom,
    // left, right; hence indices 6 and 7 come before 4 and 5.
    QString boxSpacing() const
    {
        const BoxModelCode box = BoxModelCode::of(grid_);
        const auto &a = box.amounts;
        const auto &u = box.types;
        return BoxModelCode::cssUnits(CodeFormat::format(T::boxSpacing, {a[0], u[0], a[1], u[1], a[2], u[2], a[3],
                                                                         u[3], a[6], u[6], a[7], u[7], a[4], u[4],
                                                                         a[5], u[5]}))
            .replace(T::zeroPercent, T::zero);
    }

    // The source of the grid's first picture; empty without one.
    QString imageSource() const
    {
        // Asking for the first element of an empty list is not allowed, so this test has to come
        // first.
        if (grid_.imageArray().isEmpty())
            return {};
        const TransformView &picture = *grid_.imageArray().first();
        // A selectable picture is addressed in the folder of the page, any other in that of its
        // template.
        const OptionalText folder = picture.selectable() ? OptionalText(pageName_) : picture.templateName();
        const PictureAddress file = PictureAddress::of(picture);
        return HtmlEscape::escapeAttribute(CodeFormat::format(T::imageSource, {folder, file.name, file.type}));
    }

    // Visits the cells of the rows from the first given, in row order, with
    // each one's block.
    template <typename Visit>
    void visitCells(int firstRow, Visit visit) const
    {
        // Spots without a cell are skipped, and a first row beyond the last visits nothing. The
        // block handed to the visitor is a temporary, so a visitor must copy what it wants to
        // keep.
        for (int row = firstRow; row < grid_.numOfRows(); ++row)
            for (int column = 0; column < grid_.numOfColumns(); ++column)
                if (const myTextViewPointer cell = grid_.grabSelectedTableCellHelper(row, column))
                    visit(row, *cell, cellBlock(*cell));
    }

    CodeWidgetHelper cellBlock(myTextView &cell) const
    {
        return SnippetViewCode::generateSnippetCode(run_, cell, grid_);
    }

    // The rectangle set here is provisional for a grid dispatched by TableStage, which overwrites
    // it when placing the block; originY is left as set.
    CodeWidgetHelper block(const QString &header, const QString &body, const QString &script) const
    {
        CodeWidgetHelper result;
        result.headerString = header;
        result.bodyString = body;
        result.javaScriptString = script;
        result.rect = grid_.bounds();
        result.originY = TextForms::truncateToInt(grid_.bounds().y());
        result.partOfTableFlag = true;
        return result;
    }

private:
    const PageGenerationRun &run_;
    SKTTable &grid_;
    const QString pageName_;
    const int number_;
};

// Replaces the caller's text with itself followed by the cell's rules, so the order of calls is
// the order in the style sheet.
void appendRule(QString &rules, const CodeWidgetHelper &cell)
{
    rules = CodeFormat::format(T::ruleAfterLine, {rules, cell.headerString});
}

} // namespace

// Row 0 gives the heading and each later row the body. Texts are assigned, not joined: with rows
// 0, 1 and 2 in one column the body is that of row 2, though the rules of all three cells are
// kept.
std::optional<CodeWidgetHelper> WidgetCode::generateCollapsibleTextPanel(const PageGenerationRun &run,
                                                                         SKTTable &grid)
{
    const Widget widget(run, grid);
    const QString &p = widget.pageName();
    const int n = widget.number();
    QString rules = CodeFormat::format(
        T::ruleAfterLine, {CodeFormat::format(T::textPanelCellPadding, {p, n, grid.padding()}),
                           CodeFormat::format(T::textPanelRule, {p, n, widget.boxSpacing()})});
    QString heading;
    QString body;
    widget.visitCells(0, [&](int row, const myTextView &, const CodeWidgetHelper &cell) {
        appendRule(rules, cell);
        (row == 0 ? heading : body) = cell.bodyString;
    });
    return widget.block(rules, CodeFormat::format(T::textPanel, {p, n, n, p, heading, n, p, body}), QString());
}

// Visits from row 1, so cells in row 0 give neither text nor rules; the panel's image is the
// grid's first picture.
std::optional<CodeWidgetHelper> WidgetCode::generateCollapsibleImagePanel(const PageGenerationRun &run,
                                                                          SKTTable &grid)
{
    const Widget widget(run, grid);
    const QString panelClass = CodeFormat::format(T::panelClass, {widget.pageName(), widget.number()});
    // Derived from the class name used in the markup, so rule and element cannot drift apart.
    const QString selector = CodeFormat::format(T::panelSelector, {panelClass});
    QString rules = CodeFormat::format(T::imagePanelRules,
                                       {CodeFormat::format(T::panelRule, {selector, widget.boxSpacing()})});
    QString firstText;
    QString secondText;
    // Rows 1 and 2 fill the two texts. Further rows add their rules only, and with several columns
    // the last cell of a row supplies its text.
    widget.visitCells(1, [&](int row, const myTextView &, const CodeWidgetHelper &cell) {
        appendRule(rules, cell);
        if (row == 1)
            firstText = cell.bodyString;
        else if (row == 2)
            secondText = cell.bodyString;
    });
    const QString &p = widget.pageName();
    const int n = widget.number();
    return widget.block(rules,
                        CodeFormat::format(T::imagePanel, {panelClass, widget.imageSource(), n, p, n, p, firstText,
                                                           secondText}),
                        QString());
}

// Each column becomes one slide, with its texts from rows 1 and 2. Row 0 is not read at all.
std::optional<CodeWidgetHelper> WidgetCode::generateTextCarousel(const PageGenerationRun &run, SKTTable &grid)
{
    const Widget widget(run, grid);
    // Selector and id are formed from the same two values, number first. Indicators, arrows and
    // script all use this selector, so a change to either must be made in both.
    const QString s = CodeFormat::format(T::quoteSelector, {widget.number(), widget.pageName()});
    const QString id = CodeFormat::format(T::quoteId, {widget.number(), widget.pageName()});
    // The selector is repeated because the template fills its slots by position; the two colours
    // must keep their places among the copies.
    QString rules = CodeFormat::format(T::carouselRules,
                                       {s, s, CarouselCode::colour(grid.carouselArrowColor()), s, s, s,
                                        CarouselCode::colour(grid.carouselIndicatorColor()), s, s, s, s, s, s});

    QString indicators;
    // One indicator for each column, numbered from 0 like the slides. With the flag off the text
    // stays empty and the markup simply lacks the list.
    if (grid.carouselIndicatorFlag() != 0) {
        indicators = T::indicatorsOpening;
        for (int column = 0; column < grid.numOfColumns(); ++column)
            indicators = CodeFormat::format(
                T::joined, {indicators, CodeFormat::format(column == 0 ? T::activeIndicator : T::indicator,
                                                           {s, column})});
        indicators = CodeFormat::format(T::indicatorsClosing, {indicators});
    }
    QString slides;
    for (int column = 0; column < grid.numOfColumns(); ++column) {
        // Declared inside the loop so that a column with a missing cell shows an empty text and
        // not that of the slide before.
        QString texts[2];
        for (int row = 1; row <= 2; ++row) {
            if (const myTextViewPointer cell = grid.grabSelectedTableCellHelper(row, column)) {
                const CodeWidgetHelper block = widget.cellBlock(*cell);
                appendRule(rules, block);
                texts[row - 1] = block.bodyString;
            }
        }
        // Column 0 alone starts active, matching the active indicator, so the first slide is the
        // one shown on loading.
        const QString head =
            CodeFormat::format(T::slideHead, {column == 0 ? T::activeItemOpening : T::itemOpening});
        slides = CodeFormat::format(T::slidesJoined,
                                    {slides, CodeFormat::format(T::slide, {head, texts[0], texts[1]})});
    }
    const QString glyph = CarouselCode::glyphWord(grid.carouselStyle());
    const QString controls =
        grid.carouselArrowFlag() == 0 ? QString() : CodeFormat::format(T::controls, {s, glyph, s, glyph});
    const QString markup = CodeFormat::format(
        T::carouselMarkup, {CodeFormat::format(T::carouselOpening, {id}), indicators, slides, controls});
    return widget.block(rules, markup,
                        CodeFormat::format(T::carouselScript, {s, CarouselCode::interval(grid)}));
}

// The caption comes from row 1, while background and alpha come from the last cell visited in any
// row from 1 on.
std::optional<CodeWidgetHelper> WidgetCode::generatePhoto_Hover_Caption(const PageGenerationRun &run,
                                                                        SKTTable &grid)
{
    const Widget widget(run, grid);
    const QString &p = widget.pageName();
    const int n = widget.number();
    const QString panelClass = CodeFormat::format(T::panelClass, {p, n});
    QString rules = CodeFormat::format(
        T::panelRule, {CodeFormat::format(T::panelSelector, {panelClass}), widget.boxSpacing()});
    // These values stand when the grid has no cell below row 0: no colour, alpha 0 and an empty
    // caption.
    OptionalText background;
    double alpha = 0;
    QString caption;
    widget.visitCells(1, [&](int row, const myTextView &record, const CodeWidgetHelper &cell) {
        background = record.backgroundHexColorString();
        alpha = record.alphaValue();
        appendRule(rules, cell);
        // Ends the visit for this cell only; its colour and rules have already been taken.
        if (row != 1)
            return;
        // A link that is absent or empty leaves the caption as plain cell markup, which avoids an
        // anchor leading nowhere.
        const OptionalText &link = record.link();
        caption = link && !link->isEmpty()
                      ? CodeFormat::format(T::linkedCaption, {GenerationQueries::unquotedLink(link), cell.bodyString})
                      : cell.bodyString;
    });
    // Chooses both effects of the script together, so a caption that fades in also fades out. A
    // style other than fade, a missing one included, slides.
    const bool fades = grid.hoverPhotoCaptionStyle() == T::fade;
    return widget.block(
        CodeFormat::format(T::captionRules, {rules, p, n, background, alpha}),
        CodeFormat::format(T::captionMarkup, {panelClass, p, n, caption, widget.imageSource()}),
        CodeFormat::format(T::captionScript, {p, n, fades ? T::fadeIn : T::slideDown, p, n,
                                              fades ? T::fadeOut : T::slideUp}));
}
