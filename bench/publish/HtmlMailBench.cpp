#include "../BenchMemory.h"
#include "../BenchPhoto.h"
#include "BenchApplication.h"

#include "publish/UploadFTPS.h"
#include "support/RecordingMailDelegate.h"
#include "support/TestData.h"
#include "support/TestMailAccount.h"
#include "support/TestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int pictureCount = 3;
constexpr int paragraphCount = 300;
constexpr int peerSessions = 5;

// A newsletter page as the responsive e-mail designer publishes it: about
// 30 kB of text and three pictures of its own folder, embedded when sent.
QString writeNewsletter(const QTemporaryDir &folder)
{
    const QDir page(folder.path());
    page.mkpath(QStringLiteral("news"));
    QString html = QStringLiteral("<!DOCTYPE HTML>\n<html><head><title>News</title></head><body>\n");
    for (int i = 0; i < pictureCount; ++i) {
        BenchPhoto::picture(QSize(320, 200), quint32(i + 1)).save(page.filePath(QStringLiteral("news/picture%1.png").arg(i)));
        html += QStringLiteral("<img src=\"news/picture%1.png\" width=320 height=200>\n").arg(i);
    }
    for (int i = 0; i < paragraphCount; ++i)
        html += QStringLiteral("<p class=\"text%1\">News item %1: what happened this month, told briefly.</p>\n").arg(i);
    html += QStringLiteral("</body></html>\n");
    const QString path = page.filePath(QStringLiteral("news.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(html.toLatin1());
    return path;
}

// The peer: the same message, as the server received it, sent by Python's
// own SMTP client to the same envelope; its mean seconds per message.
double bareExchangeSeconds(const TestServer &server, const QByteArray &stored, const QTemporaryDir &folder)
{
    const qsizetype lineEnd = stored.indexOf("\r\n");
    const QByteArray envelope = stored.left(lineEnd).mid(qsizetype(qstrlen("X-Envelope-To: ")));
    QFile recipients(folder.filePath(QStringLiteral("recipients.txt")));
    QFile message(folder.filePath(QStringLiteral("message.eml")));
    if (!recipients.open(QIODevice::WriteOnly) || !message.open(QIODevice::WriteOnly))
        return -1;
    recipients.write(envelope.split(',').join('\n'));
    message.write(stored.mid(lineEnd + 2));
    recipients.close();
    message.close();
    QProcess peer;
    peer.start(QStringLiteral("/usr/bin/python3"),
               {TestData::path(QStringLiteral("bench/publish/bare_smtp.py")), QStringLiteral("--port"),
                QString::number(server.port()), QStringLiteral("--user"), server.userName(), QStringLiteral("--password"),
                server.password(), QStringLiteral("--sender"), MailAccount::current().mailAddress,
                QStringLiteral("--recipients"), recipients.fileName(), QStringLiteral("--message"), message.fileName(),
                QStringLiteral("--count"), QString::number(peerSessions)});
    if (!peer.waitForFinished(600000) || peer.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = peer.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// The HTML e-mail of a page sent to range(0) recipients (Bcc, so that the
// message is the same whatever their number) through the tests' loopback
// SMTP server: the page read, its pictures embedded, the message written
// and the whole SMTP session, one connection for the message and all its
// recipients. Beside it, the bare exchange of the same message.
void BM_SendHtmlEmail(benchmark::State &state)
{
    ensureApplication();
    const auto server = TestServer::start(TestServer::Kind::Smtp);
    if (!server) {
        state.SkipWithError("the test server did not start");
        return;
    }
    useTestMailAccount(*server);

    QTemporaryDir folder;
    const QString page = writeNewsletter(folder);
    QStringList bcc;
    for (int i = 0; i < state.range(0); ++i)
        bcc << QStringLiteral("reader%1@example.org").arg(i);

    const long peakBefore = peakResidentKilobytes();
    int sent = 0;
    qint64 elapsed = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        RecordingMailDelegate delegate;
        UploadFTPS uploader;
        uploader.setDelegate(&delegate);
        uploader.populateMail();
        if (!uploader.sendMail(page, QStringLiteral("News of the month"), {}, {}, bcc)) {
            const std::string reason = ("the message was not sent: " + delegate.details.value(0).left(300)).toStdString();
            state.SkipWithError(reason.c_str());
            return;
        }
        elapsed += clock.nsecsElapsed();
        ++sent;
    }
    const QByteArray stored = server->fileContents(QStringLiteral("%1.eml").arg(sent));
    // The server notes the envelope on the message's first line.
    state.counters["message_kB"] = double(stored.size() - stored.indexOf("\r\n") - 2) / 1024;
    state.counters["logins_per_message"] = double(server->eventCount(QStringLiteral("LOGIN"))) / sent;
    state.counters["peakBeforeMB"] = double(peakBefore) / 1024;
    state.counters["peakAfterMB"] = double(peakResidentKilobytes()) / 1024;
    const double peer = bareExchangeSeconds(*server, stored, folder);
    if (peer < 0) {
        state.SkipWithError("the bare SMTP exchange failed");
        return;
    }
    state.counters["bare_exchange_ms"] = peer * 1000;
    state.counters["times_bare"] = double(elapsed) / sent / 1e9 / peer;
}
BENCHMARK(BM_SendHtmlEmail)->Arg(100)->Arg(1000)->ArgName("recipients")->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
