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
#include <QPicture>
#include <QPrinter>

#include <cmath>

namespace {

constexpr char kTextContext[] = "PagePrinter";
constexpr char kNotPrintedMessage[] = QT_TRANSLATE_NOOP("PagePrinter", "The Page Was Not Printed");
constexpr char kNoPictureText[] = QT_TRANSLATE_NOOP("PagePrinter", "No picture of the page could be made.");
constexpr char kNoPagesText[] = QT_TRANSLATE_NOOP("PagePrinter", "The site has no pages to print.");
constexpr char kPrinterText[] = QT_TRANSLATE_NOOP("PagePrinter", "The printer could not take the page.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("PagePrinter", "OK");
constexpr char kFlyerBaseName[] = "flyer";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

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
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF picture(image.size());
    if (fitted) {
        const QSizeF size = picture.scaled(page, Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size),
                          image);
        return painter.end();
    }
    const qreal scale = page.width() / picture.width();
    const QSizeF size = picture * scale;
    const int sheets = std::max(1, int(std::ceil(size.height() / page.height() - 1e-6)));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.drawImage(QRectF(QPointF(0, -sheet * page.height()), size), image);
    }
    return painter.end();
}

// A page drawn once, to be printed at any scale.
struct DrawnPage {
    QPicture picture;
    QSizeF size;
};

bool paintPages(QPrinter &printer, const QList<DrawnPage> &pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF paper = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        const DrawnPage &page = pages.at(i);
        const qreal scale = std::min(paper.width() / page.size.width(), paper.height() / page.size.height());
        painter.resetTransform();
        painter.translate((paper.width() - page.size.width() * scale) / 2,
                          (paper.height() - page.size.height() * scale) / 2);
        painter.scale(scale, scale);
        painter.drawPicture(0, 0, page.picture);
    }
    return painter.end();
}

} // namespace

PagePrinter::PagePrinter(SKTWindowController &window) : window_(window) {}

void PagePrinter::printPage()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    const QImage image = PageImageExport::generatePNG(*document, false);
    if (image.isNull()) {
        warn(kNoPictureText);
        return;
    }
    const LabelTemplatePointer &printTemplate = document->pageSettings().labelTemplateHelper;
    const bool templatePaper = printTemplate && !printTemplate->paperSize.isEmpty();
    // A fresh printer per print: nothing one print sets reaches the next.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(QMarginsF());
    if (templatePaper) {
        layout.setPageSize(PrintPaper::pageSize(printTemplate->paperSize));
        layout.setOrientation(gCanvasDefaultWidth > gCanvasDefaultHeight ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    }
    printer.setPageLayout(layout);
    if (!PrintPanel::current().runPrintPanel(printer, &window_))
        return;
    const bool fitted = templatePaper && gDefaultPageBaseName == QLatin1String(kFlyerBaseName);
    if (!paintPicture(printer, image, fitted))
        warn(kPrinterText);
}

void PagePrinter::printManual()
{
    SKTDocument *shown = window_.document();
    if (!shown)
        return;
    const LabelTemplatePointer printTemplate = shown->pageSettings().labelTemplateHelper;
    QList<DrawnPage> pages;
    const bool walked = SitePageWalk(window_).openEachPage([&pages](SKTDocument &document) {
        DrawnPage page;
        page.size = QSizeF(PageImageExport::imageSize(document));
        QPainter painter(&page.picture);
        const bool drawn = PageImageExport::drawPicture(document, painter);
        painter.end();
        if (drawn)
            pages << page;
    });
    if (!walked)
        return;
    if (pages.isEmpty()) {
        warn(kNoPagesText);
        return;
    }
    const QString paper = PrintPaper::paperName(printTemplate ? printTemplate->paperSize : QString(),
                                                window_.paperSizeSegmentedControl()->selectedSegment());
    const QSizeF first = pages.first().size;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(PrintPaper::pageSize(paper),
                                      first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF()));
    if (!PrintPanel::current().runPrintPanel(printer, &window_))
        return;
    if (!paintPages(printer, pages))
        warn(kPrinterText);
}
