#pragma once

#include "Seam.h"

#include <QString>

#include <optional>

// Where passwords live: never in page files, settings or logs. A secret is
// found by the service it belongs to ("ftp", "smtp", …) and the account it
// opens (user and host). The null store keeps nothing, which is what a run
// without a keyring would have; the application installs KeyringSecretStore.
class SecretStore : public Seam<SecretStore> {
public:
    virtual std::optional<QString> readSecret(const QString &service, const QString &account)
    {
        Q_UNUSED(service);
        Q_UNUSED(account);
        return std::nullopt;
    }
    // Answers whether the secret was kept.
    virtual bool writeSecret(const QString &service, const QString &account, const QString &secret)
    {
        Q_UNUSED(service);
        Q_UNUSED(account);
        Q_UNUSED(secret);
        return false;
    }
    // Answers whether no secret is kept for the account afterwards.
    virtual bool removeSecret(const QString &service, const QString &account)
    {
        Q_UNUSED(service);
        Q_UNUSED(account);
        return false;
    }
    // False when secrets last only as long as the run.
    virtual bool isPersistent() const { return false; }
};
