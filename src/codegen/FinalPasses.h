#pragma once

#include <QString>

class SKTDocument;

// The passes that close every generation over the whole page text.
class FinalPasses {
public:
    FinalPasses() = delete;

    // The profile editions' field blocks: for each field of the page's
    // profile, in the order of the edition's field names (as many as both
    // have), a blank line and the field's named block. Empty without
    // profile fields.
    static QString profileBlocks(const SKTDocument &document);
};
