#pragma once

#include <QString>

#include <optional>

class SKTDocument;

// The parts of a published responsive page kept as files beside the page in
// the site's work folder ("P/P_header.txt" ... for the page P), so that the
// site's shared header and footer pages reach every page and a site can be
// rebuilt from them. A file holds its part exactly: ASCII when the text is
// ASCII, else UTF-16 behind its byte-order mark.
class FragmentFiles {
public:
    FragmentFiles() = delete;

    // The five parts of a published page.
    struct Parts {
        // The page's rules.
        QString header;
        QString body;
        // The web-font link.
        QString font;
        // On form pages followed by the form's code.
        QString customHeaderCode;
        QString javascript;
    };

    // Writes each part whose file does not already hold it, atomically (a
    // failed write is logged and keeps the old file); a file that holds it
    // is left untouched. Nothing is written unless the site's work folder is
    // known, the page has a plain name and its folder is there.
    static void writeFragmentFiles(const SKTDocument &document, const Parts &parts);
    // Joins the shared header's parts and then the shared footer's into the
    // page's, by a line feed: the header's before the page's, the footer's
    // rules and body after the page's, its link, header code and script
    // before everything. A shared page takes none; a missing file is
    // skipped, one that is neither ASCII nor UTF-16 with its mark is
    // skipped and logged.
    static void mergeSharedParts(const SKTDocument &document, Parts &parts);

    // A fragment file's text: ASCII, else UTF-16 behind its byte-order mark
    // (either byte order); none for a file that cannot be read or is
    // neither.
    static std::optional<QString> readFragment(const QString &path);
    // The file holds exactly the text as a fragment file writes it.
    static bool areFileContentsTheSame(const QString &text, const QString &path);
    // The file of a page's part (a word of PageFileNames::fragmentParts)
    // inside the site's work folder.
    static QString fragmentPath(const QString &siteFolder, const QString &page, QStringView part);
};
