#pragma once

#include "publish/MailAccount.h"

#include "support/TestServer.h"

// The sender's account pointed at a loopback mail server, plain and with
// its login.
inline void useTestMailAccount(const TestServer &server)
{
    MailAccount account;
    account.mailName = QStringLiteral("Ann");
    account.mailAddress = QStringLiteral("ann@example.com");
    account.mailSMTPServer = QStringLiteral("127.0.0.1");
    account.mailSMTPUsername = server.userName();
    account.mailPassword = server.password();
    account.mailPortnumber = QString::number(server.port());
    MailAccount::save(account);
    MailAccount::setConnectionType(QLatin1String(MailKeys::typeNone));
}
