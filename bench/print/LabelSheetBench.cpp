#include "../BenchMemory.h"
#include "../BenchPhoto.h"

#include "platform/QuickPngEncoder.h"
#include "print/LabelSheetPainter.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Painting on a PDF writer wants a GUI application (offscreen).
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_print";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The thirty-label letter sheet.
PrintSheetValues thirtyUp()
{
    PrintSheetValues values;
    values.rowsPerSheet = 10;
    values.columnsPerSheet = 3;
    values.labelWidthInch = 2.625f;
    values.labelHeightInch = 1.0f;
    values.columnSpacingInch = 0.122047f;
    values.pixelsPerInch = 144.0f;
    return values;
}

// Label pictures as mail merge makes them, 1575 x 600 PNG written by the
// quick encoder, made once: an address on white beside a photo.
const QStringList &labelFiles(const QTemporaryDir &folder, int count)
{
    static QStringList files;
    for (int i = int(files.size()); i < count; ++i) {
        QImage image(1575, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawImage(QPoint(1000, 90), BenchPhoto::picture(QSize(520, 390)));
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
            painter.drawText(QRect(20, 16, 900, 400), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("Given%1 Family%1\n%1 Larch Row\nLeeds, WY LS%2 4AB").arg(i).arg(i % 30));
        }
        const QString path = QDir(folder.path()).filePath(QStringLiteral("label%1.png").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.write(QuickPngEncoder::encode(image).value_or(QByteArray())))
            qFatal("The label picture %s could not be written", qPrintable(path));
        files << path;
    }
    return files;
}

// 100 sheets of 30 labels: from as many pictures as labels, or from one
// picture on every label; decoded (in parallel, sheet by sheet) and written
// as one PDF file.
void BM_LabelSheetsToPdf(benchmark::State &state)
{
    ensureApplication();
    static QTemporaryDir folder;
    const int pictures = int(state.range(0));
    const QStringList &files = labelFiles(folder, pictures);
    LabelSheets sheets = LabelSheetPlacement(thirtyUp()).differentLabels(3000);
    if (pictures == 1)
        for (QList<PlacedLabel> &sheet : sheets.sheets)
            for (PlacedLabel &label : sheet)
                label.image = 0;
    const QString output = QDir(folder.path()).filePath(QStringLiteral("sheets.pdf"));
    for (auto _ : state) {
        LabelSheetPainter painter(sheets, files.mid(0, pictures), 144.0f);
        benchmark::DoNotOptimize(painter.writePdf(output));
    }
    countPeakMemory(state);
    state.counters["sheets"] = double(sheets.sheets.size());
}
BENCHMARK(BM_LabelSheetsToPdf)->Arg(1)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
