#pragma once

struct PageGenerationRun;

// The texts stage: every text of the run, the back-most first and numbered
// from 0 ("text0"), becomes its design rule and its markup. Form fields give
// the form mailer their capture lines and mail entries, and the submit
// button its text; in the responsive layout every text element also gives
// its block of the published page.
//
// Generation stores back into the texts what it settled: a clear text or
// border colour becomes black, a link without target opens in "_self", a
// text without form type has no form tag (-99).
class TextCode {
public:
    TextCode() = delete;

    static void generateTextCode(PageGenerationRun &run);
};
