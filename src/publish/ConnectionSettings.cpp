/*
 * Gathers the current connection into one value, taking the plain settings from the user defaults
 * and the password from the secret store. The result is a snapshot that later changes do not
 * reach.
 */
#include "ConnectionSettings.h"

#include "platform/SecretMigration.h"
#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"

ConnectionSettings ConnectionSettings::current()
{
    const UserDefaults &defaults = UserDefaults::standard();
    const auto text = [&defaults](const char *key) {
        const QVariant value = defaults.objectForKey(QLatin1String(key));
        return value.isValid() ? value.toString() : QString();
    };
    ConnectionSettings settings;
    settings.server = text(ConnectionKeys::server);
    settings.username = text(ConnectionKeys::username);
    // Stays an optional, because lacksPassword must tell a missing password from an empty one.
    settings.password = currentPassword();
    settings.remotepath = text(ConnectionKeys::remotepath);
    settings.portnumber = text(ConnectionKeys::portnumber);
    settings.baseurl = text(ConnectionKeys::baseurl);
    settings.connectiontype = text(ConnectionKeys::connectiontype);
    settings.connectionmode = text(ConnectionKeys::connectionmode);
    return settings;
}

std::optional<QString> ConnectionSettings::currentPassword()
{
    return SecretMigration::readMovingLegacy(QLatin1String(secretService), QLatin1String(currentSecretAccount),
                                             QLatin1String(ConnectionKeys::password));
}

// Writes only to the secret store; an old password under the defaults key is left for
// currentPassword to deal with.
void ConnectionSettings::setCurrentPassword(const QString &password)
{
    SecretStore::current().writeSecret(QLatin1String(secretService), QLatin1String(currentSecretAccount), password);
}
