#pragma once

#include "DesignHeadPieces.h"

#include <QString>

struct PageGenerationRun;

// The design form of a page: the absolutely positioned page whose rules
// carry the editor's data and whose marker lines after the page carry its
// settings, so the page reader can rebuild it. Markers that do not apply
// leave their line empty: every marker keeps its line.
class DesignForm {
public:
    DesignForm() = delete;

    // Builds the head pieces and stores back into the document what they
    // settle: the trimmed custom header code and the base template's header
    // code (emptied unless inherited).
    static DesignHeadPieces headPieces(PageGenerationRun &run, bool localFrameworks);
    static QString head(const PageGenerationRun &run, const DesignHeadPieces &pieces);
    // The text of the separate style file.
    static QString styleFile(const PageGenerationRun &run, const DesignHeadPieces &pieces);
    // The page with its marker lines; an empty publish extension first takes
    // the page file's extension in the document.
    static QString page(PageGenerationRun &run, const QString &head);
    // Writes the separate style file ("mobile.css" for a mobile version, else
    // "full.css") into the page folder, atomically, as ASCII when the text
    // is ASCII, else as UTF-16 behind its byte-order mark. A failure is
    // logged and keeps the old file.
    static bool writeStyleFile(const PageGenerationRun &run, const QString &text);
};
