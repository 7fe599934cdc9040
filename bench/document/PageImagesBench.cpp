/*
 * Times the two directions of a page's pictures: reading them out of page text and writing their
 * image files. The reading benchmark builds one PicturePage, hands its text and path to a
 * PageFileReader, and uses a new SKTDocument per iteration so that no document carries over what
 * was read before. The writing benchmark prepares its pictures once and gives each iteration a
 * document that points at a new temporary folder. Both call ensureApplication before they make
 * images or documents.
 */
#include "document/PageFileReader.h"
#include "document/PageImageWriter.h"
#include "document/SKTDocument.h"
#include "model/datacentre/DataCentre.h"

#include "../BenchPhoto.h"
#include "../model/BenchApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Pictures stand ten to a row: n = 23 gives left 20 + 3 * 70 = 230, top 20 + 2 * 50 = 120 and
// z-index 24. The name fills both the class and imagename, so pictures of one name share a
// selector while each rule keeps its own position.
QString imageRule(int n, const QString &name)
{
    return QStringLiteral(
               ".%1{position:absolute;left:%2px;top:%3px;z-index:%4;imagename:%1;imagetype:PNG;width:60px;height:40px;"
               "reflection:0;reflection-fraction:0.000000;border-width:0px;border-style:none;border-color:#000000;"
               "fixed:0;box-shadow:0px 0px 0.000000px #000000;shadowOpacity:1.000000;shadowRadius:0.000000;"
               "shadowOffSetY:0;imageAlpha:1.000000;display:inline;retina:1;slideShowNumber:-99;groupNumber:-99;"
               "enlarge:-99;galleryNumber:-99;galleryRowSpot:-99;galleryColumnSpot:-99;tableNumber:-99;"
               "templateName:index;backdrop:0;manualLayerIndex:0;originalHeight:40;bubbleFlag:0;bubbleShape:;"
               "imageMaskFlag:0;shadowBlurRadius:0.000000;shadowDistanceX:0.000000;shadowDistanceY:0.000000;"
               "rotationAngle:0.000000;responsiveResizeFlag:0;responsiveAlignmentFlag:0;sectionNumber:-99;"
               "sectionRowSpot:-99;sectionColumnSpot:-99;topPaddingStr:0;bottomPaddingStr:0;leftPaddingStr:0;"
               "rightPaddingStr:0;topMarginStr:0;bottomMarginStr:0;leftMarginStr:0;rightMarginStr:0;"
               "topPaddingTypeStr:%;bottomPaddingTypeStr:%;leftPaddingTypeStr:%;rightPaddingTypeStr:%;"
               "topMarginTypeStr:%;bottomMarginTypeStr:%;leftMarginTypeStr:%;rightMarginTypeStr:%;slideNumber:-99;}\n\n")
        .arg(name)
        .arg(20 + (n % 10) * 70)
        .arg(20 + (n / 10) * 50)
        .arg(n + 1);
}

// A saved page of that many pictures, each with its original on disk, the
// second half repeating the names of the first; every picture has a
// linked body line.
class PicturePage {
public:
    explicit PicturePage(int pictures)
    {
        const QDir assets(folder.filePath(QStringLiteral("index")));
        assets.mkpath(QStringLiteral("."));
        const QByteArray data =
            DataCentre::PNGRepresentationOfImage(BenchPhoto::picture(QSize(60, 40))).value_or(QByteArray());
        QString head = QStringLiteral("<html><head>\n<link rel=\"stylesheet\" href=\"bootstrap.min.css\">\n"
                                      "<style type=text/css>\n");
        QString body = QStringLiteral("</style></head>\n\n<body bgcolor=#FFFFFF leftmargin=0>\n<div id=content>\n");
        // With 250 pictures the names run from image0 to image124, and picture 125 is image0
        // again. The lower bound of 1 keeps n % distinct from dividing by zero for a single
        // picture. An odd count uses a name three times: 5 pictures are numbered 0, 1, 0, 1, 0.
        const int distinct = std::max(1, pictures / 2);
        for (int n = 0; n < pictures; ++n) {
            const QString name = QStringLiteral("image%1").arg(n % distinct);
            head += imageRule(n, name);
            // The link and title use n rather than the name, so pictures that repeat a name still
            // lead to different pages. The % of width=100% is left alone by arg() because a space
            // follows it.
            body += QStringLiteral("<div class=%1><a href=page%2.html target=_blank><img src=\"index/%1@2x.PNG\" "
                                   "width=100% class=\"img-responsive\" title=\"Picture %2\" alt=\"Picture %2\"></a></div>\n")
                        .arg(name)
                        .arg(n);
            // Later uses of a name would write the same file again, so the original is written at
            // the name's first use.
            if (n < distinct) {
                QFile file(assets.filePath(name + QStringLiteral("o.PNG")));
                if (file.open(QIODevice::WriteOnly))
                    file.write(data);
            }
        }
        text = head + body + QStringLiteral("</div></body></html>\n");
        // The page itself is not written to disk: the reader is given the text from memory, and
        // this path says where the page would lie, beside its index folder.
        path = folder.filePath(QStringLiteral("index.html"));
    }

    QTemporaryDir folder;
    QString path;
    QString text;
};

// Reading pictures: their files, links and the renaming of repeated names.
void BM_ReadPageOfPictures(benchmark::State &state)
{
    ensureApplication();
    const PicturePage page(int(state.range(0)));
    for (auto _ : state) {
        SKTDocument document;
        benchmark::DoNotOptimize(PageFileReader(document).presentObjects(
            page.text, QStringLiteral("index"), QString(), QStringLiteral("index"), page.path));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadPageOfPictures)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Writing the files of pictures of 1000 x 1000 shown at 300 x 300: retina
// copy and original, into an empty page folder each time.
void BM_SaveImages(benchmark::State &state)
{
    ensureApplication();
    // Every picture is given the same pixels and frame size, so the pictures differ by name alone
    // and each asks for the same amount of work.
    const QImage &pixels = BenchPhoto::picture(QSize(1000, 1000));
    QList<TransformViewPointer> pictures;
    for (int n = 0; n < state.range(0); ++n) {
        auto picture = std::make_shared<TransformView>(QRectF(0, 0, 300, 300));
        picture->setImageName(QStringLiteral("image%1").arg(n));
        picture->setImageType(QStringLiteral("PNG"));
        picture->setImage(pixels);
        picture->setSlideShowNumber(-99);
        pictures << picture;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the document and the writer, so that the folder is removed after both of
        // them are gone.
        QTemporaryDir work;
        SKTDocument document;
        document.location().tempSavePathLocal = work.path();
        document.location().pageName = QStringLiteral("index");
        state.ResumeTiming();
        PageImageWriter writer(document);
        for (const TransformViewPointer &picture : pictures)
            writer.saveImage(*picture);
    }
}
BENCHMARK(BM_SaveImages)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
