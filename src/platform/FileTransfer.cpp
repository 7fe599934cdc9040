/*
 * Drives one libcurl easy handle through a multi handle, whose connection cache keeps the login
 * alive between operations. An operation that takes a folder checks its names and builds a URL;
 * prepare() resets the easy handle, the operation adds its own options and perform() runs it,
 * leaving the outcome in lastResult_, errorBuffer_ and the trace. Server commands travel as quote
 * lists before or after a transfer, where a leading "*" lets one fail without ending the list. For
 * FTP connect() comes first, because it learns the login folder that relative folders are resolved
 * against.
 */
#include "FileTransfer.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace {

// Debian's libcurl can stall about a second before an FTP data connection when
// the easy interface runs transfers in a loop; the multi interface polled with
// a short cap does not.
constexpr int waitCapMs = 20;
constexpr long connectTimeoutMs = 15000;
// Together with the limit of one byte a second set in prepare(), this ends a transfer that has
// stood still for so many seconds.
constexpr long ftpLowSpeedSeconds = 30;
constexpr long sftpIdleSeconds = 15;
constexpr char temporarySuffix[] = ".upload";
constexpr char asideSuffix[] = ".previous";
// debug() looks for this in libcurl's verbose text. If the wording differed, connect() would
// report a failed SFTP channel as NoConnection instead of ChannelFailed.
constexpr char authenticatedText[] = "Authentication complete";
constexpr qsizetype listingLimit = 16 * 1024 * 1024;

// The lines of a listing, without their line ends.
QByteArrayList linesOf(const QByteArray &listing)
{
    // A final line end leaves an empty last entry: "a\r\nb\r\n" gives "a", "b" and "".
    // clearLeftovers() passes over it, since an empty name has not the temporary form.
    QByteArrayList lines = listing.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QStringList segmentsOf(const QString &folder) { return folder.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

QByteArray encodedPath(const QStringList &segments)
{
    // Segments are encoded one by one so that the slashes joining them stay separators: "a b" and
    // "c" give "a%20b/c".
    QByteArrayList encoded;
    for (const QString &segment : segments)
        encoded.append(QUrl::toPercentEncoding(segment));
    return encoded.join('/');
}

// A path inside a quoted SFTP command.
QByteArray quoted(const QByteArray &path)
{
    QByteArray escaped = path;
    // Backslashes are doubled first; in the other order the ones just put before quotes would be
    // doubled too, and the quote would end the path early.
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + escaped + '"';
}

size_t readLocalFile(char *buffer, size_t size, size_t count, void *file)
{
    const qint64 read = static_cast<QFile *>(file)->read(buffer, qint64(size * count));
    // Zero bytes tell libcurl that the file has ended, so a read error needs the abort code or a
    // cut-off file would pass for a whole one.
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// A non-zero answer makes libcurl end the transfer at once.
int abortWhenCancelled(void *cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic_bool *>(cancelled)->load() ? 1 : 0;
}

} // namespace

// The parameter has been moved from by the time the two checks are built, so they read login_,
// which is set before them because it is declared first in the class. Keep that order when adding
// members.
FileTransfer::FileTransfer(Login login, const PeerTrustStore &trust, const std::atomic_bool *cancelled)
    : login_(std::move(login)),
      cancelled_(cancelled),
      knownHostsPath_(trust.knownHostsPath()),
      hostKeyCheck_(login_.host, login_.port),
      certificateCheck_(login_.host, login_.port, trust.certificatePin(login_.host, login_.port)),
      multi_(CurlHandles::multi()),
      easy_(CurlHandles::easy())
{
}

// Closing the connection cache ends each connection in order (QUIT, SSH
// disconnect).
FileTransfer::~FileTransfer() = default;

void FileTransfer::disconnect()
{
    // The connection lives in the multi handle's cache, so replacing the handle drops it, while
    // the easy handle holds only options. entryPath_ stays, and authenticated_ starts over because
    // the next connection must log in again.
    multi_ = CurlHandles::multi();
    authenticated_ = false;
}

QString FileTransfer::temporaryName(const QString &fileName)
{
    // isTemporaryName() recognises exactly this form, so the two change together: "index.html"
    // travels as ".index.html.upload".
    return QLatin1Char('.') + fileName + QLatin1String(temporarySuffix);
}

QString FileTransfer::asideName(const QString &fileName)
{
    // The suffix differs from the temporary one on purpose for clearLeftovers():
    // ".index.html.previous" may hold the old live file after a cut-off rename and must not be
    // swept away with the leftovers.
    return QLatin1Char('.') + fileName + QLatin1String(asideSuffix);
}

bool FileTransfer::isTemporaryName(const QString &name)
{
    // sizeof counts the closing NUL, so the length is 7. One more is for the leading dot, and the
    // strict comparison asks for at least one character between: "..upload" with 8 fails,
    // ".a.upload" with 9 passes.
    const qsizetype suffixLength = qsizetype(sizeof temporarySuffix) - 1;
    // These names come from the server's listing and go into delete commands, so a slash or a line
    // break rules a name out even when its ends fit.
    return name.size() > suffixLength + 1 && name.startsWith(QLatin1Char('.')) &&
           name.endsWith(QLatin1String(temporarySuffix)) && !name.contains(QLatin1Char('/')) && !hasLineBreak(name);
}

bool FileTransfer::hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

bool FileTransfer::hasParentStep(const QString &path)
{
    // Only a whole segment counts: "a/../b" is caught, while "a..b" is an ordinary name.
    return path.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

bool FileTransfer::refuseLogin()
{
    if (hasLineBreak(login_.host) || hasLineBreak(login_.userName))
        refusal_ = QStringLiteral("Nothing was sent: the server or the user name holds a line break.");
    else if (hasLineBreak(login_.password))
        refusal_ = QStringLiteral("Nothing was sent: the password holds a line break.");
    // The answer is read from refusal_, so the caller clears it first; a text left by an earlier
    // operation would count as a new refusal.
    return !refusal_.isEmpty();
}

bool FileTransfer::refusePaths(std::initializer_list<QString> paths)
{
    // Stops at the first bad path, so its message is the one kept. As in refuseLogin(), refusal_
    // must be empty on entry.
    for (const QString &path : paths) {
        if (hasLineBreak(path))
            refusal_ = QStringLiteral("Nothing was sent: the name \"%1\" holds a line break.")
                           .arg(QString(path).replace(QLatin1Char('\r'), QLatin1String("\\r"))
                                    .replace(QLatin1Char('\n'), QLatin1String("\\n")));
        else if (hasParentStep(path))
            refusal_ = QStringLiteral("Nothing was sent: the name \"%1\" holds a \"..\" step, which could lead "
                                      "out of the publishing folder.")
                           .arg(path);
        if (!refusal_.isEmpty())
            return true;
    }
    return false;
}

const PeerVerdict &FileTransfer::peerVerdict() const
{
    return isSftp() ? hostKeyCheck_.verdict() : certificateCheck_.verdict();
}

QString FileTransfer::lastErrorText() const
{
    QString text = refusal_;
    // libcurl does not write a detailed text for every failure; the general text for the result
    // code stands in when the buffer is empty.
    if (text.isEmpty())
        text = errorBuffer_[0] ? QString::fromUtf8(errorBuffer_) : QString::fromUtf8(curl_easy_strerror(lastResult_));
    return text + QStringLiteral("\n\n") + trace_.text();
}

QString FileTransfer::serverFolder(const QString &folder) const
{
    // An SFTP server resolves a relative path from the login folder itself, so it is passed on as
    // it is. For FTP, "site/img" under the login folder "/home/u" becomes "/home/u/site/img".
    if (isSftp() || folder.startsWith(QLatin1Char('/')))
        return folder;
    return QLatin1Char('/') + (segmentsOf(entryPath_) + segmentsOf(folder)).join(QLatin1Char('/'));
}

std::optional<QByteArray> FileTransfer::urlFor(const QString &folder, const QString &fileName) const
{
    QByteArray path;
    QStringList segments;
    if (isSftp()) {
        // In an SFTP URL "/~/" stands for the login folder: "site" and "a.html" give
        // "/~/site/a.html", while "/srv" and "a.html" give "/srv/a.html".
        path = folder.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray("/~/");
        segments = segmentsOf(folder);
    } else {
        path = "/%2F"; // from the server's root, whatever folder the last transfer left
        segments = segmentsOf(serverFolder(folder));
    }
    path += encodedPath(segments);
    // The prefix already ends at the root or the login folder, so a slash is added only after real
    // segments. With an empty file name the path then ends in that slash and names the folder.
    if (!segments.isEmpty())
        path += '/';
    path += QUrl::toPercentEncoding(fileName);
    return urlWithPath(path);
}

std::optional<QByteArray> FileTransfer::urlWithPath(const QByteArray &path) const
{
    std::unique_ptr<CURLU, void (*)(CURLU *)> url(curl_url(), curl_url_cleanup);
    QString host = login_.host;
    // An IPv6 address needs brackets in a URL, where its colons would otherwise be read as the
    // start of a port: "::1" becomes "[::1]".
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // The flags stay 0, so libcurl does not encode the path again; callers hand it over encoded. A
    // host that libcurl cannot parse ends here too, which connect() reports as not being a server
    // name.
    if (!url || curl_url_set(url.get(), CURLUPART_SCHEME, isSftp() ? "sftp" : "ftp", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_HOST, host.toUtf8().constData(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PORT, QByteArray::number(login_.port).constData(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PATH, path.constData(), 0) != CURLUE_OK)
        return std::nullopt;
    char *text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // The text belongs to libcurl and is copied before it is freed.
    const QByteArray result(text);
    curl_free(text);
    return result;
}

// The login folder itself, entered by no command.
std::optional<QByteArray> FileTransfer::loginFolderUrl() const { return urlWithPath(isSftp() ? "/~/" : "/"); }

// The path for raw commands, and so without the percent-encoding of urlFor(). Relative SFTP
// folders stay relative, and an empty file name gives the folder alone.
QByteArray FileTransfer::serverPath(const QString &folder, const QString &fileName) const
{
    const QString path = serverFolder(folder);
    QStringList parts = segmentsOf(path);
    if (!fileName.isEmpty())
        parts.append(fileName);
    return (path.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray()) + parts.join(QLatin1Char('/')).toUtf8();
}

// Begins every request. It clears the last failure, the refusal and both quote lists, so a caller
// sets its own lists and refusal texts afterwards. The open connection survives the reset.
void FileTransfer::prepare(const QByteArray &url)
{
    CURL *easy = easy_.get();
    curl_easy_reset(easy);
    errorBuffer_[0] = 0;
    refusal_.clear();
    hostKeyCheck_.reset();
    certificateCheck_.reset();
    // libcurl keeps only a pointer to a list, so the lists are freed after the reset has made the
    // easy handle forget them.
    quote_.reset();
    postQuote_.reset();

    // libcurl copies string options, which is why temporaries will do here and below. The error
    // buffer is not copied: it is a member because libcurl writes to it during the transfer.
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isSftp() ? "sftp" : "ftp");
    curl_easy_setopt(easy, CURLOPT_USERNAME, login_.userName.toUtf8().constData());
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &FileTransfer::debug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    if (cancelled_) {
        // libcurl calls the progress function only when progress is switched on, and that call is
        // where the cancel flag is seen.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &abortWhenCancelled);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(cancelled_));
    }

    if (isSftp()) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, sftpIdleSeconds);
        hostKeyCheck_.installOn(easy, knownHostsPath_);
        if (login_.privateKeyFile.isEmpty()) {
            // Some servers take a password only through keyboard-interactive login, so both ways
            // are allowed.
            curl_easy_setopt(easy, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(easy, CURLOPT_PASSWORD, login_.password.toUtf8().constData());
        } else {
            // Only the key is offered, so a refused key fails the login and does not fall back to
            // the password.
            curl_easy_setopt(easy, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PUBLICKEY));
            curl_easy_setopt(easy, CURLOPT_SSH_PRIVATE_KEYFILE, login_.privateKeyFile.toLocal8Bit().constData());
            curl_easy_setopt(easy, CURLOPT_SSH_PUBLIC_KEYFILE,
                             (login_.privateKeyFile + QLatin1String(".pub")).toLocal8Bit().constData());
        }
        return;
    }
    curl_easy_setopt(easy, CURLOPT_PASSWORD, login_.password.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, ftpLowSpeedSeconds);
    // Enters the target folder with a single CWD. The folder must be entered, because putFile()
    // renames by bare names after the transfer.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // Setting a port address switches libcurl to active mode, and "-" lets it use the address the
    // control connection already has.
    if (!login_.passive)
        curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
    if (login_.protocol == Protocol::Ftps) {
        // Demands TLS on the control and the data connections; a server that does not offer it
        // fails the request before the login goes out in the clear.
        curl_easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        // Servers that insist on every data connection resuming the control
        // connection's session (vsftpd's default) issue TLS 1.3 tickets good
        // for one resumption each, and an upload never reads the fresh ones:
        // from the third file on the session could not be resumed. A TLS 1.2
        // session resumes any number of times.
        curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
        certificateCheck_.installOn(easy);
    }
}

// Runs the prepared request to its end. The lists are handed over only here, so callers can fill
// quote_ or postQuote_ at any point after prepare().
CURLcode FileTransfer::perform()
{
    CURL *easy = easy_.get();
    CURLM *multi = multi_.get();
    if (quote_)
        curl_easy_setopt(easy, CURLOPT_QUOTE, quote_.get());
    if (postQuote_)
        curl_easy_setopt(easy, CURLOPT_POSTQUOTE, postQuote_.get());

    // Stays the result when the handle cannot be added or the loop breaks before libcurl reports
    // the transfer as done.
    lastResult_ = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return lastResult_;
    int running = 1;
    while (running) {
        // libcurl can leave a transfer ready to go on without arming a timer
        // for it (the FTP data connection after EPSV): a second call goes on
        // at once instead of after the wait.
        if (curl_multi_perform(multi, &running) != CURLM_OK ||
            (running && curl_multi_perform(multi, &running) != CURLM_OK))
            break;
        if (running && curl_multi_poll(multi, nullptr, 0, waitCapMs, nullptr) != CURLM_OK)
            break;
    }
    // Read before the handle is removed, since the message does not outlive the removal.
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            lastResult_ = message->data.result;
    // A handle still attached could not be added for the next request. The connection stays behind
    // in the multi handle for reuse.
    curl_multi_remove_handle(multi, easy);
    return lastResult_;
}

int FileTransfer::debug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    auto *transfer = static_cast<FileTransfer *>(self);
    // libcurl's text has no closing NUL, so the size bounds it. File contents and raw TLS bytes
    // fall to the default case and stay out of the trace.
    const QByteArrayView text(data, qsizetype(size));
    switch (type) {
    case CURLINFO_TEXT:
        if (text.contains(authenticatedText))
            transfer->authenticated_ = true;
        transfer->trace_.add(TransferTrace::Kind::Info, text);
        break;
    case CURLINFO_HEADER_OUT:
        transfer->trace_.add(TransferTrace::Kind::Sent, text);
        break;
    case CURLINFO_HEADER_IN:
        transfer->trace_.add(TransferTrace::Kind::Received, text);
        break;
    default:
        break;
    }
    return 0;
}

FileTransfer::ConnectResult FileTransfer::connect()
{
    refusal_.clear();
    if (refuseLogin())
        return ConnectResult::NoConnection;
    const auto url = loginFolderUrl();
    if (!url) {
        refusal_ = QStringLiteral("\"%1\" is not a server name.").arg(login_.host);
        return ConnectResult::NoConnection;
    }
    prepare(*url);
    // Without a body the request ends once the login folder is reached, so only the connection and
    // the login are tested.
    curl_easy_setopt(easy_.get(), CURLOPT_NOBODY, 1L);
    const CURLcode result = perform();
    if (result == CURLE_OK) {
        const char *entryPath = nullptr;
        // The string belongs to libcurl and is copied at once. When the server reports no folder,
        // the value held before stays.
        if (!isSftp() && curl_easy_getinfo(easy_.get(), CURLINFO_FTP_ENTRY_PATH, &entryPath) == CURLE_OK && entryPath)
            entryPath_ = QString::fromUtf8(entryPath);
        return ConnectResult::Connected;
    }
    // Looked at before the result code, because a refused peer also makes libcurl fail and would
    // otherwise be reported as a plain connection failure.
    if (peerVerdict().state != PeerVerdict::State::Trusted) {
        const PeerIdentity &peer = peerVerdict().identity;
        const bool changed = peerVerdict().state == PeerVerdict::State::Changed;
        const QString what = peer.kind == PeerIdentity::Kind::HostKey ? QStringLiteral("host key")
                                                                      : QStringLiteral("certificate key");
        refusal_ = changed ? QStringLiteral("The server's %1 has changed since it was trusted (now %2); the "
                                            "connection was refused.")
                                 .arg(what, peer.fingerprint)
                           : QStringLiteral("The server's %1 (%2) is not trusted; the connection was refused.")
                                 .arg(what, peer.fingerprint);
        return ConnectResult::PeerNotTrusted;
    }
    if (result == CURLE_LOGIN_DENIED)
        return ConnectResult::LoginRefused;
    // The login was seen to succeed, so what failed came after it, in opening the file channel.
    if (isSftp() && authenticated_)
        return ConnectResult::ChannelFailed;
    return ConnectResult::NoConnection;
}

bool FileTransfer::changeRemoteDir(const QString &folder)
{
    refusal_.clear();
    if (refusePaths({folder}))
        return false;
    const auto url = urlFor(folder, QString());
    if (!url)
        return false;
    prepare(*url);
    // For FTP the folder's URL ends in a slash and no body is asked for, so the request enters the
    // folder and transfers nothing.
    curl_easy_setopt(easy_.get(), CURLOPT_NOBODY, 1L);
    return perform() == CURLE_OK;
}

bool FileTransfer::createRemoteDir(const QString &folder)
{
    refusal_.clear();
    if (refusePaths({folder}))
        return false;
    // Every level in order, from the top; "*": a level that exists already
    // (or lies above the login folder) fails alone.
    const QString path = serverFolder(folder);
    const QByteArray start = path.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray();
    QByteArrayList levels;
    QStringList made;
    for (const QString &segment : segmentsOf(path)) {
        made.append(segment);
        // Grows by one segment a round: "/a/b" gives "*MKD /a" and then "*MKD /a/b", parents first
        // because a server makes one level at a time.
        const QByteArray level = start + made.join(QLatin1Char('/')).toUtf8();
        levels.append(isSftp() ? "*mkdir " + quoted(level) : "*MKD " + level);
    }
    // A level's own failure is ignored, so true means that the commands went through, not that the
    // folder now exists. With no levels, as for "/", there is nothing to make.
    return levels.isEmpty() || runCommands(levels);
}

CURLcode FileTransfer::upload(const QString &localPath, const QByteArray &url, const QByteArrayList &afterwards)
{
    // Must stay open until perform() returns, since libcurl reads through the pointer given below.
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        refusal_ = QStringLiteral("The file %1 cannot be read: %2").arg(localPath, file.errorString());
        lastResult_ = CURLE_READ_ERROR;
        return lastResult_;
    }
    prepare(url);
    CURL *easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &readLocalFile);
    curl_easy_setopt(easy, CURLOPT_READDATA, &file);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    // Set after prepare(), which empties it. libcurl runs the list only once the transfer itself
    // has succeeded, so a broken upload is never renamed into place.
    postQuote_ = CurlHandles::list(afterwards);
    return perform();
}

FileTransfer::PutResult FileTransfer::putFile(const QString &localPath, const QString &folder, const QString &fileName)
{
    refusal_.clear();
    if (refusePaths({folder, fileName}) || fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) {
        if (refusal_.isEmpty())
            refusal_ = QStringLiteral("Nothing was sent: \"%1\" is not a file name.").arg(fileName);
        return PutResult::Failed;
    }
    const QString temporary = temporaryName(fileName);
    const auto temporaryUrl = urlFor(folder, temporary);
    const auto liveUrl = urlFor(folder, fileName);
    if (!temporaryUrl || !liveUrl)
        return PutResult::Failed;

    // FTP renames inside the folder the transfer entered, replacing the old
    // file in one step. OpenSSH's SFTP rename never replaces a file (and
    // libssh2 lacks the replacing one), so the old file steps aside first and
    // goes only once the new one is in place: the server always holds a whole
    // copy. "*" lets a step fail when there is nothing to move or remove.
    QByteArrayList renameIntoPlace;
    QByteArrayList afterDirectStore;
    QByteArray putBack;
    QByteArray removeTemporary;
    if (isSftp()) {
        const QByteArray target = quoted(serverPath(folder, fileName));
        const QByteArray source = quoted(serverPath(folder, temporary));
        const QByteArray aside = quoted(serverPath(folder, asideName(fileName)));
        // The first removal clears an older aside file, which would block the move. Only the third
        // step lacks "*", so a quote error means that the new file could not take the live name.
        renameIntoPlace = {"*rm " + aside, "*rename " + target + ' ' + aside, "rename " + source + ' ' + target,
                           "*rm " + aside};
        putBack = "*rename " + aside + ' ' + target;
        removeTemporary = "*rm " + source;
        afterDirectStore = {removeTemporary, "*rm " + aside};
    } else {
        // This removal runs through runCommands(), which enters no folder, and so needs the whole
        // path. The commands below follow an upload that has entered the folder, where bare names
        // are enough.
        removeTemporary = "*DELE " + serverPath(folder, temporary);
        renameIntoPlace = {"RNFR " + temporary.toUtf8(), "RNTO " + fileName.toUtf8()};
        afterDirectStore = {"*DELE " + temporary.toUtf8()};
    }

    const CURLcode result = upload(localPath, *temporaryUrl, renameIntoPlace);
    if (result == CURLE_OK)
        return PutResult::Stored;
    // The upload itself succeeded and a command after it failed. Any other result means that the
    // temporary file may be incomplete, and the live name is left alone.
    if (result == CURLE_QUOTE_ERROR) {
        // The old file may already have stepped aside. Moving it back first keeps a copy under the
        // live name until the direct store begins.
        if (!putBack.isEmpty())
            runCommands({putBack});
        // The server keeps the whole file under the temporary name but will
        // not rename it: store it under the live name itself.
        if (upload(localPath, *liveUrl, afterDirectStore) == CURLE_OK)
            return PutResult::StoredDirectly;
    }
    // Reached even when nothing was stored, hence the "*" in the command. Once the cancel flag is
    // set this request is cut off too, and the temporary file stays.
    removeAfterFailure(removeTemporary);
    return PutResult::Failed;
}

// The failure stays the one reported: the removal's own outcome is only
// traced.
void FileTransfer::removeAfterFailure(const QByteArray &command)
{
    // runCommands() goes through prepare() and perform(), which overwrite the result, the error
    // text and the refusal, so all three are saved here and put back afterwards.
    const CURLcode failure = lastResult_;
    char failureText[CURL_ERROR_SIZE];
    std::copy(std::begin(errorBuffer_), std::end(errorBuffer_), std::begin(failureText));
    const QString refusal = refusal_;
    runCommands({command});
    lastResult_ = failure;
    std::copy(std::begin(failureText), std::end(failureText), std::begin(errorBuffer_));
    refusal_ = refusal;
}

bool FileTransfer::runCommands(const QByteArrayList &commands)
{
    const auto url = loginFolderUrl();
    if (!url)
        return false;
    prepare(*url);
    curl_easy_setopt(easy_.get(), CURLOPT_NOBODY, 1L);
    // Set after prepare(), which empties it. The commands run before any folder is entered, so
    // callers pass paths from serverPath() and not bare names.
    quote_ = CurlHandles::list(commands);
    return perform() == CURLE_OK;
}

std::optional<QByteArray> FileTransfer::listing(const QByteArray &url, const char *command)
{
    prepare(url);
    CURL *easy = easy_.get();
    // Lives on this stack frame, which is enough because perform() returns only after the transfer
    // has ended.
    CurlHandles::Received received{{}, listingLimit};
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHandles::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // A given command replaces the FTP listing command. Without one libcurl is asked for names
    // alone, which is NLST for FTP.
    if (command)
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, command);
    else
        curl_easy_setopt(easy, CURLOPT_DIRLISTONLY, 1L);
    if (perform() != CURLE_OK)
        return std::nullopt;
    return received.data;
}

std::optional<QStringList> FileTransfer::listFiles(const QString &folder)
{
    const auto url = urlFor(folder, QString());
    if (!url)
        return std::nullopt;
    QStringList names;
    // Machine listings tell files from folders and show hidden names; a
    // server without them gets the plain name list.
    if (!isSftp()) {
        if (const auto facts = listing(*url, "MLSD")) {
            for (const QByteArray &line : linesOf(*facts)) {
                const qsizetype space = line.indexOf(' ');
                // The facts end at the first space and the rest is the name, spaces included:
                // "Type=file;Size=12; a b.txt" gives "a b.txt". Fact names may come in either
                // case, hence toLower(). Entries of type dir, cdir or pdir are left out.
                if (space > 0 && line.left(space).toLower().split(';').contains("type=file"))
                    names.append(QString::fromUtf8(line.mid(space + 1)));
            }
            // An empty folder ends here with no names; only a failed MLSD goes on to the plain
            // list.
            return names;
        }
    }
    const auto plain = listing(*url, nullptr);
    if (!plain)
        return std::nullopt;
    for (const QByteArray &line : linesOf(*plain))
        names.append(QString::fromUtf8(line));
    return names;
}

void FileTransfer::clearLeftovers(const QString &folder)
{
    refusal_.clear();
    // listFiles() builds its URL without checking the folder, so the check has to come before it.
    if (refusePaths({folder}))
        return;
    const auto names = listFiles(folder);
    if (!names)
        return;
    QByteArrayList removals;
    for (const QString &name : *names) {
        if (!isTemporaryName(name))
            continue;
        // "*": an entry that is no file after all fails alone.
        const QByteArray path = serverPath(folder, name);
        removals.append(isSftp() ? "*rm " + quoted(path) : "*DELE " + path);
    }
    // Skipped when nothing matched, which saves a request. The outcome is not returned: a leftover
    // that stays does no harm to the live files.
    if (!removals.isEmpty())
        runCommands(removals);
}
