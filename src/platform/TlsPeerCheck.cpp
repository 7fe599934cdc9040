/*
 * Hooks into OpenSSL's certificate check through curl: installOn() registers configure(), which
 * sets verify() on the TLS context, and that hands each check to decide(). A refusal is left in
 * verdict_ until reset().
 */
#include "TlsPeerCheck.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

QByteArray sha256(const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

template <typename T, int (*encode)(const T *, unsigned char **)>
QByteArray derOf(T *object)
{
    unsigned char *der = nullptr;
    // Given a null pointer, the encoder allocates the buffer itself, hence the OPENSSL_free below.
    const int length = encode(object, &der);
    if (length <= 0)
        return {};
    QByteArray result(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    return result;
}

bool namesHost(X509 *certificate, const QString &host)
{
    const QByteArray name = host.toUtf8();
    // -2: not an address, so a host name.
    const int address = X509_check_ip_asc(certificate, name.constData(), 0);
    // An address is compared with the certificate's IP entries alone; a result other than 1 counts
    // as no match.
    if (address != -2)
        return address == 1;
    return X509_check_host(certificate, name.constData(), size_t(name.size()), 0, nullptr) == 1;
}

} // namespace

TlsPeerCheck::TlsPeerCheck(const QString &host, int port, std::optional<QString> pin)
    : host_(host), port_(port), pin_(std::move(pin))
{
}

void TlsPeerCheck::installOn(CURL *easy)
{
    // With this off, the handshake would go on whatever decide() returns.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The host name is checked here, so that a certificate naming another host
    // can be trusted by its key like any other unvouched one.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &TlsPeerCheck::configure);
    // The handle keeps a bare pointer, so this object must outlive the handle's transfers.
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
}

CURLcode TlsPeerCheck::configure(CURL *, void *sslContext, void *self)
{
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX *>(sslContext), &TlsPeerCheck::verify, self);
    return CURLE_OK;
}

int TlsPeerCheck::verify(X509_STORE_CTX *store, void *self) { return static_cast<TlsPeerCheck *>(self)->decide(store); }

int TlsPeerCheck::decide(X509_STORE_CTX *store)
{
    // The callback replaces OpenSSL's own chain check, so that has to be run here.
    const bool vouched = X509_verify_cert(store) == 1;
    X509 *leaf = X509_STORE_CTX_get0_cert(store);
    if (!leaf)
        return 0;
    if (vouched && namesHost(leaf, host_))
        return 1;

    // Hashes the public key rather than the certificate, so a renewed certificate with the same
    // key still matches.
    const QString pin = QStringLiteral("sha256//") +
                        QString::fromLatin1(sha256(derOf<X509_PUBKEY, i2d_X509_PUBKEY>(X509_get_X509_PUBKEY(leaf))).toBase64());
    if (pin_ && *pin_ == pin) {
        // Clears what the failed chain check left, which would otherwise still be reported as the
        // verify result.
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    verdict_.state = pin_ ? PeerVerdict::State::Changed : PeerVerdict::State::Unknown;
    verdict_.identity = {PeerIdentity::Kind::Certificate, host_, port_, PeerIdentity::keyFingerprint(pin), pin};
    // A good chain with the wrong host leaves no error behind, so the refusal is given one.
    if (X509_STORE_CTX_get_error(store) == X509_V_OK)
        X509_STORE_CTX_set_error(store, X509_V_ERR_HOSTNAME_MISMATCH);
    return 0;
}
