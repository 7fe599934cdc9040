#pragma once

#include "PrintTemplatePopUps.h"
#include "WindowCommandFamily.h"

#include "editions/LabelTemplateHelper.h"

#include <QString>

#include <functional>

class SKTDocument;
struct LabelHelper;

// The print editions' template commands of an editor window: a choice in a
// template pop-up (confirmed, then the page takes the template, the canvas
// its sheet, and the page is saved; in three editions the other pages may
// follow), showing the page's template, and carrying a template over to
// every page of the site. The seven template pop-ups send their handlers
// by name, one per family of print editions.
class PrintTemplateCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit PrintTemplateCommands(SKTWindowController &window);

    Q_INVOKABLE void templateSelectionUpdated() { templateSelectionUpdated(PrintTemplatePopUps::Family::Label); }
    Q_INVOKABLE void flyerTemplateSelectionUpdated() { templateSelectionUpdated(PrintTemplatePopUps::Family::Flyer); }
    Q_INVOKABLE void manualTemplateSelectionUpdated()
    {
        templateSelectionUpdated(PrintTemplatePopUps::Family::Manual);
    }
    Q_INVOKABLE void foldingCardTemplateSelectionUpdated()
    {
        templateSelectionUpdated(PrintTemplatePopUps::Family::FoldingCard);
    }
    Q_INVOKABLE void yestinCardTemplateSelectionUpdated()
    {
        templateSelectionUpdated(PrintTemplatePopUps::Family::BusinessCard);
    }
    Q_INVOKABLE void yestinEcardTemplateSelectionUpdated()
    {
        templateSelectionUpdated(PrintTemplatePopUps::Family::ECard);
    }
    Q_INVOKABLE void corvaleEnvelopeTemplateSelectionUpdated()
    {
        templateSelectionUpdated(PrintTemplatePopUps::Family::Envelope);
    }
    // The handler of the family's pop-up, for its selected item.
    void templateSelectionUpdated(PrintTemplatePopUps::Family family);
    // The open page's template applied to the canvas values (not the
    // canvas view) and shown in every pop-up.
    Q_INVOKABLE void setCurrentTemplateSelectionValue();
    // Every page of the site takes the template and the sheet's canvas,
    // without progress; the first page is shown again at the end.
    void refreshTabs(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet);
    // refreshTabs with the open page's template and its sheet.
    Q_INVOKABLE void callRefreshTabs();
    // Every page of the site takes the template and the sheet's canvas,
    // behind the progress window; the last page stays shown.
    void refreshAllPages(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet);

    // The sheet a pop-up item names: its title trimmed; in the label
    // maker's pop-up from "Label" on, leaving out brand and number (the
    // whole title when it holds no "Label").
    static QString chosenSheetName(PrintTemplatePopUps::Family family, const QString &title);

private:
    // Gives the open page the template and the sheet's canvas and saves
    // it; false when it could not be saved.
    bool applyToOpenPage(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet);
    // Runs over the site's pages in list order; stops at a page that
    // cannot be left or saved, after naming it. Answers whether every page
    // took the template.
    bool applyToEveryPage(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet, bool reportProgress);
    bool askToRefresh(const char *message, const char *informativeText) const;
    // After Undo or Redo gave the page another template: the canvas of its
    // sheet, and the template shown in the pop-ups.
    std::function<void(SKTDocument &)> templateRestorer();
    void showZoom() const;
    void selectTemplateInPopUps(const LabelTemplatePointer &printTemplate) const;
};
