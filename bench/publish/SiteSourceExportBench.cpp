/*
 * Measures exporting a site's source files from its work folder to another folder. WorkFolder
 * writes the whole site to disk and describes it in a job, which the benchmark hands to
 * SiteSourceCopy in each iteration. Building the site stays outside the timed loop, and both
 * temporary folders last as long as the WorkFolder.
 */
#include "publish/SiteSourceCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A site work folder of range(0) pages, each with its page file, two
// thumbnails, a style sheet, five text fragments, its design form and two
// pictures: 10 MB of pictures for 100 pages.
struct WorkFolder {
    explicit WorkFolder(int pages)
    {
        const QDir work(folder.path());
        const QByteArray picture(50 * 1024, 'p');
        const QByteArray text(4 * 1024, 't');
        job.workFolder = folder.filePath(QStringLiteral("work"));
        job.exportFolder = target.filePath(QStringLiteral("site_SourceFiles"));
        for (int i = 0; i < pages; ++i) {
            const QString name = QStringLiteral("page%1").arg(i);
            const QDir page(QDir(job.workFolder).filePath(name));
            // Makes the page's own folder and the work folder above it. This has to come first, as
            // opening a file for writing creates no folders.
            work.mkpath(page.path());
            // The page file and its thumbnails lie beside the page's folder, page0.html next to
            // page0/; the other files go inside it.
            writeFile(page.path() + QStringLiteral(".html"), text);
            writeFile(page.path() + QStringLiteral(".png"), text);
            writeFile(page.path() + QStringLiteral("@2x.png"), text);
            writeFile(page.filePath(name + QStringLiteral(".html")), text);
            writeFile(page.filePath(QStringLiteral("full.css")), text);
            for (const char *part : {"header", "body", "font", "customHeaderCode", "javascript"})
                writeFile(page.filePath(QStringLiteral("%1_%2.txt").arg(name, part)), text);
            for (int p = 0; p < 2; ++p)
                writeFile(page.filePath(QStringLiteral("image%1.PNG").arg(p)), picture);
            job.pages.append({name + QStringLiteral(".html"), name + QStringLiteral(".html")});
        }
    }
    QTemporaryDir folder;
    QTemporaryDir target;
    SiteSourceCopy::Job job;
};

void BM_ExportSiteSources(benchmark::State &state)
{
    WorkFolder site(int(state.range(0)));
    // The export folder stays the same for all iterations, so from the second one on it may
    // already hold an export.
    site.job.replaceExisting = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(SiteSourceCopy::moveFilesToExportedLocation(site.job));
    // Counts pages, so the report shows pages per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExportSiteSources)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
