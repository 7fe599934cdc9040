#pragma once

#include "PeerIdentity.h"

#include <QString>

#include <optional>

// The servers the user has trusted: SSH host keys in an OpenSSH known-hosts
// file of our own, and pinned public keys of FTPS certificates that no
// authority vouches for. Read on transfer threads, written between jobs on
// the main thread.
class PeerTrustStore {
public:
    static constexpr char knownHostsFileName[] = "known_hosts";
    static constexpr char certificatePinsFileName[] = "trusted_certificates";

    // The user's data folder.
    PeerTrustStore();
    explicit PeerTrustStore(const QString &folder);

    QString knownHostsPath() const;
    // "sha256//…" of the certificate key trusted for host and port.
    std::optional<QString> certificatePin(const QString &host, int port) const;
    // That key as the user is shown it (PeerIdentity::keyFingerprint).
    std::optional<QString> certificateFingerprint(const QString &host, int port) const;
    // Remembers the peer; false when the file could not be written.
    bool trust(const PeerIdentity &peer);
    // "SHA256:…" of the SSH host key trusted for host and port.
    std::optional<QString> hostKeyFingerprint(const QString &host, int port) const;
    // Forgets every identity trusted for host and port, so that the next
    // connection asks again; false when a file could not be written.
    bool forget(const QString &host, int port);

    // "host" on the standard SSH port, else "[host]:port", as known-hosts files write it.
    static QString knownHostsName(const QString &host, int port);

private:
    static QString pinKey(const QString &host, int port);
    bool appendLine(const QString &fileName, const QString &line, const QString &replacedPrefix);
    bool writeLines(const QString &fileName, const QStringList &lines);

    QString folder_;
};
