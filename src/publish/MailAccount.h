#pragma once

#include <QString>

#include <optional>

// The user-defaults keys and values of the one mail account.
namespace MailKeys {
inline constexpr char mailName[] = "mailName";
inline constexpr char mailAddress[] = "mailAddress";
inline constexpr char mailSMTPServer[] = "mailSMTPServer";
inline constexpr char mailSMTPUsername[] = "mailSMTPUsername";
inline constexpr char mailPassword[] = "mailPassword"; // only ever read from the defaults, from earlier versions
inline constexpr char mailPortnumber[] = "mailPortnumber";
// Not the publishing connection's "connectiontype": a key of its own.
inline constexpr char connectionType[] = "connectionType";
inline constexpr char emailOption[] = "emailOption";

inline constexpr char typeSTARTTLS[] = "STARTTLS";
inline constexpr char typeSSL[] = "SSL";
inline constexpr char typeNone[] = "None";
inline constexpr char emailOptionCoder[] = "coder";
inline constexpr char emailOptionEditor[] = "editor";
inline constexpr char emptyPortText[] = "25";
} // namespace MailKeys

// The mail account as the user defaults hold it (absent keys read as null
// texts), with its password from the keyring. Read and written on the main
// thread.
struct MailAccount {
    QString mailName;
    QString mailAddress;
    QString mailSMTPServer;
    QString mailSMTPUsername;
    // None when the keyring keeps none; empty when the user left it empty.
    std::optional<QString> mailPassword;
    QString mailPortnumber;

    // The send always logs in (as the sender when no user name is set): a
    // password lost since it was entered, as when no keyring kept it between
    // runs, would only be refused.
    bool lacksPassword() const { return !mailPassword; }

    static MailAccount current();
    // Stores every field as it is, "25" for an empty port (which the
    // returned port text shows).
    static QString save(const MailAccount &account);

    // The connection type is stored apart, at once when it changes.
    static QString connectionType();
    static void setConnectionType(const QString &type);

    // A password an earlier version left in the user defaults moves into the
    // keyring when first read.
    static std::optional<QString> currentPassword();

    static constexpr char secretService[] = "smtp";
    static constexpr char secretAccount[] = "mailPassword";
};
