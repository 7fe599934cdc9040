#pragma once

#include "WindowCommandFamily.h"

#include <memory>

class SiteSourceExport;

// The editor window's Export commands: the page's web files into a folder,
// a zip archive, its picture as PDF, PNG or JPEG and the re-compression of
// its originals (PageExporter); every page of the site into a folder the
// user chooses, copied while the window stays usable (SiteSourceExport);
// and the page's share panel.
class ExportCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit ExportCommands(SKTWindowController &window);
    ~ExportCommands() override;

    Q_INVOKABLE void exportFileTo();
    Q_INVOKABLE void exportZip();
    Q_INVOKABLE void exportPDFPage();
    Q_INVOKABLE void exportPNGPage();
    Q_INVOKABLE void exportJPEGPage();
    Q_INVOKABLE void compressAllOriginals();
    Q_INVOKABLE void exportAllFileTo();
    SiteSourceExport *siteExport() const { return siteExport_.get(); }
    // Share...: the page's share panel over the window.
    Q_INVOKABLE void showSharingServices();
    // Lets go of the selection, then offers the Twitter sharing page with an
    // empty text; nothing in the program sends it.
    Q_INVOKABLE void testShareOnTwitter();

private:
    std::unique_ptr<SiteSourceExport> siteExport_;
};
