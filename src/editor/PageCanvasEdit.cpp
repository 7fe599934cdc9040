#include "PageCanvasEdit.h"

#include "document/SKTDocument.h"

namespace {

PageCanvasEdit::Settings settingsOf(const SKTDocument *page)
{
    if (!page)
        return {};
    const PageSettings &settings = page->pageSettings();
    return {settings.mailCanvasWidth, settings.mailCanvasSizeType, settings.canvasRotation};
}

} // namespace

PageCanvasEdit::PageCanvasEdit(SKTDocument &page, Apply apply)
    : page_(&page), group_(page.undoManager()),
      edit_([page = page_] { return settingsOf(page); },
            [page = page_, apply = std::move(apply)](const Settings &values) {
                if (!page)
                    return;
                PageSettings &settings = page->pageSettings();
                settings.mailCanvasWidth = values.mailCanvasWidth;
                settings.mailCanvasSizeType = values.mailCanvasSizeType;
                settings.canvasRotation = values.canvasRotation;
                apply(*page);
            })
{
}

PageCanvasEdit::~PageCanvasEdit()
{
    if (page_)
        edit_.registerOn(page_->undoManager());
}
