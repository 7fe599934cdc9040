/*
 * Opens the website settings sheet on fresh data and carries its rows back into the site on Save.
 * Save works in a fixed order: site description and icon, copies, deletions, edits of the
 * remaining rows, page order, then opening and saving each changed page. The order matters because
 * a copy needs its source file and the page list must know the new names before pages are looked
 * up by them. Errors in writing the description or icon are told but do not stop the rest.
 */
#include "WebsitePreferences.h"

#include "HiddenWindow.h"
#include "PagePreferences.h"
#include "QuibNSButton.h"
#include "SKTWindowController.h"
#include "SiteListCommands.h"
#include "SitePageCommands.h"

#include "document/FaviconFiles.h"
#include "document/PageOrderFile.h"
#include "document/SKTDocument.h"
#include "document/SiteDescriptionFile.h"
#include "document/SitePageEditing.h"
#include "editions/EditionSettings.h"
#include "platform/DialogService.h"
#include "publish/PagePublishList.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

void tell(const QString &message, const QString &text = {})
{
    DialogService::current().runAlert({message, text, {}, AlertRequest::Style::Warning});
}

} // namespace

WebsitePreferences::WebsitePreferences(SKTWindowController &window) : WindowCommandFamily(window) {}

void WebsitePreferences::showWebsitePreferences()
{
    SKTDocument *document = window_.document();
    const QString site = window_.openWebsiteFolderPath();
    if (!document || site.isEmpty())
        return;
    // The table lists what the site folder holds, the page shown included.
    if (!document->askPageToSaveItself())
        return;
    // Comes after the save, so that the rows loaded below describe the page as just written.
    window_.siteList().refreshWebsite();
    // The sheet is made once and reused, so its buttons are connected only here; load() replaces
    // its contents at each showing.
    if (!sheet_) {
        sheet_ = new WebsiteSettingsWindowController(&window_);
        connect(sheet_->saveButton(), &QPushButton::clicked, this, &WebsitePreferences::saveWebsitePreferences);
        connect(sheet_->cancelButton(), &QPushButton::clicked, this,
                &WebsitePreferences::cancelWebsiteSettingsWindowControllerSheet);
    }
    const SiteDescriptionFile::Contents contents = SiteDescriptionFile::read(site);
    sheet_->load(contents.title, contents.description, FaviconFiles::readOriginal(site),
                 window_.sitePages().siteIconArray());
    sheet_->open();
}

void WebsitePreferences::cancelWebsiteSettingsWindowControllerSheet()
{
    if (sheet_)
        sheet_->endSheet();
}

// Works on a copy of the sheet's rows, leaving the sheet itself as the user typed it. An extension
// equal to the listed one passes without the check, so only a changed one can be refused.
QList<SitePageEdit> WebsitePreferences::checkedRows() const
{
    QList<SitePageEdit> rows = sheet_->siteIconArray();
    bool refused = false;
    for (SitePageEdit &row : rows) {
        const QString listed = SitePageEdit::listedPublishExt(row.page);
        if (row.publishExt != listed && !PagePublishList::isPublishExtension(row.publishExt)) {
            row.publishExt = listed;
            refused = true;
        }
    }
    if (refused)
        tell(QLatin1String(PagePreferences::invalidExtensionMessage),
             QLatin1String(PagePreferences::invalidExtensionText));
    return rows;
}

void WebsitePreferences::deleteRemovedPages(const QList<SitePageEdit> &rows, const QStringList &uncopied)
{
    // A copy row does not keep its source. If the row of a.html was deleted and only its copy
    // remains, a.html is removed once copied; had the copy failed, uncopied would hold a.html and
    // it would stay.
    QStringList kept = uncopied;
    for (const SitePageEdit &row : rows)
        if (!row.copy)
            kept.append(row.page.documentName);
    // The names are gathered first, so the page list is not altered while it is being gone
    // through.
    QStringList removed;
    for (const SitePage &page : window_.sitePages().siteIconArray())
        if (!kept.contains(page.documentName))
            removed.append(page.documentName);
    if (!removed.isEmpty())
        window_.pageCommands().deletePageArray(removed);
}

void WebsitePreferences::saveWebsitePreferences()
{
    if (!sheet_ || !window_.document())
        return;
    // Closed before any alert can come up. The sheet object must survive this, since its fields
    // and rows are read below.
    sheet_->endSheet();
    const QString site = window_.openWebsiteFolderPath();
    if (const OperationResult written = SiteDescriptionFile::write(
            site, {sheet_->websiteTitleTextField()->text(), sheet_->websiteDescriptionTextField()->text()});
        !written)
        tell(written.errorText());
    if (const OperationResult written = FaviconFiles::write(site, sheet_->favIcon()); !written)
        tell(written.errorText());

    const QList<SitePageEdit> rows = checkedRows();
    SitePageEditing editing(site, window_.openWebsiteFolderTempPath(), DialogService::current());
    // Copies first: a page deleted in the same Save is copied while it is
    // there, and one whose copy failed is not deleted.
    QList<SitePageEditing::Outcome> outcomes(rows.size());
    // The sources of failed copies. An outcome with an empty document name means that the row
    // could not be applied.
    QStringList uncopied;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).copy && (outcomes[i] = editing.apply(rows.at(i))).documentName.isEmpty())
            uncopied.append(rows.at(i).page.documentName);
    deleteRemovedPages(rows, uncopied);
    // Fetched only now, because deleting pages may have put another document into the window.
    SKTDocument *document = window_.document();
    if (!document)
        return;
    const QString shown = QFileInfo(document->fileURL()).fileName();
    QString shownNow = shown;
    QString renamedBaseTemplate;
    QStringList order;
    QStringList changed;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SitePageEdit &row = rows.at(i);
        // Copy rows already have their outcome from the first pass; applying them again would make
        // a second copy.
        if (!row.copy)
            outcomes[i] = editing.apply(row);
        const SitePageEditing::Outcome &outcome = outcomes.at(i);
        if (outcome.documentName.isEmpty())
            continue;
        order.append(outcome.documentName);
        if (outcome.changed)
            changed.append(outcome.documentName);
        // A copy row carries its source's document name, so without the test for copy the window
        // could move from the shown page to its duplicate.
        if (!row.copy && row.page.documentName == shown)
            shownNow = outcome.documentName;
        if (outcome.renamed && row.page.documentName == gBaseTemplateFileName)
            renamedBaseTemplate = outcome.documentName;
    }
    if (gKeepPageOrderFile) {
        // A page the deletion had to add keeps a place after the others.
        for (const SitePage &page : window_.sitePages().siteIconArray())
            if (!order.contains(page.documentName) && QFileInfo::exists(QDir(site).filePath(page.documentName)))
                order.append(page.documentName);
        PageOrderFile::write(site, order);
    }

    // The page shown is read again from its page document before anything
    // saves it, so the marks just written there stay.
    document->setFileURL(QDir(site).filePath(shownNow));
    // The list must hold the new file names before openAndSave() and the lookup below ask for
    // buttons by them.
    window_.siteList().refreshWebsite();
    openAndSave(changed, renamedBaseTemplate);
    if (QuibNSButton *button = window_.grabQuibButtonWithPageName(shownNow);
        button && window_.document() && QFileInfo(window_.document()->fileURL()).fileName() != shownNow)
        window_.switchToPage(button);
    // Lists the pages once more, as the saves above may have changed what the list shows.
    window_.siteList().refreshWebsite();
}

void WebsitePreferences::openAndSave(const QStringList &documentNames, const QString &renamedBaseTemplate)
{
    if (documentNames.isEmpty())
        return;
    // Lives until the method returns, by whichever way.
    const HiddenWindow hidden(&window_);
    for (const QString &name : documentNames) {
        QuibNSButton *button = window_.grabQuibButtonWithPageName(name);
        if (!button)
            continue;
        const SKTWindowController::PageSwitch switched = window_.switchToPage(button);
        // The page shown could not be saved and so was not left; the later switches would meet the
        // same refusal. A page that merely fails to open is skipped instead.
        if (switched == SKTWindowController::PageSwitch::NotSaved)
            return;
        SKTDocument *document = window_.document();
        if (switched != SKTWindowController::PageSwitch::Switched || !document)
            continue;
        // The template name is the file name without its last extension: main.v2.html gives
        // main.v2.
        if (name == renamedBaseTemplate)
            document->resetTemplateName(QFileInfo(name).completeBaseName());
        // Nothing was typed into the page, so the change is counted by hand for the save that
        // follows.
        ++document->savingState().documentChangedCounter;
        window_.saveCurrentPage();
    }
}
