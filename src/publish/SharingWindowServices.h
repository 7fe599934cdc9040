#pragma once

#include "platform/Seam.h"

class SKTDocument;

// What the share panel asks of the editor window that shows a document.
// With no window every call is skipped.
class SharingWindowServices : public Seam<SharingWindowServices> {
public:
    // The inspector lets go of the selection while a sharing service's own
    // window has the focus, and takes it up again afterwards.
    virtual void unbindEverything(SKTDocument *) {}
    virtual void restoreBinding(SKTDocument *) {}
    // Brings the document's editor window to the front and makes it key;
    // false when the document has no editor window.
    virtual bool bringWindowToFront(SKTDocument *) { return false; }
    virtual void deSelectAllObjects(SKTDocument *) {}
    // The PDF book of all the site's pages, fully regenerated or from the
    // cached page pictures.
    virtual void generateTruePDFFile(SKTDocument *) {}
    virtual void generateTruePDFFileFast(SKTDocument *) {}
};
