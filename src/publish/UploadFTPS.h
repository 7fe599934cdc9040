#pragma once

#include "ConnectionSettings.h"
#include "MailAccount.h"
#include "UploadItem.h"

#include "platform/FileTransfer.h"
#include "platform/MimeMessage.h"
#include "platform/OperationResult.h"
#include "platform/PeerIdentity.h"
#include "platform/PeerTrustStore.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>

#include <atomic>
#include <optional>

class UploadFTPSViewDelegate;

// Carries one job's list of files to the publishing server over one
// connection, strictly in list order, and reports every stored file, or the
// failure that ends the job, to its delegate. Made for one job and discarded
// after it: settings are read on the main thread (grabCurrentSettings), the
// transfer runs on the job's thread.
//
// A server whose identity the user has not trusted yet (an SFTP host key, an
// FTPS certificate no authority vouches for) ends the job without a report;
// unknownServer() then describes it, so that its owner can ask the user on the
// main thread and run the job again. A changed identity is always refused.
//
// cancel() may come from any thread while the job runs: no further file
// starts, the one in flight is cut off, and the delegate hears nothing more
// (a report already under way still arrives).
class UploadFTPS {
public:
    UploadFTPS() = default;

    void setDelegate(UploadFTPSViewDelegate *delegate) { delegate_ = delegate; }
    UploadFTPSViewDelegate *delegate() const { return delegate_; }
    void setUploadItemArray(const QList<UploadItem> &items) { uploadItemArray_ = items; }
    const QList<UploadItem> &uploadItemArray() const { return uploadItemArray_; }

    // Main thread: copies the connection settings and the password.
    void grabCurrentSettings();
    // The passive or active choice, as read with the settings.
    void determineFTPMode();

    // Makes the folder below the remote path, over a connection of its own;
    // reports nothing.
    void createNewFolder(const QString &name);
    void createFolder(const QString &name);
    void createFTPSFolder(const QString &name);
    // Sends the whole list: uploadFTPS over SFTP, upload otherwise.
    void uploadSingleFile();
    void upload();
    void uploadFTPS();

    void cancel() { cancelled_ = true; }

    // Main thread, before every send: copies the mail account, its password
    // and how to send.
    void populateMail();
    // Sends the HTML file (the page, or its text as it is under "coder") from
    // the account populateMail read to the recipients as typed: To (the
    // sender when empty), CC, and BCC plus the sender. Blocks for the whole
    // session; the delegate hears the outcome before it returns.
    bool sendMail(const QString &filePath, const QString &subject, const QStringList &to, const QStringList &cc,
                  const QStringList &bcc);
    const MailAccount &mailAccount() const { return mailAccount_; }
    qint32 mailPort() const { return mailPort_; }

    // The page package operations (see PackageArchive), for the callers
    // that hold an uploader.
    OperationResult zipDocument(const QString &pageBasePath, const QString &packagePath) const;
    OperationResult zipDocument_mailchimp(const QString &pageFolderPath, const QString &packagePath) const;
    OperationResult unzipDocument(const QString &packagePath, const QString &destinationPath) const;

    // False once the user declined to trust the server: it is then refused
    // like any failed connection.
    void setAsksAboutUnknownServers(bool asks) { asksAboutUnknownServers_ = asks; }
    const std::optional<PeerIdentity> &unknownServer() const { return unknownServer_; }
    void setPeerTrustStore(const PeerTrustStore &store) { trustStore_ = store; }
    // SFTP key login in place of the password, for tests and benchmarks
    // against OpenSSH; no setting leads here.
    void setPrivateKeyFile(const QString &path) { privateKeyFile_ = path; }

    const QString &server_local() const { return server_local_; }
    const QString &userName_local() const { return userName_local_; }
    const QString &password_local() const { return password_local_; }
    qint32 portnumber_local() const { return portnumber_local_; }
    const QString &remoteDirectory_local() const { return remoteDirectory_local_; }
    const QString &FTPProtocolType_local() const { return FTPProtocolType_local_; }
    bool FTPPassiveMode() const { return FTPPassiveMode_; }
    void setServer_local(const QString &value) { server_local_ = value; }
    void setUserName_local(const QString &value) { userName_local_ = value; }
    void setPassword_local(const QString &value) { password_local_ = value; }
    void setPortnumber_local(qint32 value) { portnumber_local_ = value; }
    void setRemoteDirectory_local(const QString &value) { remoteDirectory_local_ = value; }
    void setFTPProtocolType_local(const QString &value) { FTPProtocolType_local_ = value; }
    void setFTPPassiveMode(bool value) { FTPPassiveMode_ = value; }

    // The port of a missing or zero setting.
    static qint32 defaultPort(const QString &protocolType);

private:
    bool isSftp() const;
    // Both protocols make a folder the same way over a connection of its own.
    void makeFolder(const QString &name);
    FileTransfer::Login login() const;
    // True when the job stops to ask about the server.
    bool stopsForQuestion(const FileTransfer &transfer, FileTransfer::ConnectResult result);
    void report(bool result, const QString &details, qint32 counter);
    // The message of sendMail, or nothing with the reason in error.
    std::optional<MimeMessage> mailMessage(const QString &filePath, const QString &subject, const QStringList &to,
                                           const QStringList &cc, const QStringList &bcc, QString *error) const;
    // A job clears the temporaries an earlier, dropped job left in each
    // folder it stores into, once per folder.
    static void clearLeftoversOnce(FileTransfer &transfer, const QString &folder, QSet<QString> &cleared);

    UploadFTPSViewDelegate *delegate_ = nullptr;
    QList<UploadItem> uploadItemArray_;
    QString server_local_;
    QString userName_local_;
    QString password_local_;
    qint32 portnumber_local_ = 21;
    QString remoteDirectory_local_;
    QString FTPProtocolType_local_ = QString::fromLatin1(ConnectionKeys::typeFTP);
    bool FTPPassiveMode_ = true;
    QString connectionMode_;

    bool asksAboutUnknownServers_ = true;
    std::optional<PeerIdentity> unknownServer_;
    PeerTrustStore trustStore_;
    QString privateKeyFile_;
    std::atomic_bool cancelled_ = false;

    MailAccount mailAccount_;
    qint32 mailPort_ = 0;
    QString mailConnectionType_;
    QString emailOption_;
};
