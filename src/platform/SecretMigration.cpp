#include "SecretMigration.h"

#include "SecretStore.h"
#include "UserDefaults.h"

std::optional<QString> SecretMigration::readMovingLegacy(const QString &service, const QString &account,
                                                         const QString &legacyKey)
{
    SecretStore &secrets = SecretStore::current();
    std::optional<QString> secret = secrets.readSecret(service, account);
    UserDefaults &defaults = UserDefaults::standard();
    if (defaults.hasValue(legacyKey)) {
        if (!secret) {
            secret = defaults.stringForKey(legacyKey);
            secrets.writeSecret(service, account, *secret);
        }
        defaults.removeObjectForKey(legacyKey);
    }
    return secret;
}
