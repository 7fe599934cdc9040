#pragma once

#include "platform/Seam.h"

#include <QString>

class SKTDocument;

// What the editor window asks of the application's shared document
// controller, which keeps the open page documents and their windows. With
// none installed there is no current document and no further window.
class DocumentControllerServices : public Seam<DocumentControllerServices> {
public:
    // The document of the main window; null when there is none.
    virtual SKTDocument *currentDocument() const { return nullptr; }
    // Opens one more editor window on the document and shows it.
    virtual void newDocumentWindow(SKTDocument *) {}
    // The page document of the package, read and shown in a window of its
    // own; null when it cannot be read (the user is told why).
    // siteFolder: the work folder of the site whose first page it is.
    virtual SKTDocument *openDocumentWithContentsOfURL(const QString & /*path*/, const QString & /*siteFolder*/ = {})
    {
        return nullptr;
    }
    // Brings forward the window of another document read from the package;
    // false when no other window shows it.
    virtual bool showWindowOfPackage(const QString &, const SKTDocument *) { return false; }
};
