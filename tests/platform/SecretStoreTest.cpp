/*
 * Checks what callers may expect of a secret store in three forms: the default one when none is
 * installed, one in memory, and one backed by the system keyring. Secrets are filed under a
 * service and an account, and reading an absent one gives nullopt. The keyring tests are written
 * to pass whether or not a keyring answers, by comparing the store's persistence with the refusals
 * it signalled.
 */
#include "platform/KeyringSecretStore.h"
#include "platform/MemorySecretStore.h"

#include <qt6keychain/keychain.h>

#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

TEST(SecretStore, TheNullStoreKeepsNothing)
{
    // The default store is reached only while no other is installed, so a store left behind by
    // another test would stop this one here.
    ASSERT_FALSE(SecretStore::isInstalled());
    SecretStore &store = SecretStore::current();
    EXPECT_FALSE(store.writeSecret("ftp", "ann@example.com", "pw"));
    EXPECT_EQ(store.readSecret("ftp", "ann@example.com"), std::nullopt);
    EXPECT_FALSE(store.isPersistent());
}

TEST(SecretStore, MemoryStoreFilesSecretsByServiceAndAccount)
{
    MemorySecretStore store;
    ScopedSeam<SecretStore> installed(&store);
    SecretStore &current = SecretStore::current();
    EXPECT_TRUE(current.writeSecret("ftp", "ann@host", "one"));
    EXPECT_TRUE(current.writeSecret("smtp", "ann@host", "two"));
    EXPECT_TRUE(current.writeSecret("ftp", "bob@host", "three"));
    // Writes the first pair again: the new value replaces \"one\", while the entries that share
    // just the service or just the account must stay.
    EXPECT_TRUE(current.writeSecret("ftp", "ann@host", "four"));
    EXPECT_EQ(current.readSecret("ftp", "ann@host"), "four");
    EXPECT_EQ(current.readSecret("smtp", "ann@host"), "two");
    EXPECT_EQ(current.readSecret("ftp", "bob@host"), "three");
    EXPECT_TRUE(current.removeSecret("ftp", "ann@host"));
    EXPECT_EQ(current.readSecret("ftp", "ann@host"), std::nullopt);
    EXPECT_EQ(current.readSecret("smtp", "ann@host"), "two");
}

// Whether or not this machine runs a keyring, a written secret reads back
// for the run; without one the store says it is not persistent.
TEST(SecretStore, KeyringStoreKeepsSecretsForTheRunWhenTheKeyringRefuses)
{
    // A fresh UUID gives each run a name of its own, so entries left by an earlier run cannot be
    // read as this one's.
    KeyringSecretStore store("quib-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The spy has to listen before the first write, or a refusal during it would be missed and the
    // comparison with isPersistent() would be wrong.
    QSignalSpy refused(&store, &KeyringSecretStore::keyringRefused);
    ASSERT_TRUE(store.writeSecret("ftp", "ann@host", "secret"));
    EXPECT_EQ(store.readSecret("ftp", "ann@host"), "secret");
    EXPECT_EQ(store.isPersistent(), refused.isEmpty());
    ASSERT_TRUE(store.writeSecret("ftp", "ann@host", "other"));
    EXPECT_LE(refused.count(), 1) << "the user is told once";
    EXPECT_EQ(store.readSecret("ftp", "ann@host"), "other");
    ASSERT_TRUE(store.writeSecret("ftp", "ann@host", ""));
    EXPECT_EQ(store.readSecret("ftp", "ann@host"), QString()) << "an empty secret is kept, not taken for none";
    EXPECT_TRUE(store.removeSecret("ftp", "ann@host"));
    EXPECT_EQ(store.readSecret("ftp", "ann@host"), std::nullopt);
}

// The user hears which keyring service failed and that the password is kept
// for this run, never the library's bare "Unknown error".
TEST(SecretStore, AKeyringRefusalNamesTheServiceAndTheRun)
{
    // Each case pairs an error code with a library text that tells the user nothing, either the
    // bare phrase or no text at all.
    const QList<std::pair<int, QString>> cases = {
        {QKeychain::NoBackendAvailable, QStringLiteral("Unknown error")},
        {QKeychain::AccessDenied, QString()},
        {QKeychain::OtherError, QStringLiteral("Unknown error")},
    };
    for (const auto &[error, text] : cases) {
        const QString reason = KeyringSecretStore::refusalReason(error, text);
        EXPECT_FALSE(reason.contains(QLatin1String("Unknown error"))) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String("keyring service"))) << reason.toStdString();
        EXPECT_TRUE(reason.endsWith(QLatin1String("The password is kept for this run only."))) << reason.toStdString();
    }
    // A library text that does say something is passed on, in parentheses.
    EXPECT_TRUE(KeyringSecretStore::refusalReason(QKeychain::OtherError, QStringLiteral("D-Bus timed out"))
                    .contains(QLatin1String("(D-Bus timed out)")));
}
