#pragma once

#include <QString>

// The texts of the connection log and of the uploader's failure reports.
class UploadMessages {
public:
    static constexpr char connectionLog[] = "Connection Log";
    static constexpr char success[] = "Success";
    static constexpr char protocolFTP[] = "FTP";
    static constexpr char protocolFTPSSL[] = "FTP/SSL";
    static constexpr char protocolSFTP[] = "SFTP";

    // Log lines: each returns the log with the line added.
    static QString connected(const QString &log, const QString &host, const QString &port, const QString &protocol);
    static QString loggedIn(const QString &log, const QString &userName);
    static QString initialized(const QString &log);
    static QString changedDirectory(const QString &log, const QString &folder);
    static QString uploaded(const QString &log, const QString &file);
    static QString storedDirectly(const QString &log, const QString &file);

    // Failure reports.
    static QString ftpsConnectFailure(const QString &host, const QString &port, const QString &mode,
                                      const QString &userName, const QString &rawLog);
    static QString ftpConnectFailure(const QString &host, const QString &port, const QString &mode,
                                     const QString &userName, const QString &rawLog);
    static QString folderFailure(const QString &log, const QString &folder, const QString &rawLog);
    static QString ftpFileFailure(const QString &log, const QString &file, const QString &rawLog);
    static QString sftpConnectFailure(const QString &server, int port);
    static QString sftpLoginFailure(const QString &log, const QString &userName);
    static QString sftpFileFailure(const QString &log, const QString &file);
    static QString sftpInitializeFailure(const QString &log);
    // The library's and the server's account after a text that carries no
    // raw log of its own.
    static QString withRawLog(const QString &message, const QString &rawLog);
};
