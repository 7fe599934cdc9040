#pragma once

#include <QByteArray>
#include <QString>

// A server's identity that the user has not trusted yet (or that changed):
// what to show and, once trusted, what to remember.
struct PeerIdentity {
    enum class Kind { HostKey, Certificate };
    Kind kind = Kind::HostKey;
    QString host;
    int port = 0;
    // "SHA256:…" of an SSH host key; of a certificate, its public key's
    // SHA-256 in colon-separated hex (keyFingerprint), the key being what
    // is trusted.
    QString fingerprint;
    QString entry; // the known-hosts line, or the certificate's public-key pin

    // What the user is shown of a certificate's public-key pin
    // ("sha256//" and the digest in base64): the digest in upper-case hex
    // pairs joined by colons, as the question and the settings name it.
    static QString keyFingerprint(const QString &pin)
    {
        static const QLatin1String prefix("sha256//");
        if (!pin.startsWith(prefix))
            return pin;
        return QString::fromLatin1(QByteArray::fromBase64(pin.mid(prefix.size()).toLatin1()).toHex(':').toUpper());
    }
};

// What a connection found out about its server's identity.
struct PeerVerdict {
    enum class State { Trusted, Unknown, Changed };
    State state = State::Trusted;
    PeerIdentity identity;
};
