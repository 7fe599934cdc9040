#include "../model/BenchApplication.h"

#include "codegen/ResponsiveSiteAssembly.h"
#include "document/SitePages.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/BundleInfo.h"
#include "platform/PackageArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>

#include <sys/resource.h>

namespace {

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void writeFile(const QString &path, const QString &text, const QDateTime &time)
{
    PageTextCodec::writeFile(path, text);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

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
        resetEditionSettings();
        resetRuntimeState();
        BundleInfo bundle;
        bundle.displayName = QStringLiteral("Tarnel");
        EditionSetup::runAppSpecificSetups(bundle);
        gWorkingFolderPath = working.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        QDir(working.path()).mkdir(gReceivedPagesFolderName);
        QDir(site.path()).mkpath(QStringLiteral("."));

        const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
        const QString body = QStringLiteral("<div class=\"row\"><p>Some text of the page.</p></div>\n").repeated(400);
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
        unpacked.mkpath(name);
        const QString published = QStringLiteral("<!DOCTYPE HTML>\n<html><head><title>%1</title></head>\n<body>\n%2</body></html>\n")
                                      .arg(name, body);
        writeFile(unpacked.filePath(name + QStringLiteral(".html")), published, time);
        for (const auto &[thumbnail, size] : {std::pair{".png", 8000}, std::pair{"@2x.png", 24000}}) {
            QFile file(unpacked.filePath(name + QLatin1String(thumbnail)));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(size, 'p'));
        }
        writeFile(unpacked.filePath(name + QLatin1Char('/') + name + QStringLiteral(".html")),
                  QStringLiteral("<!--PAGETITLESTART==%1==PAGETITLEEND-->\n<meta name=\"description\" content=\"About %1\">\n")
                      .arg(name),
                  time);
        for (const char *part : {"header", "font", "customHeaderCode", "javascript"})
            writeFile(unpacked.filePath(QStringLiteral("%1/%1_%2.txt").arg(name, QLatin1String(part))),
                      QStringLiteral(".%1{color:red;}").arg(name), time);
        writeFile(unpacked.filePath(name + QLatin1Char('/') + name + QStringLiteral("_body.txt")), body, time);
        if (!PackageArchive::zipDocument_mailchimp(unpacked.filePath(name), QDir(site.path()).filePath(name + ".zvp")))
            qFatal("could not pack the bench site");
    }
};

void reportPeak(benchmark::State &state, long before)
{
    state.counters["peakBeforeMB"] = double(before) / 1024;
    state.counters["peakAfterMB"] = double(peakResidentKilobytes()) / 1024;
}

// Publish All Pages' regeneration of a site of range(0) pages just after
// the shared footer was saved: every page rebuilt from its fragments.
void BM_PublishAllRegeneration(benchmark::State &state)
{
    const long before = peakResidentKilobytes();
    ResponsiveBenchSite bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        bench.saveFooter();
        state.ResumeTiming();
        if (bench.regenerate() != state.range(0) + 2) {
            state.SkipWithError("not every page was due");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
    reportPeak(state, before);
}
BENCHMARK(BM_PublishAllRegeneration)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->ArgName("pages")
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same after the site was listed again (a refresh before publishing,
// each page unpacked afresh): the listing and the regeneration together;
// the pages saved before the footer are still rebuilt.
void BM_PublishAllRegenerationAfterListing(benchmark::State &state)
{
    const long before = peakResidentKilobytes();
    ResponsiveBenchSite bench(int(state.range(0)));
    for (auto _ : state) {
        bench.list();
        if (bench.regenerate() < state.range(0)) {
            state.SkipWithError("a page saved before the footer was not rebuilt");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
    reportPeak(state, before);
}
BENCHMARK(BM_PublishAllRegenerationAfterListing)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->ArgName("pages")
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
