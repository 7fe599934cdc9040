/*
 * Builds navigation tables and the text carousel from one row of values per kind. The entry point
 * looks up the kind's row, makes the cells in reading order with that row's text function and cell
 * values, works out the rectangle and hands everything to a TableBuilder as one TableKeys. The
 * kinds differ in their rows alone, and the building code branches on a row's fields, not on the
 * kind. The rows are built once and only read afterwards; the section number and the section
 * width, where a kind uses them, are fetched at each call.
 */
#include "NavigationFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "SectionEngine.h"
#include "TableBuilder.h"
#include "TableCells.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using C = TableCells;
using P = FactoryProperties;
using A = SKTGraphic::Attribute;
using Kind = NavigationFactory::Kind;
using N = NavigationFactory;

// Columns count from 0 and go into the text as they are, so a four-column bar reads Item 0 to Item
// 3.
QString itemText(int, int column) { return QString(N::ItemFormat).arg(column); }

// Column 0 holds the brand, so the links start at 1: Link 1 to Link 4 in the five-column fixed
// bar, Link 1 to Link 3 in the four-column centred one.
QString brandAndLinkText(int, int column) { return column == 0 ? QString(N::Brand) : QString(N::LinkFormat).arg(column); }

// Row 0 is the menu bar itself, the brand and then Main Menu Item 1 to 3. In the rows below, each
// column holds the submenu of the item above it; column 0 stays blank there because the brand has
// no submenu.
QString menuText(int row, int column)
{
    if (row == 0)
        return column == 0 ? QString(N::Brand) : QString(N::MainMenuItemFormat).arg(column);
    return column == 0 ? QString() : QString(N::SubmenuItem);
}

// Each column is one slide, read downwards: title, text, signature. Only the title depends on the
// column, counted from 1 for the reader, so column 0 is Slide 1.
QString slideText(int row, int column)
{
    switch (row) {
    case 0: return QString(N::SlideFormat).arg(column + 1);
    case 1: return QString(N::SlideText);
    // With the carousel's three rows this is row 2; a further row would repeat the signature.
    default: return QString(N::Signature);
    }
}

constexpr int kPadding = 5;
constexpr QLatin1String kEmpty{""};

// One kind: its grid and cell texts, its cells' values, its rectangle in
// the absolute layout (the section width when it spans it), and its keys.
struct KindValues {
    Kind kind;
    QLatin1String gridType;
    int rows;
    int columns;
    // Called once for each cell with its row and column, both counted from 0. The single-row kinds
    // ignore the row.
    QString (*text)(int row, int column);
    CellValues cell;
    // Not read when spansSectionWidth is set, which is why the fixed bar can leave it at 0.
    int width;
    // The height of the whole table, not of a row: the drop-down menu has 250 for its five rows.
    int height;
    bool spansSectionWidth;
    // Navigation kinds share a new section number.
    bool numbered;
    // In the responsive layout the carousel asks for this at the point
    // itself; the others for their absolute rectangle.
    std::optional<QSizeF> requestedAtPoint;
    // The title and signature rows of the carousel keep their height.
    bool fixedTitleRows;
    // Table attributes that only some kinds carry, with their values as Latin-1 text; add
    // translates each attribute to its key name.
    std::vector<std::pair<A, const char *>> furtherKeys;
};

// Shared by the plain and the centred bar. It is const, so the centred bar's withTextAlignment
// yields changed values for that row and leaves these alone: a change here reaches both bars.
const CellValues kBarCell = CellValues()
                               .withInnerFont(C::Actor, 14)
                               .withFont(P::HelveticaNeue, 15)
                               .withTextColors(C::CellTextColor)
                               .withColorString(P::WhiteHex)
                               .withBackgroundHexColorString(P::WhiteHex)
                               .withHoverColorString(C::HoverBlue)
                               .withHoverTextColorString(P::WhiteHex)
                               .withBorder(P::SolidBorder, 1, P::BlackHex)
                               .withTextAlignment(P::LeftAlignment);

// Holds one row for every Kind. add uses the row it finds without testing for a missing one, so a
// new Kind needs its row here before it can be added to a page.
const std::vector<KindValues> &kinds()
{
    // Built at the first call and kept until the program ends, so references to its rows stay
    // valid. Nothing that may differ from one call to the next belongs in it.
    static const std::vector<KindValues> table = {
        {
            .kind = Kind::Navbar,
            .gridType = N::NavbarGridType,
            .rows = 1,
            .columns = 4,
            .text = itemText,
            .cell = kBarCell,
            .width = 1200,
            .height = 50,
            .spansSectionWidth = false,
            .numbered = true,
            .requestedAtPoint = std::nullopt,
            .fixedTitleRows = false,
            .furtherKeys = {{A::SameWidthForAllColumnsFlag, "1"}},
        },
        {
            .kind = Kind::NavbarCentered,
            .gridType = N::NavbarCenteredGridType,
            .rows = 1,
            .columns = 4,
            .text = itemText,
            .cell = kBarCell.withTextAlignment(C::Center),
            .width = 1200,
            .height = 50,
            .spansSectionWidth = false,
            .numbered = true,
            .requestedAtPoint = std::nullopt,
            .fixedTitleRows = false,
            .furtherKeys = {},
        },
        {
            .kind = Kind::Dropdownmenu,
            .gridType = SKTTable::DropdownMenuGridType,
            .rows = 5,
            .columns = 4,
            .text = menuText,
            .cell = CellValues()
                        .withInnerFont(C::Actor, 20)
                        .withFont(C::JosefinSans, 20)
                        .withTextColors(P::BlackHex)
                        .withColorString(C::Clear)
                        .withBackgroundHexColorString(P::WhiteHex)
                        .withBorder(P::NoBorder, 0, P::BlackHex)
                        .withTextAlignment(P::LeftAlignment)
                        .withLink(kEmpty, kEmpty),
            .width = 1200,
            .height = 250,
            .spansSectionWidth = false,
            .numbered = true,
            .requestedAtPoint = std::nullopt,
            .fixedTitleRows = false,
            .furtherKeys = {{A::NavbarCenteredFlag, "Yes"}, {A::DropdownMenuShowBrandFlag, "1"}},
        },
        {
            .kind = Kind::NavbarFixed,
            .gridType = N::NavbarFixedGridType,
            .rows = 1,
            .columns = 5,
            .text = brandAndLinkText,
            .cell = CellValues()
                        .withFont(C::JosefinSans, 20)
                        .withTextColors(P::BlackHex)
                        .withBackgroundHexColorString(P::WhiteHex)
                        .withHoverColorString(C::HoverBlue)
                        .withHoverTextColorString(P::WhiteHex)
                        .withBorder(P::NoBorder, 0, P::BlackHex)
                        .withTextAlignment(C::Center)
                        .withVerticalAlignment(1),
            .width = 0,
            .height = 70,
            .spansSectionWidth = true,
            .numbered = true,
            .requestedAtPoint = std::nullopt,
            .fixedTitleRows = false,
            .furtherKeys = {{A::VerticalAlignment, "1"}},
        },
        {
            .kind = Kind::NavbarFixedCentered,
            .gridType = N::NavbarFixedCenteredGridType,
            .rows = 1,
            .columns = 4,
            .text = brandAndLinkText,
            .cell = CellValues()
                        .withInnerFont(C::Actor, 14)
                        .withFont(P::HelveticaNeue, 15)
                        .withTextColors(P::WhiteHex)
                        .withColorString(C::Clear)
                        .withBackgroundHexColorString(P::BlackHex)
                        .withHoverColorString(C::HoverBlue)
                        .withHoverTextColorString(P::WhiteHex)
                        .withBorder(P::SolidBorder, 1, P::BlackHex)
                        .withTextAlignment(P::LeftAlignment),
            .width = 400,
            .height = 50,
            .spansSectionWidth = false,
            .numbered = true,
            .requestedAtPoint = std::nullopt,
            .fixedTitleRows = false,
            .furtherKeys = {},
        },
        {
            .kind = Kind::TextCarousel,
            .gridType = N::TextCarouselGridType,
            .rows = 3,
            .columns = 4,
            .text = slideText,
            .cell = CellValues()
                        .withFont(C::JosefinSans, 20)
                        .withTextColors(C::CellTextColor)
                        .withColorString(C::Clear)
                        .withBorder(P::NoBorder, 0, P::BlackHex)
                        .withTextAlignment(P::LeftAlignment),
            .width = 1200,
            .height = 200,
            .spansSectionWidth = false,
            .numbered = false,
            .requestedAtPoint = QSizeF(200, 200),
            .fixedTitleRows = true,
            .furtherKeys = {{A::CarouselIndicatorFlag, "1"},
                            {A::CarouselArrowFlag, "1"},
                            {A::CarouselAutoPlayFlag, "1"},
                            {A::CarouselSpeed, "10"},
                            {A::CarouselIndicatorColor, "Dark"},
                            {A::CarouselArrowColor, "Dark"}},
        },
    };
    return table;
}

} // namespace

SKTTable *NavigationFactory::add(Kind kind, const QPointF &point)
{
    const auto &table = kinds();
    const KindValues &values =
        *std::find_if(table.begin(), table.end(), [kind](const KindValues &row) { return row.kind == kind; });
    // Taken once, before the loop, so that all cells and the table's own key carry the same
    // number. The 0 of an unnumbered kind is a filler: both places that write the number test
    // numbered first.
    const int number = values.numbered ? canvas_.sections().findNextSectionNumber() : 0;

    TableKeys keys;
    for (int row = 0; row < values.rows; ++row) {
        // Cells are appended row by row, so the cell at row r and column c has index r * columns +
        // c; in the four-column menu, row 2 and column 1 give index 9.
        for (int column = 0; column < values.columns; ++column) {
            myTextViewPointer cell = TableCells::plainCell(values.text(row, column));
            TableCells::setSpot(*cell, row, column);
            TableCells::apply(values.cell, *cell);
            // Of the carousel's three rows this picks 0 and 2, the title and the signature. Row 1,
            // the slide text, gets no fixed height.
            if (values.fixedTitleRows && row != 1) {
                cell->setFixedHeightFlag(1);
                cell->setHeight(CarouselFixedRowHeight);
            }
            if (values.numbered)
                cell->setSectionNumber(number);
            keys.cells.append(cell);
        }
    }
    // The x of the point is dropped and its y cut to a whole number: a point at (80, 37.8) gives a
    // rectangle at (0, 37). The section width is read here, at the time of the call, because the
    // table of kinds keeps its values from the first one.
    const QRectF absolute(0, TextForms::truncateToInt(point.y()), values.spansSectionWidth ? gSectionWidth : values.width,
                          values.height);
    // For the carousel this is 200 by 200 with its corner exactly at the point, not cut to whole
    // numbers; its absolute rectangle remains 1200 by 200.
    const QRectF requested = values.requestedAtPoint ? QRectF(point, *values.requestedAtPoint) : absolute;
    TableBuilder builder(canvas_);
    // The builder is given both rectangles and answers the one to use, so the bounds must be
    // settled before the keys are inserted below.
    keys.bounds = builder.placement(point, absolute, requested, TableBuilder::Room::Made);
    keys.columns = values.columns;
    keys.rows = values.rows;
    keys.padding = kPadding;
    keys.gridType = QString(values.gridType);
    if (values.numbered)
        keys.furtherKeys.insert(FactoryProperties::key(A::SectionNumber), TextForms::formatInt(number));
    // No row lists the section number among its further keys, so this loop cannot replace the one
    // inserted above.
    for (const auto &[key, value] : values.furtherKeys)
        keys.furtherKeys.insert(FactoryProperties::key(key), QString::fromLatin1(value));
    return builder.insertOnTop(keys, TableBuilder::Stamp::SectionUnderOrigin);
}
