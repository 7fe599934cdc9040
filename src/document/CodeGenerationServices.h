#pragma once

#include "GeneratedPage.h"
#include "GenerationOptions.h"

#include "platform/Seam.h"

class SKTDocument;

// The page generator as the document uses it. The null implementation
// prepares nothing, generates an empty page and writes no file.
class CodeGenerationServices : public Seam<CodeGenerationServices> {
public:
    // Settles in the document what generation reads and would otherwise
    // change while it writes: numbers, fallbacks, derived settings.
    virtual void prepare(SKTDocument &, const GenerationOptions &) {}
    // The design form or the published form of a prepared page; changes
    // neither the document nor its elements and writes no file of its own
    // (the published page of a site updates its fragment files).
    virtual GeneratedPage generate(const SKTDocument &, const GenerationOptions &) { return {}; }
    // Writes the files the generated page wants beside it and removes the
    // media it no longer uses; a picture that could not be written is
    // reported and may count the page as changed.
    virtual void writeFiles(SKTDocument &, const GeneratedPage &) {}
    // Takes back a page its caller has finished with, so that the next
    // generation of the thread writes into its room.
    virtual void giveBack(GeneratedPage &&) {}
};
