/*
 * Joins a page's title and name into one folded search text.
 */
#include "PageSearch.h"

QString PageSearch::searchText(const SitePage &page) { return folded(page.pageTitle + u' ' + page.pageName); }
