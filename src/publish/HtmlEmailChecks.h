#pragma once

#include <QString>
#include <QStringList>

// The texts of an HTML e-mail's send, before anything goes out: the
// recipient lists as typed, the check of the sender settings and the review
// summary.
class HtmlEmailChecks {
public:
    HtmlEmailChecks() = delete;

    struct Recipients {
        QStringList to, cc, bcc;
        // The sender's own copy is not counted.
        qsizetype count() const { return to.size() + cc.size() + bcc.size(); }
    };

    // One recipient text as a list: a final comma dropped, then split at
    // every comma with the pieces kept as they are (empty ones too).
    static QStringList prepMailingList(const QString &text);

    // Empty when the stored sender address, server and password are there;
    // else the reason ("Sender Mail is missing", or a line feed and "Sender
    // Mail Server is missing", or a line feed and why the password is
    // missing: the send would log in without it and only be refused).
    static QString grabSendMailSettings(const QString &senderAddress, const QString &smtpServer,
                                        bool passwordLost);
    // The alert's informative text for a failed check.
    static QString incompleteSettingsText(const QString &reason);

    static QString prepSendMailAlertMsg(const QString &senderName, const QString &senderAddress, const QString &subject,
                                        const Recipients &recipients);
};
