/*
 * Prints in two ways that share a warning alert but draw differently. Printing the shown page
 * first renders it to an image, then spreads that image over one or more sheets. Printing the
 * manual walks the site's pages with one painter open across the whole job and draws each on its
 * own sheet. Both set up the printer before the print panel runs, so the panel starts from that
 * paper and orientation, and both start painting only after it is accepted.
 */
#include "PagePrinter.h"

#include "SKTWindowController.h"
#include "SitePageWalk.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/controls/SegmentedControl.h"
#include "platform/DialogService.h"
#include "print/PrintPanel.h"
#include "print/PrintPaper.h"
#include "publish/PageImageExport.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no translation
// and returns the source text.
constexpr char kTextContext[] = "PagePrinter";
constexpr char kNotPrintedMessage[] = QT_TRANSLATE_NOOP("PagePrinter", "The Page Was Not Printed");
constexpr char kNoPictureText[] = QT_TRANSLATE_NOOP("PagePrinter", "No picture of the page could be made.");
constexpr char kNoPagesText[] = QT_TRANSLATE_NOOP("PagePrinter", "The site has no pages to print.");
constexpr char kPrinterText[] = QT_TRANSLATE_NOOP("PagePrinter", "The printer could not take the page.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("PagePrinter", "OK");
constexpr char kFlyerBaseName[] = "flyer";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Takes one of the untranslated constants above; the translation happens here, when the alert is
// shown.
void warn(const char *informative)
{
    DialogService::current().runAlert(
        {text(kNotPrintedMessage), text(informative), {text(kOk)}, AlertRequest::Style::Warning});
}

// Paints the picture across the page's width, sheet after sheet down; or,
// fitted, whole on one sheet in its middle.
bool paintPicture(QPrinter &printer, const QImage &image, bool fitted)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Measured in device pixels at the printer's resolution, the units the painter draws in.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF picture(image.size());
    if (fitted) {
        // A 500 by 500 picture on a 1000 by 1400 page grows to 1000 by 1000 and starts 200 down,
        // leaving equal space above and below.
        const QSizeF size = picture.scaled(page, Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size),
                          image);
        return painter.end();
    }
    const qreal scale = page.width() / picture.width();
    const QSizeF size = picture * scale;
    // An 800 by 3000 picture on a 4000 by 5000 page is scaled by 5 to 4000 by 15000 and takes
    // three sheets. The small subtraction keeps a rounding error just above 3 from adding a blank
    // fourth; a short picture still gets one sheet.
    const int sheets = std::max(1, int(std::ceil(size.height() / page.height() - 1e-6)));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // Beginning the painter has already opened the first sheet, so a new page is asked for
        // from the second on.
        if (sheet > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        // The whole picture is drawn each time, moved up by the sheets already printed, and the
        // sheet's edges cut off the rest.
        painter.drawImage(QRectF(QPointF(0, -sheet * page.height()), size), image);
    }
    return painter.end();
}

// Draws the page as the PDF book does, scaled to the whole page of the
// printer and in its middle.
void drawOnPaper(QPrinter &printer, QPainter &painter, SKTDocument &document)
{
    const QSizeF paper = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF page(PageImageExport::imageSize(document));
    // An empty size would mean dividing by zero below; the sheet already opened stays blank.
    if (page.isEmpty())
        return;
    // The smaller ratio makes both sides fit. On 4000 by 6000 paper a 1000 by 1000 page gets scale
    // 4, not 6, and is set 1000 down.
    const qreal scale = std::min(paper.width() / page.width(), paper.height() / page.height());
    // The painter is shared by all pages of the manual, so the previous page's offset and scale
    // must be cleared first.
    painter.resetTransform();
    painter.translate((paper.width() - page.width() * scale) / 2, (paper.height() - page.height() * scale) / 2);
    painter.scale(scale, scale);
    PageImageExport::drawPicture(document, painter);
}

} // namespace

PagePrinter::PagePrinter(SKTWindowController &window) : WindowCommandFamily(window) {}

void PagePrinter::printPage()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    // The image is made before the panel appears, so a page that cannot be rendered is reported
    // without asking for a printer.
    const QImage image = PageImageExport::generatePNG(*document, false);
    if (image.isNull()) {
        warn(kNoPictureText);
        return;
    }
    const LabelTemplatePointer &printTemplate = document->pageSettings().labelTemplateHelper;
    const bool templatePaper = printTemplate && !printTemplate->paperSize.isEmpty();
    // A fresh printer per print: nothing one print sets reaches the next.
    QPrinter printer(QPrinter::HighResolution);
    // Set before the layout is copied, because the copy carries the mode. Outside full-page mode,
    // margins below the printer's minimum are refused.
    printer.setFullPage(true);
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(QMarginsF());
    if (templatePaper) {
        layout.setPageSize(PrintPaper::pageSize(printTemplate->paperSize));
        // A square canvas counts as portrait.
        layout.setOrientation(gCanvasDefaultWidth > gCanvasDefaultHeight ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    }
    printer.setPageLayout(layout);
    if (!PrintPanel::current().runPrintPanel(printer, &window_))
        return;
    // Fitting needs both the template's paper and the flyer base name; otherwise the picture runs
    // down over several sheets.
    const bool fitted = templatePaper && gDefaultPageBaseName == QLatin1String(kFlyerBaseName);
    if (!paintPicture(printer, image, fitted))
        warn(kPrinterText);
}

void PagePrinter::printManual()
{
    SKTDocument *shown = window_.document();
    if (!shown)
        return;
    const QList<SitePage> &listed = window_.sitePages().siteIconArray();
    // This is also true for an empty list, so a site with no pages gets the same warning as one
    // with just a base template.
    if (std::all_of(listed.begin(), listed.end(), SitePageWalk::isBaseTemplate)) {
        warn(kNoPagesText);
        return;
    }
    const LabelTemplatePointer printTemplate = shown->pageSettings().labelTemplateHelper;
    const QString paper = PrintPaper::paperName(printTemplate ? printTemplate->paperSize : QString(),
                                                window_.paperSizeSegmentedControl()->selectedSegment());
    const QSizeF first(PageImageExport::imageSize(*shown));
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // The shown page's proportions set the orientation for the whole manual; pages of another
    // shape are scaled to fit it.
    printer.setPageLayout(QPageLayout(PrintPaper::pageSize(paper),
                                      first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF()));
    if (!PrintPanel::current().runPrintPanel(printer, &window_))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        warn(kPrinterText);
        return;
    }
    // Each page is drawn straight on the paper as it is opened.
    bool printed = true;
    // The first page uses the sheet that begin opened; asking for a new one would put a blank
    // sheet in front.
    bool firstPage = true;
    const bool walked = SitePageWalk(window_).openEachPage([&](SKTDocument &document) {
        // After one failure the walk still calls in for the remaining pages, and each returns here
        // without drawing.
        if (!printed || (!firstPage && !printer.newPage())) {
            printed = false;
            return;
        }
        firstPage = false;
        drawOnPaper(printer, painter, document);
    });
    // A walk that did not finish abandons the print job, and the warning below is then left out.
    if (!walked)
        printer.abort();
    // Ending comes first in the expression so that the painter is closed even when a page has
    // already failed.
    printed = painter.end() && printed;
    if (walked && !printed)
        warn(kPrinterText);
}
