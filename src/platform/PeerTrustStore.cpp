/*
 * Keeps trusted server identities as lines of text in two files below one folder, one for SSH host
 * keys and one for certificate pins. Lookups read their file afresh, with nothing cached, and
 * return none when no line fits. Trusting and forgetting read the lines, change the list and write
 * it back whole through AtomicFile. A server is found by a text built from host and port, so
 * readers and writers must build it alike.
 */
#include "PeerTrustStore.h"

#include "AtomicFile.h"
#include "SshHostKeyCheck.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
constexpr int standardSshPort = 22;

QStringList readLines(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives no lines, which the lookups take as nothing trusted.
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

// The closing space ends the port, so that "host:21 " does not match a line that starts with
// "host:2121 ".
QString PeerTrustStore::pinKey(const QString &host, int port) { return QStringLiteral("%1:%2 ").arg(host).arg(port); }

std::optional<QString> PeerTrustStore::certificatePin(const QString &host, int port) const
{
    const QString key = pinKey(host, port);
    for (const QString &line : readLines(QDir(folder_).filePath(QLatin1String(certificatePinsFileName))))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed();
    return std::nullopt;
}

std::optional<QString> PeerTrustStore::certificateFingerprint(const QString &host, int port) const
{
    const std::optional<QString> pin = certificatePin(host, port);
    return pin ? std::optional<QString>(PeerIdentity::keyFingerprint(*pin)) : std::nullopt;
}

bool PeerTrustStore::trust(const PeerIdentity &peer)
{
    // The files hold one identity a line; a line break inside an entry would add a second one.
    if (peer.entry.contains(QLatin1Char('\n')) || peer.entry.contains(QLatin1Char('\r')))
        return false;
    // Host key lines replace nothing, so a host may have several; a new certificate pin takes the
    // place of the earlier one for the same host and port.
    if (peer.kind == PeerIdentity::Kind::HostKey)
        return appendLine(QLatin1String(knownHostsFileName), peer.entry, {});
    const QString key = pinKey(peer.host, peer.port);
    return appendLine(QLatin1String(certificatePinsFileName), key + peer.entry, key);
}

bool PeerTrustStore::appendLine(const QString &fileName, const QString &line, const QString &replacedPrefix)
{
    if (!QDir().mkpath(folder_))
        return false;
    // Only the owner may list, change or enter the folder.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = QDir(folder_).filePath(fileName);
    QStringList lines = readLines(path);
    if (!replacedPrefix.isEmpty())
        lines.removeIf([&](const QString &existing) { return existing.startsWith(replacedPrefix); });
    lines.append(line);
    return writeLines(fileName, lines);
}

bool PeerTrustStore::writeLines(const QString &fileName, const QStringList &lines)
{
    // The join puts breaks between lines only; the last one is added so that the file ends in a
    // line break. An empty list writes an empty file.
    return AtomicFile::write(QDir(folder_).filePath(fileName),
                             lines.isEmpty() ? QByteArray() : lines.join(QLatin1Char('\n')).toUtf8() + '\n')
        .succeeded();
}

std::optional<QString> PeerTrustStore::hostKeyFingerprint(const QString &host, int port) const
{
    const QString name = knownHostsName(host, port);
    for (const QString &line : readLines(knownHostsPath())) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line reads name, key type, key in base64, as in "[host]:2222 ssh-ed25519 AAAA";
        // shorter lines are skipped and the first match wins.
        if (fields.size() >= 3 && fields.at(0) == name)
            return SshHostKeyCheck::fingerprint(QByteArray::fromBase64(fields.at(2).toLatin1()));
    }
    return std::nullopt;
}

bool PeerTrustStore::forget(const QString &host, int port)
{
    const QString name = knownHostsName(host, port);
    QStringList hostKeys = readLines(knownHostsPath());
    const qsizetype keys = hostKeys.removeIf(
        [&name](const QString &line) { return line.section(QLatin1Char(' '), 0, 0) == name; });
    const QString key = pinKey(host, port);
    QStringList pins = readLines(QDir(folder_).filePath(QLatin1String(certificatePinsFileName)));
    const qsizetype pinned = pins.removeIf([&key](const QString &line) { return line.startsWith(key); });
    // A file in which nothing matched is not rewritten. When writing the host keys fails, the pins
    // file is left as it is.
    return (keys == 0 || writeLines(QLatin1String(knownHostsFileName), hostKeys)) &&
           (pinned == 0 || writeLines(QLatin1String(certificatePinsFileName), pins));
}
