#pragma once

#include <QString>

#include <optional>

// The user-defaults keys and values of the publishing connection.
namespace ConnectionKeys {
inline constexpr char server[] = "server";
inline constexpr char username[] = "username";
inline constexpr char password[] = "password"; // only ever read, from earlier versions
inline constexpr char remotepath[] = "remotepath";
inline constexpr char portnumber[] = "portnumber";
inline constexpr char baseurl[] = "baseurl";
inline constexpr char connectiontype[] = "connectiontype";
inline constexpr char connectionmode[] = "connectionmode";
inline constexpr char savedMailingListArray[] = "savedMailingListArray";

inline constexpr char typeFTP[] = "FTP";
inline constexpr char typeSFTP[] = "SFTP";
inline constexpr char typeFTPS[] = "FTPS";
inline constexpr char modePassive[] = "Passive";
inline constexpr char modeActive[] = "Active";
} // namespace ConnectionKeys

// The current publishing connection as the user defaults hold it (absent keys
// read as null texts), with its password from the keyring. Read and written
// on the main thread.
struct ConnectionSettings {
    QString server;
    QString username;
    // None when the keyring keeps none; empty when the user left it empty.
    std::optional<QString> password;
    QString remotepath;
    QString portnumber;
    QString baseurl;
    QString connectiontype;
    QString connectionmode;

    static ConnectionSettings current();

    // A user name without a password: the password given for it was lost,
    // as when no keyring kept it between runs. Logging in without it would
    // only be refused.
    bool lacksPassword() const { return !username.isEmpty() && !password; }

    // The current password lives in the keyring. One left in the user
    // defaults by an earlier version moves there when first read (and is
    // deleted from the defaults either way).
    static std::optional<QString> currentPassword();
    static void setCurrentPassword(const QString &password);

    // Where passwords are filed in the secret store.
    static constexpr char secretService[] = "ftp";
    static constexpr char currentSecretAccount[] = "current connection";
};
