#include "../BenchPhoto.h"
#include "../canvas/CanvasBenchPage.h"

#include "document/SitePage.h"
#include "editor/EditorWindowLayout.h"
#include "editor/PageList.h"
#include "editor/PageListingScrollview.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A page list 200 points wide in two columns over range(0) pages, each with
// a thumbnail of its own, already read once.
struct BenchPageList {
    explicit BenchPageList(int count)
    {
        const QImage &picture = BenchPhoto::picture(QSize(400, 300));
        QList<SitePage> pages;
        for (int i = 0; i < count; ++i) {
            SitePage page;
            page.documentName = page.pageName = QStringLiteral("page%1.vorezevu").arg(i);
            page.pageTitle = QStringLiteral("Page number %1").arg(i);
            page.pagePublishFileName = page.pageLocalFileName = QStringLiteral("page%1.html").arg(i);
            page.fileTime = QStringLiteral("Mar 05 2024 12:00 PM");
            page.imagePath = QDir(pictures.path()).filePath(QStringLiteral("page%1@2x.png").arg(i));
            picture.save(page.imagePath);
            pages << page;
        }
        layout.pageListingView()->resize(200, 800);
        list.adjustViewColumn(2);
        list.refreshPageListingDisplay(pages, QStringLiteral("/sites/Bench"));
    }

    Application application;
    QTemporaryDir pictures;
    QWidget owner;
    EditorWindowLayout layout{new QWidget, &owner};
    QLineEdit searchField;
    PageList list{layout, &searchField};
};

// One keystroke of a search that every page matches: the tiles of all
// range(0) pages are laid out again, their thumbnails from the cache.
void BM_PageListLayout(benchmark::State &state)
{
    BenchPageList bench(int(state.range(0)));
    int keystroke = 0;
    for (auto _ : state)
        bench.list.refreshPageIcons((++keystroke % 2) ? QStringLiteral("page") : QStringLiteral("pag"));
    if (bench.list.pageIconButtons().size() != state.range(0))
        state.SkipWithError("not every page was laid out");
}
BENCHMARK(BM_PageListLayout)->Arg(100)->Arg(1000)->ArgName("pages")->Unit(benchmark::kMillisecond);

} // namespace
