/*
 * Measures listing a page's media files and building its whole publish list, at three sizes a
 * factor of ten apart. Both benchmarks lay out a temporary page folder before the timed loop, so
 * that only the PagePublishList call is measured. The folder and its files go away with the
 * PublishedPage that owns them.
 */
#include "publish/PagePublishList.h"

#include "document/FormMailPassword.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A page folder with range(0) pictures, each with its double-resolution file.
struct PublishedPage {
    explicit PublishedPage(int pictures)
    {
        page.pageName = QStringLiteral("page");
        page.pageFileExtension = QStringLiteral("html");
        page.tempSavePathLocal = folder.path();
        QDir(folder.path()).mkpath(QStringLiteral("page"));
        for (int i = 0; i < pictures; ++i) {
            const QString name = QStringLiteral("image%1").arg(i);
            page.images << PagePublishSnapshot::Image{name, QStringLiteral("PNG"), {}, true, false, false};
            QFile file(folder.filePath(QStringLiteral("page/%1@2x.PNG").arg(name)));
            file.open(QIODevice::WriteOnly);
        }
    }
    QTemporaryDir folder;
    PagePublishSnapshot page;
};

void BM_MediaItems(benchmark::State &state)
{
    const PublishedPage published(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PagePublishList::mediaItems(published.page));
}
BENCHMARK(BM_MediaItems)->Arg(100)->Arg(1000)->Arg(10000);

// Re-encoding the page file, by its size in kilobytes, into code page 1251.
void BM_PageFileIntoWindows1251(benchmark::State &state)
{
    // No pictures here, so that the page file makes up the work.
    PublishedPage published(0);
    const QByteArray head = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\" />\n";
    QFile file(published.folder.filePath(QStringLiteral("page.html")));
    file.open(QIODevice::WriteOnly);
    // An argument of 100 gives 102,400 bytes after the head line, each one a non-ASCII letter in
    // code page 1251.
    file.write(head + QByteArray(int(state.range(0)) * 1024, '\xE0'));
    file.close();
    QDir(published.folder.path()).mkpath(QStringLiteral("copies"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PagePublishList::build(published.page, FormMailPassword(),
                                                        published.folder.filePath(QStringLiteral("copies"))));
}
BENCHMARK(BM_PageFileIntoWindows1251)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
