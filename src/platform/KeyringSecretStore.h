#pragma once

#include "MemorySecretStore.h"

// The user's keyring (through qtkeychain). When the keyring refuses a write
// (no keyring service, locked, denied) the secret is held in memory for the
// run instead and keyringRefused() is emitted once, so the application can
// tell the user that the password will not be remembered.
class KeyringSecretStore : public QObject, public SecretStore {
    Q_OBJECT

public:
    // Secrets are filed in the keyring under "<keyringName>/<service>".
    explicit KeyringSecretStore(QString keyringName, QObject *parent = nullptr);

    std::optional<QString> readSecret(const QString &service, const QString &account) override;
    bool writeSecret(const QString &service, const QString &account, const QString &secret) override;
    bool removeSecret(const QString &service, const QString &account) override;
    bool isPersistent() const override { return !refused_; }

    // Which keyring service failed and how, for the user: the library's own
    // text is often only "Unknown error".
    static QString refusalReason(int keychainError, const QString &libraryText);

signals:
    // The reason as refusalReason() gives it.
    void keyringRefused(const QString &reason);

private:
    QString keyringService(const QString &service) const;
    void noteRefusal(int keychainError, const QString &libraryText);

    QString keyringName_;
    MemorySecretStore fallback_;
    bool refused_ = false;
};
