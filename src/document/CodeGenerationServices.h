#pragma once

#include "platform/Seam.h"

#include <QString>

class SKTDocument;

// The page generator as the document uses it. The null implementation
// generates nothing and leaves gGeneratedSourceCode as it is.
class CodeGenerationServices : public Seam<CodeGenerationServices> {
public:
    // Generates the design form (publish false) or the publish form of the
    // document's page into gGeneratedSourceCode; writes image files while the
    // document asks for them and the images flag is set.
    virtual void generateSourceCode(SKTDocument *, const QString & /*pageName*/, bool /*publish*/,
                                    bool /*imagesChanged*/) {}
    virtual void populateSlideshowImageDimensions(SKTDocument *) {}
    virtual void populateTableNumbers(SKTDocument *) {}
};
