/*
 * Builds an HTML mail that shows a page as one picture, with an image map whose rectangles carry
 * the page's links. generateEmailCode gathers the areas from linked images, texts and table cells
 * and fills the template with them, the page colour, header, footer and picture size;
 * generateImageMapEmail writes the result to a folder. The size comes from the picture in the mail
 * settings, so that picture must be set before either call. The picture file is only referred to
 * through pictureSource, not written here.
 */
#include "ImageMapEmail.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/GenerationQueries.h"
#include "document/PageImagePool.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"
#include "platform/TextForms.h"

#include <QDir>

#include <algorithm>

namespace {

// Every line but the last ends in a line feed.
constexpr char16_t pageTemplate[] =
    u"<html>\n"
    u"<head>\n"
    u"<meta name=\"viewport\" content=\"width=device-width,minimum-scale=1, maximum-scale=1\" />\n"
    u"</head>\n"
    u"<body bgcolor=\"#%@\" align=center>\n"
    u"<center><table bgcolor=\"#%@\" align=center><tr><td>%@<p>\n"
    u"<div id=\"imgmapdiv\">\n"
    u"<map name=\"map1\">\n"
    u"%@</map>\n"
    u"</div>\n"
    u"<img src=%@ width=%d height=%d border=0 usemap=\"#map1\" alt=\"%@\">\n"
    u"<p>%@<p>\n"
    u"</td></tr></table></body></html>";
// The coordinates are two corners, left, top, right and bottom, not a corner and a size.
constexpr char16_t areaTemplate[] = u"<area shape=\"RECT\" coords=\"%d,%d,%d,%d\" href=\"%@\">\n";
// A link holding nothing beyond the scheme leads nowhere, so isLinked treats it like an empty one.
const QString unlinked = QStringLiteral("http://");
// Without "#", which the template already supplies.
const QString white = QStringLiteral("FFFFFF");

bool isLinked(const std::optional<QString> &link) { return link && !link->isEmpty() && *link != unlinked; }

// The first corner stays on the page; the second is where the element ends.
void appendArea(QString &areas, int x, int y, int w, int h, const QString &link)
{
    // The far corner is computed from the unclamped position: x -10 and width 50 cover 0 to 40.
    // Clamping x first would stretch the area to 50, past the element's edge.
    CodeFormat::appendFormat(areas, areaTemplate,
                             {std::max(x, 0), std::max(y, 0), x + w, y + h, HtmlEscape::escapeAttribute(link)});
}

void appendArea(QString &areas, const QRectF &bounds, const QString &link)
{
    appendArea(areas, TextForms::truncateToInt(bounds.x()), TextForms::truncateToInt(bounds.y()),
               TextForms::truncateToInt(bounds.width()), TextForms::truncateToInt(bounds.height()), link);
}

QString imageAreas(const SKTDocument &document)
{
    QList<SKTImage *> images = document.images();
    // Where areas overlap, browsers follow the first one in the map, so the lower image number
    // wins. The stable sort keeps document order between equal numbers, and it sorts a local list,
    // leaving the document's order alone.
    std::stable_sort(images.begin(), images.end(), [](const SKTImage *a, const SKTImage *b) {
        return PageImagePool::imageNumber(a->imageName()) < PageImagePool::imageNumber(b->imageName());
    });
    QString areas;
    for (const SKTImage *image : std::as_const(images)) {
        if (!isLinked(image->link()) || image->slideShowNumber() != SKTGraphic::NoMembership)
            continue;
        // The area covers the picture, not its reflection below it.
        QRectF bounds = image->bounds();
        const double reflection = image->reflection();
        const int height = TextForms::truncateToInt(bounds.height());
        // The bounds include the reflection, whose height is a fraction of the picture's. A height
        // of 150 with reflection 0.5 is 150 / 1.5, so the area is 100 high.
        bounds.setHeight(reflection > 0 ? double(TextForms::truncateToInt(height / (reflection + 1))) : height);
        appendArea(areas, bounds, *image->link());
    }
    return areas;
}

QString textAreas(const SKTDocument &document)
{
    QString areas;
    for (const SKTText *text : document.textAreas())
        if (text->textType() == TextTypes::Text && isLinked(text->link()))
            appendArea(areas, text->bounds(), *text->link());
    for (const SKTTable *table : document.tables()) {
        const QList<myTextViewPointer> &cells = table->cellHelperArray();
        // Cells are taken last to first, so where two overlap the later cell's link comes earlier
        // in the map and wins.
        for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell)
            if (isLinked((*cell)->link()))
                appendArea(areas, (*cell)->originX(), (*cell)->originY(), (*cell)->width(), (*cell)->height(),
                           *(*cell)->link());
    }
    return areas;
}

QString withLineBreaks(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

// A clear page colour is no colour: the picture leaves it out.
QString pageColor(const SKTDocument &document)
{
    const QColor color = document.pageSettings().pageColor;
    if (!color.isValid() || color.alpha() == 0)
        return white;
    // A colour that yields no hex text falls back to white too, so the template's "#" is never
    // left without digits.
    const QString hex = DataCentre::asHexString(color).value_or(QString());
    return hex.isEmpty() ? white : hex;
}

} // namespace

QString ImageMapEmail::generateEmailCode(SKTDocument &document, const QString &pictureSource)
{
    PageLocation &location = document.location();
    // This changes the document: an empty page name is filled in and stays so after the call, even
    // if writing the file fails later.
    if (location.pageName.isEmpty())
        location.pageName = GenerationQueries::createFileName(document);
    const MailSettings &mail = document.mailSettings();
    // Size in layout units rather than pixels: a picture 800 pixels wide with a device pixel ratio
    // of 2 counts as 400.
    const QSizeF size = mail.mailImage.deviceIndependentSize();
    const int margin = gNoExportMargin ? 0 : Margin;
    const QString color = pageColor(document);
    // Image areas come first, so a linked image takes the click over a linked text or cell it
    // overlaps.
    const QString areas = imageAreas(document) + textAreas(document);
    // The values must follow the order of the template's placeholders. The picture's address
    // stands there without quotes and therefore needs a different escape from the quoted tooltip.
    return CodeFormat::format(pageTemplate,
                              {color, color, withLineBreaks(mail.mailHeader), areas,
                               HtmlEscape::escapeUnquotedHref(pictureSource),
                               TextForms::truncateToInt(size.width()) + margin,
                               TextForms::truncateToInt(size.height()) + margin,
                               HtmlEscape::escapeAttribute(mail.mailTooltipText), withLineBreaks(mail.mailFooter)});
}

std::optional<QString> ImageMapEmail::generateImageMapEmail(SKTDocument &document, const QString &pictureSource,
                                                            const QString &folder)
{
    const QString path = QDir(folder).filePath(FileName);
    // A failed write gives no path, so a caller can tell it from success by the empty result.
    if (!PageTextCodec::writeFile(path, generateEmailCode(document, pictureSource)))
        return std::nullopt;
    return path;
}
