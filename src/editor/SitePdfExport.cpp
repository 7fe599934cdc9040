/*
 * Builds a PdfBook in memory by handing SitePageWalk a visitor that adds one book page per site
 * page, then passes the book to save(). The full export draws each opened document; the other two
 * place the stored pictures. A walk that answers false has already told the user why, so nothing
 * more is said and no save panel appears.
 */
#include "SitePdfExport.h"

#include "SKTWindowController.h"
#include "SitePageWalk.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "print/PdfBook.h"
#include "publish/PageImageExport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The same context as in the QT_TRANSLATE_NOOP strings below, or text() would not find their
// translations.
constexpr char kTextContext[] = "SitePdfExport";
constexpr char kNotMadeMessage[] = QT_TRANSLATE_NOOP("SitePdfExport", "The PDF Was Not Made");
constexpr char kNoPagesText[] = QT_TRANSLATE_NOOP("SitePdfExport", "The site has no pages to put in the PDF.");
constexpr char kNotSavedMessage[] = QT_TRANSLATE_NOOP("SitePdfExport", "The PDF Was Not Saved");
constexpr char kOk[] = QT_TRANSLATE_NOOP("SitePdfExport", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

void warn(const char *message, const QString &informative)
{
    DialogService::current().runAlert({text(message), informative, {text(kOk)}, AlertRequest::Style::Warning});
}

// Each picture on a page of its own size in points (a double-size picture
// is half as many points as it has pixels), as the full book has the page;
// reduced, no finer than the limit where the page is printed. The print
// editions' pages are laid out in print points.
std::function<void(const QImage &)> addPicture(PdfBook &book, bool reduce)
{
    // How many of the page's units make an inch: 72 for PDF points, or the print resolution where
    // pages are laid out in it. At 72 a page 576 wide counts as 8 inches; at 300, a page 2400 wide
    // does.
    const qreal pointsPerInch = gPagesCarryLabelTemplate && gPrintPixelsPerInch > 0 ? gPrintPixelsPerInch : 72;
    // The visitor keeps a reference to the book, so it must not outlive it; the callers use it up
    // within one walk. A picture of 1600 by 2000 pixels at ratio 2 gives a page of 800 by 1000
    // points.
    return [&book, reduce, pointsPerInch](const QImage &image) {
        const QSizeF points = image.deviceIndependentSize();
        if (QPainter *painter = book.addPage(points))
            painter->drawImage(QRectF(QPointF(), points),
                               reduce ? PdfBook::reducedForPage(image, points, pointsPerInch) : image);
    };
}

} // namespace

SitePdfExport::SitePdfExport(SKTWindowController &window) : WindowCommandFamily(window) {}

QString SitePdfExport::siteName() const { return QFileInfo(window_.openWebsiteFolderPath()).fileName(); }

void SitePdfExport::generateTruePDFFile()
{
    PdfBook book;
    const bool walked = SitePageWalk(window_).openEachPage([&book](SKTDocument &document) {
        if (QPainter *painter = book.addPage(QSizeF(PageImageExport::imageSize(document))))
            PageImageExport::drawPicture(document, *painter);
    });
    if (walked)
        save(book, siteName());
}

void SitePdfExport::generateTruePDFFileFast()
{
    PdfBook book;
    if (SitePageWalk(window_).readEachPicture(SitePageWalk::Progress::Shown, addPicture(book, true)))
        save(book, siteName());
}

void SitePdfExport::putTogetherPDFFiles()
{
    PdfBook book;
    if (SitePageWalk(window_).readEachPicture(SitePageWalk::Progress::None, addPicture(book, false)))
        save(book, gAppDisplayName);
}

void SitePdfExport::save(PdfBook &book, const QString &proposedName)
{
    // The bytes are made before the user is asked for a place, so a book without content ends in
    // an alert and not in a save panel.
    const QByteArray bytes = book.bytes();
    if (bytes.isEmpty()) {
        warn(kNotMadeMessage, text(kNoPagesText));
        return;
    }
    SavePanelRequest request;
    request.proposedName = proposedName;
    request.allowedExtensions = {PdfType};
    const std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    // Cancelling the panel is no failure: the book is dropped without a message.
    if (!chosen)
        return;
    const QString path = request.withAllowedExtension(*chosen);
    if (const OperationResult written = AtomicFile::write(path, bytes); !written)
        warn(kNotSavedMessage, written.errorText());
}
