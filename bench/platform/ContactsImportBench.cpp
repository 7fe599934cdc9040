// Importing and listing a contact file at the size limit: a valid file of
// 16 MB, and one of the same size whose first line is malformed. The peak
// resident size is reported with the file's size, to keep it within a small
// multiple of it.
#include "platform/ContactsProvider.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr qsizetype kFileSize = 16 * 1024 * 1024 - 4096;

// Cards of a few lines each, as an address book exports them, up to the size.
QByteArray contactFile(bool malformedFirstLine)
{
    QByteArray bytes = malformedFirstLine ? "BEGIN VCARD\r\n" : "";
    const QByteArray address = QByteArray("ADR;TYPE=HOME:;;") + QByteArray(400, 's') + ";Leeds;;LS1 4AB;UK\r\n";
    for (int i = 0; bytes.size() < kFileSize - 1024; ++i)
        bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ada;;Ms.;\r\nFN:Ada Okafor " + QByteArray::number(i)
                 + "\r\nEMAIL:ada" + QByteArray::number(i) + "@tallis.example\r\nTEL:+44 20 7946 0000\r\n" + address
                 + "END:VCARD\r\n";
    return bytes;
}

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_ImportContactFileAtTheLimit(benchmark::State &state)
{
    const bool malformed = state.range(0) != 0;
    QTemporaryDir folder;
    const QString path = folder.filePath("contacts.vcf");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contactFile(malformed)) < 0) {
            state.SkipWithError("the contact file could not be written");
            return;
        }
    }
    const double before = peakMiB();
    qsizetype people = 0;
    for (auto _ : state) {
        const ContactsProvider provider(folder.filePath("kept"));
        const bool imported = bool(provider.importFile(path));
        people = imported ? provider.people().size() : 0;
        benchmark::DoNotOptimize(people);
    }
    state.counters["file_MiB"] = double(kFileSize) / (1024.0 * 1024.0);
    state.counters["peak_growth_MiB"] = peakMiB() - before;
    state.counters["people"] = double(people);
}
BENCHMARK(BM_ImportContactFileAtTheLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
