/*
 * Keeps connection profiles as a list in the user defaults and their passwords in the secret
 * store, joined by an account name computed from the profile. Adding and deleting read the whole
 * list through savedMailingListArray, change that copy and write it back with store. Profiles
 * carry no identifier, so isSameProfile decides what counts as a duplicate and what a delete
 * removes. chooseProfile copies one profile over the current connection's settings.
 */
#include "ConnectionProfiles.h"

#include "ConnectionSettings.h"

#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"

namespace {

// The base URL is left out, so two profiles that differ only there count as the same.
constexpr const char *identityKeys[] = {ConnectionKeys::username,    ConnectionKeys::server,
                                        ConnectionKeys::remotepath,  ConnectionKeys::portnumber,
                                        ConnectionKeys::connectionmode, ConnectionKeys::connectiontype};
constexpr char rowFormat[] = "%1 %2 %3\n%4\n%5\n";

QString text(const QVariantMap &profile, const char *key) { return profile.value(QLatin1String(key)).toString(); }
QString service() { return QLatin1String(ConnectionSettings::secretService); }

} // namespace

// Type SFTP, user ann and server host give "profile SFTP ann@host". Port, path and mode are not
// part of it, so profiles that differ only in those share one password, and the one added last
// sets it.
QString ConnectionProfiles::secretAccount(const QVariantMap &profile)
{
    // Passing the three texts in one call fills the places in a single pass, so a "%1" inside a
    // user name is not replaced.
    return QStringLiteral("profile %1 %2@%3")
        .arg(text(profile, ConnectionKeys::connectiontype), text(profile, ConnectionKeys::username),
             text(profile, ConnectionKeys::server));
}

void ConnectionProfiles::store(const QVariantList &profiles)
{
    UserDefaults::standard().setObject(QLatin1String(ConnectionKeys::savedMailingListArray), profiles);
}

QVariantList ConnectionProfiles::savedMailingListArray()
{
    QVariantList profiles =
        UserDefaults::standard().objectForKey(QLatin1String(ConnectionKeys::savedMailingListArray)).toList();
    bool moved = false;
    const QString legacyKey = QLatin1String(ConnectionKeys::password);
    for (QVariant &entry : profiles) {
        QVariantMap profile = entry.toMap();
        if (!profile.contains(legacyKey))
            continue;
        const QString account = secretAccount(profile);
        // A password already in the secret store wins over the one found in the profile.
        if (!SecretStore::current().readSecret(service(), account))
            SecretStore::current().writeSecret(service(), account, profile.value(legacyKey).toString());
        profile.remove(legacyKey);
        // toMap gave a copy, so the trimmed profile has to be put back into the list.
        entry = profile;
        moved = true;
    }
    if (moved)
        store(profiles);
    return profiles;
}

bool ConnectionProfiles::isSameProfile(const QVariantMap &first, const QVariantMap &second)
{
    // A missing key reads as an empty text and therefore equals a stored empty value.
    for (const char *key : identityKeys)
        if (text(first, key) != text(second, key))
            return false;
    return true;
}

bool ConnectionProfiles::addProfile(const QVariantMap &profile, const QString &password)
{
    QVariantList profiles = savedMailingListArray();
    for (const QVariant &stored : profiles)
        if (isSameProfile(stored.toMap(), profile))
            return false;
    profiles.append(profile);
    store(profiles);
    SecretStore::current().writeSecret(service(), secretAccount(profile), password);
    return true;
}

QString ConnectionProfiles::passwordOf(const QVariantMap &profile)
{
    return SecretStore::current().readSecret(service(), secretAccount(profile)).value_or(QString());
}

void ConnectionProfiles::chooseProfile(const QVariantMap &profile)
{
    UserDefaults &defaults = UserDefaults::standard();
    const auto write = [&](const char *key) {
        const QString name = QLatin1String(key);
        if (profile.contains(name))
            defaults.setObject(name, profile.value(name).toString());
        else
            defaults.removeObjectForKey(name);
    };
    write(ConnectionKeys::username);
    write(ConnectionKeys::server);
    write(ConnectionKeys::remotepath);
    // Without a stored password the current one is removed, so the previous connection's password
    // is not used with this profile's user.
    const std::optional<QString> password = SecretStore::current().readSecret(service(), secretAccount(profile));
    if (password)
        ConnectionSettings::setCurrentPassword(*password);
    else
        SecretStore::current().removeSecret(service(), QLatin1String(ConnectionSettings::currentSecretAccount));
    write(ConnectionKeys::portnumber);
    write(ConnectionKeys::connectionmode);
    write(ConnectionKeys::connectiontype);
    write(ConnectionKeys::baseurl);
}

void ConnectionProfiles::deleteProfile(const QVariantMap &profile)
{
    // Every matching entry goes, not just the first. With no match, neither the list nor the
    // secret store is changed.
    QVariantList profiles = savedMailingListArray();
    const qsizetype removed = profiles.removeIf([&](const QVariant &stored) { return isSameProfile(stored.toMap(), profile); });
    if (removed == 0)
        return;
    store(profiles);
    const QString account = secretAccount(profile);
    // Another port on the same server with the same user and type still needs this password.
    for (const QVariant &remaining : profiles)
        if (secretAccount(remaining.toMap()) == account)
            return;
    SecretStore::current().removeSecret(service(), account);
}

QString ConnectionProfiles::rowText(const QVariantMap &profile)
{
    return QString::fromLatin1(rowFormat)
        .arg(text(profile, ConnectionKeys::connectiontype), text(profile, ConnectionKeys::username),
             text(profile, ConnectionKeys::server), text(profile, ConnectionKeys::baseurl),
             text(profile, ConnectionKeys::remotepath));
}
