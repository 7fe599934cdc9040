/*
 * Runs upload jobs and sends pages by mail, with settings held in the object. For an upload,
 * grabCurrentSettings fills the connection fields, createNewFolder makes a folder over a
 * connection of its own, and uploadSingleFile sends uploadItemArray_ by SFTP, or by FTP or FTPS.
 * For a mail, populateMail loads the account before sendMail builds and sends the message. The
 * upload steps share cancelled_, which silences reports and ends the list, and unknownServer_,
 * which holds a server identity the user has yet to decide on. Outcomes go to the delegate.
 */
#include "UploadFTPS.h"

#include "ConnectionSettings.h"
#include "RemotePath.h"
#include "UploadFTPSViewDelegate.h"
#include "UploadMessages.h"

#include "model/datacentre/PageTextCodec.h"
#include "platform/MailTransport.h"
#include "platform/PackageArchive.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr qint32 ftpPort = 21;
constexpr qint32 sftpPort = 22;
constexpr char mailSentText[] = "HTML Email Sent!";

// The value of the text's leading decimal digits; 0 when there are none.
qint32 leadingNumber(const QString &text)
{
    // Nine digits at most, so the value fits in 32 bits: 999999999 is below 2147483647. "587
    // (TLS)" gives 587; without a match the captured text is empty and converts to 0.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}"));
    return digits.match(text).captured().toInt();
}

// The typed address serves as both the display name and the address.
MimeMessage::Mailbox entry(const QString &text) { return {text, text}; }
} // namespace

// FTPS shares port 21 with plain FTP; only SFTP has a port of its own.
qint32 UploadFTPS::defaultPort(const QString &protocolType)
{
    return protocolType == QLatin1String(ConnectionKeys::typeSFTP) ? sftpPort : ftpPort;
}

// Copies the settings into the object, so that a job keeps the same values if the settings change
// while it runs. The protocol has to be known before the port, whose default depends on it.
void UploadFTPS::grabCurrentSettings()
{
    const ConnectionSettings settings = ConnectionSettings::current();
    server_local_ = settings.server;
    userName_local_ = settings.username;
    password_local_ = settings.password.value_or(QString());
    remoteDirectory_local_ = settings.remotepath;
    FTPProtocolType_local_ =
        settings.connectiontype.isNull() ? QString::fromLatin1(ConnectionKeys::typeFTP) : settings.connectiontype;
    // toInt gives 0 for text that is not a number: " 2121 " becomes 2121, while "" and "ftp"
    // become 0 and then the protocol's default.
    portnumber_local_ = settings.portnumber.trimmed().toInt();
    if (portnumber_local_ == 0)
        portnumber_local_ = defaultPort(FTPProtocolType_local_);
    connectionMode_ = settings.connectionmode;
    determineFTPMode();
}

// Passive unless the setting is exactly the active mode, so a missing setting means passive too.
void UploadFTPS::determineFTPMode() { FTPPassiveMode_ = connectionMode_ != QLatin1String(ConnectionKeys::modeActive); }

bool UploadFTPS::isSftp() const { return FTPProtocolType_local_ == QLatin1String(ConnectionKeys::typeSFTP); }

// For a type that is neither SFTP nor FTPS the protocol keeps the default of FileTransfer::Login.
FileTransfer::Login UploadFTPS::login() const
{
    FileTransfer::Login login;
    if (isSftp())
        login.protocol = FileTransfer::Protocol::Sftp;
    else if (FTPProtocolType_local_ == QLatin1String(ConnectionKeys::typeFTPS))
        login.protocol = FileTransfer::Protocol::Ftps;
    login.host = server_local_;
    login.port = portnumber_local_;
    login.userName = userName_local_;
    login.password = password_local_;
    login.passive = FTPPassiveMode_;
    login.privateKeyFile = privateKeyFile_;
    return login;
}

// Tells a server not seen before from an ordinary failure. Only an untrusted peer whose verdict is
// Unknown, in a job that may ask, becomes a question: its identity is kept and true tells the
// caller to end without a report. In the other cases the caller goes on to report the failure.
bool UploadFTPS::stopsForQuestion(const FileTransfer &transfer, FileTransfer::ConnectResult result)
{
    if (result != FileTransfer::ConnectResult::PeerNotTrusted || !asksAboutUnknownServers_ ||
        transfer.peerVerdict().state != PeerVerdict::State::Unknown)
        return false;
    unknownServer_ = transfer.peerVerdict().identity;
    return true;
}

void UploadFTPS::report(bool result, const QString &details, qint32 counter)
{
    // After a cancel nothing more is sent, so a transfer broken off by the cancel does not show up
    // as a failure.
    if (delegate_ && !cancelled_)
        delegate_->UploadUpdate(this, result, details, counter);
}

OperationResult UploadFTPS::zipDocument(const QString &pageBasePath, const QString &packagePath) const
{
    return PackageArchive::zipDocument(pageBasePath, packagePath);
}

OperationResult UploadFTPS::zipDocument_mailchimp(const QString &pageFolderPath, const QString &packagePath) const
{
    return PackageArchive::zipDocument_mailchimp(pageFolderPath, packagePath);
}

OperationResult UploadFTPS::unzipDocument(const QString &packagePath, const QString &destinationPath) const
{
    return PackageArchive::unzipDocument(packagePath, destinationPath);
}

// The set belongs to one upload run: with ten files for the same folder, the folder is cleared
// before the first of them and not again.
void UploadFTPS::clearLeftoversOnce(FileTransfer &transfer, const QString &folder, QSet<QString> &cleared)
{
    if (cleared.contains(folder))
        return;
    cleared.insert(folder);
    transfer.clearLeftovers(folder);
}

// Both branches end in makeFolder; the FTP one first derives the passive flag again from the
// connection mode.
void UploadFTPS::createNewFolder(const QString &name)
{
    if (isSftp())
        createFTPSFolder(name);
    else
        createFolder(name);
}

void UploadFTPS::createFolder(const QString &name)
{
    determineFTPMode();
    makeFolder(name);
}

void UploadFTPS::createFTPSFolder(const QString &name) { makeFolder(name); }

// Opens a connection just for this folder. A failed connection is not reported from here; only an
// unknown server is recorded, and uploadSingleFile then ends the job.
void UploadFTPS::makeFolder(const QString &name)
{
    FileTransfer transfer(login(), trustStore_, &cancelled_);
    const FileTransfer::ConnectResult result = transfer.connect();
    if (result == FileTransfer::ConnectResult::Connected)
        transfer.createRemoteDir(RemotePath::folder(remoteDirectory_local_, name));
    else
        stopsForQuestion(transfer, result);
}

// Sends the whole of uploadItemArray_, not one file, by the method that fits the protocol.
void UploadFTPS::uploadSingleFile()
{
    // A question met while making the folder ends the job before the list.
    if (unknownServer_ || cancelled_)
        return;
    if (isSftp())
        uploadFTPS();
    else
        upload();
}

// Sends the list over one FTP or FTPS connection. The log grows with each step and goes out whole
// with each report, so a failure message also shows what was done before it. The first failure
// ends the list, and the items after it are not sent.
void UploadFTPS::upload()
{
    determineFTPMode();
    const bool ftps = FTPProtocolType_local_ == QLatin1String(ConnectionKeys::typeFTPS);
    const QString mode = QLatin1String(FTPPassiveMode_ ? ConnectionKeys::modePassive : ConnectionKeys::modeActive);
    const QString port = QString::number(portnumber_local_);

    // The connection closes when the transfer goes, after the last item or
    // the first failure alike.
    FileTransfer transfer(login(), trustStore_, &cancelled_);
    const FileTransfer::ConnectResult connected = transfer.connect();
    if (connected != FileTransfer::ConnectResult::Connected) {
        // An unknown server ends the run silently; the question takes the place of the failure
        // report.
        if (stopsForQuestion(transfer, connected))
            return;
        const QString failure =
            ftps ? UploadMessages::ftpsConnectFailure(server_local_, port, mode, userName_local_, transfer.lastErrorText())
                 : UploadMessages::ftpConnectFailure(server_local_, port, mode, userName_local_, transfer.lastErrorText());
        report(false, failure, 0);
        return;
    }

    QString log = UploadMessages::connected(QLatin1String(UploadMessages::connectionLog), server_local_, port,
                                            QLatin1String(ftps ? UploadMessages::protocolFTPSSL : UploadMessages::protocolFTP));
    QSet<QString> cleared;
    // A cancel takes effect between items here, while the transfer itself also holds a pointer to
    // the flag. The counter in a report is the item's index, so the first file reports 0.
    for (qint32 i = 0; i < uploadItemArray_.size() && !cancelled_; ++i) {
        const UploadItem &item = uploadItemArray_.at(i);
        const QString folder = RemotePath::folder(remoteDirectory_local_, item.remoteFolder);
        // The folder is created only when changing into it fails. The second change decides the
        // outcome, so the result of createRemoteDir is not needed.
        if (!transfer.changeRemoteDir(folder)) {
            transfer.createRemoteDir(folder);
            if (!transfer.changeRemoteDir(folder)) {
                report(false,
                       UploadMessages::folderFailure(log, transfer.serverFolder(folder), transfer.lastErrorText()), i);
                return;
            }
        }
        log = UploadMessages::changedDirectory(log, transfer.serverFolder(folder));
        // Runs once the folder is known to exist, and before the first file is put into it.
        clearLeftoversOnce(transfer, folder, cleared);
        const FileTransfer::PutResult stored = transfer.putFile(item.localPath, folder, item.remoteFileName);
        if (stored == FileTransfer::PutResult::Failed) {
            log = UploadMessages::ftpFileFailure(log, item.remoteFileName, transfer.lastErrorText());
            report(false, log, i);
            return;
        }
        // A file stored directly gets a line of its own in the log and still counts as uploaded.
        if (stored == FileTransfer::PutResult::StoredDirectly)
            log = UploadMessages::storedDirectly(log, item.remoteFileName);
        log = UploadMessages::uploaded(log, item.remoteFileName);
        report(true, log, i);
    }
}

// The SFTP counterpart of upload, in spite of its name. The connect result tells how far the
// connection got, and the checks follow that order: no connection or an untrusted host, a refused
// login, then a failed channel. The log gains a line for each stage passed, so a failure message
// carries the stages before it.
void UploadFTPS::uploadFTPS()
{
    FileTransfer transfer(login(), trustStore_, &cancelled_);
    const FileTransfer::ConnectResult connected = transfer.connect();
    if (connected == FileTransfer::ConnectResult::NoConnection ||
        connected == FileTransfer::ConnectResult::PeerNotTrusted) {
        if (stopsForQuestion(transfer, connected))
            return;
        report(false,
               UploadMessages::withRawLog(UploadMessages::sftpConnectFailure(server_local_, portnumber_local_),
                                          transfer.lastErrorText()),
               0);
        return;
    }
    QString log = UploadMessages::connected(QLatin1String(UploadMessages::connectionLog), server_local_,
                                            QString::number(portnumber_local_),
                                            QLatin1String(UploadMessages::protocolSFTP));
    if (connected == FileTransfer::ConnectResult::LoginRefused) {
        report(false, UploadMessages::sftpLoginFailure(log, userName_local_), 0);
        return;
    }
    log = UploadMessages::loggedIn(log, userName_local_);
    // Tested after the login line is added, because the login had succeeded by the time the
    // channel failed.
    if (connected == FileTransfer::ConnectResult::ChannelFailed) {
        report(false, UploadMessages::withRawLog(UploadMessages::sftpInitializeFailure(log), transfer.lastErrorText()),
               0);
        return;
    }
    log = UploadMessages::initialized(log);
    QSet<QString> cleared;

    for (qint32 i = 0; i < uploadItemArray_.size() && !cancelled_; ++i) {
        const UploadItem &item = uploadItemArray_.at(i);
        const QString folder = RemotePath::folder(remoteDirectory_local_, item.remoteFolder);
        // The full remote path is for the log only; putFile takes the folder and the name
        // separately.
        const QString file = RemotePath::file(remoteDirectory_local_, item.remoteFolder, item.remoteFileName);
        // Requested for each item, without first trying to change into the folder as upload does.
        // An empty path leaves nothing to create.
        if (!folder.isEmpty())
            transfer.createRemoteDir(folder);
        clearLeftoversOnce(transfer, folder, cleared);
        const FileTransfer::PutResult stored = transfer.putFile(item.localPath, folder, item.remoteFileName);
        if (stored == FileTransfer::PutResult::Failed) {
            // The library's and the server's own words tell a dropped
            // connection from a refused permission or a missing folder.
            log = UploadMessages::withRawLog(UploadMessages::sftpFileFailure(log, file), transfer.lastErrorText());
            report(false, log, i);
            return;
        }
        if (stored == FileTransfer::PutResult::StoredDirectly)
            log = UploadMessages::storedDirectly(log, file);
        log = UploadMessages::uploaded(log, file);
        // A success sends only the short success text, unlike upload, which sends its log; the log
        // is still kept up for a later failure.
        report(true, QLatin1String(UploadMessages::success), i);
    }
}

// Has to run before sendMail, which uses the account, port, connection type and e-mail option
// loaded here and does not load them itself.
void UploadFTPS::populateMail()
{
    mailAccount_ = MailAccount::current();
    // Without a separate SMTP user name, the mail address is used to log in.
    if (mailAccount_.mailSMTPUsername.isEmpty())
        mailAccount_.mailSMTPUsername = mailAccount_.mailAddress;
    mailPort_ = leadingNumber(mailAccount_.mailPortnumber);
    mailConnectionType_ = MailAccount::connectionType();
    emailOption_ = UserDefaults::standard().stringForKey(QLatin1String(MailKeys::emailOption));
}

// Builds the message, or returns nothing with the reason in error when the page cannot be read.
// The sender is always a blind-copy recipient, and takes the To line as well when no recipient is
// given.
std::optional<MimeMessage> UploadFTPS::mailMessage(const QString &filePath, const QString &subject, const QStringList &to,
                                                   const QStringList &cc, const QStringList &bcc, QString *error) const
{
    // Pages may be UTF-16 ("imagemap.html" is when it holds more than ASCII).
    const std::optional<QString> html = PageTextCodec::readFile(filePath, error);
    if (!html)
        return std::nullopt;
    MimeMessage message;
    // In the coder option the HTML becomes the body as it stands; otherwise it is set as a page,
    // together with the folder its file lies in.
    if (emailOption_ == QLatin1String(MailKeys::emailOptionCoder))
        message.setHtmlBody(*html);
    else
        message.setPage(*html, QFileInfo(filePath).absolutePath());
    const MimeMessage::Mailbox sender{mailAccount_.mailName, mailAccount_.mailAddress};
    message.setSubject(subject);
    message.setFrom(sender);
    for (const QString &address : to)
        message.addTo(entry(address));
    if (to.isEmpty())
        message.addTo(sender);
    for (const QString &address : cc)
        message.addCc(entry(address));
    for (const QString &address : bcc)
        message.addBcc(entry(address));
    message.addBcc(sender);
    return message;
}

// Builds, checks and sends one message, then tells the delegate and the caller the same result.
// There are three ways to fail, each with its own source for the error text: reading the page,
// composing the message, and the transport.
bool UploadFTPS::sendMail(const QString &filePath, const QString &subject, const QStringList &to, const QStringList &cc,
                          const QStringList &bcc)
{
    QString details;
    details.reserve(1000);
    QString error;
    std::optional<MimeMessage> message = mailMessage(filePath, subject, to, cc, bcc, &error);
    // Text and envelope are both worked out before a transport exists, so a message that cannot be
    // composed opens no connection.
    std::optional<QByteArray> text = message ? message->text() : std::nullopt;
    const std::optional<QStringList> recipients = message ? message->envelope() : std::nullopt;
    bool sent = false;
    // Reached with a message that lacks its text or its recipients. Without a message at all, both
    // branches are skipped and error keeps what mailMessage put there.
    if (message && (!text || !recipients)) {
        error = message->error();
    } else if (message) {
        MailTransport::Account account;
        account.host = mailAccount_.mailSMTPServer.trimmed();
        account.port = mailPort_;
        account.userName = mailAccount_.mailSMTPUsername;
        account.password = mailAccount_.mailPassword.value_or(QString());
        account.security = MailTransport::securityFor(mailConnectionType_, mailPort_);
        // Looked up with the trimmed host and the port set above, the same pair the transport
        // connects to.
        account.pin = trustStore_.certificatePin(account.host, account.port);
        MailTransport transport(account);
        sent = transport.send(mailAccount_.mailAddress.trimmed(), *recipients, *text);
        error = transport.errorText();
    }
    // Either the success text or the error, ended by a line break in both cases.
    details += sent ? QLatin1String(mailSentText) : error;
    details += QLatin1Char('\n');
    if (delegate_)
        delegate_->sendMailUpdate(this, sent, details);
    return sent;
}
