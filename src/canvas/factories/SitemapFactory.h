#pragma once

#include "document/SitePage.h"

#include <QLatin1String>
#include <QList>
#include <QPointF>

class FactoryCanvas;
class SKTTable;

// Tables listing the pages of the site being edited, each cell linked to
// its page's published file: the sitemap (the page titles in one row or one
// column, a page without a title by its file name) and the table of contents (a title column and a column of page
// numbers, the pages' positions in the page list). Never placed into
// sections. Each adds one table on top of the page; selects nothing and
// names no undo step.
class SitemapFactory {
public:
    static constexpr QLatin1String TableOfContentsGridType{"TableOfContents"};
    static constexpr int SitemapCellWidth = 350;
    static constexpr int SitemapCellHeight = 40;
    static constexpr int ContentsTitleWidth = 1000;
    static constexpr int ContentsNumberWidth = 50;
    static constexpr int ContentsRowHeight = 50;
    static constexpr int ContentsWidth = 1050;

    explicit SitemapFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The sitemap of the pages, 100 right of and 80 below the top left
    // corner of the part of the page in view.
    SKTTable *addTableOfSitemap(bool horizontal, const QList<SitePage> &pages);
    // The sitemap of the open site's pages.
    SKTTable *addTableOfSitemapHorizontal();
    SKTTable *addTableOfSitemapVertical();
    // The table of contents of the open site's pages at the point: one row
    // per titled page.
    SKTTable *addTableOfContents(const QPointF &point);

private:
    FactoryCanvas &canvas_;
};
