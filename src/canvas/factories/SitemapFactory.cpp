/*
 * Builds tables of linked cells from the list of pages, either as a plain strip of titles or as
 * rows of title and number. Both kinds make their cells through pageCell, collect them with the
 * grid's size and bounds in a TableKeys, and hand that to TableBuilder, which puts the table on
 * top. The column and row counts, the spot given to each cell and the bounds are worked out
 * separately here, so a change to one has to be carried into the others.
 */
#include "SitemapFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "TableBuilder.h"
#include "TableCells.h"

#include <QFileInfo>


namespace {

using C = TableCells;
using P = FactoryProperties;

constexpr QPointF kSitemapOffset(100, 80);
// Shared by the sitemap and the table of contents.
constexpr int kPadding = 5;
constexpr int kSitemapFontSize = 15;
constexpr int kContentsFontSize = 25;

const CellValues kSitemapCell = CellValues()
                                   .withInnerFont(P::HelveticaNeue, kSitemapFontSize)
                                   .withFont(P::HelveticaNeue, kSitemapFontSize)
                                   .withTextColors(P::WhiteHex)
                                   .withColorString(P::GreyText)
                                   .withBackgroundHexColorString(P::GreyText)
                                   .withHoverColorString(C::LinkHoverBlue)
                                   .withBorder(P::NoBorder, 1, P::BlackHex);
const CellValues kContentsCell = CellValues()
                                    .withInnerFont(P::HelveticaNeue, kContentsFontSize)
                                    .withTextColorString(P::GreyText)
                                    .withColorString(C::Clear)
                                    .withBackgroundHexColorString(C::Clear)
                                    .withHoverColorString(C::LinkHoverBlue)
                                    .withBorder(P::NoBorder, 1, P::BlackHex);

// A default cell of the page, linked to its published file.
myTextViewPointer pageCell(const QString &text, const SitePage &page, const CellValues &values, int row, int column)
{
    myTextViewPointer cell = TableCells::createNewTableCell();
    TableCells::setText(*cell, text);
    TableCells::setSpot(*cell, row, column);
    TableCells::apply(values, *cell);
    cell->setLink(page.pagePublishFileName);
    return cell;
}

// The page's title; a page without one is named by its file name, so that
// no link of the sitemap is empty.
QString sitemapText(const SitePage &page)
{
    return page.pageTitle.isEmpty() ? QFileInfo(page.documentName).completeBaseName() : page.pageTitle;
}

} // namespace

SKTTable *SitemapFactory::addTableOfSitemap(bool horizontal, const QList<SitePage> &pages)
{
    // The direction only decides which side of the grid grows with the pages; the other side stays
    // 1.
    const int count = int(pages.size());
    TableKeys keys;
    keys.columns = horizontal ? count : 1;
    keys.rows = horizontal ? 1 : count;
    for (int index = 0; index < count; ++index) {
        // The index runs along the growing side: the third page sits at row 0, column 2 in a
        // horizontal sitemap and at row 2, column 0 in a vertical one.
        myTextViewPointer cell = pageCell(sitemapText(pages[index]), pages[index], kSitemapCell,
                                          horizontal ? 0 : index, horizontal ? index : 0);
        cell->setWidth(SitemapCellWidth);
        cell->setHeight(SitemapCellHeight);
        keys.cells.append(cell);
    }
    // The bounds are the sum of the cells: three pages give 1050 x 40 horizontally and 350 x 120
    // vertically.
    keys.bounds = QRectF(InsertionPoints::fromVisibleArea(canvas_, kSitemapOffset),
                         QSizeF(keys.columns * SitemapCellWidth, keys.rows * SitemapCellHeight));
    keys.padding = kPadding;
    return TableBuilder(canvas_).insertOnTop(keys, TableBuilder::Stamp::None);
}

SKTTable *SitemapFactory::addTableOfSitemapHorizontal() { return addTableOfSitemap(true, canvas_.siteIconArray()); }

SKTTable *SitemapFactory::addTableOfSitemapVertical() { return addTableOfSitemap(false, canvas_.siteIconArray()); }

SKTTable *SitemapFactory::addTableOfContents(const QPointF &point)
{
    const QList<SitePage> pages = canvas_.siteIconArray();
    TableKeys keys;
    // Counts the rows really filled, apart from the page index, so that skipped pages leave no gap
    // in the grid.
    int rows = 0;
    for (int index = 0; index < pages.size(); ++index) {
        const SitePage &page = pages[index];
        if (page.pageTitle.isEmpty())
            continue;
        myTextViewPointer title = pageCell(page.pageTitle, page, kContentsCell, rows, 0);
        title->setWidth(ContentsTitleWidth);
        title->setHeight(ContentsRowHeight);
        // The number is the page's index in the full list, from 0, not its row: with the titles
        // "Home", none and "About", the two rows show 0 and 2.
        myTextViewPointer number = pageCell(QString::number(index), page, kContentsCell, rows, 1);
        number->setWidth(ContentsNumberWidth);
        number->setHeight(ContentsRowHeight);
        number->setFixedWidthFlag(1);
        keys.cells << title << number;
        ++rows;
    }
    // ContentsWidth must stay the sum of the title and number widths, 1000 + 50; four titled pages
    // give bounds of 1050 x 200.
    keys.bounds = QRectF(InsertionPoints::wholePoint(point), QSizeF(ContentsWidth, rows * ContentsRowHeight));
    keys.columns = 2;
    keys.rows = rows;
    keys.padding = kPadding;
    keys.gridType = QString(TableOfContentsGridType);
    return TableBuilder(canvas_).insertOnTop(keys, TableBuilder::Stamp::None);
}
