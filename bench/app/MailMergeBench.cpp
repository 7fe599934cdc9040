#include "app/ActionRouter.h"
#include "app/ContactViewController.h"
#include "app/DelegateSheets.h"
#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/LabelSheetCommands.h"
#include "editor/PageBatchCommands.h"
#include "editor/PersonalizedPages.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTImage.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BundleInfo.h"
#include "platform/ContactsProvider.h"
#include "platform/HeapPolicy.h"
#include "platform/MergeRecords.h"
#include "platform/UserDefaults.h"

#include "../BenchMemory.h"
#include "../BenchPhoto.h"

#include "support/FilePrintPanel.h"
#include "support/LaunchSeams.h"
#include "support/SiteFixture.h"
#include "support/TestData.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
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
// The edition a new user makes address labels in.
constexpr char kLabelMaker[] = "Kestrane Label Maker";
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
    explicit LabelSite(const char *edition = kLabelEdition)
    {
        resetEditionSettings();
        resetRuntimeState();
        if (!applicationMade)
            return;
        BundleInfo bundle;
        bundle.displayName = QString::fromLatin1(edition);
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

// A photo as a user puts one on a label: a camera's picture of 1600 by 1200
// pixels, as JPEG. The peer's template shows the same file at the same
// place.
const QByteArray &photo() { return BenchPhoto::jpeg(QSize(1600, 1200)); }
constexpr char kPhotoFile[] = "photo.jpg";

// The item of the window's menu bar at that path, as the user chooses it;
// null when the edition does not show it or it is disabled.
QAction *menuItem(SKTWindowController &window, const QStringList &path)
{
    QList<QAction *> items = window.menuBar()->actions();
    QAction *found = nullptr;
    for (const QString &title : path) {
        const auto item = std::find_if(items.cbegin(), items.cend(), [&title](const QAction *a) { return a->text() == title; });
        if (item == items.cend())
            return nullptr;
        found = *item;
        if (QMenu *menu = found->menu()) {
            // Items are validated as their menu opens.
            emit menu->aboutToShow();
            items = menu->actions();
        }
    }
    return found && found->isEnabled() ? found : nullptr;
}

// The print panel of a user printing into a PDF file, noting when it came.
class TimedPrintPanel : public FilePrintPanel {
public:
    bool runPrintPanel(QPrinter &printer, QWidget *parent) override
    {
        shownAfterMs = clock ? double(clock->elapsed()) : 0;
        return FilePrintPanel::runPrintPanel(printer, parent);
    }
    const QElapsedTimer *clock = nullptr;
    double shownAfterMs = 0;
};

// The label maker on a site as a new user has it: the design page of the
// address label with a photo added from a file, saved, the page list shown.
class UserLabelSite : public LabelSite {
public:
    UserLabelSite() : LabelSite(kLabelMaker)
    {
        if (!window)
            return;
        ContactsProvider kept;
        QDir(kept.folder()).removeRecursively();
        const QString picture = folders.filePath(QString::fromLatin1(kPhotoFile));
        window->show();
        seams.dialogs.openAnswers << QStringList{picture};
        ready = writeFile(picture, photo()) && delegate.router().sendAction(QStringLiteral("addNewImage"))
                && placePhotoBesideTheAddress() && window->saveCurrentPage()
                && window->sitePages().siteIconArray().size() == 1;
        seams.dialogs.openAnswers.clear();
    }
    ~UserLabelSite() { QDir(ContactsProvider().folder()).removeRecursively(); }

private:
    // The photo comes in at the page's top left, over the address: the
    // user drags it to the label's right end, under an inch wide.
    bool placePhotoBesideTheAddress()
    {
        const QList<SKTImage *> photos = window->document()->graphicsOfKind<SKTImage>();
        if (photos.size() != 1)
            return false;
        photos.first()->setBounds(QRectF(1000, 90, 520, 390));
        return true;
    }

public:
    bool ready = false;
    // Installed before the window prints.
    TimedPrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam{&panel};
};

// The user's own path through the window, from Print > Contacts… to the
// printed PDF, at range(0) contacts: the contact file imported in the
// contacts sheet, every person chosen, Save and "Generate", then Print >
// Sheet of Different Labels… printed into a file. The time is the whole
// path; the counters split it: choosing the contacts, Generate until the
// run ends, the sheets until the print panel shows and until the PDF is
// written. BM_MailMergeToPdf is the same work without the window around
// it, the lower bound.
void BM_WindowMailMergeToPdf(benchmark::State &state)
{
    const int contacts = int(state.range(0));
    int pages = 0;
    double contactsMs = 0, generateMs = 0, panelMs = 0, sheetsMs = 0, peakMiB = 0, cpuSeconds = 0;
    std::optional<UserLabelSite> site;
    for (auto _ : state) {
        state.PauseTiming();
        site.reset();
        site.emplace();
        const QString cards = site->folders.filePath(QStringLiteral("contacts.vcf"));
        site->panel.path = site->folders.filePath(QStringLiteral("labels.pdf"));
        if (!site->ready || !writeFile(cards, vCards(contacts))) {
            state.SkipWithError("the label site or the contact file was not made");
            return;
        }
        SKTWindowController &window = *site->window;
        ScriptedDialogService &dialogs = site->seams.dialogs;
        resetPeakMemory();
        const double cpuBefore = processCpuSeconds();
        state.ResumeTiming();

        QElapsedTimer phase;
        phase.start();
        QAction *contactsItem = menuItem(window, {QStringLiteral("Print"), QStringLiteral("Contacts...")});
        if (!contactsItem) {
            state.SkipWithError("Print > Contacts... is not offered");
            return;
        }
        contactsItem->trigger();
        ContactViewController *sheet = site->delegate.delegateSheets().contactViewController();
        if (!sheet) {
            state.SkipWithError("the contacts sheet did not open");
            return;
        }
        // The sheet lists the contacts kept so far (none) as it opens; Import
        // is offered once that is done.
        QSignalSpy listed(sheet, &ContactViewController::contactsListed);
        const auto settled = [&] {
            while (!sheet->isIdle())
                if (!listed.wait(600000))
                    return false;
            return true;
        };
        dialogs.openAnswers << QStringList{cards};
        if (!settled() || (sheet->importButton()->click(), !settled())
            || sheet->peoplePickerView()->topLevelItemCount() != contacts) {
            state.SkipWithError("the contacts were not listed");
            return;
        }
        sheet->peoplePickerView()->selectAll();
        contactsMs += double(phase.restart());

        dialogs.alertAnswers << 0; // Generate
        sheet->saveContactsButton()->click();
        if (QPointer<PersonalizedPages> run = window.pageBatches().personalizedPages()) {
            QSignalSpy gone(run, &QObject::destroyed);
            if (run && !gone.wait(3600000)) {
                state.SkipWithError("the generation did not end");
                return;
            }
        }
        generateMs += double(phase.restart());

        LabelSheetCommands &sheets = window.labelSheetCommands();
        QSignalSpy ended(&sheets, &LabelSheetCommands::compositionEnded);
        site->panel.clock = &phase;
        QAction *sheetItem = menuItem(window, {QStringLiteral("Print"), QStringLiteral("Sheet of Different Labels...")});
        if (!sheetItem) {
            state.SkipWithError("Print > Sheet of Different Labels... is not offered");
            return;
        }
        sheetItem->trigger();
        if (ended.isEmpty() && !ended.wait(3600000)) {
            state.SkipWithError("the sheets were not printed");
            return;
        }
        panelMs += site->panel.shownAfterMs;
        sheetsMs += double(phase.elapsed());

        state.PauseTiming();
        cpuSeconds += processCpuSeconds() - cpuBefore;
        peakMiB = std::max(peakMiB, peakSinceResetMiB());
        pages = pdfPages(site->panel.path);
        // The one alert is the contacts sheet's "records selected".
        if (dialogs.alerts.size() > 1)
            state.SkipWithError(dialogs.alerts.at(1).message.toUtf8().constData());
        state.ResumeTiming();
    }
    site.reset();
    if (pages == 0)
        state.SkipWithError("no PDF was printed");
    countContacts(state, contacts, pages);
    const double runs = double(state.iterations());
    state.counters["contacts_ms"] = contactsMs / runs;
    state.counters["generate_ms"] = generateMs / runs;
    state.counters["to_print_panel_ms"] = panelMs / runs;
    state.counters["sheets_ms"] = sheetsMs / runs;
    state.counters["generate_to_pdf_ms"] = (generateMs + sheetsMs) / runs;
    state.counters["peak_MiB"] = peakMiB;
    // Every thread's, so that a loaded machine's figures can be compared.
    state.counters["process_cpu_s"] = cpuSeconds / runs;
}
BENCHMARK(BM_WindowMailMergeToPdf)->Arg(30)->Arg(300)->Arg(3000)->ArgName("contacts")->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();

// The peer: the same contacts as a comma-separated file merged onto the
// same sheet by the peer's template, with the same photo at the same place
// on every label, and printed to one PDF. The peer reads the template's
// photo from its working folder. Its peak memory is its own process's.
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
    if (!writeFile(rows, csv(contacts)) || !writeFile(folder.filePath(QString::fromLatin1(kPhotoFile)), photo())) {
        state.SkipWithError("the merge file or the photo was not written");
        return;
    }
    qint64 peakKiB = 0;
    for (auto _ : state) {
        QProcess run;
        run.setWorkingDirectory(folder.path());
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
BENCHMARK(BM_PeerMailMergeToPdf)->Arg(30)->Arg(300)->Arg(3000)->ArgName("contacts")->Unit(benchmark::kMillisecond)->Iterations(1)
    ->UseRealTime();

} // namespace
