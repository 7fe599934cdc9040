#pragma once

#include <QString>

#include <array>
#include <optional>

struct SitePage;

// The published pages of a responsive site rebuilt in its work folder from
// the fragment files, without opening them, once the shared header or
// footer changed: each page's own parts with the shared pages' parts
// merged in, the header's before and the footer's after each part. A
// shared page is rebuilt from its own parts only.
//
// The head is the rebuilt page's own; its framework links and clear-fix
// rules are the generator's, and its title, description and keywords are
// escaped as the generator escapes them.
class ResponsiveSiteAssembly {
public:
    enum class Outcome { NotDue, Rebuilt, NotWritten };
    // How a page's published file is weighed against the shared pages'
    // parts. By the files' times; or, for a page published from the shared
    // parts that an earlier listing of the site left (the page shown while
    // the site was listed anew), not by time at all: its file can be newer
    // than the parts just listed and yet hold older ones.
    enum class Timing { ByFileTimes, PublishedBeforeListing };

    // Reads the shared pages' parts once: a run rewrites published files
    // only, never fragment files.
    explicit ResponsiveSiteAssembly(const QString &siteFolder);

    // The shared header's or footer's rules or body was written when the
    // page's published file was, or later; whatever their times for a page
    // published before the listing. A page whose published file is missing,
    // or whose names are no plain file names, is never due.
    bool isDue(const SitePage &page, Timing timing = Timing::ByFileTimes) const;
    // The page's published text from the fragment files.
    QString assembledPage(const SitePage &page) const;
    // Replaces the published file of a due page atomically; a file that
    // cannot be written keeps its old text and is logged.
    Outcome rebuildIfDue(const SitePage &page, Timing timing = Timing::ByFileTimes) const;

private:
    // A shared page's five parts in the order of PageFileNames::fragmentParts;
    // none for a part without its file.
    using SharedParts = std::array<std::optional<QString>, 5>;

    SharedParts readSharedParts(const QString &sharedPage) const;

    QString siteFolder_;
    SharedParts header_;
    SharedParts footer_;
    QString frameworkLinks_;
};
