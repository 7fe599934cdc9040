/*
 * Turns a list of measured folders into a single HTML page: a table of those above a size
 * threshold, under a header that sums up the run. The rows are built first because the header
 * reports how many were listed and skipped.
 */
#include "FolderCatalogPage.h"

#include "GalleryHtml.h"

#include <QLocale>

// Position matters: label i describes the size that skipThreshold(i) returns, so the two must
// change together.
const QStringList &FolderCatalogPage::skipLabels()
{
    static const QStringList labels{QStringLiteral("1 MB"), QStringLiteral("5 MB"), QStringLiteral("10 MB"),
                                    QStringLiteral("20 MB"), QStringLiteral("None")};
    return labels;
}

// Sizes are decimal megabytes. "None", index 4, falls to the default along with any unknown index.
quint64 FolderCatalogPage::skipThreshold(int segment)
{
    switch (segment) {
    case 0:
        return 1'000'000;
    case 1:
        return 5'000'000;
    case 2:
        return 10'000'000;
    case 3:
        return 20'000'000;
    default:
        return 0;
    }
}

GalleryPage FolderCatalogPage::build(const QList<QuibFileHelper> &folders, const FolderCatalogSettings &settings,
                                     const GalleryGridPages::Progress &progress)
{
    const quint64 threshold = skipThreshold(settings.skipSegment);
    QString table = QStringLiteral(
        "<table class=\"table table-bordered table-striped\">\n"
        "<thead><tr><th class=col-md-1></th><th class=col-md-1>Size</th><th class=col-md-9>Path</th>"
        "<th class=col-md-1>Show</th></tr></thead>\n<tbody>\n");
    int indexed = 0;
    const int count = int(folders.size());
    for (int i = 0; i < count; ++i) {
        const QuibFileHelper &folder = folders[i];
        // A folder exactly at the threshold is skipped: with "5 MB", 5,000,000 bytes is left out
        // and 5,000,001 is listed. With "None" the threshold is 0, so folders of 0 bytes are still
        // left out.
        if (folder.fileSizeBytes <= threshold)
            continue;
        ++indexed;
        // Rows keep the order of the input, as nothing is sorted here. Filling all the values in
        // one arg() call keeps a "%1" inside a path from being taken for a placeholder.
        table += QStringLiteral("\n<tr><td>%1</td><td>%2</td><td>%3</td><td><a href=%4><button type=\"button\" "
                                "class=\"btn btn-success\">Show</button></a></td></tr>")
                     .arg(QString::number(indexed), GalleryHtml::text(folder.fileSize),
                          GalleryHtml::text(folder.filePath), GalleryHtml::link(folder.filePath));
        // Reports the position in the whole input, but only for listed folders, so the numbers can
        // jump.
        if (progress)
            progress(i, count, QStringLiteral("Generating..."));
    }

    // value() gives an empty label for an index out of range instead of failing.
    const QString segmentLabel = skipLabels().value(settings.skipSegment);
    // With 12 folders of which 9 are listed, the header shows 12, 9 and 3. The C locale keeps
    // month and day names in English whatever the user's settings.
    const QString header =
        QStringLiteral(
            "<h3>Brevisk</h3><br><ul><li class=\"text-info\">Generated on: %1<li>Path: %2<li>Total: %3 folders"
            "<li>Indexed: %4 folders<li>Skipped: %5 folders<li>Skip criteria selected: %6"
            "<li>Folder Size Calculation: Files contained in each folder are measured and then summed up to "
            "calculate total size of the folder.  Subfolders are not included in calculation (no roll-up).  Each "
            "subfolder is measured and indexed separately in the catalog.</ul>")
            .arg(QLocale::c().toString(settings.generatedAt, QStringLiteral("MMM dd yyyy hh:mm AP dddd")),
                 GalleryHtml::text(settings.inputFolder), QString::number(count), QString::number(indexed),
                 QString::number(count - indexed), GalleryHtml::text(segmentLabel));
    const QString body =
        QStringLiteral("<body>\n%1\n<div class=\"container\">").arg(QStringLiteral("<div class=\"jumbotron\">%1</div>").arg(header));
    // The fixed table layout with word wrapping makes long paths break within their column.
    const QString head = GalleryHtml::headFrame(settings.displayName) +
                         QStringLiteral("<style type=\"text/css\">\n.table{\ntable-layout: fixed;\nword-wrap:break-word;\n}\n"
                                        "</style>\n\n</head>");
    const QString text = head + QLatin1Char('\n') + body + QStringLiteral("\n\n") + table +
                         QStringLiteral("\n</tbody></table></div>\n\n</body>\n\n</html>\n");
    return {settings.baseName + QStringLiteral("1.html"), text};
}
