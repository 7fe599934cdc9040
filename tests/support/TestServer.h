#pragma once

#include "platform/FileTransfer.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real server for one test, on 127.0.0.1 at a free port, serving a
// throwaway folder; stopped when the object goes.
//   Ftp, Ftps      pyftpdlib (FTPS: explicit TLS with a certificate made now)
//   SftpPassword   a small paramiko server with password login
//   Sshd           OpenSSH's sshd, key login with a key made now
//   Http           python's http.server over a folder (with a redirect: a
//                  small handler of our own)
//   Php            PHP's built-in server over a folder
//   Smtp           an aiosmtpd sink that takes mail only after AUTH PLAIN or
//                  LOGIN (no TLS) as the one user; messages land in root()
//   SmtpStartTls   the same, only after STARTTLS (a certificate made now)
//   SmtpTls        the same over TLS from the first byte
//   Vsftpd         vsftpd, which does not lock its users into their login
//                  folder, with a throwaway local user whose login folder is
//                  root()/home (needs root; the user goes with the server);
//                  with Options::tls, FTPS only, as Debian ships it: data
//                  connections must reuse the control connection's session
class TestServer {
public:
    enum class Kind { Ftp, Ftps, SftpPassword, Sshd, Http, Php, Smtp, SmtpStartTls, SmtpTls, Vsftpd };

    struct Options {
        QString userName = QStringLiteral("publisher");
        QString password = QStringLiteral("Tr0ub4dor&3 secret");
        bool refuseReplacingRename = false; // FTP: no rename onto an existing file
        qint64 dropDataAfter = 0;           // FTP: uploads' data connections close after so many bytes
        QString readOnlyFolder;             // FTP, SftpPassword: a folder where nothing may be stored
        QString loginFolder;                // FTP: where logins start, below a root they may leave
        QString refusedReplacement;         // SftpPassword: a file name no upload may take the place of
        QString servedFolder;               // Http, Php: the folder to serve (else its own)
        QStringList phpSettings;            // Php: "name=value" settings for php -d
        QString redirectPath;               // Http: a path ("/moved.html") answered with a redirect
        QString redirectTo;                 //   to this address, of any scheme
        bool refuseQuit = false;            // Smtp: QUIT is answered with an error
        bool tls = false;                   // Vsftpd: explicit TLS required (a certificate made now)
    };

    // Null, with a test failure recorded, when the server does not come up.
    static std::unique_ptr<TestServer> start(Kind kind, const Options &options);
    static std::unique_ptr<TestServer> start(Kind kind) { return start(kind, Options()); }
    ~TestServer();

    int port() const { return port_; }
    const QString &userName() const { return userName_; }
    const QString &password() const { return options_.password; }
    // The login folder (sshd: the folder its SFTP sessions start in; vsftpd:
    // the folder that holds it).
    QString root() const { return work_.filePath(QStringLiteral("root")); }
    // The server's own name for the folder below root(): from the server's
    // root, which vsftpd does not move.
    QString serverPath(const QString &relative) const;
    QString filePath(const QString &relative) const { return root() + QLatin1Char('/') + relative; }
    QByteArray fileContents(const QString &relative) const;
    // Ftps: the certificate the server shows, as PEM.
    QString certificateFile() const { return work_.filePath(QStringLiteral("cert.pem")); }
    // Sshd: the key file that logs in.
    QString privateKeyFile() const { return work_.filePath(QStringLiteral("user_key")); }
    // The login on 127.0.0.1 over the protocol; sshd's by its key file.
    FileTransfer::Login login(FileTransfer::Protocol protocol) const;
    // Sshd and SftpPassword: "SHA256:…" of the server's host key.
    QString hostKeyFingerprint() const;
    // Ftp, Ftps, SftpPassword, Smtp: one line per login ("LOGIN name"), stored
    // file and rename; Smtp: "HELLO" per session a client opens and
    // "MAIL n.eml" per message; Http with a redirect: "GET path" per request.
    QStringList events() const;
    int eventCount(const QString &prefix) const;

private:
    TestServer(Kind kind, const Options &options);
    bool launch();
    bool launchSshd();
    bool launchVsftpd();
    bool addLocalUser();
    // The path of the file written into the work folder; empty after a
    // recorded failure.
    QString writeConfiguration(const QString &name, const QString &text) const;
    bool waitForPort(int port);
    bool waitForLine(const QString &pattern, int *port);
    QString script(const QString &name) const;

    Kind kind_;
    Options options_;
    QString userName_;
    QTemporaryDir work_;
    QProcess process_;
    int port_ = 0;
    bool localUserAdded_ = false;
};
