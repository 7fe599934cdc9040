#pragma once

#include "platform/Seam.h"

#include <QImage>
#include <QString>

#include <optional>

class SKTDocument;

// What a page document asks of the editor window that shows it (and of the
// panels that publishing, mail and profile features open for it). With no
// window every call is skipped: answers are none, zero or false.
class DocumentWindowServices : public Seam<DocumentWindowServices> {
public:
    virtual bool hasWindow(const SKTDocument *) const { return false; }

    virtual void refreshPageBackgroundColor(SKTDocument *) {}
    // Undo or Redo put the page's settings back: the window shows them (the
    // page's colour or background picture, its title).
    virtual void showPageSettings(SKTDocument *) {}
    virtual void setConfirmedCanvasSize(SKTDocument *, int /*width*/, int /*height*/) {}
    virtual void adjustCanvasSizeType(SKTDocument *) {}
    virtual void setCurrentTemplateSelectionValue(SKTDocument *) {}
    virtual QString openWebsiteFolderTempPath(const SKTDocument *) const { return {}; }
    virtual bool showAddFormObjects(const SKTDocument *) const { return false; }
    // The icon of the page's button in the site's page list; null when none.
    virtual QImage currentPageButtonImage(const SKTDocument *, const QString & /*pageFileName*/) const { return {}; }
    // The position, from 0, of the page's button in the site's page list,
    // the first button's when none is the page's; none without a site.
    virtual std::optional<qsizetype> pageListIndex(const SKTDocument *) const { return std::nullopt; }

    // Publishing (page settings and preview windows the document holds)
    virtual void hideAllDocPanels(SKTDocument *) {}
    // Mail: refills the recipient fields after a contact changed.
    virtual void refreshRecipientList(SKTDocument *) {}
};
