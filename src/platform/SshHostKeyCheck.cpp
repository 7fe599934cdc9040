#include "SshHostKeyCheck.h"

#include "PeerTrustStore.h"

#include <QCryptographicHash>
#include <QtEndian>

void SshHostKeyCheck::installOn(CURL *easy, const QString &knownHostsPath)
{
    knownHostsPath_ = knownHostsPath.toLocal8Bit();
    curl_easy_setopt(easy, CURLOPT_SSH_KNOWNHOSTS, knownHostsPath_.constData());
    curl_easy_setopt(easy, CURLOPT_SSH_KEYFUNCTION, &SshHostKeyCheck::callback);
    curl_easy_setopt(easy, CURLOPT_SSH_KEYDATA, this);
}

int SshHostKeyCheck::callback(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match, void *self)
{
    return static_cast<SshHostKeyCheck *>(self)->decide(found, match);
}

int SshHostKeyCheck::decide(const curl_khkey *found, curl_khmatch match)
{
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    const QByteArray blob = found->len ? QByteArray(found->key, qsizetype(found->len))
                                       : QByteArray::fromBase64(QByteArray(found->key));
    verdict_.state = match == CURLKHMATCH_MISMATCH ? PeerVerdict::State::Changed : PeerVerdict::State::Unknown;
    verdict_.identity = {PeerIdentity::Kind::HostKey, host_, port_, fingerprint(blob),
                         QStringLiteral("%1 %2 %3")
                             .arg(PeerTrustStore::knownHostsName(host_, port_), keyTypeName(blob),
                                  QString::fromLatin1(blob.toBase64()))};
    return CURLKHSTAT_REJECT;
}

QString SshHostKeyCheck::fingerprint(const QByteArray &keyBlob)
{
    const QByteArray digest = QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:") +
           QString::fromLatin1(digest.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

QString SshHostKeyCheck::keyTypeName(const QByteArray &keyBlob)
{
    if (keyBlob.size() < 4)
        return {};
    const quint32 length = qFromBigEndian<quint32>(keyBlob.constData());
    if (length == 0 || length > quint32(keyBlob.size() - 4))
        return {};
    return QString::fromLatin1(keyBlob.mid(4, qsizetype(length)));
}
