#pragma once

#include "PeerIdentity.h"

#include <curl/curl.h>

// Decides on an SFTP server's host key against our known-hosts file, from
// libcurl's key callback on the transfer thread. It never asks: a key that is
// missing or differs from the remembered one is refused and described, and
// the caller asks the user once the job has ended.
class SshHostKeyCheck {
public:
    SshHostKeyCheck(const QString &host, int port) : host_(host), port_(port) {}

    // Installs the check on a transfer handle, reading knownHostsPath.
    void installOn(CURL *easy, const QString &knownHostsPath);
    const PeerVerdict &verdict() const { return verdict_; }
    void reset() { verdict_ = {}; }

    // OpenSSH's form of a key's fingerprint: "SHA256:" and unpadded base64.
    static QString fingerprint(const QByteArray &keyBlob);
    // The algorithm name an SSH key blob starts with; empty when malformed.
    static QString keyTypeName(const QByteArray &keyBlob);

private:
    static int callback(CURL *, const curl_khkey *known, const curl_khkey *found, curl_khmatch match, void *self);
    int decide(const curl_khkey *found, curl_khmatch match);

    QString host_;
    int port_;
    QByteArray knownHostsPath_;
    PeerVerdict verdict_;
};
