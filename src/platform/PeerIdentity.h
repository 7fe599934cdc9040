#pragma once

#include <QString>

// A server's identity that the user has not trusted yet (or that changed):
// what to show and, once trusted, what to remember.
struct PeerIdentity {
    enum class Kind { HostKey, Certificate };
    Kind kind = Kind::HostKey;
    QString host;
    int port = 0;
    QString fingerprint; // "SHA256:…" of an SSH host key, colon-separated hex of a certificate
    QString entry;       // the known-hosts line, or the certificate's public-key pin
};

// What a connection found out about its server's identity.
struct PeerVerdict {
    enum class State { Trusted, Unknown, Changed };
    State state = State::Trusted;
    PeerIdentity identity;
};
