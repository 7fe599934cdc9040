#pragma once

struct PageGenerationRun;

// The HTML snippets stage: every snippet of the run (in the responsive
// layout also the cell texts a tables stage hands on), the back-most first
// and numbered from 0 ("snippet0"), becomes its design rule and a division
// holding its HTML, which is the author's own and written unchanged. In the
// absolute layout a raw snippet gets a short rule and a formatted one the
// rule of a text box; in the responsive layout the rule is the one the
// page reader reads back for texts (StaticTextCode), and with the publish
// flag each snippet also gives its block of the published page.
//
// Generation stores back the template name and black for a formatted
// snippet's clear border colour, and marks the web fonts used.
class SnippetCode {
public:
    SnippetCode() = delete;

    static void generateSnippetCode(PageGenerationRun &run);
};
