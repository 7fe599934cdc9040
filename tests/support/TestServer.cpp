#include "TestServer.h"

#include "platform/SshHostKeyCheck.h"
#include "support/TestData.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Debian's interpreter, which has the server modules (another python3 may
// come first on PATH).
constexpr char python[] = "/usr/bin/python3";
// sshd insists on being started by its absolute path, because it runs itself again for
// connections.
constexpr char sshd[] = "/usr/sbin/sshd";
constexpr char php[] = "php";
constexpr int startSeconds = 30;
constexpr int stopMs = 5000;
// Between two looks at a port that does not answer yet (or the server's end).
constexpr int pollMs = 50;

// Binds to port 0, for which the kernel picks a free port, and reads the choice back. The port is
// free again once the socket closes, so callers must be ready to find it taken. Answers 0 when
// binding fails.
int freePort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    return port;
}

// The name for sshd logins: the account the tests run under, since an sshd without root rights can
// log in no other.
QString currentUserName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
}

// Writes the private key to path and the public one to path.pub, which launchSshd() and
// hostKeyFingerprint() read.
bool makeKey(const QString &path)
{
    return QProcess::execute(QStringLiteral("ssh-keygen"),
                             {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                              QStringLiteral("-N"), QString(), QStringLiteral("-f"), path}) == 0;
}

} // namespace

// Settles the login name by kind. vsftpd gets a new system account, so its name carries eight
// random hex digits to keep clear of existing ones: 0x2a gives "quibtest0000002a".
TestServer::TestServer(Kind kind, const Options &options)
    : kind_(kind),
      options_(options),
      userName_(kind == Kind::Sshd     ? currentUserName()
                : kind == Kind::Vsftpd ? QStringLiteral("quibtest%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                          QLatin1Char('0'))
                                       : options.userName)
{
    // Some servers announce themselves on standard error. Merged, both streams reach
    // waitForLine().
    process_.setProcessChannelMode(QProcess::MergedChannels);
}

// Answers null when the server cannot be brought up. The object is destroyed then too, so its
// destructor clears away a half-started process or an account already added.
std::unique_ptr<TestServer> TestServer::start(Kind kind, const Options &options)
{
    std::unique_ptr<TestServer> server(new TestServer(kind, options));
    if (!server->work_.isValid() || !QDir().mkpath(server->root())) {
        ADD_FAILURE() << "no folder for the test server";
        return nullptr;
    }
    const bool launched = kind == Kind::Sshd     ? server->launchSshd()
                          : kind == Kind::Vsftpd ? server->launchVsftpd()
                                                 : server->launch();
    if (!launched)
        return nullptr;
    return server;
}

// The process goes before the account, because userdel refuses a user who still has processes
// running.
TestServer::~TestServer()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(stopMs)) {
            process_.kill();
            process_.waitForFinished(stopMs);
        }
    }
    if (localUserAdded_)
        QProcess::execute(QStringLiteral("userdel"), {userName_});
}

// vsftpd runs without a chroot, so its clients see the machine's real paths and need the root
// folder in front. For the other kinds "a/b.html" simply becomes "/a/b.html".
QString TestServer::serverPath(const QString &relative) const
{
    return (kind_ == Kind::Vsftpd ? root() : QString()) + QLatin1Char('/') + relative;
}

QString TestServer::script(const QString &name) const
{
    return TestData::path(QStringLiteral("tests/support/servers")) + QLatin1Char('/') + name;
}

// Builds the command line for the kind, starts the process and takes the port from its output. The
// servers choose their own port here, so none can be lost to another process between choosing and
// binding.
bool TestServer::launch()
{
    const QString events = work_.filePath(QStringLiteral("events"));
    QStringList arguments;
    // What the scripts of tests/support/servers print: "PORT 40123" yields 40123. A case whose
    // server words it otherwise replaces the pattern.
    QString portPattern = QStringLiteral("^PORT (\\d+)");
    switch (kind_) {
    case Kind::Ftp:
    case Kind::Ftps:
        arguments = {script(QStringLiteral("ftp_server.py")), QStringLiteral("--root"), root(),
                     QStringLiteral("--user"), userName_, QStringLiteral("--password"), options_.password,
                     QStringLiteral("--events"), events};
        if (kind_ == Kind::Ftps)
            arguments << QStringLiteral("--tls-dir") << work_.path();
        if (options_.refuseReplacingRename)
            arguments << QStringLiteral("--no-replacing-rename");
        if (options_.dropDataAfter > 0)
            arguments << QStringLiteral("--drop-after") << QString::number(options_.dropDataAfter);
        if (!options_.readOnlyFolder.isEmpty())
            arguments << QStringLiteral("--read-only-folder") << options_.readOnlyFolder;
        if (!options_.loginFolder.isEmpty())
            arguments << QStringLiteral("--login-folder") << options_.loginFolder;
        break;
    case Kind::SftpPassword: {
        // The server needs its host key at the start, so the key is made first.
        // hostKeyFingerprint() later reads its public half.
        const QString hostKey = work_.filePath(QStringLiteral("host_key"));
        if (!makeKey(hostKey)) {
            ADD_FAILURE() << "ssh-keygen failed";
            return false;
        }
        arguments = {script(QStringLiteral("sftp_server.py")), QStringLiteral("--root"), root(),
                     QStringLiteral("--user"), userName_, QStringLiteral("--password"), options_.password,
                     QStringLiteral("--host-key"), hostKey, QStringLiteral("--events"), events};
        if (!options_.readOnlyFolder.isEmpty())
            arguments << QStringLiteral("--read-only-folder") << options_.readOnlyFolder;
        if (!options_.refusedReplacement.isEmpty())
            arguments << QStringLiteral("--refused-replacement") << options_.refusedReplacement;
        break;
    }
    case Kind::Http:
        // Python's own http.server cannot be told to redirect, so a redirect path selects the
        // script. Only the script is given the event file: without a redirect, events() stays
        // empty.
        if (!options_.redirectPath.isEmpty()) {
            arguments = {script(QStringLiteral("http_server.py")), QStringLiteral("--root"),
                         options_.servedFolder.isEmpty() ? root() : options_.servedFolder,
                         QStringLiteral("--redirect-path"), options_.redirectPath, QStringLiteral("--redirect-to"),
                         options_.redirectTo, QStringLiteral("--events"), events};
            break;
        }
        // "-u" turns off output buffering. Into a pipe, the line with the port would otherwise be
        // held back and waitForLine() would run out of time.
        arguments = {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                     QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0"),
                     QStringLiteral("--directory"), options_.servedFolder.isEmpty() ? root() : options_.servedFolder};
        portPattern = QStringLiteral("port (\\d+)");
        break;
    case Kind::Php: {
        arguments = {QStringLiteral("-S"), QStringLiteral("127.0.0.1:0"), QStringLiteral("-t"),
                     options_.servedFolder.isEmpty() ? root() : options_.servedFolder};
        for (const QString &setting : options_.phpSettings)
            arguments << QStringLiteral("-d") << setting;
        // Started here and not below, because the program is php, found on PATH, and not Python.
        process_.start(QLatin1String(php), arguments);
        return waitForLine(QStringLiteral("Development Server \\(http://127\\.0\\.0\\.1:(\\d+)\\)"), &port_);
    }
    case Kind::Smtp:
    case Kind::SmtpStartTls:
    case Kind::SmtpTls:
        arguments = {script(QStringLiteral("smtp_server.py")), QStringLiteral("--root"), root(),
                     QStringLiteral("--user"), userName_, QStringLiteral("--password"), options_.password,
                     QStringLiteral("--events"), events};
        // Plain Smtp gets no TLS arguments. SmtpTls encrypts from the first byte, SmtpStartTls
        // only after the client asks for it.
        if (kind_ != Kind::Smtp)
            arguments << QStringLiteral("--tls")
                      << (kind_ == Kind::SmtpTls ? QStringLiteral("implicit") : QStringLiteral("starttls"))
                      << QStringLiteral("--tls-dir") << work_.path();
        if (options_.refuseQuit)
            arguments << QStringLiteral("--refuse-quit");
        break;
    // start() sends these two kinds to their own launchers.
    case Kind::Sshd:
    case Kind::Vsftpd:
        return false;
    }
    process_.start(QLatin1String(python), arguments);
    return waitForLine(portPattern, &port_);
}

// Runs the system's sshd with a host key, a login key and a configuration of its own. Only the
// login key is accepted, as login() expects.
bool TestServer::launchSshd()
{
    const QString hostKey = work_.filePath(QStringLiteral("host_key"));
    // The login key's public half becomes the whole list of authorized keys.
    if (!makeKey(hostKey) || !makeKey(privateKeyFile()) ||
        !QFile::copy(privateKeyFile() + QStringLiteral(".pub"), work_.filePath(QStringLiteral("authorized_keys")))) {
        ADD_FAILURE() << "ssh-keygen failed";
        return false;
    }
    // As root, sshd wants its privilege separation folder and does not start without it.
    if (geteuid() == 0)
        QDir().mkpath(QStringLiteral("/run/sshd"));
    // Another process may take the free port before sshd binds it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = freePort();
        // "StrictModes no" keeps sshd from refusing the key file over the owners and modes of the
        // folders above it. "prohibit-password" still lets root in by key, which counts when the
        // tests run as root. The sftp server starts in root() but does not confine the client to
        // it.
        const QString config = writeConfiguration(
            QStringLiteral("sshd_config"),
            QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nPidFile none\n"
                           "AuthorizedKeysFile %3\nUsePAM no\nStrictModes no\n"
                           "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                           "PermitRootLogin prohibit-password\n"
                           "Subsystem sftp internal-sftp -d %4\n")
                .arg(port)
                .arg(hostKey, work_.filePath(QStringLiteral("authorized_keys")), root()));
        if (config.isEmpty())
            return false;
        // "-D" keeps sshd in the foreground, so that it stays the process the destructor stops.
        // "-e" sends its log to standard error, where waitForLine() looks for the port.
        process_.start(QLatin1String(sshd), {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config});
        int listening = 0;
        if (waitForLine(QStringLiteral("Server listening on 127\\.0\\.0\\.1 port (\\d+)"), &listening)) {
            port_ = listening;
            return true;
        }
        // QProcess cannot start again while the last attempt is still running.
        process_.waitForFinished(stopMs);
    }
    ADD_FAILURE() << "sshd did not start";
    return false;
}

// Answers the file's path, or an empty string with a failure recorded. A later attempt overwrites
// the file of the one before. The file is closed on return, so the server reads the full text.
QString TestServer::writeConfiguration(const QString &name, const QString &text) const
{
    const QString path = work_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        ADD_FAILURE() << "no configuration file " << name.toStdString();
        return QString();
    }
    return path;
}

// Creates the system account vsftpd logs in, with a home below root() and the password of the
// options. The steps build on each other: the account must exist before its password can be set
// and its user id looked up.
bool TestServer::addLocalUser()
{
    if (geteuid() != 0) {
        ADD_FAILURE() << "vsftpd's throwaway local user needs root";
        return false;
    }
    // Made here because "-M" tells useradd not to create it.
    const QString home = filePath(QStringLiteral("home"));
    if (!QDir().mkpath(home) ||
        QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-d"), home,
                                                      QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin"),
                                                      userName_}) != 0) {
        ADD_FAILURE() << "useradd failed";
        return false;
    }
    // Set as soon as the account exists, so the destructor removes it even if a later step fails.
    localUserAdded_ = true;
    QProcess chpasswd;
    chpasswd.start(QStringLiteral("chpasswd"));
    // chpasswd reads "name:password" lines from its input and works until that ends, hence the
    // closed channel.
    chpasswd.write((userName_ + QLatin1Char(':') + options_.password + QLatin1Char('\n')).toUtf8());
    chpasswd.closeWriteChannel();
    const passwd *entry = getpwnam(userName_.toLocal8Bit().constData());
    // The user reaches its login folder through folders root keeps.
    for (const QString &folder : {work_.path(), root()})
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // The folder was made by root, so it has to be handed to the user before the user can store in
    // it. The test of entry stands before chown() because the ids are read from it.
    if (!chpasswd.waitForFinished(stopMs) || chpasswd.exitCode() != 0 || !entry ||
        ::chown(home.toLocal8Bit().constData(), entry->pw_uid, entry->pw_gid) != 0) {
        ADD_FAILURE() << "the throwaway user could not be set up";
        return false;
    }
    // A folder outside the login folder where the user may store, for
    // remote paths from the server's root.
    QDir(root()).mkpath(QStringLiteral("srv"));
    ::chown(filePath(QStringLiteral("srv")).toLocal8Bit().constData(), entry->pw_uid, entry->pw_gid);
    return true;
}

// Needs root for the throwaway account. The certificate, when asked for, is made once, while the
// configuration is written anew for each attempt because the port in it changes.
bool TestServer::launchVsftpd()
{
    if (!addLocalUser())
        return false;
    QString tls;
    if (options_.tls) {
        const QString certificate = work_.filePath(QStringLiteral("vsftpd.pem"));
        const QString key = work_.filePath(QStringLiteral("vsftpd.key"));
        QProcess openssl;
        // A self-signed certificate for 127.0.0.1. "-nodes" leaves the key unencrypted, so vsftpd
        // can start with nobody there to type a passphrase.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), key, QStringLiteral("-out"),
                       certificate});
        if (!openssl.waitForFinished(startSeconds * 1000) || openssl.exitCode() != 0) {
            ADD_FAILURE() << "openssl could not make vsftpd's certificate: " << openssl.readAll().toStdString();
            return false;
        }
        // With these lines vsftpd refuses logins and data in the clear. require_ssl_reuse also
        // makes each data connection resume the TLS session of its control connection, so a client
        // that opens a new session fails.
        tls = QStringLiteral("ssl_enable=YES\nrsa_cert_file=%1\nrsa_private_key_file=%2\nrequire_ssl_reuse=YES\n"
                             "force_local_logins_ssl=YES\nforce_local_data_ssl=YES\n")
                  .arg(certificate, key);
    }
    // Another process may take the free port before vsftpd binds it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The port has to be known beforehand, since it goes into the configuration and vsftpd
        // does not report it.
        const int port = freePort();
        // The PAM service named here does not exist, so the system's default
        // password check applies to the throwaway user.
        const QString config = writeConfiguration(
            QStringLiteral("vsftpd.conf"),
            QStringLiteral("listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                           "anonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\nlocal_umask=022\n"
                           "chroot_local_user=NO\ncheck_shell=NO\npam_service_name=quib_test_vsftpd\n"
                           "seccomp_sandbox=NO\nxferlog_enable=NO\npasv_enable=YES\n")
                    .arg(port) +
                tls);
        if (config.isEmpty())
            return false;
        // "background=NO" in the configuration keeps vsftpd the direct child, which waitForPort()
        // watches and the destructor stops.
        process_.start(QStringLiteral("/usr/sbin/vsftpd"), {config});
        if (waitForPort(port)) {
            port_ = port;
            return true;
        }
        process_.waitForFinished(stopMs);
    }
    ADD_FAILURE() << "vsftpd did not start: " << process_.readAll().toStdString();
    return false;
}

// vsftpd says nothing once it listens: the port answering tells.
bool TestServer::waitForPort(int port)
{
    const QDeadlineTimer deadline(startSeconds * 1000);
    // Ends early when the process has exited, for instance because the port was taken, so the next
    // attempt need not wait out the full 30 seconds.
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(port));
        const bool answered = ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        ::close(socket);
        if (answered)
            return true;
        // Serves as the pause between two tries and returns sooner if the server exits.
        process_.waitForFinished(pollMs);
    }
    return false;
}

// Reads the output line by line until one matches, and stores the pattern's first group as the
// port. A pattern therefore needs a group of digits and cannot span two lines. The port is left
// alone on failure.
bool TestServer::waitForLine(const QString &pattern, int *port)
{
    const QRegularExpression expression(pattern);
    const QDeadlineTimer deadline(startSeconds * 1000);
    QByteArray seen;
    while (!deadline.hasExpired()) {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine();
            seen += line;
            const QRegularExpressionMatch match = expression.match(QString::fromUtf8(line));
            if (match.hasMatch()) {
                *port = match.captured(1).toInt();
                return true;
            }
        }
        // Looked at only after the waiting lines are read, so the last words of a server that
        // exited still get into the failure message.
        if (process_.state() == QProcess::NotRunning)
            break;
        process_.waitForReadyRead(int(deadline.remainingTime()));
    }
    // For sshd a failed start is not final: launchSshd() tries again and reports the failure
    // itself after the third attempt.
    if (kind_ != Kind::Sshd)
        ADD_FAILURE() << "the test server did not start: " << seen.toStdString();
    return false;
}

// A file that is missing and one that is empty give the same answer.
QByteArray TestServer::fileContents(const QString &relative) const
{
    QFile file(filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestServer::hostKeyFingerprint() const
{
    QFile file(work_.filePath(QStringLiteral("host_key.pub")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The public key file reads "type base64 comment", so the second field is the key itself.
    // Kinds that make no host key have no such file and get an empty answer.
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() < 2 ? QString() : SshHostKeyCheck::fingerprint(QByteArray::fromBase64(fields.at(1)));
}

// Reads the log afresh at each call, so events written since the last one are included. No log yet
// means no events.
QStringList TestServer::events() const
{
    QFile file(work_.filePath(QStringLiteral("events")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int TestServer::eventCount(const QString &prefix) const
{
    int count = 0;
    for (const QString &line : events())
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

// Gives the login this server accepts. sshd is configured to turn passwords down, so it gets the
// key file, while the others get the password.
FileTransfer::Login TestServer::login(FileTransfer::Protocol protocol) const
{
    FileTransfer::Login login;
    login.protocol = protocol;
    login.host = QStringLiteral("127.0.0.1");
    login.port = port();
    login.userName = userName();
    if (kind_ == Kind::Sshd)
        login.privateKeyFile = privateKeyFile();
    else
        login.password = password();
    return login;
}
