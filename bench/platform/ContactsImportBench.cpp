// Importing and listing a contact file at the size limit: a valid file of
// 16 MB, and one of the same size whose first line is malformed. The growth
// of the peak resident size is reported with the file's size, to keep it
// within a small multiple of it.
#include "../BenchMemory.h"

#include "platform/ContactsProvider.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kFileSize = 16 * 1024 * 1024 - 4096;

// Cards of a few lines each, as an address book exports them, written out
// up to the size without holding the file in memory.
bool writeContactFile(const QString &path, bool malformedFirstLine)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (malformedFirstLine)
        file.write("BEGIN VCARD\r\n");
    const QByteArray address = QByteArray("ADR;TYPE=HOME:;;") + QByteArray(700, 's') + ";Leeds;;LS1 4AB;UK\r\n";
    for (int i = 0; file.size() < kFileSize - 2048; ++i)
        if (file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ada;;Ms.;\r\nFN:Ada Okafor " + QByteArray::number(i)
                       + "\r\nEMAIL:ada" + QByteArray::number(i) + "@tallis.example\r\nTEL:+44 20 7946 0000\r\n"
                       + address + "END:VCARD\r\n")
            < 0)
            return false;
    return true;
}

void BM_ImportContactFileAtTheLimit(benchmark::State &state)
{
    const bool malformed = state.range(0) != 0;
    QTemporaryDir folder;
    const QString path = folder.filePath("contacts.vcf");
    if (!writeContactFile(path, malformed)) {
        state.SkipWithError("the contact file could not be written");
        return;
    }
    resetPeakMemory();
    const double before = peakSinceResetMiB();
    qsizetype people = 0;
    for (auto _ : state) {
        const ContactsProvider provider(folder.filePath("kept"));
        const bool imported = bool(provider.importFile(path));
        people = imported ? provider.people().size() : 0;
        benchmark::DoNotOptimize(people);
    }
    state.counters["file_MiB"] = double(kFileSize) / (1024.0 * 1024.0);
    state.counters["peak_growth_MiB"] = peakSinceResetMiB() - before;
    state.counters["people"] = double(people);
}
BENCHMARK(BM_ImportContactFileAtTheLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
