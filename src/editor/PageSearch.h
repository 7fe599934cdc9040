#pragma once

#include "document/SitePage.h"

#include "platform/SearchFolding.h"

#include <QString>

// How the page list's search finds pages: the search text occurring in the
// page's title, a blank and its name, whatever the letter case and accents.
class PageSearch {
public:
    PageSearch() = delete;

    static QString folded(const QString &text) { return SearchFolding::folded(text); }
    // The folded text a page is found by.
    static QString searchText(const SitePage &page);
    // An empty search finds every page.
    static bool matches(const QString &foldedPageText, const QString &foldedSearch)
    {
        return SearchFolding::matches(foldedPageText, foldedSearch);
    }
};
