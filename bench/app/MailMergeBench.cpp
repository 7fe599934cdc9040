#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/LabelSheetCommands.h"
#include "editor/PersonalizedPages.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BundleInfo.h"
#include "platform/ContactsProvider.h"
#include "platform/HeapPolicy.h"
#include "platform/MergeRecords.h"
#include "platform/UserDefaults.h"

#include "../BenchMemory.h"

#include "support/LaunchSeams.h"
#include "support/SiteFixture.h"
#include "support/TestData.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

// The label sheet every label edition offers: thirty address labels of
// 2.625 by 1 inch on a letter sheet, as the peer's template in this folder.
constexpr char kThirtyUp[] = "Label - 30 Per Letter Sheet";
constexpr char kLabelEdition[] = "Dunmere Pro";
constexpr char kPeer[] = "glabels-3-batch";
constexpr char kPeerTemplate[] = "bench/app/address-labels-30.glabels";

// A widget application with the program's heap policy, its settings in a
// folder of its own; false when another benchmark made an application
// without widgets first. It outlives the run: the web engine's clean-up at
// exit wants it still there.
bool ensureApplication()
{
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "bench_app";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, home.filePath(QString::fromLatin1(variable)).toUtf8());
    HeapPolicy::apply();
    new QApplication(argc, argv);
    UserDefaults::useStorageFile(home.filePath(QStringLiteral("defaults.ini")));
    return true;
}

struct Contact {
    QString given, family, street, city, state, zip;
};

Contact contact(int i)
{
    return {QStringLiteral("Given%1").arg(i), QStringLiteral("Family%1").arg(i),
            QStringLiteral("%1 Larch Row").arg(i), QStringLiteral("Leeds"), QStringLiteral("WY"),
            QStringLiteral("LS%1 4AB").arg(i % 30)};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The contacts as a contact file, one home address each.
QByteArray vCards(int count)
{
    QByteArray cards;
    for (int i = 0; i < count; ++i) {
        const Contact c = contact(i);
        cards += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:contact-%1\r\nN:%2;%3;;;\r\nFN:%3 %2\r\n"
                                "ADR;TYPE=HOME:;;%4;%5;%6;%7;United Kingdom\r\nEND:VCARD\r\n")
                     .arg(QString::number(i), c.family, c.given, c.street, c.city, c.state, c.zip)
                     .toUtf8();
    }
    return cards;
}

// The same contacts as the peer's merge file.
QByteArray csv(int count)
{
    QByteArray rows = "FIRST_NAME,LAST_NAME,STREET,CITY,STATE,ZIPCODE\n";
    for (int i = 0; i < count; ++i) {
        const Contact c = contact(i);
        rows += QStringList{c.given, c.family, c.street, c.city, c.state, c.zip}.join(u',').toUtf8() + '\n';
    }
    return rows;
}

// The design page of an address label: one text box of three lines of
// tags, on the thirty-label sheet.
QString designPage()
{
    return QStringLiteral(
        "<html><head>\n<!--PAGETITLESTART==Address==PAGETITLEEND-->\n<style type=text/css>\n"
        ".text0{position:absolute;left:20px;top:16px;z-index:1;width:330px;height:110px;font-size:18px;"
        "font-family:\"DejaVu Sans\";}\n</style></head>\n\n<body bgcolor=#FFFFFF leftmargin=0 topmargin=0>\n"
        "<div id=content>\n<div class=text0>[FIRST_NAME] [LAST_NAME]<br>[STREET]<br>[CITY], [STATE] [ZIPCODE]"
        "</div>\n</div></body></html>\n"
        "//====LABEL_BRAND_START==Avery==LABEL_BRAND_END\n"
        "//====LABEL_TEMPLATENUMBER_START==5160==LABEL_TEMPLATENUMBER_END\n"
        "//====LABEL_TEMPLATEDESCRIPTION_START==%1==LABEL_TEMPLATEDESCRIPTION_END\n")
        .arg(QLatin1String(kThirtyUp));
}

void countContacts(benchmark::State &state, int contacts, int pages)
{
    state.counters["contacts"] = contacts;
    state.counters["pdf_pages"] = pages;
    state.counters["per_contact"] =
        benchmark::Counter(contacts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int pdfPages(const QString &path)
{
    QPdfDocument pdf;
    return pdf.load(path) == QPdfDocument::Error::None ? pdf.pageCount() : 0;
}

// The label edition launched on a site of the one design page, as the user
// has it before merging.
class LabelSite {
public:
    LabelSite()
    {
        resetEditionSettings();
        resetRuntimeState();
        if (!applicationMade)
            return;
        BundleInfo bundle;
        bundle.displayName = QString::fromLatin1(kLabelEdition);
        bundle.identifier = QStringLiteral("org.quib.bench");
        delegate.applicationWillFinishLaunching(bundle);
        delegate.applicationDidFinishLaunching();
        SiteFixture fixture(folders.filePath(QStringLiteral("fixture")));
        fixture.addPage(QStringLiteral("design.") + gDocumentExtension, designPage());
        const QString site = folders.filePath(QStringLiteral("site"));
        QDir().rename(fixture.sitePath(), site);
        delegate.launchSelectedWebsite(site, false);
        window = delegate.documentController().mainWindowController();
    }
    ~LabelSite()
    {
        QApplication::closeAllWindows();
        DataCentre::releaseWorkingFolder();
        resetEditionSettings();
        resetRuntimeState();
    }

    // Before any widget.
    const bool applicationMade = ensureApplication();
    QTemporaryDir folders;
    LaunchSeams seams;
    SKTAppDelegate delegate;
    SKTWindowController *window = nullptr;
};

// Mail merge of range(0) contacts onto the thirty-label sheet, from the
// contact file to the PDF: the file imported, one record per contact's
// address, one personalised page per record beside the design, and every
// page of the site saved as a sheet of different labels.
void BM_MailMergeToPdf(benchmark::State &state)
{
    const int contacts = int(state.range(0));
    int pages = 0;
    double mergeMs = 0, sheetsMs = 0;
    // Made and closed outside the timing.
    std::optional<LabelSite> site;
    for (auto _ : state) {
        state.PauseTiming();
        site.reset();
        site.emplace();
        const QString cards = site->folders.filePath(QStringLiteral("contacts.vcf"));
        const QString pdf = site->folders.filePath(QStringLiteral("labels.pdf"));
        if (!site->window || !writeFile(cards, vCards(contacts))) {
            state.SkipWithError("the label site or the contact file was not made");
            return;
        }
        site->seams.dialogs.saveAnswers << pdf;
        state.ResumeTiming();

        const ContactsProvider provider(site->folders.filePath(QStringLiteral("contacts")));
        if (!provider.importFile(cards)) {
            state.SkipWithError("the contact file was not imported");
            return;
        }
        QList<MergeRecord> records;
        for (const VCard &card : provider.peopleWithAddresses())
            records << MergeRecords::records(card, {0});
        QElapsedTimer phase;
        phase.start();
        QEventLoop loop;
        PersonalizedPages *run = PersonalizedPages::populatePersonalizedDocuments(*site->window, records);
        if (!run) {
            state.SkipWithError("the merge did not start");
            return;
        }
        QObject::connect(run, &PersonalizedPages::finished, &loop, &QEventLoop::quit);
        loop.exec();
        mergeMs += double(phase.restart());
        LabelSheetCommands &sheets = site->window->labelSheetCommands();
        QObject::connect(&sheets, &LabelSheetCommands::compositionEnded, &loop, &QEventLoop::quit);
        sheets.exportSheetDifferentLabels();
        if (sheets.isComposing())
            loop.exec();
        sheetsMs += double(phase.elapsed());

        state.PauseTiming();
        pages = pdfPages(pdf);
        if (!site->seams.dialogs.alerts.isEmpty())
            state.SkipWithError(site->seams.dialogs.alerts.first().message.toUtf8().constData());
        state.ResumeTiming();
    }
    site.reset();
    if (pages == 0)
        state.SkipWithError("no PDF was written");
    countContacts(state, contacts, pages);
    // Where a contact's time goes: its page made, and its label printed.
    state.counters["merge_ms_per_contact"] = mergeMs / double(state.iterations()) / contacts;
    state.counters["sheet_ms_per_contact"] = sheetsMs / double(state.iterations()) / contacts;
    countPeakMemory(state);
}
BENCHMARK(BM_MailMergeToPdf)->Arg(30)->Arg(300)->Arg(3000)->ArgName("contacts")->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();

// The peer: the same contacts as a comma-separated file merged onto the
// same sheet by the peer's template and printed to one PDF. Its peak
// memory is its own process's.
void BM_PeerMailMergeToPdf(benchmark::State &state)
{
    const QString peer = QStandardPaths::findExecutable(QString::fromLatin1(kPeer));
    if (peer.isEmpty()) {
        state.SkipWithError("glabels-3-batch is not installed (Debian package glabels): no peer figure");
        return;
    }
    const int contacts = int(state.range(0));
    QTemporaryDir folder;
    const QString rows = folder.filePath(QStringLiteral("contacts.csv"));
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    if (!writeFile(rows, csv(contacts))) {
        state.SkipWithError("the merge file was not written");
        return;
    }
    qint64 peakKiB = 0;
    for (auto _ : state) {
        QProcess run;
        run.start(peer, {QStringLiteral("--output=") + pdf, QStringLiteral("--input=") + rows,
                         TestData::path(QString::fromLatin1(kPeerTemplate))});
        // The peer's own high-water mark while it runs: a child's resource
        // usage would count the pages it shared with this process at the fork.
        const QString status = QStringLiteral("/proc/%1/status").arg(run.processId());
        QElapsedTimer waited;
        waited.start();
        while (!run.waitForFinished(10) && waited.elapsed() < 600000)
            peakKiB = std::max(peakKiB, highWaterKiB(status));
        if (run.state() != QProcess::NotRunning || run.exitCode() != 0)
            state.SkipWithError("the peer did not print");
    }
    countContacts(state, contacts, pdfPages(pdf));
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}
BENCHMARK(BM_PeerMailMergeToPdf)->Arg(3000)->ArgName("contacts")->Unit(benchmark::kMillisecond)->Iterations(1)
    ->UseRealTime();

} // namespace
