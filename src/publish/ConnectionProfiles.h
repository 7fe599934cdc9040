#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The saved connection profiles: dictionaries of the connection's texts under
// "savedMailingListArray" in the user defaults, oldest first, each with its
// password in the keyring (filed by type, user and server). Main thread only.
class ConnectionProfiles {
public:
    // The saved profiles. A password an earlier version kept inside a profile
    // moves to the keyring and leaves the stored list.
    static QVariantList savedMailingListArray();
    // Same user, server, remote path, port, mode and type, compared as texts.
    static bool isSameProfile(const QVariantMap &first, const QVariantMap &second);
    // Appends the profile unless the same one is stored (which then keeps its
    // base URL and password); true when it was added.
    static bool addProfile(const QVariantMap &profile, const QString &password);
    // Makes the profile the current connection, password included; a value
    // the profile lacks removes that setting.
    static void chooseProfile(const QVariantMap &profile);
    // Removes the stored profile that is the same as this one (a list shown
    // may be older than the stored one), and its password unless another
    // profile shares it.
    static void deleteProfile(const QVariantMap &profile);

    static QString passwordOf(const QVariantMap &profile);
    // The three lines a list shows for a profile.
    static QString rowText(const QVariantMap &profile);

private:
    static QString secretAccount(const QVariantMap &profile);
    static void store(const QVariantList &profiles);
};
