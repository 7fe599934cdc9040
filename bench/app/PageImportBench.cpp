#include "../BenchPhoto.h"

#include "app/pageimport/PageImportImages.h"
#include "canvas/factories/OriginalImageStore.h"

#include "support/TestServer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

QByteArray png(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The head of a published page with a picture rule for each of the
// pictures named, each sized width x height.
QString pageOf(int pictures, int width, int height)
{
    QString head = QStringLiteral("<html><head>\n<style type=text/css>\n");
    for (int i = 0; i < pictures; ++i)
        head += QStringLiteral(".image%1{position:absolute;left:0px;top:0px;z-index:1;imagename:p%1;imagetype:PNG;"
                               "width:%2px;height:%3px;}\n")
                    .arg(i)
                    .arg(width)
                    .arg(height);
    return head + QStringLiteral("</style></head>\n<body>\n</body></html>\n");
}

// An import of a page of 100 picture rules from a server on 127.0.0.1, the
// pictures served as given: the worst inputs the import meets.
void runImport(benchmark::State &state, const QImage &served, int width, int height)
{
    constexpr int pictures = 100;
    QTemporaryDir folder;
    const QByteArray bytes = png(served);
    for (int i = 0; i < pictures; ++i)
        writeFile(folder.filePath(QStringLiteral("p%1.PNG").arg(i)), bytes);
    TestServer::Options options;
    options.servedFolder = folder.path();
    const std::unique_ptr<TestServer> server = TestServer::start(TestServer::Kind::Http, options);
    if (!server) {
        state.SkipWithError("no web server");
        return;
    }
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
    const QString page = pageOf(pictures, width, height);
    const std::atomic<bool> stop = false;
    qsizetype leftOut = 0;
    for (auto _ : state) {
        QTemporaryDir media;
        leftOut = PageImportImages::grabImages(page, address, media.path(), OriginalImageStore::DefaultMaxImageSize,
                                               stop)
                      .size();
    }
    state.counters["served bytes"] = double(bytes.size());
    state.counters["left out"] = double(leftOut);
}

// 100 rules that size a 2 x 2 picture to the largest image size.
void BM_PageImportTinyPicturesSizedLargest(benchmark::State &state)
{
    const QImage &tiny = BenchPhoto::picture(QSize(2, 2));
    const int side = OriginalImageStore::DefaultMaxImageSize;
    runImport(state, tiny, side, side);
}
BENCHMARK(BM_PageImportTinyPicturesSizedLargest)->Unit(benchmark::kSecond)->Iterations(1);

// 100 rules of pictures whose headers give 16000 x 16000 pixels. Their
// pixels are never decoded, the header alone refuses them: white, the
// served file stays small where a photo's would be hundreds of megabytes.
void BM_PageImportHugePictures(benchmark::State &state)
{
    QImage huge(16000, 16000, QImage::Format_RGB32);
    huge.fill(Qt::white);
    runImport(state, huge, 40, 40);
}
BENCHMARK(BM_PageImportHugePictures)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
