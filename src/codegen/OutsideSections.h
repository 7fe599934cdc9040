#pragma once

#include <QString>
#include <QStringList>

class SKTDocument;

// The elements of a responsive page that its published page leaves out:
// the published page takes an element from the section cell its rectangle
// meets, and these meet none (a page from an older file may hold such).
// Sections, their handle bars and lines are none of them; galleries and
// widgets are published on their own where no section holds them, and the
// pictures of slideshows with their owners.
class OutsideSections {
public:
    OutsideSections() = delete;

    static int count(const SKTDocument &page);

    // The site's commands publish pages that are not open: each page's
    // count is kept when its published page is written, by its site's work
    // folder and its name.
    static void note(const SKTDocument &page);
    // Of the pages of the site (their document names), those noted.
    static int countInSite(const QString &siteWorkFolder, const QStringList &documentNames);
    // Of the pages of the site as its work folder holds them (their page
    // files' names there), each read from its own page file: a page that
    // was not generated in this run counts too. A page that cannot be read
    // counts none.
    static int countStored(const QString &siteWorkFolder, const QStringList &pageFileNames);
};
