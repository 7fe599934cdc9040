#include "codegen/ResponsiveSiteAssembly.h"
#include "document/SitePage.h"
#include "model/datacentre/PageTextCodec.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void writeFile(const QString &path, const QString &text, const QDateTime &time)
{
    PageTextCodec::writeFile(path, text);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A site work folder of range(0) published pages, each with a body of about
// 20 kB and its other four parts, and a shared header and footer saved after
// every page was published, so that every page is due.
struct DueSite {
    explicit DueSite(int count)
    {
        const QDir site(folder.path());
        const QString body = QStringLiteral("<div class=\"row\"><p>Some text of the page.</p></div>\n").repeated(400);
        auto addPage = [&](const QString &name, const QDateTime &time) {
            site.mkpath(name);
            writeFile(site.filePath(name + ".html"), QStringLiteral("<old>"), published);
            writeFile(site.filePath(name + '/' + name + ".html"),
                      QStringLiteral("<meta name=\"description\" content=\"About %1\">\n").arg(name), published);
            for (const char *part : {"header", "font", "customHeaderCode", "javascript"})
                writeFile(site.filePath(QStringLiteral("%1/%1_%2.txt").arg(name, part)),
                          QStringLiteral(".%1{color:red;}").arg(name), time);
            writeFile(site.filePath(name + '/' + name + "_body.txt"), body, time);
        };
        for (int i = 0; i < count; ++i) {
            SitePage page;
            page.pageName = QStringLiteral("page%1.zvp").arg(i);
            page.pagePublishFileName = QStringLiteral("page%1.html").arg(i);
            page.pageTitle = QStringLiteral("Page %1").arg(i);
            pages.append(page);
            addPage(QStringLiteral("page%1").arg(i), published);
        }
        addPage(QStringLiteral("website_shared_header"), published.addSecs(60));
        addPage(QStringLiteral("website_shared_footer"), published.addSecs(60));
    }
    const QDateTime published{QDate(2025, 4, 1), QTime(9, 0)};
    QTemporaryDir folder;
    QList<SitePage> pages;
};

void BM_AssembleDuePages(benchmark::State &state)
{
    const DueSite site(int(state.range(0)));
    const ResponsiveSiteAssembly assembly(site.folder.path());
    const QDir folder(site.folder.path());
    for (auto _ : state) {
        // A rebuilt page is newer than the shared parts: made due again.
        state.PauseTiming();
        for (const SitePage &page : site.pages) {
            QFile file(folder.filePath(page.pagePublishFileName));
            file.open(QIODevice::ReadWrite);
            file.setFileTime(site.published, QFileDevice::FileModificationTime);
        }
        state.ResumeTiming();
        for (const SitePage &page : site.pages)
            benchmark::DoNotOptimize(assembly.rebuildIfDue(page));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AssembleDuePages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
