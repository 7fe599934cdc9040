/*
 * Measures uploading a whole site to a local test server over FTP and SFTP, once with new files
 * and once over existing ones. uploadSite starts the server and writes the connection to the user
 * defaults, from which each uploader then takes its settings, so the defaults must be complete
 * before grabCurrentSettings runs. The uploader reports each file to a TimingDelegate, whose
 * figures become the counters of the report. The site itself is written to disk once and shared by
 * all the benchmarks.
 */
#include "BenchApplication.h"

#include "platform/MemorySecretStore.h"
#include "platform/PeerTrustStore.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"
#include "publish/UploadFTPS.h"
#include "publish/UploadFTPSViewDelegate.h"
#include "support/TestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int folderCount = 20;
constexpr int smallFilesPerFolder = 50;
constexpr int smallFileSize = 8 * 1024;
constexpr int largeFileCount = 20;
constexpr int largeFileSize = 200 * 1024;

void writeFile(const QString &path, int size, char fill)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, fill));
}

// 1,000 files of 8 KiB in 20 folders and 20 files of 200 KiB at the top.
const QList<UploadItem> &site()
{
    // Both are static because the items name files in this folder: it has to last as long as the
    // list, which later benchmarks use again.
    static QTemporaryDir folder;
    static QList<UploadItem> items;
    // A filled list means the files are on disk already, so only the first call writes them.
    if (!items.isEmpty())
        return items;
    for (int f = 0; f < folderCount; ++f) {
        const QString name = QStringLiteral("folder%1").arg(f, 2, 10, QLatin1Char('0'));
        QDir(folder.path()).mkdir(name);
        for (int i = 0; i < smallFilesPerFolder; ++i) {
            const QString file = QStringLiteral("page%1.html").arg(i, 2, 10, QLatin1Char('0'));
            const QString path = folder.filePath(name + QLatin1Char('/') + file);
            // The fill letter starts over after 26 files, so page26.html holds the same bytes as
            // page00.html.
            writeFile(path, smallFileSize, char('a' + i % 26));
            items.append(UploadItem::file(path, QLatin1Char('/') + name, file));
        }
    }
    for (int i = 0; i < largeFileCount; ++i) {
        const QString file = QStringLiteral("picture%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(folder.filePath(file), largeFileSize, char('A' + i));
        items.append(UploadItem::file(folder.filePath(file), QString(), file));
    }
    // The list holds 20 * 50 + 20 = 1,020 items, 12,000 KiB in all.
    return items;
}

// Times every file from the report before it to its own; the first one
// carries the login as well.
class TimingDelegate : public UploadFTPSViewDelegate {
public:
    // The clock starts here, so the delegate has to be made right before the upload it times.
    TimingDelegate() { clock_.start(); }
    void UploadUpdate(UploadFTPS *, bool result, const QString &, qint32 counter) override
    {
        const qint64 now = clock_.nsecsElapsed();
        // The first report is kept apart so that the login does not count as a slow file. Reports
        // at 40, 45 and 52 ms give a first_ of 40 ms and a slowest_ of 7 ms.
        if (counter == 0)
            first_ = now;
        else
            slowest_ = std::max(slowest_, now - last_);
        last_ = now;
        stored_ += result ? 1 : 0;
        // One failed file marks the whole upload as failed; later successes do not clear it.
        failed_ = failed_ || !result;
    }
    int stored_ = 0;
    bool failed_ = false;
    qint64 first_ = 0;
    qint64 slowest_ = 0;

private:
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

// Connects once so that the server presents its identity, and stores that identity if it is not
// trusted yet. It has to run before the first SFTP upload, which would otherwise meet an unknown
// server.
void trust(const TestServer &server)
{
    FileTransfer transfer(server.login(FileTransfer::Protocol::Sftp), PeerTrustStore());
    if (transfer.connect() == FileTransfer::ConnectResult::PeerNotTrusted)
        PeerTrustStore().trust(transfer.peerVerdict().identity);
}

void uploadSite(benchmark::State &state, TestServer::Kind kind, const char *connectionType)
{
    ensureApplication();
    const QList<UploadItem> &items = site();
    const auto server = TestServer::start(kind);
    // Without a server there is nothing to time; the benchmark reports an error instead of
    // figures.
    if (!server) {
        state.SkipWithError("the test server did not start");
        return;
    }
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(QLatin1String(ConnectionKeys::server), QStringLiteral("127.0.0.1"));
    defaults.setObject(QLatin1String(ConnectionKeys::username), server->userName());
    defaults.setObject(QLatin1String(ConnectionKeys::portnumber), QString::number(server->port()));
    defaults.setObject(QLatin1String(ConnectionKeys::connectiontype), QLatin1String(connectionType));
    ConnectionSettings::setCurrentPassword(server->password());
    const bool sftp = kind == TestServer::Kind::Sshd;
    if (sftp)
        trust(*server);

    // Range 0: every file is new on the server; 1: every file replaces one.
    const bool replacing = state.range(0) == 1;
    qint64 slowest = 0;
    qint64 first = 0;
    // Numbers the remote folders when files are new, and marks the first iteration when they are
    // replaced.
    int run = 0;
    for (auto _ : state) {
        // Making the remote folder and the warm-up upload are preparation and stay out of the
        // measured time.
        state.PauseTiming();
        // New files need an untouched folder each time: site0, site1, site2. Replacing keeps to
        // one folder, site.
        const QString remotePath = replacing ? QStringLiteral("site") : QStringLiteral("site%1").arg(run++);
        // The folder is made directly in the server's root on the local disk, not through the
        // connection.
        QDir(server->root()).mkdir(remotePath);
        defaults.setObject(QLatin1String(ConnectionKeys::remotepath), remotePath);
        // Only the first iteration finds run at 0. Its warm-up puts every file on the server, so
        // that the timed upload has files to replace already in that iteration.
        if (replacing && run++ == 0) {
            UploadFTPS warmUp;
            warmUp.grabCurrentSettings();
            if (sftp)
                warmUp.setPrivateKeyFile(server->privateKeyFile());
            warmUp.setUploadItemArray(items);
            warmUp.uploadSingleFile();
        }
        state.ResumeTiming();
        // Declared before the uploader so that it is destroyed after it, and the uploader never
        // outlives its delegate.
        TimingDelegate delegate;
        UploadFTPS uploader;
        uploader.setDelegate(&delegate);
        uploader.grabCurrentSettings();
        if (sftp)
            uploader.setPrivateKeyFile(server->privateKeyFile());
        uploader.setUploadItemArray(items);
        // The whole list goes through this one call, and the check below counts on all the reports
        // having arrived when it returns.
        uploader.uploadSingleFile();
        if (delegate.failed_ || delegate.stored_ != items.size()) {
            state.SkipWithError("the upload failed");
            return;
        }
        // Keeps the worst value of all the iterations, in nanoseconds; the counters divide by 1e6
        // to show milliseconds.
        slowest = std::max(slowest, delegate.slowest_);
        first = std::max(first, delegate.first_);
    }
    state.counters["files"] = double(items.size());
    state.counters["slowest_file_ms"] = double(slowest) / 1e6;
    state.counters["login_and_first_file_ms"] = double(first) / 1e6;
}

void BM_UploadSiteOverFtp(benchmark::State &state) { uploadSite(state, TestServer::Kind::Ftp, ConnectionKeys::typeFTP); }
void BM_UploadSiteOverSftp(benchmark::State &state)
{
    uploadSite(state, TestServer::Kind::Sshd, ConnectionKeys::typeSFTP);
}

} // namespace

// Real time is used because an upload spends much of its time waiting for the server, which
// processor time would leave out. Three fixed iterations keep the run short.
BENCHMARK(BM_UploadSiteOverFtp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_UploadSiteOverSftp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
