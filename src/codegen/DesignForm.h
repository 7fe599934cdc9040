#pragma once

#include "DesignHeadPieces.h"

#include <QString>

class SKTDocument;
struct PageGenerationRun;

// The design form of a page: the absolutely positioned page whose rules
// carry the editor's data and whose marker lines after the page carry its
// settings, so the page reader can rebuild it. Markers that do not apply
// leave their line empty: every marker keeps its line.
class DesignForm {
public:
    DesignForm() = delete;

    // Stores into the document what the design form settles: the trimmed
    // custom header code, the base template's header code (emptied unless
    // inherited) and, when empty, the publish extension (the page file's).
    static void prepare(SKTDocument &document);
    static DesignHeadPieces headPieces(const PageGenerationRun &run, bool localFrameworks);
    // The text of the separate style file.
    static QString styleFile(const PageGenerationRun &run, const DesignHeadPieces &pieces);
    // The page, its head built from the pieces, with its marker lines,
    // through the page pass (HtmlEscape::replaceSpecialCharacters).
    static QString page(const PageGenerationRun &run, const DesignHeadPieces &pieces);
    // Writes the separate style file ("mobile.css" for a mobile version, else
    // "full.css") into the page folder, atomically, as ASCII when the text
    // is ASCII, else as UTF-16 behind its byte-order mark. A failure is
    // logged and keeps the old file.
    static bool writeStyleFile(const SKTDocument &document, const QString &text);
};
