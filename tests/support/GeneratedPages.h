#pragma once

#include "document/CodeGenerationServices.h"
#include "document/SKTDocument.h"

// A generation as saving runs it: the page prepared, generated, and the
// files it wants written. Answers the page's text.
inline QString generatePage(CodeGenerationServices &generator, SKTDocument &document, const GenerationOptions &options)
{
    generator.prepare(document, options);
    const GeneratedPage page = generator.generate(document, options);
    generator.writeFiles(document, page);
    return page.pageText;
}

inline QString generatePage(CodeGenerationServices &generator, SKTDocument &document, const QString &pageName,
                            bool publish = false, bool picturesChanged = false)
{
    return generatePage(generator, document,
                        {pageName, publish ? GenerationOptions::Purpose::Publish : GenerationOptions::Purpose::Design,
                         picturesChanged});
}
