#include "../BenchMemory.h"
#include "../model/BenchApplication.h"

#include "codegen/ResponsiveSiteAssembly.h"
#include "document/SitePage.h"
#include "document/SitePages.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/PackageArchive.h"

#include "support/EditionLaunch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>

namespace {

void writeFile(const QString &path, const QString &text, const QDateTime &time)
{
    PageTextCodec::writeFile(path, text);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A page's body as the generator leaves it, about 20 kB.
QString pageBody() { return QStringLiteral("<div class=\"row\"><p>Some text of the page.</p></div>\n").repeated(400); }

// A page's files as saving leaves them in a work folder: its published
// file and design form written at `published`, its five fragment files
// at `saved`.
void writePageFiles(const QDir &folder, const QString &name, const QString &publishedText, const QString &body,
                    const QDateTime &published, const QDateTime &saved)
{
    folder.mkpath(name);
    writeFile(folder.filePath(name + ".html"), publishedText, published);
    writeFile(folder.filePath(name + '/' + name + ".html"),
              QStringLiteral("<meta name=\"description\" content=\"About %1\">\n").arg(name), published);
    for (const char *part : {"header", "font", "customHeaderCode", "javascript"})
        writeFile(folder.filePath(QStringLiteral("%1/%1_%2.txt").arg(name, part)), QStringLiteral(".%1{color:red;}").arg(name),
                  saved);
    writeFile(folder.filePath(name + '/' + name + "_body.txt"), body, saved);
}

// A site work folder of range(0) published pages, each with a body of about
// 20 kB and its other four parts, and a shared header and footer saved after
// every page was published, so that every page is due.
struct DueSite {
    explicit DueSite(int count)
    {
        const QDir site(folder.path());
        const QString body = pageBody();
        for (int i = 0; i < count; ++i) {
            SitePage page;
            page.pageName = QStringLiteral("page%1.zvp").arg(i);
            page.pagePublishFileName = QStringLiteral("page%1.html").arg(i);
            page.pageTitle = QStringLiteral("Page %1").arg(i);
            pages.append(page);
            writePageFiles(site, QStringLiteral("page%1").arg(i), QStringLiteral("<old>"), body, published, published);
        }
        for (const QString &shared : {QStringLiteral("website_shared_header"), QStringLiteral("website_shared_footer")})
            writePageFiles(site, shared, QStringLiteral("<old>"), body, published, published.addSecs(60));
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

// A site folder of the responsive web-site designer: range(0) page
// documents, each packed with its published page (about 25 kB), its
// design form and its five fragment files (a body of about 20 kB), and a
// shared header and footer whose fragments were saved after every page.
// The site is listed once, as opening it does.
class ResponsiveBenchSite {
public:
    explicit ResponsiveBenchSite(int count)
    {
        ensureApplication();
        launchEditionInWorkFolder(QStringLiteral("Tarnel"), working.path());
        QDir(working.path()).mkdir(gReceivedPagesFolderName);
        QDir(site.path()).mkpath(QStringLiteral("."));

        const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
        const QString body = pageBody();
        for (int i = 0; i < count; ++i)
            pack(QStringLiteral("page%1").arg(i, 4, 10, QLatin1Char('0')), body, saved);
        pack(QStringLiteral("website_shared_header"), QStringLiteral("<nav>Top</nav>\n"), saved.addSecs(60));
        pack(QStringLiteral("website_shared_footer"), QStringLiteral("<footer>Bottom</footer>\n"), saved.addSecs(60));
        list();
    }
    ~ResponsiveBenchSite()
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    // Lists the site afresh, as a refresh does: every page unpacked again.
    void list()
    {
        pages.setOpenWebsiteFolderPath(site.path());
        pages.pickUpFileList(pages.resetAndGrabCurrentWebsiteFolderPath());
        pages.removeEarlierTemporaryFolders(pages.openWebsiteFolderTempPath());
    }

    // The run Publish All Pages makes before it uploads: every page whose
    // published file is older than the shared pages' last save rebuilt.
    int regenerate() const
    {
        const ResponsiveSiteAssembly assembly(pages.openWebsiteFolderTempPath());
        int rebuilt = 0;
        for (const SitePage &page : pages.siteIconArray())
            rebuilt += assembly.rebuildIfDue(page) == ResponsiveSiteAssembly::Outcome::Rebuilt ? 1 : 0;
        return rebuilt;
    }

    // The shared footer saved again: its body fragment written anew.
    void saveFooter() const
    {
        const QDir folder(pages.openWebsiteFolderTempPath());
        writeFile(folder.filePath(QStringLiteral("website_shared_footer/website_shared_footer_body.txt")),
                  QStringLiteral("<footer>Bottom</footer>\n"), QDateTime::currentDateTime().addSecs(1));
    }

    QTemporaryDir working;
    QTemporaryDir sources;
    QTemporaryDir site;
    SitePages pages;

private:
    void pack(const QString &name, const QString &body, const QDateTime &time)
    {
        const QDir unpacked(sources.path());
        writePageFiles(unpacked, name,
                       QStringLiteral("<!DOCTYPE HTML>\n<html><head><title>%1</title></head>\n<body>\n%2</body></html>\n")
                           .arg(name, body),
                       body, time, time);
        for (const auto &[thumbnail, size] : {std::pair{".png", 8000}, std::pair{"@2x.png", 24000}}) {
            QFile file(unpacked.filePath(name + QLatin1String(thumbnail)));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(size, 'p'));
        }
        if (!PackageArchive::zipDocument_mailchimp(unpacked.filePath(name), QDir(site.path()).filePath(name + ".zvp")))
            qFatal("could not pack the bench site");
    }
};

// Publish All Pages' regeneration of a site of range(0) pages just after
// the shared footer was saved: every page rebuilt from its fragments. When
// listed, after the site was listed again (a refresh before publishing,
// each page unpacked afresh), the listing timed too: the pages saved
// before the footer are still rebuilt.
void BM_PublishAllRegeneration(benchmark::State &state, bool listed)
{
    const long before = peakResidentKilobytes();
    ResponsiveBenchSite bench(int(state.range(0)));
    for (auto _ : state) {
        if (listed) {
            bench.list();
        } else {
            state.PauseTiming();
            bench.saveFooter();
            state.ResumeTiming();
        }
        if (bench.regenerate() < state.range(0)) {
            state.SkipWithError("a page saved before the footer was not rebuilt");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
    state.counters["peakBeforeMB"] = double(before) / 1024;
    state.counters["peakAfterMB"] = double(peakResidentKilobytes()) / 1024;
}
BENCHMARK_CAPTURE(BM_PublishAllRegeneration, footerSaved, false)
    ->Arg(50)->Arg(200)->Arg(800)->ArgName("pages")->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_PublishAllRegeneration, afterListing, true)
    ->Arg(50)->Arg(200)->Arg(800)->ArgName("pages")->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
