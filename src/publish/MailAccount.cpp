/*
 * Loads and stores the one mail account, with the plain fields in the user defaults and the
 * password in the secret store. current builds a fresh copy on each call and save writes every
 * field back, so changing a single field means starting from current. The connection type is in
 * neither and goes through its own two functions.
 */
#include "MailAccount.h"

#include "platform/SecretMigration.h"
#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"

namespace {

// An absent key gives a null string, by which connectionType recognises a type that was never
// stored.
QString text(const char *key)
{
    const QVariant value = UserDefaults::standard().objectForKey(QLatin1String(key));
    return value.isValid() ? value.toString() : QString();
}

} // namespace

MailAccount MailAccount::current()
{
    MailAccount account;
    account.mailName = text(MailKeys::mailName);
    account.mailAddress = text(MailKeys::mailAddress);
    account.mailSMTPServer = text(MailKeys::mailSMTPServer);
    account.mailSMTPUsername = text(MailKeys::mailSMTPUsername);
    account.mailPassword = currentPassword();
    account.mailPortnumber = text(MailKeys::mailPortnumber);
    return account;
}

QString MailAccount::save(const MailAccount &account)
{
    UserDefaults &defaults = UserDefaults::standard();
    const QString port = account.mailPortnumber.isEmpty() ? QLatin1String(MailKeys::emptyPortText) : account.mailPortnumber;
    defaults.setObject(QLatin1String(MailKeys::mailName), account.mailName);
    defaults.setObject(QLatin1String(MailKeys::mailAddress), account.mailAddress);
    defaults.setObject(QLatin1String(MailKeys::mailSMTPServer), account.mailSMTPServer);
    defaults.setObject(QLatin1String(MailKeys::mailSMTPUsername), account.mailSMTPUsername);
    defaults.setObject(QLatin1String(MailKeys::mailPortnumber), port);
    // The secret store takes a text, so a password of none is written as an empty one.
    SecretStore::current().writeSecret(QLatin1String(secretService), QLatin1String(secretAccount),
                                       account.mailPassword.value_or(QString()));
    // Drops the copy an earlier version may have left, so an old password does not linger in the
    // defaults beside the new one.
    defaults.removeObjectForKey(QLatin1String(MailKeys::mailPassword));
    return port;
}

QString MailAccount::connectionType()
{
    const QString type = text(MailKeys::connectionType);
    return type.isNull() ? QLatin1String(MailKeys::typeSTARTTLS) : type;
}

void MailAccount::setConnectionType(const QString &type)
{
    UserDefaults::standard().setObject(QLatin1String(MailKeys::connectionType), type);
}

std::optional<QString> MailAccount::currentPassword()
{
    return SecretMigration::readMovingLegacy(QLatin1String(secretService), QLatin1String(secretAccount),
                                             QLatin1String(MailKeys::mailPassword));
}
