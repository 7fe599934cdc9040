#pragma once

#include "CurlHandles.h"
#include "PeerIdentity.h"
#include "TlsPeerCheck.h"
#include "TransferTrace.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Hands one finished message to an SMTP server over libcurl and keeps the
// session's log. Blocks the calling thread for the whole session, so callers
// run it on a worker; only one send runs at a time in the process, a second
// one is refused. Certificates are checked as publishing checks them. The
// log never holds the login (no AUTH line, nor the lines that answer the
// server's challenges).
class MailTransport {
public:
    // Implicit: TLS from the first byte; StartTls: the session is upgraded or
    // ends; Opportunistic: upgraded when the server offers it, else in clear.
    enum class Security { Implicit, StartTls, Opportunistic };

    struct Account {
        QString host;
        int port = 25;
        QString userName;
        QString password;
        Security security = Security::StartTls;
        std::optional<QString> pin; // a certificate key the user trusted
    };

    explicit MailTransport(const Account &account);

    // The stored connection type ("SSL", "STARTTLS", "None") on a port: port
    // 465 is always implicit TLS, and "SSL" on the submission port (587)
    // means its upgrade.
    static Security securityFor(const QString &connectionType, int port);

    bool send(const QString &sender, const QStringList &recipients, const QByteArray &message);
    // Why the last send failed, followed by the session's log.
    const QString &errorText() const { return errorText_; }
    QString log() const { return trace_.text(); }
    const PeerVerdict &verdict() const { return certificateCheck_.verdict(); }

private:
    CURLcode perform(CURL *easy);
    static int debug(CURL *, curl_infotype type, char *data, size_t size, void *self);
    static size_t readMessage(char *buffer, size_t size, size_t count, void *self);

    Account account_;
    TlsPeerCheck certificateCheck_;
    TransferTrace trace_;
    QByteArray message_;
    qsizetype sent_ = 0;
    bool answeringChallenge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    QString errorText_;
};
