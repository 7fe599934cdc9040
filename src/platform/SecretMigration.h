#pragma once

#include <QString>

#include <optional>

// Passwords that earlier versions kept in the user defaults move into the
// secret store on their first read.
class SecretMigration {
public:
    SecretMigration() = delete;

    // The stored secret; when the store has none, the text under legacyKey
    // in the user defaults, which it then keeps. The key is deleted from the
    // defaults either way. None when neither holds one: an empty secret is
    // one the user chose.
    static std::optional<QString> readMovingLegacy(const QString &service, const QString &account,
                                                   const QString &legacyKey);
};
