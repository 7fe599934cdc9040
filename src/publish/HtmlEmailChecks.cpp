/*
 * Prepares the texts around sending a page as HTML mail: it splits the typed recipients, names the
 * first missing sender setting and words the confirmation. The functions work only on their
 * arguments and show nothing themselves; the reason from the settings check is meant to fit into
 * the incomplete-settings text.
 */
#include "HtmlEmailChecks.h"

namespace {

constexpr char senderMissing[] = "Sender Mail is missing";
constexpr char serverMissing[] = "Sender Mail Server is missing";
constexpr char passwordMissing[] =
    "Sender Mail Password is missing: the keyring did not keep it since it was entered. Enter it again, or leave it "
    "empty on purpose, in SMTP Settings";
constexpr char incompleteText[] = "SMTP Settings contain information about your email.  Please check to ensure this "
                                  "setting is complete with your email and accurate mail server information.";
constexpr char compatibilityNote[] = "Note compatibility of HTML emails vary by mail client, always send a copy to "
                                     "yourself first to test out the look and feel.";

} // namespace

QStringList HtmlEmailChecks::prepMailingList(const QString &text)
{
    // split() on an empty text gives one empty entry, which would count as a recipient.
    if (text.isEmpty())
        return {};
    // A single closing comma is dropped first, so "a,b," gives "a" and "b" without an empty third
    // entry.
    return (text.endsWith(QLatin1Char(',')) ? text.chopped(1) : text).split(QLatin1Char(','));
}

QString HtmlEmailChecks::grabSendMailSettings(const QString &senderAddress, const QString &smtpServer,
                                              bool passwordLost)
{
    // The checks run in order and stop at the first gap: with both address and server empty, only
    // the address is reported. A null string means that nothing is missing.
    if (senderAddress.isEmpty())
        return QLatin1String(senderMissing);
    if (smtpServer.isEmpty())
        return QLatin1Char('\n') + QLatin1String(serverMissing);
    if (passwordLost)
        return QLatin1Char('\n') + QLatin1String(passwordMissing);
    return QString();
}

QString HtmlEmailChecks::incompleteSettingsText(const QString &reason)
{
    return QLatin1String(incompleteText) + QLatin1Char('\n') + reason;
}

QString HtmlEmailChecks::prepSendMailAlertMsg(const QString &senderName, const QString &senderAddress,
                                              const QString &subject, const Recipients &recipients)
{
    QString lines;
    for (const QString &entry : recipients.to)
        lines += QStringLiteral("To:  %1\n").arg(entry);
    for (const QString &entry : recipients.cc)
        lines += QStringLiteral("CC:  %1\n").arg(entry);
    for (const QString &entry : recipients.bcc)
        lines += QStringLiteral("BCC: %1\n").arg(entry);
    // Filling all markers in one call keeps a "%4" typed into the subject as text; chained calls
    // would replace it with the number of recipients.
    const QString head = QStringLiteral("%1\n\nFrom: %2\n\nSubject: %3\n\nTotal Number of Recipients: %4\n\n")
                             .arg(QLatin1String(compatibilityNote), senderAddress, subject,
                                  QString::number(recipients.count()));
    const QString copy = QStringLiteral("The sender, %1 (%2), will also receive a copy of this email\n\n").arg(senderName, senderAddress);
    // Looks at the To: list alone, so the notice also appears when there are CC or BCC entries,
    // which are still listed after it.
    if (recipients.to.isEmpty())
        return head +
               QStringLiteral("There are NO RECIPIENTS specified in the To: field, %1 will be populated in the To: "
                              "field for this email.\n\n")
                   .arg(senderAddress) +
               copy + lines;
    return head + copy + lines;
}
