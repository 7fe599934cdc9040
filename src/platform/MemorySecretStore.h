#pragma once

#include "SecretStore.h"

#include <QHash>
#include <QPair>

// Keeps secrets for the run only: the stand-in when no keyring answers, and
// the store of tests.
class MemorySecretStore : public SecretStore {
public:
    std::optional<QString> readSecret(const QString &service, const QString &account) override;
    bool writeSecret(const QString &service, const QString &account, const QString &secret) override;
    bool removeSecret(const QString &service, const QString &account) override;

private:
    QHash<QPair<QString, QString>, QString> secrets_;
};
