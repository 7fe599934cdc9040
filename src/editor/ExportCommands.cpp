/*
 * Passes the window's export commands on to the objects that do the work. Page exports each make a
 * PageExporter for that one call and do nothing when the window has no document. The site export
 * keeps a single SiteSourceExport from its first use on, because its copying goes on while the
 * window stays usable.
 */
#include "ExportCommands.h"

#include "EditorInspector.h"
#include "FormPreferences.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"
#include "platform/SharingService.h"
#include "publish/DocumentSharing.h"
#include "publish/PageExporter.h"
#include "publish/SiteSourceExport.h"

#include <QFileInfo>

ExportCommands::ExportCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

// Defined here, where SiteSourceExport is a complete type: unique_ptr needs that to delete it, and
// the header only declares the class.
ExportCommands::~ExportCommands() = default;

void ExportCommands::exportFileTo()
{
    // The callback lets the exporter open the form settings; the other page exports pass none.
    if (SKTDocument *document = window_.document())
        PageExporter(*document, [this] { window_.formPreferences()->showFormPreferences(); }).exportFileTo();
}

void ExportCommands::exportAllFileTo()
{
    // Made and connected only once: connecting on each call would answer one request several
    // times.
    if (!siteExport_) {
        siteExport_ = std::make_unique<SiteSourceExport>();
        connect(siteExport_.get(), &SiteSourceExport::formSettingsRequested, window_.formPreferences(),
                &FormPreferences::showFormPreferences);
    }
    // Without a document the site export still runs, with an empty file name.
    const SKTDocument *document = window_.document();
    siteExport_->exportAllFileTo(window_.openWebsiteFolderPath(), window_.openWebsiteFolderTempPath(),
                                 window_.sitePages().siteIconArray(),
                                 document ? QFileInfo(document->fileURL()).fileName() : QString());
}

void ExportCommands::exportZip()
{
    if (SKTDocument *document = window_.document())
        PageExporter(*document).exportZip();
}

void ExportCommands::exportPDFPage()
{
    if (SKTDocument *document = window_.document())
        PageExporter(*document).exportPDFPage();
}

void ExportCommands::exportPNGPage()
{
    if (SKTDocument *document = window_.document())
        PageExporter(*document).exportPNGPage();
}

void ExportCommands::exportJPEGPage()
{
    if (SKTDocument *document = window_.document())
        PageExporter(*document).exportJPEGPage();
}

void ExportCommands::compressAllOriginals()
{
    if (SKTDocument *document = window_.document())
        PageExporter(*document).compressAllOriginals();
}

void ExportCommands::showSharingServices()
{
    if (DocumentSharing *sharing = window_.sharing())
        sharing->showShareWindowController();
}

void ExportCommands::testShareOnTwitter()
{
    window_.inspector().unbindEverything();
    // No callbacks are answered: the bindings wait for the next restore.
    SharingService::current().perform(SharingService::Name::PostOnTwitter, {SharingItem::plainText(QString())}, {});
}
