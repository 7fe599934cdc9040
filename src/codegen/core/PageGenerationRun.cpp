#include "PageGenerationRun.h"

#include "ScratchText.h"

#include "document/SKTDocument.h"

PageGenerationRun::PageGenerationRun(const SKTDocument &document, const QString &pageName, bool publish,
                                     bool imagesChanged)
    : document(document), pageName(pageName), publish(publish), imagesChanged(imagesChanged),
      stacking(document), formPairing(document), parts(ScratchText::takeParts())
{
}

PageGenerationRun::~PageGenerationRun() { ScratchText::giveBack(std::move(parts)); }
