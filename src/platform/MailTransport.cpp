/*
 * Sends a mail message over SMTP with libcurl and records the session, so a failure can be
 * explained with its log. send() claims a process-wide flag, sets up the handle and hands it to
 * perform(), which drives the transfer to its end. Meanwhile libcurl calls readMessage() for the
 * message's bytes and debug() for the log, and both reach this object through the pointer they
 * were registered with. They work on message_, sent_ and answeringChallenge_, so send() must set
 * these before the transfer starts.
 */
#include "MailTransport.h"

#include <QUrl>

#include <atomic>
#include <cstring>

namespace {

constexpr int waitCapMs = 20;
constexpr long connectTimeoutMs = 15000;
constexpr long lowSpeedSeconds = 30;
constexpr int submissionPort = 587;
constexpr int implicitTlsPort = 465;

std::atomic_bool sending = false;

// Clears the process-wide flag however the send ends.
struct SendingClaim {
    // exchange() returns the earlier value, so only the claim that found the flag clear holds it.
    // A claim that came second leaves the flag alone when it is destroyed; otherwise it would
    // release the send still running.
    bool held = !sending.exchange(true);
    ~SendingClaim()
    {
        if (held)
            sending = false;
    }
};

QByteArray bracketed(const QString &address) { return '<' + address.toUtf8() + '>'; }

} // namespace

MailTransport::MailTransport(const Account &account)
    : account_(account), certificateCheck_(account.host, account.port, account.pin)
{
}

MailTransport::Security MailTransport::securityFor(const QString &connectionType, int port)
{
    // The order decides: port 465 means TLS from the first byte whatever the type says, and "None"
    // is looked at before port 587. So "SSL" on 587 gives StartTls, "SSL" on 25 gives Implicit,
    // and "None" on 587 stays Opportunistic.
    if (port == implicitTlsPort)
        return Security::Implicit;
    if (connectionType == QLatin1String("None"))
        return Security::Opportunistic;
    if (port == submissionPort)
        return Security::StartTls;
    return connectionType == QLatin1String("SSL") ? Security::Implicit : Security::StartTls;
}

bool MailTransport::send(const QString &sender, const QStringList &recipients, const QByteArray &message)
{
    errorText_.clear();
    const SendingClaim claim;
    if (!claim.held) {
        errorText_ = QStringLiteral("Another message is being sent; try again when it has gone.");
        return false;
    }
    QUrl url;
    url.setScheme(account_.security == Security::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(account_.host);
    url.setPort(account_.port);
    if (account_.host.isEmpty() || !url.isValid()) {
        errorText_ = QStringLiteral("\"%1\" is not a server name.").arg(account_.host);
        return false;
    }

    CurlHandles::Easy handle = CurlHandles::easy();
    CURL *easy = handle.get();
    QByteArrayList rcpt;
    for (const QString &recipient : recipients)
        rcpt.append(bracketed(recipient));
    // libcurl does not copy this list, so it must outlive perform().
    const CurlHandles::List recipientList = CurlHandles::list(rcpt);
    const QByteArray target = url.toEncoded();
    const QByteArray from = bracketed(sender);
    const QByteArray user = account_.userName.toUtf8();
    const QByteArray password = account_.password.toUtf8();
    message_ = message;
    sent_ = 0;
    answeringChallenge_ = false;
    errorBuffer_[0] = 0;

    curl_easy_setopt(easy, CURLOPT_URL, target.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    // libcurl calls the debug function only while verbose is on; without it the trace would miss
    // the session.
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &MailTransport::debug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    // Less than one byte a second for 30 seconds ends the send. The total time has no limit, so a
    // large message on a slow line can still get through.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    // The session ends (QUIT) inside the transfer, so its answer is logged;
    // libcurl does not let a refused QUIT undo an accepted message.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    if (!user.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipientList.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &MailTransport::readMessage);
    curl_easy_setopt(easy, CURLOPT_READDATA, this);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(message_.size()));
    // With CURLUSESSL_ALL the send fails if the server offers no STARTTLS; with CURLUSESSL_TRY it
    // goes on unencrypted.
    if (account_.security != Security::Implicit)
        curl_easy_setopt(easy, CURLOPT_USE_SSL,
                         long(account_.security == Security::StartTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    certificateCheck_.reset();
    certificateCheck_.installOn(easy);

    const CURLcode result = perform(easy);
    if (result == CURLE_OK) {
        trace_.add(TransferTrace::Kind::Info, "The message was accepted.");
        return true;
    }
    // libcurl does not fill the buffer for every error, so the general text of the code stands in.
    const QString reason = errorBuffer_[0] ? QString::fromUtf8(errorBuffer_) : QString::fromUtf8(curl_easy_strerror(result));
    errorText_ = reason + QStringLiteral("\n\n") + trace_.text();
    return false;
}

CURLcode MailTransport::perform(CURL *easy)
{
    const CurlHandles::Multi handle = CurlHandles::multi();
    CURLM *multi = handle.get();
    // Stays the answer if the loop breaks off before the transfer has reported its end, so an
    // unfinished send never counts as accepted.
    CURLcode result = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return result;
    int running = 1;
    while (running) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        // Returns as soon as the connection has something to do; the 20 ms are only the longest
        // wait.
        if (running && curl_multi_poll(multi, nullptr, 0, waitCapMs, nullptr) != CURLM_OK)
            break;
    }
    int left = 0;
    // curl_multi_perform() reports only on the multi handle; the outcome of the transfer itself
    // arrives as a message here.
    while (CURLMsg *done = curl_multi_info_read(multi, &left))
        if (done->msg == CURLMSG_DONE && done->easy_handle == easy)
            result = done->data.result;
    curl_multi_remove_handle(multi, easy);
    return result;
}

size_t MailTransport::readMessage(char *buffer, size_t size, size_t count, void *self)
{
    auto *transport = static_cast<MailTransport *>(self);
    // Hands out the message piece by piece: 40000 bytes with a 16384-byte buffer go as 16384,
    // 16384 and 7232, and a further call gets 0, which means the end of the data.
    const qsizetype length = qMin(qsizetype(size * count), transport->message_.size() - transport->sent_);
    std::memcpy(buffer, transport->message_.constData() + transport->sent_, size_t(length));
    transport->sent_ += length;
    return size_t(length);
}

int MailTransport::debug(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    auto *transport = static_cast<MailTransport *>(self);
    // The data has no closing zero, so its length must go with it.
    const QByteArrayView text(data, qsizetype(size));
    switch (type) {
    case CURLINFO_TEXT:
        transport->trace_.add(TransferTrace::Kind::Info, text);
        break;
    case CURLINFO_HEADER_OUT:
        // The lines after AUTH answer the server's challenges with the
        // login itself until the server stops asking (334).
        if (text.startsWith("AUTH ") || text.startsWith("auth "))
            transport->answeringChallenge_ = true;
        if (!transport->answeringChallenge_)
            transport->trace_.add(TransferTrace::Kind::Sent, text);
        break;
    case CURLINFO_HEADER_IN:
        // In a login by challenges, each 334 keeps the flag set, so the name and password sent
        // after it stay out of the trace. Any other answer, such as 235, clears it and logging
        // resumes. Of a 334 line only the code is logged, not the challenge.
        if (!text.startsWith("334"))
            transport->answeringChallenge_ = false;
        transport->trace_.add(TransferTrace::Kind::Received, text.startsWith("334") ? QByteArrayView("334") : text);
        break;
    // The message's own bytes arrive under other types and are not logged.
    default:
        break;
    }
    return 0;
}
