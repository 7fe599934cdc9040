/*
 * Builds a paged HTML gallery of photos or videos in memory. Each file is first rendered to one
 * list item; the items are then cut into pages that share the same head, title block and script.
 * The kind of gallery selects the styles, item markup and script, and these depend on each other:
 * the photo script looks for the list items and the dialog element by the class and id written
 * here. Nothing is written to disk; the caller receives file names and texts.
 */
#include "GalleryGridPages.h"

#include "GalleryHtml.h"

#include <QFileInfo>

namespace {

using Kind = GalleryGridSettings::Kind;

// CSS colours for the title banner's background, the page's background and the page's text.
struct Theme {
    const char *jumbotron;
    const char *page;
    const char *text;
};

// Any number other than 1 or 2 gives the light theme with black text.
Theme themeOf(int theme)
{
    switch (theme) {
    case 1:
        return {"#000", "#000000", "#ffffff"};
    case 2:
        return {"#00688B", "#00688B", "#ffffff"};
    default:
        return {"#eee", "#FFFFFF", "#000000"};
    }
}

// The theme is written after the layout rules, and its colours are marked !important so that they
// win over the style sheets the page loads.
QString styleBlock(Kind kind, const Theme &theme)
{
    const bool photos = kind == Kind::Photos;
    QString style = QStringLiteral("<style>\n"
                                   "ul {\npadding: 0 0 0 0;\nmargin: 0 0 0 0;\n}\n"
                                   "ul li {\nlist-style: none;\nmargin-bottom: 25px;\n}\n");
    if (photos)
        style += QStringLiteral("ul li img {\ncursor: pointer;\n}\n"
                                ".modal img {\ntext-align: center;\nmargin: 0 auto;\n"
                                "box-shadow: 0 5px 15px rgba(0, 0, 0, .5);\n}\n"
                                ".modal {\noverflow-y: auto;\npadding: 20px;\n}\n"
                                ".modal-backdrop {\nbackground-color: white;\n}\n"
                                ".controls {\nwidth: 50px;\ndisplay: block;\nfont-size: 11px;\npadding-top: 8px;\n"
                                "font-weight: bold;\n}\n"
                                ".next {\nfloat: right;\ntext-align: right;\n}\n");
    else
        style += QStringLiteral(".popover {\nword-wrap: break-word;\n}\n");
    style += QStringLiteral(".jumbotron {\nbackground-color: %1 !important;\n}\n"
                            "body {\nbackground-color: %2 !important;\ncolor: %3 !important;\n}\n")
                 .arg(QLatin1String(theme.jumbotron), QLatin1String(theme.page), QLatin1String(theme.text));
    // Popover text would otherwise inherit the page's colour, which is white in themes 1 and 2.
    if (!photos)
        style += QStringLiteral(".popover-title, .popover-content {\ncolor: #000000;\n}\n");
    return style + QStringLiteral("</style>\n");
}

// Keeps the enlarged photo within the window, now and on every resize.
constexpr char kPhotoHeightScript[] = "<script type=\"text/javascript\">\n"
                                      "$(document).ready(function () {\n"
                                      "  function fitModalImages() {\n"
                                      "    $('.modal img').css('max-height', $(window).height() - 100);\n"
                                      "  }\n"
                                      "  fitModalImages();\n"
                                      "  $(window).resize(fitModalImages);\n"
                                      "  $(window).resize();\n"
                                      "});\n"
                                      "</script>\n";

// The photo viewer: a thumbnail opens the dialog on its photo with links to
// its neighbours; the links step through the page's photos in place.
// End tags inside its strings are written "<\/", which ends no element.
constexpr char kPhotoViewerScript[] =
    "<script type=\"text/javascript\">\n"
    "$(document).ready(function () {\n"
    "  $('#myModal').on('hidden.bs.modal', function () {\n"
    "    $(this).empty();\n"
    "  });\n"
    "  $('li img').on('click', function () {\n"
    "    var position = $(this).closest('li').index() + 1;\n"
    "    var content = '<div class=\"modal-dialog\"><div class=\"modal-content\"><div class=\"modal-body\">'\n"
    "      + '<img class=\"img-responsive\" src=\"' + $(this).attr('src') + '\">'\n"
    "      + '<div style=\"height:25px;clear:both;display:block;\">'\n"
    "      + '<a class=\"controls next\" href=\"' + (position + 1) + '\">next &raquo;<\\/a>'\n"
    "      + '<a class=\"controls previous\" href=\"' + (position - 1) + '\">&laquo; prev<\\/a>'\n"
    "      + '<\\/div><\\/div><\\/div><\\/div>';\n"
    "    $('#myModal').one('shown.bs.modal', function () {\n"
    "      $('#myModal').html(content);\n"
    "      $('#myModal a.next').click();\n"
    "      $('#myModal a.previous').click();\n"
    "    });\n"
    "    $('#myModal').modal();\n"
    "    $(window).resize();\n"
    "  });\n"
    "  $(document).on('click', 'a.controls', function () {\n"
    "    var index = parseInt($(this).attr('href'), 10);\n"
    "    var items = $('ul.row li');\n"
    "    $('.modal-body img').attr('src', items.eq(index - 1).find('img').attr('src'));\n"
    "    $('a.previous').attr('href', index - 1).toggle(index > 1);\n"
    "    $('a.next').attr('href', index + 1).toggle(index < items.length);\n"
    "    return false;\n"
    "  });\n"
    "});\n"
    "</script>";

// Bootstrap does not activate popovers by itself; without this call the Path buttons would show
// nothing. On a page without such buttons it matches no element.
constexpr char kVideoPopoverScript[] = "<script type=\"text/javascript\">\n"
                                       "$(document).ready(function () {\n"
                                       "  $('[data-toggle=\"popover\"]').popover();\n"
                                       "});\n"
                                       "</script>";

// item is finished markup and goes in as it is, while the caption is plain text and passes through
// GalleryHtml::text(). Both are filled in one arg() call, so a sequence such as "%20" within item
// is not mistaken for a placeholder.
QString captioned(QString item, const QString &caption)
{
    return QStringLiteral("%1\n<center><br>%2</center>").arg(item, GalleryHtml::text(caption));
}

// Opens a list item, adds the media and the chosen captions, and closes it at the end. The photo
// viewer finds a photo's number from its list item's index, so each file must give exactly one
// item.
QString itemText(const QuibFileHelper &file, const GalleryGridSettings &settings)
{
    // With copies the page points at the copied file, though the file name shown below is still
    // taken from the original path.
    const QString source = settings.useCopies ? file.updatedFilePath : file.filePath;
    QString item;
    if (settings.kind == Kind::Photos) {
        item = QStringLiteral("<li class=\"col-lg-2 col-md-2 col-sm-3 col-xs-4\"><img class=\"img-responsive\" src=\"%1\">")
                   .arg(GalleryHtml::link(source));
    } else {
        // The bare "100%" survives arg(), which replaces only a percent sign followed by a number.
        const QString video = QStringLiteral("<div class=\"embed-responsive embed-responsive-16by9\">\n"
                                             "<video width=100% height=100% controls>\n"
                                             "<source src=\"%1\" type=\"video/mp4\">\n"
                                             "</video>\n"
                                             "</div>")
                                  .arg(GalleryHtml::link(source));
        item = QStringLiteral("<li class=\"col-lg-4 col-md-4 col-sm-6 col-xs-12\">\n%1").arg(video);
    }
    const QString fileName = QFileInfo(file.filePath).fileName();
    // Each call wraps the result of the one before, so with both options on the file name stands
    // above the date.
    if (settings.fileNameCaption)
        item = captioned(item, fileName);
    if (settings.timestampCaption)
        item = captioned(item, file.fileModDateString);
    // Photos ignore filePathButton. The popover shows the path the page really uses, which is the
    // copy's when copies are on.
    if (settings.kind == Kind::Videos && settings.filePathButton)
        item += QStringLiteral("\n<button type=\"button\" class=\"btn btn-md btn-success\" data-toggle=\"popover\" "
                               "title=\"%1\" data-content=\"%2\">Path</button>")
                    .arg(GalleryHtml::text(fileName), GalleryHtml::text(source));
    return item + QStringLiteral("\n</li>");
}

// Both the navigation links and the pages themselves get their names here, so they agree: base
// "Grid" and page 2 give "Grid2.html".
QString pageFileName(const QString &baseName, int page) { return baseName + QString::number(page) + ".html"; }

// Lists every page from 1 to pageCount; the current one is marked active but remains a link.
QString navigation(const QString &baseName, int pageCount, int current)
{
    QString nav = QStringLiteral("<nav>\n<ul class=\"pagination\">");
    for (int k = 1; k <= pageCount; ++k) {
        const QString link = GalleryHtml::link(pageFileName(baseName, k));
        nav += k == current ? QStringLiteral("\n<li class=\"active\"><a href=%1>%2</a></li>").arg(link, QString::number(k))
                            : QStringLiteral("\n<li><a href=%1>%2</a></li>").arg(link, QString::number(k));
    }
    return nav + QStringLiteral("\n</ul></nav>");
}

} // namespace

// Segment 0 gives 10 items and segment 3 gives 40. The segment must not be negative: -1 would give
// 0, and build() divides by this result.
int GalleryGridPages::itemsPerPage(int perPageSegment) { return 10 * perPageSegment + 10; }

QList<GalleryPage> GalleryGridPages::build(const QList<QuibFileHelper> &files, const GalleryGridSettings &settings,
                                           const Progress &progress)
{
    const bool photos = settings.kind == Kind::Photos;
    const int count = int(files.size());
    QStringList items;
    items.reserve(count);
    // Limits how often progress is reported: 1000 photos give 100 reports, 1001 give 21, and
    // videos report each file.
    const int step = photos ? (count > 1000 ? 50 : 10) : 1;
    for (int i = 0; i < count; ++i) {
        items.append(itemText(files[i], settings));
        // progress may be empty. The index passed is zero-based, so count itself is never
        // reported.
        if (progress && i % step == 0)
            progress(i, count,
                     photos ? QStringLiteral("Step 2: Generating Photo Grid") : QStringLiteral("Generating Grid"));
    }

    const QString titleBlock =
        QStringLiteral("<div class=\"jumbotron\"><h1 style=\"padding-left:20px;\">%1</h1></div>")
            .arg(GalleryHtml::text(settings.title));
    // The container element opened here is closed after each page's list.
    const QString body = settings.centredTitle
                             ? QStringLiteral("<body>\n<center>%1</center>\n<div class=\"container\">").arg(titleBlock)
                             : QStringLiteral("<body>\n%1\n<div class=\"container\">").arg(titleBlock);
    // The height script uses $ as soon as it is read, so headFrame() has to have loaded jQuery
    // before it.
    const QString head = GalleryHtml::headFrame(settings.title) + styleBlock(settings.kind, themeOf(settings.theme)) +
                         (photos ? QLatin1String(kPhotoHeightScript) : QLatin1String()) + QStringLiteral("</head>");
    // An empty dialog that the viewer script fills on a click and empties when hidden; its id must
    // stay the one the script uses.
    const QString ending =
        photos ? QStringLiteral("<div class=\"modal fade\" id=\"myModal\" tabindex=\"-1\" role=\"dialog\" "
                                "aria-labelledby=\"myModalLabel\" aria-hidden=\"true\">\n</div>")
               : QString();
    const QString script = QLatin1String(photos ? kPhotoViewerScript : kVideoPopoverScript);

    const int perPage = itemsPerPage(settings.perPageSegment);
    // Rounds up: 25 files at 10 a page give (25 + 9) / 10 = 3 pages. With no files the result is
    // 0, and an empty list is returned.
    const int pageCount = (count + perPage - 1) / perPage;
    QList<GalleryPage> pages;
    pages.reserve(pageCount);
    for (int page = 1; page <= pageCount; ++page) {
        QString text;
        // Only a capacity estimate to save reallocations; a longer page still grows as needed.
        text.reserve(head.size() + script.size() + 200 * perPage);
        text += head + QLatin1Char('\n') + body + QLatin1Char('\n');
        // A single page gets no navigation, having nothing to link to.
        if (pageCount > 1)
            text += navigation(settings.baseName, pageCount, page) + QLatin1Char('\n');
        text += QStringLiteral("<ul class=\"row\">\n");
        // Page numbers start at 1 and item indexes at 0. For 25 files at 10 a page, page 3 runs
        // from 20 up to min(30, 25), so the last page stops at the final item.
        for (int i = (page - 1) * perPage; i < std::min(page * perPage, count); ++i)
            text += QLatin1Char('\n') + items[i];
        text += QStringLiteral("\n</ul></div>\n");
        text += ending + QStringLiteral("\n\n</body>\n") + script + QStringLiteral("\n</html>\n");
        pages.append({pageFileName(settings.baseName, page), text});
    }
    return pages;
}
