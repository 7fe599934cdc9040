#include "PeerTrustStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
constexpr int standardSshPort = 22;

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

PeerTrustStore::PeerTrustStore()
    : PeerTrustStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/trust"))
{
}

PeerTrustStore::PeerTrustStore(const QString &folder) : folder_(folder) {}

QString PeerTrustStore::knownHostsPath() const { return QDir(folder_).filePath(QLatin1String(knownHostsFileName)); }

QString PeerTrustStore::knownHostsName(const QString &host, int port)
{
    return port == standardSshPort ? host : QStringLiteral("[%1]:%2").arg(host).arg(port);
}

QString PeerTrustStore::pinKey(const QString &host, int port) { return QStringLiteral("%1:%2 ").arg(host).arg(port); }

std::optional<QString> PeerTrustStore::certificatePin(const QString &host, int port) const
{
    const QString key = pinKey(host, port);
    for (const QString &line : readLines(QDir(folder_).filePath(QLatin1String(certificatePinsFileName))))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return std::nullopt;
}

bool PeerTrustStore::trust(const PeerIdentity &peer)
{
    if (peer.entry.contains(QLatin1Char('\n')) || peer.entry.contains(QLatin1Char('\r')))
        return false;
    if (peer.kind == PeerIdentity::Kind::HostKey)
        return appendLine(QLatin1String(knownHostsFileName), peer.entry, {});
    const QString key = pinKey(peer.host, peer.port);
    return appendLine(QLatin1String(certificatePinsFileName), key + peer.entry, key);
}

bool PeerTrustStore::appendLine(const QString &fileName, const QString &line, const QString &replacedPrefix)
{
    if (!QDir().mkpath(folder_))
        return false;
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = QDir(folder_).filePath(fileName);
    QStringList lines = readLines(path);
    if (!replacedPrefix.isEmpty())
        lines.removeIf([&](const QString &existing) { return existing.startsWith(replacedPrefix); });
    lines.append(line);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.commit();
}
