/*
 * Holds secrets in a hash keyed by the pair of service and account, so a second write under the
 * same pair replaces the first secret.
 */
#include "MemorySecretStore.h"

std::optional<QString> MemorySecretStore::readSecret(const QString &service, const QString &account)
{
    const auto it = secrets_.constFind({service, account});
    if (it == secrets_.constEnd())
        return std::nullopt;
    return *it;
}

bool MemorySecretStore::writeSecret(const QString &service, const QString &account, const QString &secret)
{
    secrets_.insert({service, account}, secret);
    return true;
}

// Also reports success when nothing was stored under the pair.
bool MemorySecretStore::removeSecret(const QString &service, const QString &account)
{
    secrets_.remove({service, account});
    return true;
}
