/*
 * Builds the HTML body and CSS rules of five kinds of navigation bar from the cells of a grid.
 * Each generator makes a Bar, which gathers the grid's names, flags and box model, and stops early
 * if the grid has no cells. It then turns cells into brand and item markup, fills the head and
 * body templates, and reads a BarStyle from one style cell for the rules. Bar::block joins body
 * and rules into the result, to which some generators add an object type or flags. Template values
 * are matched by position, so each value list must follow the slot order noted above its template.
 */
#include "NavigationBarCode.h"

#include "NavigationBarTemplates.h"

#include "codegen/core/BoxModelCode.h"
#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/core/PictureAddress.h"
#include "codegen/elements/FieldLabels.h"
#include "codegen/elements/SnippetViewCode.h"
#include "codegen/elements/TextBody.h"
#include "codegen/elements/TextViewCode.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

namespace T = NavigationBarTemplates;

namespace {

// The grid's flags are compared with these words exactly, case included.
const QString yes = QStringLiteral("Yes");
const QString no = QStringLiteral("No");
const QString dropdownObject = QStringLiteral("dropdownmenu");
const QString menuObject = QStringLiteral("menu");
// The toggle button's height, which the fixed bar centres in its row.
constexpr int toggleHeight = 25;

// Gives a complete CSS value, either "transparent" or the colour with "#" in front: "ff0000"
// becomes "#ff0000". The result belongs in a "%@" slot; in a "#%v" slot the "#" would appear
// twice.
QString colourValue(const OptionalText &colour)
{
    return colour == SKTGraphic::ClearColorToken ? T::transparent : CodeFormat::format(T::colourValue, {colour});
}

// Treats an unset text and an empty one alike, so callers need not test the optional first.
bool isEmpty(const OptionalText &text) { return !text || text->isEmpty(); }

// A cell's plain text as the text of an element.
QString cellText(const myTextView &cell) { return HtmlEscape::escapeAttribute(TextBody::plainTextOf(cell)); }

// For templates that write href=%@ without quotes, where a space or ">" in the link would end the
// attribute. Links between quotes go through quotedHref instead.
QString unquotedHref(const OptionalText &link) { return GenerationQueries::unquotedLink(link); }

// For the brand templates, which write href="%@" with quotes. A link for which verifyLink returns
// nothing becomes an empty href.
QString quotedHref(const OptionalText &link)
{
    return HtmlEscape::escapeAttribute(GenerationQueries::verifyLink(link).value_or(QString()));
}

// A target as generated code writes it: an unset one prints "(null)".
OptionalText unquotedTarget(const OptionalText &target)
{
    // The templates write target=%@ without quotes, so the target takes the same route as an
    // unquoted link.
    return target ? OptionalText(GenerationQueries::unquotedLink(target)) : std::nullopt;
}

// What every bar reads of its grid.
class Bar {
public:
    // Keeps references to the run and the grid, so a Bar must not outlive either; the generators
    // use it as a local variable only.
    Bar(const PageGenerationRun &run, SKTTable &grid)
        : run_(run), grid_(grid), pageName_(run.document.location().pageName),
          number_(run.stacking.stackingNumber(grid)),
          collapseId_(CodeFormat::format(T::collapseId, {pageName_, number_}))
    {
    }

    bool hasCells() const { return !grid_.cellHelperArray().isEmpty(); }
    int columns() const { return grid_.numOfColumns(); }
    int rows() const { return grid_.numOfRows(); }
    const QString &pageName() const { return pageName_; }
    int number() const { return number_; }
    const QString &collapseId() const { return collapseId_; }
    // The result can be null for a place without a cell, so callers test it before use.
    myTextViewPointer cell(int row, int column) const { return grid_.grabSelectedTableCellHelper(row, column); }

    // Only the exact word "Yes" fixes the bar to the top; otherwise the class slot is left blank.
    QString fixedClass() const { return grid_.navbarFixedToTopFlag() == yes ? T::fixedToTop : QString(); }
    // Works the other way round from the fixed flag: any value except "No" centres the bar.
    QString centring() const { return grid_.navbarCenteredFlag() == no ? QString() : T::centring; }
    QString shadow() const { return grid_.navbarShadowFlag() != 0 ? T::shadow : QString(); }
    int fixedNavigationMenuFlag() const { return grid_.navbarFixedToTopFlag() == yes ? 1 : 0; }

    // The amounts run padding top, bottom, left, right, then margin top, bottom, left, right.
    // Entries 4 and 5 are passed over because the template itself writes zero top and bottom
    // margins; 6 and 7 are the left and right margins.
    QString boxModel() const
    {
        const BoxModelCode box = BoxModelCode::of(grid_);
        const auto &a = box.amounts;
        const auto &u = box.types;
        return BoxModelCode::cssUnits(CodeFormat::format(
            T::boxModel, {a[0], u[0], a[1], u[1], a[2], u[2], a[3], u[3], a[6], u[6], a[7], u[7]}));
    }

    // The cell that gives the bar its colours and font: (0, column), or
    // (0,0) where that does not exist, or a blank cell.
    const myTextView &styleCell(int column)
    {
        // The pointer is kept in a member so that the returned reference stays valid while the Bar
        // lives. Another call replaces the pointer, so a reference from an earlier call must not
        // be used after it.
        styleCell_ = cell(0, column);
        if (!styleCell_)
            styleCell_ = cell(0, 0);
        if (!styleCell_)
            styleCell_ = std::make_shared<myTextView>();
        return *styleCell_;
    }

    // The brand of the drop-down menu and the fixed bar: cell (0,0)'s
    // snippet, built without its link and linked by the brand itself; the
    // logo when a picture lies at (0,0).
    QString brand(CodeWidgetHelper &snippet)
    {
        const myTextViewPointer brandCell = cell(0, 0);
        if (brandCell) {
            // The link is cleared only while the snippet is built, so that the snippet does not
            // add an anchor of its own inside the brand's anchor. It is put back right afterwards
            // because the cell belongs to the grid and is read again later.
            const OptionalText kept = brandCell->link();
            brandCell->setLink(QString());
            snippet = SnippetViewCode::generateSnippetCode(run_, *brandCell, grid_);
            brandCell->setLink(kept);
            if (!isEmpty(kept))
                return logoOr(CodeFormat::format(T::linkedBrand, {quotedHref(kept), snippet.bodyString}));
        }
        // Reached with an unlinked brand cell, or with none. Without a cell the snippet stays as
        // the caller passed it, so a fresh one gives an empty brand.
        return logoOr(CodeFormat::format(T::brand, {snippet.bodyString}));
    }

    // Fills in what the variants have in common. Object type, fixed flag and table flag are left
    // to the generators that need them.
    CodeWidgetHelper block(const QString &body, const QString &header) const
    {
        CodeWidgetHelper result;
        result.bodyString = body;
        result.headerString = header;
        result.originY = TextForms::truncateToInt(grid_.bounds().y());
        return result;
    }

private:
    QString logoOr(const QString &brand) const
    {
        const TransformViewPointer picture = grid_.grabSelectedImageAtSpot(0, 0);
        if (!picture)
            return brand;
        const PictureAddress file = PictureAddress::of(*picture);
        // For page "home", name "pic1" and type "png" the path is "home/pic1o.png" before
        // escaping. The logo template writes src without quotes, hence the unquoted form of
        // escaping.
        const QString source =
            HtmlEscape::escapeUnquotedHref(CodeFormat::format(T::logoSource, {pageName_, file.name, file.type}));
        const QRectF frame = picture->frame();
        return CodeFormat::format(T::logo, {source, TextForms::truncateToInt(frame.width()),
                                            TextForms::truncateToInt(frame.height())});
    }

    const PageGenerationRun &run_;
    SKTTable &grid_;
    const QString pageName_;
    const int number_;
    // Must stay declared after pageName_ and number_: members are initialised in order of
    // declaration, and this one is formatted from both.
    const QString collapseId_;
    myTextViewPointer styleCell_;
};

// The colours and font of a style cell as the rules write them; hover
// colours never set are written empty, as reading the page gives them.
struct BarStyle {
    // The two text colours are kept without "#", for "#%v" slots, while hover and background
    // become complete values for "%@" slots. Swapping the two kinds in a value list gives invalid
    // CSS.
    explicit BarStyle(const myTextView &cell)
        : hoverText(cell.hoverTextColorString().value_or(QString())),
          hover(colourValue(cell.hoverColorString().value_or(QString()))),
          background(colourValue(cell.backgroundHexColorString())), text(cell.textColorString()),
          size(cell.fontSize()), family(cell.familyName())
    {
    }

    OptionalText hoverText;
    QString hover;
    QString background;
    QString text;
    int size;
    OptionalText family;
};

// A drop-down column: its title cell and the items of the rows below.
QString dropdownColumn(const Bar &bar, myTextView &title, int column)
{
    // The link has to be set before it is dereferenced below.
    if (!title.link())
        title.setLink(QString());
    // A title without a link becomes the Bootstrap toggle that opens the menu. A linked title has
    // no toggle attributes, so a click follows the link. Both forms leave their li element open.
    const QString heading = title.link()->isEmpty()
                                ? CodeFormat::format(T::dropdownTitle, {cellText(title)})
                                : CodeFormat::format(T::linkedTitle, {unquotedHref(title.link()),
                                                                      unquotedTarget(title.linkOption()),
                                                                      cellText(title)});
    QString items = T::itemsOpening;
    // Row 0 holds the title, so the items begin at row 1.
    for (int row = 1; row < bar.rows(); ++row) {
        const myTextViewPointer item = bar.cell(row, column);
        if (!item)
            continue;
        if (!item->link())
            item->setLink(QString());
        const QString text = cellText(*item);
        // Cells without text give no item, but their unset link has already been replaced by then.
        if (TextBody::plainTextOf(*item).isEmpty())
            continue;
        items += u'\n';
        items += item->link()->isEmpty() ? CodeFormat::format(T::unlinkedItem, {text})
                                         : CodeFormat::format(T::linkedItem, {unquotedHref(item->link()),
                                                                              unquotedTarget(item->linkOption()),
                                                                              text});
    }
    // The menu template adds the closing li tag after the list, which nests the items inside the
    // title's element.
    return CodeFormat::format(T::menu, {heading, CodeFormat::format(T::itemsClosing, {items})});
}

// The centred bars' items: the cells of row 0 from the column given, each
// its text linked to its link.
QString linkedItems(const Bar &bar, int firstColumn)
{
    // Reads row 0 only and skips places without a cell. The link's target is not written in these
    // bars.
    QString items;
    for (int column = firstColumn; column < bar.columns(); ++column)
        if (const myTextViewPointer cell = bar.cell(0, column))
            items += u'\n' + CodeFormat::format(T::centredItem, {unquotedHref(cell->link()), cellText(*cell)});
    return items;
}

} // namespace

std::optional<CodeWidgetHelper> NavigationBarCode::generateDropdownmenu(const PageGenerationRun &run, SKTTable &grid)
{
    Bar bar(run, grid);
    const QString barClass = CodeFormat::format(T::dropdownClass, {bar.pageName(), bar.number()});
    const QString boxModel = bar.boxModel();
    const QString fixedClass = bar.fixedClass();
    if (!bar.hasCells())
        return std::nullopt;

    const bool showsBrand = grid.dropdownMenuShowBrandFlag() != 0;
    CodeWidgetHelper snippet;
    const QString brand = showsBrand ? bar.brand(snippet) : QString();
    const QString head = CodeFormat::format(
        T::dropdownHead, {barClass, fixedClass, bar.collapseId(), bar.collapseId(), brand, bar.collapseId()});
    QString menus;
    int lastColumn = -1;
    // With a brand, column 0 is taken by it and the menus start at column 1; otherwise column 0 is
    // a menu too.
    for (int column = showsBrand ? 1 : 0; column < bar.columns(); ++column) {
        const myTextViewPointer title = bar.cell(0, column);
        // Without a title cell the whole column is left out, including the cells below it.
        if (!title)
            continue;
        menus += u'\n' + dropdownColumn(bar, *title, column);
        lastColumn = column;
    }
    const QString body = CodeFormat::format(T::menuBody, {head, T::menuStart, menus, T::menuEnd, T::closing});

    // The style comes from the last column that has a title cell, not the grid's last column: with
    // titles in columns 1 and 2 of four, it is column 2. If no title was found, lastColumn is
    // still -1 and styleCell falls back when that lookup finds nothing.
    const myTextView &cell = bar.styleCell(lastColumn);
    const BarStyle s(cell);
    const QString header = CodeFormat::format(
        T::dropdownHeader,
        {s.hoverText, s.hover, s.hoverText, s.hover, s.background, s.text, s.size, s.family, s.text, s.size,
         s.family, s.text, s.hover, s.hoverText, bar.centring(), s.hoverText, s.hover, s.background, s.text, s.size,
         s.family, s.text, s.size, s.family, cell.textAlignment(), s.text, s.hoverText, s.hover, barClass, boxModel,
         bar.shadow()});
    CodeWidgetHelper result = bar.block(body, header);
    result.objectType = dropdownObject;
    result.fixedNavigationMenuFlag = bar.fixedNavigationMenuFlag();
    return result;
}

std::optional<CodeWidgetHelper> NavigationBarCode::generateNavBar(const PageGenerationRun &run, SKTTable &grid)
{
    Bar bar(run, grid);
    if (!bar.hasCells())
        return std::nullopt;
    QString brand;
    QString items;
    QString cellRules;
    // Built once from the run's text views and shared by the calls for all cells.
    const FieldLabels labels(run.textViewArray);
    for (int row = 0; row < bar.rows(); ++row) {
        for (int column = 0; column < bar.columns(); ++column) {
            const myTextViewPointer cell = bar.cell(row, column);
            if (!cell)
                continue;
            const CodeWidgetHelper code = TextViewCode::generateTextViewCode(run, labels, *cell, grid);
            // In a grid of two rows and three columns, (0,0) is the brand and the items are (0,1),
            // (0,2), (1,1) and (1,2), in that order.
            if (row == 0 && column == 0)
                brand = CodeFormat::format(T::navbarBrand, {code.bodyString});
            else if (column > 0)
                items += u'\n' + CodeFormat::format(T::cellItem, {code.bodyString});
            cellRules += u'\n' + code.headerString;
        }
    }
    const QString start = CodeFormat::format(T::defaultBarStart, {bar.collapseId(), bar.collapseId()});
    const QString head = CodeFormat::format(T::navbarHead, {start, brand, bar.collapseId()});
    const QString body = CodeFormat::format(T::menuBody, {head, T::menuStart, items, T::menuEnd, T::closing});
    const BarStyle s(bar.styleCell(0));
    // This template has a "%@" slot for the icon bars, so the text colour needs its "#" added
    // here; the other variants use "#%v" and pass s.text directly.
    const QString iconBars = CodeFormat::format(T::colourValue, {s.text});
    // The cells' own rules follow the bar's, so at equal specificity the cell's rule wins in the
    // browser.
    const QString header =
        CodeFormat::format(T::navbarHeader, {s.hoverText, s.hover, s.background, s.text, s.size, s.family, s.text,
                                             s.size, s.family, iconBars, s.hover, s.hoverText}) +
        cellRules;
    CodeWidgetHelper result = bar.block(body, header);
    result.partOfTableFlag = true;
    return result;
}

std::optional<CodeWidgetHelper> NavigationBarCode::generateNavBar_centered(const PageGenerationRun &run,
                                                                          SKTTable &grid)
{
    Bar bar(run, grid);
    if (!bar.hasCells())
        return std::nullopt;
    // This variant has no brand, so column 0 is an item like the others.
    const QString items = linkedItems(bar, 0);
    const QString head =
        CodeFormat::format(T::centredHead, {bar.collapseId(), bar.collapseId(), bar.collapseId()});
    const QString body = CodeFormat::format(T::menuBody, {head, T::menuStart, items, T::menuEnd, T::closing});
    // The last column's cell sets the style here, and the centring is part of the header template
    // rather than read from the grid's flag.
    const BarStyle s(bar.styleCell(bar.columns() - 1));
    return bar.block(body, CodeFormat::format(T::centredHeader, {s.hoverText, s.hover, s.background, s.text, s.size,
                                                                 s.family, s.text, s.size, s.family, s.text,
                                                                 s.hover, s.hoverText}));
}

std::optional<CodeWidgetHelper> NavigationBarCode::generateNavBar_Fixed(const PageGenerationRun &run, SKTTable &grid)
{
    Bar bar(run, grid);
    if (!bar.hasCells())
        return std::nullopt;
    const QString barClass = CodeFormat::format(T::fixedClass, {bar.pageName(), bar.number()});
    CodeWidgetHelper brandSnippet;
    const QString brand = bar.brand(brandSnippet);
    QString items;
    // Starts with the brand's rules, so they come before those of the items; it is empty when
    // there is no brand cell.
    QString cellRules = brandSnippet.headerString;
    for (int column = 1; column < bar.columns(); ++column) {
        const myTextViewPointer cell = bar.cell(0, column);
        if (!cell)
            continue;
        const CodeWidgetHelper snippet = SnippetViewCode::generateSnippetCode(run, *cell, grid);
        // A linked cell's snippet goes into the li as it stands. An unlinked one is wrapped in an
        // anchor with an empty href, which lets the bar's "li > a" rules apply to it.
        items += u'\n' + CodeFormat::format(isEmpty(cell->link()) ? T::unlinkedItem : T::cellItem,
                                            {snippet.bodyString});
        cellRules += u'\n' + snippet.headerString;
    }
    // The same name serves as the bar's class, the toggle's target and the id of the collapsing
    // part. The last two must agree or the button opens nothing.
    const QString head = CodeFormat::format(T::fixedHead, {barClass, bar.fixedClass(), barClass, brand, barClass});
    const QString body = CodeFormat::format(T::fixedBody, {head, items, T::closing});

    const myTextView &cell = bar.styleCell(bar.columns() - 1);
    const BarStyle s(cell);
    // Half the height left over beside the button, cut to a whole number: a cell 50 high gives (50
    // - 25) / 2 = 12 above and below.
    const int toggleMargin = (cell.height() - toggleHeight) / 2;
    const QString header = CodeFormat::format(
        T::fixedHeader,
        {s.hoverText, s.hover, s.background, s.text, s.size, s.family, s.text, s.size, s.family, s.text, s.hover,
         s.hoverText, bar.centring(), QString(), cell.height(), cell.height(), toggleMargin, toggleMargin,
         bar.shadow(), barClass, bar.boxModel()});
    CodeWidgetHelper result = bar.block(body, CodeFormat::format(T::fixedHeaders, {header, cellRules}));
    result.objectType = menuObject;
    result.fixedNavigationMenuFlag = bar.fixedNavigationMenuFlag();
    return result;
}

std::optional<CodeWidgetHelper> NavigationBarCode::generateNavBar_Fixed_Centered(const PageGenerationRun &run,
                                                                                SKTTable &grid)
{
    Bar bar(run, grid);
    if (!bar.hasCells())
        return std::nullopt;
    const myTextViewPointer brandCell = bar.cell(0, 0);
    // Stands in for a missing brand cell and must be declared outside the expression below, since
    // brand may refer to it until the head is built.
    const myTextView blank;
    const myTextView &brand = brandCell ? *brandCell : blank;
    // Starts at column 1 because column 0 supplies the brand, which is plain text here rather than
    // a snippet.
    const QString items = linkedItems(bar, 1);
    const QString head = CodeFormat::format(T::fixedCentredHead, {bar.collapseId(), bar.collapseId(),
                                                                  quotedHref(brand.link()), cellText(brand),
                                                                  bar.collapseId()});
    const QString body = CodeFormat::format(T::fixedBody, {head, items, T::closing});
    const BarStyle s(bar.styleCell(bar.columns() - 1));
    // The head always carries the fixed class, whatever the grid's flag says, and the header
    // template pads the page body by 50px so that its top is not hidden behind the bar.
    return bar.block(body, CodeFormat::format(T::fixedCentredHeader,
                                              {s.hoverText, s.hover, s.background, s.text, s.size, s.family, s.text,
                                               s.size, s.family, s.text, s.hover, s.hoverText}));
}
