#pragma once

#include "CurlHandles.h"
#include "PeerIdentity.h"
#include "PeerTrustStore.h"
#include "SshHostKeyCheck.h"
#include "TlsPeerCheck.h"
#include "TransferTrace.h"

#include <QString>

#include <atomic>
#include <optional>

// One connection to a publishing server over FTP, FTP with explicit TLS or
// SFTP, logged in once and reused for every operation until it is closed (at
// the latest when the object goes). Operations block the calling thread; one
// thread uses an object at a time.
//
// Folders are paths on the server, relative to the login folder unless they
// begin with "/". A file
// goes up under a temporary name beside its target and is then renamed over
// it, so a dropped connection never leaves half a file under the live name.
//
// A file that fails after its temporary was begun has the temporary removed
// while the server still answers. A cancel flag, set from any thread, cuts
// off the operation under way (also a file in flight, which then stays under
// its temporary name) and fails every later one.
class FileTransfer {
public:
    enum class Protocol { Ftp, Ftps, Sftp };

    struct Login {
        Protocol protocol = Protocol::Ftp;
        QString host;
        int port = 21;
        QString userName;
        QString password;
        bool passive = true; // FTP data connections
        // SFTP key login in place of the password; the application logs in by
        // password only.
        QString privateKeyFile;
    };

    enum class ConnectResult { Connected, NoConnection, LoginRefused, ChannelFailed, PeerNotTrusted };
    enum class PutResult { Stored, StoredDirectly, Failed };

    // The cancel flag, when given, must outlive the transfer.
    FileTransfer(Login login, const PeerTrustStore &trust, const std::atomic_bool *cancelled = nullptr);
    ~FileTransfer();
    FileTransfer(const FileTransfer &) = delete;
    FileTransfer &operator=(const FileTransfer &) = delete;

    // Opens the connection and logs in (SFTP: and opens the file channel).
    ConnectResult connect();
    // FTP: enters the folder.
    bool changeRemoteDir(const QString &folder);
    // Makes the folder and every missing folder above it, in order.
    bool createRemoteDir(const QString &folder);
    PutResult putFile(const QString &localPath, const QString &folder, const QString &fileName);
    // Removes from the folder the files that uploads cut off by a dropped
    // connection left under their temporary names. Nothing else is touched:
    // folders and every name of another form stay.
    void clearLeftovers(const QString &folder);
    // Closes the connection; later operations open a new one.
    void disconnect();

    // The server identity met by the last operation, when it was not trusted.
    const PeerVerdict &peerVerdict() const;
    // The library's text about the last failure and the connection's trace.
    QString lastErrorText() const;
    // Why the last operation was refused before anything was sent (an unsafe
    // name, an untrusted server); empty otherwise.
    const QString &lastRefusal() const { return refusal_; }

    const Login &login() const { return login_; }
    // The folder as the server names it: FTP resolves a relative folder
    // against the login folder it reported when the connection opened.
    QString serverFolder(const QString &folder) const;

    // The name a file travels under before it is renamed into place.
    static QString temporaryName(const QString &fileName);
    // SFTP: the name the live file steps aside to while its new copy takes
    // its place.
    static QString asideName(const QString &fileName);
    // True for a name temporaryName() gives.
    static bool isTemporaryName(const QString &name);
    // A line break or NUL would end an FTP command early and start another.
    static bool hasLineBreak(const QString &text);
    // A ".." step could lead out of the publishing folder.
    static bool hasParentStep(const QString &path);

private:
    bool isSftp() const { return login_.protocol == Protocol::Sftp; }
    std::optional<QByteArray> urlFor(const QString &folder, const QString &fileName) const;
    std::optional<QByteArray> urlWithPath(const QByteArray &path) const;
    std::optional<QByteArray> loginFolderUrl() const;
    QByteArray serverPath(const QString &folder, const QString &fileName) const;
    bool refuseLogin();
    bool refusePaths(std::initializer_list<QString> paths);
    void prepare(const QByteArray &url);
    CURLcode perform();
    // Sends commands from the login folder; the last failure stays reported.
    bool runCommands(const QByteArrayList &commands);
    // Sends a clean-up command after a failed step, which stays the failure
    // reported.
    void removeAfterFailure(const QByteArray &command);
    CURLcode upload(const QString &localPath, const QByteArray &url, const QByteArrayList &afterwards);
    // The names of the folder's files; for a server that cannot tell files
    // from folders, of every entry.
    std::optional<QStringList> listFiles(const QString &folder);
    std::optional<QByteArray> listing(const QByteArray &url, const char *command);
    static int debug(CURL *, curl_infotype type, char *data, size_t size, void *self);

    Login login_;
    const std::atomic_bool *cancelled_;
    QString knownHostsPath_;
    SshHostKeyCheck hostKeyCheck_;
    TlsPeerCheck certificateCheck_;
    TransferTrace trace_;
    CurlHandles::Multi multi_;
    CurlHandles::Easy easy_;
    CurlHandles::List quote_;
    CurlHandles::List postQuote_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    CURLcode lastResult_ = CURLE_OK;
    QString refusal_;
    QString entryPath_ = QStringLiteral("/"); // FTP: the login folder, as the server names it
    bool authenticated_ = false;
};
