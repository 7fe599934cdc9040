#include "ConnectionSettings.h"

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
    settings.password = currentPassword();
    settings.remotepath = text(ConnectionKeys::remotepath);
    settings.portnumber = text(ConnectionKeys::portnumber);
    settings.baseurl = text(ConnectionKeys::baseurl);
    settings.connectiontype = text(ConnectionKeys::connectiontype);
    settings.connectionmode = text(ConnectionKeys::connectionmode);
    return settings;
}

QString ConnectionSettings::currentPassword()
{
    SecretStore &secrets = SecretStore::current();
    const QString service = QLatin1String(secretService);
    const QString account = QLatin1String(currentSecretAccount);
    std::optional<QString> password = secrets.readSecret(service, account);
    UserDefaults &defaults = UserDefaults::standard();
    const QString legacyKey = QLatin1String(ConnectionKeys::password);
    if (defaults.hasValue(legacyKey)) {
        if (!password) {
            password = defaults.stringForKey(legacyKey);
            secrets.writeSecret(service, account, *password);
        }
        defaults.removeObjectForKey(legacyKey);
    }
    return password.value_or(QString());
}

void ConnectionSettings::setCurrentPassword(const QString &password)
{
    SecretStore::current().writeSecret(QLatin1String(secretService), QLatin1String(currentSecretAccount), password);
}
