#pragma once

#include "PeerIdentity.h"

#include <curl/curl.h>

#include <optional>

struct x509_store_ctx_st;

// Decides on an FTPS server's certificate during the TLS handshake, on the
// transfer thread: a certificate that an authority vouches for and that names
// the host passes; otherwise only the public key the user pinned for this host
// passes. Anything else is refused and described, so that the caller can ask
// the user once the job has ended. Every handshake of the connection (the
// control and each data connection) passes through it.
class TlsPeerCheck {
public:
    TlsPeerCheck(const QString &host, int port, std::optional<QString> pin);

    void installOn(CURL *easy);
    const PeerVerdict &verdict() const { return verdict_; }
    void reset() { verdict_ = {}; }

private:
    static CURLcode configure(CURL *, void *sslContext, void *self);
    static int verify(x509_store_ctx_st *store, void *self);
    int decide(x509_store_ctx_st *store);

    QString host_;
    int port_;
    std::optional<QString> pin_;
    PeerVerdict verdict_;
};
