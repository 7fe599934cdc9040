/*
 * Lets one RecordEdit read and restore a page's settings, both through a QPointer that may have
 * become null.
 */
#include "PageSettingsEdit.h"

#include "DocumentWindowServices.h"
#include "SKTDocument.h"

PageSettingsEdit::PageSettingsEdit(SKTDocument &page, QString name, Restored restored)
    : page_(&page), group_(page.undoManager()),
      edit_([page = page_] { return page ? page->pageSettings() : PageSettings{}; },
            [page = page_, restored = std::move(restored)](const PageSettings &settings) {
                if (!page)
                    return;
                page->pageSettings() = settings;
                if (restored)
                    restored(*page);
                DocumentWindowServices::current().showPageSettings(page);
            },
            std::move(name))
{
}

// This body runs before the members are destroyed, so the restoring is registered while group_ is
// still open.
PageSettingsEdit::~PageSettingsEdit()
{
    if (page_)
        edit_.registerOn(page_->undoManager());
}
