/*
 * Prints a sheet of labels through a real CUPS scheduler and measures the PDF that comes out.
 * PrivateCupsd sets up a scheduler with its own folders, port and queue, so the test needs no
 * printer and leaves the system's queues alone. The client finds it through CUPS_SERVER, which
 * must be set before the printing thread starts. The job is processed in another process, so the
 * test waits until the output loads as a PDF and then compares positions in points.
 */
#include "print/LabelSheetPainter.h"
#include "support/PdfProbe.h"
#include "support/TestWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

// Used both to create the queue and to choose the printer, so the two must stay the same.
constexpr char kQueue[] = "labels";

// A free TCP port on 127.0.0.1, or 0.
int freePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one;
    // getsockname then tells which it was. The socket is closed before returning so that the
    // scheduler can bind that port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

// A cupsd of the test's own on 127.0.0.1, with one queue whose device is a
// file: the PDF a job sends lands there unchanged (a pass-through filter).
class PrivateCupsd {
public:
    // The order matters: the port goes into the configuration, the folders must exist before files
    // are written into them, and the queue needs a running scheduler. The first step whose result
    // is checked and fails ends the start with false.
    bool start()
    {
        port_ = freePort();
        const QDir root(work_.path());
        for (const char *folder : {"spool", "tmp", "cache", "state", "log", "out", "bin/filter", "bin/backend",
                                   "bin/daemon"})
            if (!root.mkpath(QString::fromLatin1(folder)))
                return false;
        // Filters run as the printing user, which writes the output file.
        QFile::setPermissions(root.filePath("out"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::WriteOther | QFileDevice::ExeOther);
        // QTemporaryDir makes its folder accessible to the owner alone. The printing user needs
        // the right to pass through it to reach "out".
        QFile::setPermissions(work_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The chain stops at the first file that cannot be written. FileDevice Yes is needed
        // because CUPS otherwise refuses file: devices. ServerBin points into the work folder, so
        // the scheduler looks for its helper programs there, which is why cups-exec is linked in.
        // The filter reads the file named by its sixth argument, or standard input if there is
        // none.
        const bool written =
            write("cupsd.conf", QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nDefaultAuthType None\n"
                                               "WebInterface No\nBrowsing No\n<Location />\n  Order allow,deny\n"
                                               "  Allow all\n</Location>\n<Location /admin>\n  Order allow,deny\n"
                                               "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                               "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                    .arg(port_))
            && write("cups-files.conf",
                     QStringLiteral("FileDevice Yes\nServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\n"
                                    "TempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                                    "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                    "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                         .arg(work_.path()))
            && write("bin/filter/passpdf", QStringLiteral("#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; "
                                                          "else exec cat; fi\n"))
            && write("pass.ppd", ppd())
            && QFile::link(QStringLiteral("/usr/lib/cups/daemon/cups-exec"), root.filePath("bin/daemon/cups-exec"));
        if (!written)
            return false;
        // A newly written file is not executable, and the scheduler has to run this one as a
        // program.
        QFile::setPermissions(root.filePath("bin/filter/passpdf"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // With -f the scheduler stays in the foreground, so daemon_ is the scheduler itself and
        // terminate() reaches it.
        daemon_.start(QStringLiteral("/usr/sbin/cupsd"), {"-f", "-c", root.filePath("cupsd.conf"), "-s",
                                                          root.filePath("cups-files.conf")});
        if (!daemon_.waitForStarted())
            return false;
        // The queue can be added once the scheduler answers.
        return TestWait::until(
            [this, &root] {
                // The -E comes after -p, where it enables the queue and lets it accept jobs;
                // placed before, it would ask for encryption. A failing call is simply repeated
                // for up to ten seconds.
                return QProcess::execute(QStringLiteral("/usr/sbin/lpadmin"),
                                         {"-h", server(), "-p", kQueue, "-E", "-v",
                                          "file://" + outputFile(), "-P", root.filePath("pass.ppd")})
                       == 0;
            },
            10000);
    }

    // The scheduler gets five seconds to end by itself before it is killed. This runs before the
    // members are destroyed, so the work folder is still there while it shuts down.
    ~PrivateCupsd()
    {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000))
            daemon_.kill();
    }

    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    QString outputFile() const { return QDir(work_.path()).filePath(QStringLiteral("out/printed.pdf")); }

private:
    bool write(const char *name, const QString &text) const
    {
        QFile file(QDir(work_.path()).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }

    // The cupsFilter line sends application/pdf straight to passpdf, so nothing converts the job.
    // The page is 612 by 792 points, 8.5 by 11 inches at 72 points each, and its printable area is
    // the whole sheet, leaving no margin to shift the labels.
    static QString ppd()
    {
        return QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PASS.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Pass)\"\n"
            "*ModelName: \"Pass\"\n*ShortNickName: \"Pass\"\n*NickName: \"Pass\"\n*PSVersion: \"(3010.000) 0\"\n"
            "*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n"
            "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
            "*cupsFilter: \"application/pdf 0 passpdf\"\n*OpenUI *PageSize: PickOne\n*DefaultPageSize: Letter\n"
            "*PageSize Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*DefaultImageableArea: Letter\n*ImageableArea Letter: \"0 0 612 792\"\n"
            "*DefaultPaperDimension: Letter\n*PaperDimension Letter: \"612 792\"\n");
    }

    // Declared before daemon_ and therefore destroyed after it.
    QTemporaryDir work_;
    QProcess daemon_;
    int port_ = 0;
};

// A label sheet printed through the system's print service lands on the
// queue's file as a PDF of the paper: one page, the block of labels in the
// middle of the letter paper, moved by the whole print offsets.
TEST(CupsPrintTest, APrintedSheetReachesTheQueueAsAPdf)
{
    PrivateCupsd cups;
    ASSERT_TRUE(cups.start());
    qputenv("CUPS_SERVER", cups.server().toUtf8());

    QTemporaryDir folder;
    QImage red(300, 200, QImage::Format_RGB32);
    // A solid colour lets the labels be found on the finished page by colour alone.
    red.fill(Qt::red);
    const QString image = folder.filePath("red.png");
    ASSERT_TRUE(red.save(image));
    PrintSheetValues values;
    values.rowsPerSheet = 2;
    values.columnsPerSheet = 2;
    // Upright as the paper is, so that the block is not turned.
    values.labelWidthInch = 1;
    values.labelHeightInch = 2;
    values.pixelsPerInch = 144;
    // Half an inch down, a quarter inch right.
    values.topOffset = 72;
    // Offsets count in pixels at 144 per inch: 72 is half an inch or 36 points, and 36 is a
    // quarter inch or 18 points.
    values.leftOffset = 36;
    LabelSheetPainter painter(LabelSheetPlacement(values).sameLabels(), {image}, 144.0f);

    // The print service's client reads the server once per thread: a thread
    // of its own sees this test's server whatever ran before.
    bool printed = false;
    std::thread job([&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QString::fromLatin1(kQueue));
        printer.setFullPage(true);
        // The native format means that the output goes to the print system and not to a PDF file
        // written by Qt. If it is anything else, nothing is painted and the result stays false.
        printed = printer.outputFormat() == QPrinter::NativeFormat
                  && painter.paintOnPaper(printer, QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                               QMarginsF()));
    });
    // The flag may be read only after the join, and the variable is removed before the assertion
    // so that a failed print does not leave it set for later tests.
    job.join();
    qunsetenv("CUPS_SERVER");
    ASSERT_TRUE(printed);

    const QString output = cups.outputFile();
    QPdfDocument pdf;
    // The file may be missing or half written at first, so having some bytes is not enough; it
    // must also load.
    ASSERT_TRUE(TestWait::until([&] { return QFile(output).size() > 0 && pdf.load(output) == QPdfDocument::Error::None; },
                                20000));
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.pagePointSize(0).toSize(), QSize(612, 792));
    // Two inches by four of labels: centred at (234, 252), then moved.
    const QRectF labels = PdfProbe(pdf, 0).bounds(Qt::red);
    // Two columns of one inch make 144 points and two rows of two inches make 288. Centring gives
    // (612 - 144) / 2 = 234 and (792 - 288) / 2 = 252, and the offsets then move the block to
    // (252, 288).
    EXPECT_NEAR(labels.left(), 234 + 18, 0.75);
    EXPECT_NEAR(labels.top(), 252 + 36, 0.75);
    EXPECT_NEAR(labels.width(), 144, 1.0);
    EXPECT_NEAR(labels.height(), 288, 1.0);
}

} // namespace
